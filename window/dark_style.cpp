// The dark style the window takes when the desktop's colour scheme asks for one.
#include "window/dark_style.h"

#include <QApplication>
#include <QColor>
#include <QWidget>

#include "platform/color_scheme.h"

namespace brenvik {

namespace {

// A palette is dark when its window colour is.
bool IsDark(const QPalette& palette) {
  return palette.color(QPalette::Window).lightness() < 128;
}

// The same colours, each one set, so that a widget given it keeps them all instead of taking
// those its parent has.
QPalette Pinned(const QPalette& palette) {
  QPalette pinned;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      pinned.setBrush(g, r, palette.brush(g, r));
    }
  }
  return pinned;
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

DarkStyle::DarkStyle(QWidget& window, QWidget& board)
    : QObject(&window),
      scheme_(new ColorScheme(this)),
      board_(&board),
      desktop_(QApplication::palette()) {
  connect(scheme_, &ColorScheme::DarkChanged, this, &DarkStyle::Follow);
}

void DarkStyle::Watch() {
  scheme_->Watch();
}

DarkStyle::~DarkStyle() {
  // The application outlives the window; it gets the desktop's palette back.
  if (applied_) {
    QApplication::setPalette(desktop_);
  }
}

void DarkStyle::Follow(bool dark) {
  const bool apply = dark && !IsDark(desktop_);
  if (apply == applied_) {
    return;
  }
  applied_ = apply;
  if (board_ != nullptr) {
    // An explicit palette for the board while the rest turns dark, and none again after.
    board_->setPalette(apply ? Pinned(desktop_) : QPalette());
  }
  QApplication::setPalette(apply ? DarkPalette() : desktop_);
}

}  // namespace brenvik
