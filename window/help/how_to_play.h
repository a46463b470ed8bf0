// The "How to play" window: one page that tells a new player the goal, what each switch flips,
// the count, the three verdicts and their light shows, and the keys, with pictures drawn from
// the game's own sprites. It only shows: it never changes the game and nothing of it is saved.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

class QKeyEvent;
class QTextBrowser;

namespace brenvik {

class HowToPlay final : public QWidget {
  Q_OBJECT

 public:
  // Where the page shows: in a window of its own beside the game's, or inside the game's window,
  // beside the board, where the window system places windows itself and would put a window of
  // its own over the game (KDE's KWin under Wayland centres every new window).
  enum class Place { OwnWindow, InsideOwner };

  // strip: the game's sprite strip for the screen's device pixel ratio (four square cells: light
  // off, light on, switch off, switch on); the pictures are drawn at its ratio. Over owner or
  // inside it, which it never changes otherwise; inside, the owner gives it its place.
  HowToPlay(const QPixmap& strip, QWidget& owner, Place place = Place::OwnWindow);

  QTextBrowser* Page() const { return page_; }

  // The least width at which the page shows every picture whole, beside a vertical scroll bar.
  int NarrowestWidth() const;

  // The names under which the page's pictures are among the document's resources.
  static QString PictureUrl(const char* name);

 signals:
  // Esc put it away.
  void Hidden();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void AddPictures(const QPixmap& strip);
  QString PageHtml() const;

  QTextBrowser* page_;
  // The side of a cell in logical pixels, as in the strip.
  int cell_;
};

// Shows the window over owner and raises it, or the page inside owner with the focus on it. The
// first call builds it, so nothing of it costs anything before a player asks for it; later calls
// show the same one again.
HowToPlay& ShowHowToPlay(QWidget& owner, const QPixmap& strip,
                         HowToPlay::Place place = HowToPlay::Place::OwnWindow);

}  // namespace brenvik
