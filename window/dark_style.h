// The window in the style the desktop asks for, dark or light, where the toolkit does not give it
// by itself: GNOME's colour scheme reaches a Qt program only through the settings portal, and
// Qt follows KDE's colours into a dark scheme but not back to the default light one. Where the
// desktop's own palette already is as dark or as light as asked, it is left as it is. The board
// draws its cells from its sprites whatever the palette; its frame takes the palette's colours.
#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>

#include <cstdint>
#include <optional>

class QEvent;
class QWidget;

namespace brenvik {

class ColorScheme;

// The dark palette the window takes: Qt's Fusion colours turned dark, every text legible on its
// background.
QPalette DarkPalette();
// The light one, where the desktop's palette is dark and the desktop asks for light: the
// style's own.
QPalette LightPalette();

class DarkStyle final : public QObject {
  Q_OBJECT

 public:
  // Follows the desktop's colour scheme once Watch is called; a child of window.
  explicit DarkStyle(QWidget& window);
  ~DarkStyle() override;

  // Reads the colour scheme from the session bus, without waiting; only the first call asks.
  void Watch();

  const ColorScheme& Scheme() const { return *scheme_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Which palette the style puts in place of the desktop's, if any.
  enum class Override : std::uint8_t { None, Dark, Light };

  void Follow();
  // The application's palette as it is without this style's.
  void GiveBack();

  ColorScheme* scheme_;
  QPointer<QWidget> window_;
  // An application palette set before the window was made stands for the desktop's; otherwise
  // the desktop's is the platform's own, which Qt keeps up to date.
  std::optional<QPalette> given_;
  Override applied_ = Override::None;
  bool followQueued_ = false;
  // The palette Qt's own title bar, where it draws one, was last made with was dark.
  bool titleBarDark_ = false;
};

}  // namespace brenvik
