// The window's own accessible interfaces: the factory that hands them to Qt, and what a screen
// reader is told as the game goes on. The board's table and cells are in board_accessible.cpp,
// the window's, the panel's and the selectors' own interfaces in controls_accessible.cpp.
#include "window/accessibility/accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "window/accessibility/board_accessible.h"
#include "window/accessibility/controls_accessible.h"
#include "window/accessibility/selected_text.h"
#include "window/board_view.h"

namespace brenvik {

namespace {

bool accessibilityOn = false;

QAccessibleInterface* WindowFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("QWidget") && static_cast<QWidget*>(object)->isWindow()) {
    // Asked for as the last of its classes, after its own.
    return NewWindowAccessible(static_cast<QWidget*>(object));
  }
  if (className == QLatin1String(BoardView::staticMetaObject.className())) {
    return NewBoardAccessible(static_cast<BoardView*>(object));
  }
  if (className == QLatin1String("QComboBox")) {
    auto* combo = static_cast<QComboBox*>(object);
    if (!combo->isEditable()) {
      // A choice made in the closed list, with the arrow keys, a letter or the wheel, is
      // heard as the selector's new text; choices made by the program while the focus is
      // elsewhere are not told.
      QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
        if (accessibilityOn && combo->hasFocus()) {
          TellNewText(QAccessible::queryAccessibleInterface(combo));
        }
      });
      return NewSelectorAccessible(combo);
    }
  }
  if (className == QLatin1String("QFrame")) {
    return NewPanelAccessible(static_cast<QFrame*>(object));
  }
  return nullptr;
}

class ActivationWatch final : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    // While nobody listened nothing was told; a reader that starts now reads the board as
    // it stands, so changes are counted from here.
    if (active && !accessibilityOn) {
      ResyncBoards();
    }
    accessibilityOn = active;
  }
};

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) {
    return;
  }
  installed = true;
  static ActivationWatch watch;
  QAccessible::installFactory(&WindowFactory);
  QAccessible::installActivationObserver(&watch);
  accessibilityOn = QAccessible::isActive();
}

bool AccessibilityOn() {
  return accessibilityOn;
}

namespace {

// The reader catches up with the board: whenever the view says its picture or its cursor changed.
void AnnounceBoardChanges(BoardView& board) {
  if (!accessibilityOn) {
    return;
  }
  AnnounceBoard(board);
}

// The board has just taken the focus: once the toolkit has told a reader so, the focus goes on
// to the cell under the cursor, so that the reader names the board and then that cell.
void AnnounceBoardFocus(BoardView& board) {
  if (!accessibilityOn) {
    return;
  }
  // The toolkit tells of the board's own focus only after the board has taken it.
  QTimer::singleShot(0, &board, [&board] {
    if (!accessibilityOn || !board.hasFocus()) {
      return;
    }
    FocusCursorCell(board);
  });
}

}  // namespace

void ListenToBoard(BoardView& board) {
  // Each is a no-op while nobody listens, so no press, reset, tick or cursor move pays for it.
  QObject::connect(&board, &BoardView::PictureChanged, &board,
                   [&board] { AnnounceBoardChanges(board); });
  QObject::connect(&board, &BoardView::CursorMoved, &board,
                   [&board] { AnnounceBoardChanges(board); });
  QObject::connect(&board, &BoardView::FocusTaken, &board, [&board] { AnnounceBoardFocus(board); });
}

}  // namespace brenvik
