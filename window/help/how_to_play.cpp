// The "How to play" window and its page.
#include "window/help/how_to_play.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/puzzle_state.h"
#include "platform/reduced_motion.h"
#include "platform/window_placement.h"
#include "window/help/help_pictures.h"
#include "window/key_list.h"

namespace brenvik {

namespace {

// One object name finds the window again among the owner's children.
const char* const WindowName = "HowToPlay";

// Name is both the key PageHtml looks a picture up by and the last part of its resource URL; it
// points to a string literal, so nothing owns it.
struct PagePicture {
  const char* Name;
  SpriteGrid Grid;
};

// The switch pictures stand on the smallest board the game deals, with the switch clear of the
// edges; "wrap" puts it at the edge once, so that one picture shows the pattern wrapping.
std::vector<PagePicture> Pictures() {
  // AddPictures and PageHtml both call this, so the drawn pictures and the sizes written into the
  // page agree. A name changed here must also change where PageHtml asks for it. For "wrap" the
  // switch is in column 4 of 5, so its right-hand neighbour is column 0.
  return {
      {"type-a", SwitchPicture(TypeA, 5, 1, 2, 0)},
      {"type-b", SwitchPicture(TypeB, 4, 4, 1, 1)},
      {"type-c", SwitchPicture(TypeC, 4, 4, 1, 1)},
      {"type-d", SwitchPicture(TypeD, 4, 4, 1, 1)},
      {"wrap", SwitchPicture(TypeA, 5, 1, 4, 0)},
      {"blink", CelebrationPicture(CelebrationOverTarget, 4, 2, 2)},
      {"trade", CelebrationPicture(CelebrationWithinTarget, 4, 2, 2)},
      {"run", CelebrationPicture(CelebrationExact, 4, 2, 2)},
  };
}

// Texts go into HTML, and a translation may hold "<" or "&" as plain characters; unescaped, these
// would be read as markup.
QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

}  // namespace

// Gives the same address, such as "brenvik-help:wrap", to the resource and to the img tag, which
// is how the document matches the two.
QString HowToPlay::PictureUrl(const char* name) {
  return QStringLiteral("brenvik-help:%1").arg(QLatin1String(name));
}

HowToPlay::HowToPlay(const QPixmap& strip, QWidget& owner, Place place)
    : QWidget(&owner, place == Place::OwnWindow ? Qt::Window : Qt::Widget),
      page_(new QTextBrowser(this)),
      cell_(qRound(strip.deviceIndependentSize().height())) {
  setObjectName(QLatin1String(WindowName));
  setWindowTitle(tr("How to play — Brenvik"));
  setAccessibleName(windowTitle());

  page_->setOpenLinks(false);
  // Read like a page: the arrow keys and Page Down scroll it, and no caret stands in the text; a
  // screen reader reads it through its text all the same.
  page_->setTextInteractionFlags(Qt::TextBrowserInteraction);
  page_->setAccessibleName(tr("How to play"));
  AddPictures(strip);
  page_->setHtml(PageHtml());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page_);

  // Wide enough for two pictures side by side, and never more than the screen has room for: on
  // a 1024 x 768 screen the whole window, frame included, stays on it.
  QSize size(480, 640);
  const QScreen* screen =
      owner.screen() != nullptr ? owner.screen() : QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
  }
  if (place == Place::InsideOwner) {
    // As wide as on its own where the screen has room for the game's window grown by it, and
    // never so narrow that a picture is cut.
    const int room =
        screen != nullptr ? screen->availableGeometry().width() - owner.width() - 16 : size.width();
    setMinimumSize(std::max(NarrowestWidth(), std::min(size.width(), room)),
                   std::min(size.height(), 480));
    resize(minimumSize());
    return;
  }
  resize(size);
  // Beside the game, on the side with more room, so that the whole board stays in view while
  // reading; narrower where the room is short, but never so narrow that a picture is cut.
  KeepBeside(*this, owner, std::min(size.width(), NarrowestWidth()));
}

int HowToPlay::NarrowestWidth() const {
  // The page laid out as narrow as it goes: its widest picture or table of pictures, plus the
  // frame and a vertical scroll bar beside it.
  const std::unique_ptr<QTextDocument> narrow(page_->document()->clone());
  narrow->setTextWidth(0);
  const int scrollBar = page_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, page_);
  return static_cast<int>(std::ceil(narrow->idealWidth())) + 2 * page_->frameWidth() + scrollBar;
}

// Draws each picture once from strip and stores it in the page's document, so strip isn't needed
// after construction.
void HowToPlay::AddPictures(const QPixmap& strip) {
  QTextDocument* document = page_->document();
  for (const PagePicture& picture : Pictures()) {
    document->addResource(QTextDocument::ImageResource, QUrl(PictureUrl(picture.Name)),
                          QVariant(DrawPicture(picture.Grid, strip)));
  }
}

QString HowToPlay::PageHtml() const {
  const int cell = cell_;
  const std::vector<PagePicture> pictures = Pictures();
  const auto picture = [cell, &pictures](const char* name) {
    for (const PagePicture& entry : pictures) {
      if (qstrcmp(entry.Name, name) == 0) {
        return QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\">")
            .arg(PictureUrl(name))
            .arg(entry.Grid.Columns * cell)
            .arg(entry.Grid.Rows * cell);
      }
    }
    return QString();
  };
  const auto paragraph = [](const QString& text) {
    return QStringLiteral("<p>%1</p>").arg(Escaped(text));
  };
  const auto heading = [](int level, const QString& text) {
    return QStringLiteral("<h%1>%2</h%1>").arg(level).arg(Escaped(text));
  };

  QString html;
  html += heading(1, tr("How to play"));
  html += paragraph(
      tr("A board of lights sits above a board of switches. Every switch flips a fixed pattern "
         "of lights, and the game has scrambled the lights with a hidden set of switches."));

  html += heading(2, tr("The goal"));
  html += paragraph(
      tr("Set and clear switches until the lights show the goal again: for type \"A\" the goal "
         "row on top, for the other types every light on. Click a switch to set or clear it; a "
         "click on a light works the switch in the same row and column of the switches."));

  html += heading(2, tr("What one switch flips"));
  html +=
      paragraph(tr("Each picture shows one switch set, below, and the lights it flips, above. "
                   "\"Type\" chooses the pattern."));
  const QString captions[] = {
      tr("\"A\": its own light and the two beside it."),
      tr("\"B\": a plus, its own light and the lights above, below and either side of it."),
      tr("\"C\": the 3 × 3 block around its light."),
      tr("\"D\": the whole row and the whole column."),
  };
  const char* const types[] = {"type-a", "type-b", "type-c", "type-d"};
  // Two by two, so the page stays narrow enough to stand beside the game; each picture stands at
  // the top of its cell, the small row of type "A" beside the taller boards too.
  html += QStringLiteral("<table cellspacing=\"8\">");
  for (int row = 0; row < 2; ++row) {
    html += QStringLiteral("<tr>");
    for (int column = 0; column < 2; ++column) {
      const int index = 2 * row + column;
      html += QStringLiteral("<td valign=\"top\">%1<br>%2</td>")
                  .arg(picture(types[index]), Escaped(captions[index]));
    }
    html += QStringLiteral("</tr>");
  }
  html += QStringLiteral("</table>");
  html += QStringLiteral("<p>%1</p><p>%2</p>")
              .arg(Escaped(tr("At an edge a pattern wraps around to the other side: the last "
                              "switch of a row also flips the first light.")),
                   picture("wrap"));

  html += heading(2, tr("Level and the count"));
  html += paragraph(
      tr("\"Width\" and \"Height\" size the board; in type \"A\", which plays a single row, "
         "the height list is off. The game hides as many switches as the target, and a higher "
         "\"Level\" or a larger board can raise it: in type \"A\" the target is the level, "
         "and one more from a width of 7 on; in the other types it is width × height × level "
         "÷ 16, rounded to the nearest whole number, a half to the even one (2.5 to 2, 3.5 to "
         "4), and at least 1."));
  // The count as the panel writes it, in the panel's own words.
  const QString count = QCoreApplication::translate("brenvik::Form1", "Count:%1/%2").arg(1).arg(2);
  //: %1 is the count label as the panel shows it for one switch set of a target of two, in the
  //: panel's words ("Count:1/2").
  html += paragraph(
      tr("The count shows the switches you have set and the target: \"%1\" is one switch set "
         "with a target of two. A puzzle solved with more switches than the target is solved all "
         "the same, with the verdict for more switches than the target.")
          .arg(count));
  html += paragraph(
      tr("A choice of type, level, width or height deals a new puzzle at once, even of the value "
         "the list already shows, and so does each arrow key in a closed list; the switches you "
         "had set are gone. \"Reset\" clears your switches and keeps the puzzle."));

  html += heading(2, tr("The three verdicts"));
  html += paragraph(
      tr("When the lights show the goal, the game judges your switches and plays a "
         "light show until the next puzzle, or until \"Reset\" takes back your switches. Type "
         "\"A\" plays it in the goal row; the "
         "other types over all the lights, as in these two frames of each show:"));
  const QString verdicts[][2] = {
      {tr("More switches than the target: all the lights blink together."), picture("blink")},
      {tr("Another set of switches within the target: the columns trade places."),
       picture("trade")},
      {tr("Exactly the hidden switches: one lit column runs across."), picture("run")},
  };
  for (const auto& verdict : verdicts) {
    html += QStringLiteral("<p>%1</p><p>%2</p>").arg(Escaped(verdict[0]), verdict[1]);
  }
  //: %1 and %2 are the time each frame of the light show stays, in milliseconds.
  html += paragraph(tr("When the desktop asks for reduced motion, the show keeps its frames but "
                       "shows each for %1 ms instead of %2 ms. A click on the board, Space or "
                       "\"Start\" deals the next puzzle.")
                        .arg(CelebrationIntervalMs(true))
                        .arg(CelebrationIntervalMs(false)));

  html += heading(2, tr("Keys"));
  // Two columns with a clear gap between them, so that long key names (German, Russian) do not
  // run into what the keys do.
  html += QStringLiteral("<table cellspacing=\"0\">");
  for (const KeyListRow& row : KeyList()) {
    html += QStringLiteral(
                "<tr><td valign=\"top\" style=\"padding: 3px 16px 3px 0\"><b>%1</b></td>"
                "<td valign=\"top\" style=\"padding: 3px 0\">%2</td></tr>")
                .arg(Escaped(row.Keys), Escaped(row.Does));
  }
  html += QStringLiteral("</table>");

  html += heading(2, tr("Saving"));
  html += paragraph(
      tr("The game is saved whenever it ends, whether you close it or log out, and is there "
         "again at the next start. This page changes nothing in the game."));
  return html;
}

void HowToPlay::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    // Once it is hidden, and only when the player put it away: a page taken down with the
    // game's window says nothing to a window half gone.
    emit Hidden();
    return;
  }
  QWidget::keyPressEvent(event);
}

HowToPlay& ShowHowToPlay(QWidget& owner, const QPixmap& strip, HowToPlay::Place place) {
  auto* window = owner.findChild<HowToPlay*>(QLatin1String(WindowName), Qt::FindDirectChildrenOnly);
  if (window == nullptr) {
    window = new HowToPlay(strip, owner, place);
  }
  window->show();
  if (window->isWindow()) {
    window->raise();
    window->activateWindow();
  } else {
    window->Page()->setFocus(Qt::OtherFocusReason);
  }
  return *window;
}

}  // namespace brenvik
