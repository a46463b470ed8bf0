// The window in a dark style where the desktop asks for one and the toolkit does not give it by
// itself (GNOME, whose colour scheme reaches a Qt program only through the settings portal).
// Where the desktop's own palette is already dark, as under KDE's dark colour schemes, it is left
// as it is. The board keeps the palette it started with, so its pixels never change.
#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>

class QWidget;

namespace brenvik {

class ColorScheme;

// The dark palette the window takes: Qt's Fusion colours turned dark, every text legible on its
// background.
QPalette DarkPalette();

class DarkStyle final : public QObject {
  Q_OBJECT

 public:
  // Follows the desktop's colour scheme once Watch is called; a child of window. board keeps
  // its palette throughout.
  DarkStyle(QWidget& window, QWidget& board);
  ~DarkStyle() override;

  // Reads the colour scheme from the session bus, without waiting; only the first call asks.
  void Watch();

  const ColorScheme& Scheme() const { return *scheme_; }

 private:
  void Follow(bool dark);

  ColorScheme* scheme_;
  QPointer<QWidget> board_;
  // The application's palette as the desktop gave it.
  QPalette desktop_;
  bool applied_ = false;
};

}  // namespace brenvik
