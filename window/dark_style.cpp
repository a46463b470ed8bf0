// The dark or light style the window takes when the desktop's colour scheme asks for one.
#include "window/dark_style.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QStyle>
#include <QWidget>

#include "platform/color_scheme.h"
#include "platform/window_system.h"

namespace brenvik {

namespace {

// A palette is dark when its window colour is.
bool IsDark(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() < 128;
}

}  // namespace

QPalette DarkPalette() {
  const QColor window(53, 53, 53);
  const QColor base(42, 42, 42);
  const QColor text(240, 240, 240);
  const QColor disabledText(128, 128, 128);
  QPalette palette(window);
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
  palette.setColor(QPalette::ToolTipBase, window);
  palette.setColor(QPalette::ToolTipText, text);
  palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::BrightText, QColor(255, 80, 80));
  palette.setColor(QPalette::Light, QColor(80, 80, 80));
  palette.setColor(QPalette::Midlight, QColor(66, 66, 66));
  palette.setColor(QPalette::Mid, QColor(44, 44, 44));
  palette.setColor(QPalette::Dark, QColor(35, 35, 35));
  palette.setColor(QPalette::Shadow, QColor(20, 20, 20));
  palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, QColor(90, 170, 255));
  palette.setColor(QPalette::LinkVisited, QColor(180, 140, 255));
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
    palette.setColor(QPalette::Disabled, role, disabledText);
  }
  palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
  return palette;
}

QPalette LightPalette() {
  return QApplication::style()->standardPalette();
}

DarkStyle::DarkStyle(QWidget& window)
    : QObject(&window), scheme_(new ColorScheme(this)), window_(&window) {
  if (QCoreApplication::testAttribute(Qt::AA_SetPalette)) {
    given_ = QApplication::palette();
  }
  titleBarDark_ = IsDark(QApplication::palette());
  connect(scheme_, &ColorScheme::PreferenceChanged, this, &DarkStyle::Follow);
  // The desktop's own palette may change under this style's (KDE's colours, read again by Qt).
  window.installEventFilter(this);
}

void DarkStyle::Watch() {
  scheme_->Watch();
}

DarkStyle::~DarkStyle() {
  // The application outlives the window; it gets the desktop's palette back.
  if (applied_ != Override::None) {
    GiveBack();
  }
}

bool DarkStyle::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ThemeChange && !followQueued_) {
    // After Qt has taken the desktop's new palette, which it does once the theme's change has
    // been told to every window.
    followQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          followQueued_ = false;
          Follow();
        },
        Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

void DarkStyle::GiveBack() {
  // A palette with nothing of its own set takes every colour from the desktop's.
  QApplication::setPalette(given_ ? *given_ : QPalette());
}

void DarkStyle::Follow() {
  // Only the desktop's own palette tells whether it already is as asked; while this style's is
  // in place, that is found by giving it back first.
  if (applied_ != Override::None) {
    GiveBack();
    applied_ = Override::None;
  }
  const bool dark = IsDark(QApplication::palette());
  const SchemePreference asked = scheme_->Preference();
  if (asked == SchemePreference::Dark && !dark) {
    applied_ = Override::Dark;
    QApplication::setPalette(DarkPalette());
  } else if (asked == SchemePreference::Light && dark) {
    applied_ = Override::Light;
    QApplication::setPalette(LightPalette());
  }
  if (window_ != nullptr && IsDark(QApplication::palette()) != titleBarDark_) {
    titleBarDark_ = !titleBarDark_;
    RepaintOwnTitleBar(*window_);
  }
}

}  // namespace brenvik
