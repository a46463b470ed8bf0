// The board as a screen reader finds it: a table with a cell for each light, goal light and
// switch, which tells the reader what changed since it was last told.
#pragma once

class QAccessibleInterface;

namespace brenvik {

class BoardView;

// The board's table, for the accessible factory to hand to Qt.
QAccessibleInterface* NewBoardAccessible(BoardView* board);

// Every board's table counts its changes from the board as it stands: a reader that starts now
// reads the board as it is, and hears only what changes later.
void ResyncBoards();

// Tells a reader what changed on the board since it was last told: the cells that changed, the
// table as a whole when it changed its shape, the board's verdict and light show, and while the
// board has the focus the cursor's cell. Nothing where the board has no table of its own.
void AnnounceBoard(BoardView& board);

// The reader's focus goes to the cell under the board's cursor.
void FocusCursorCell(BoardView& board);

}  // namespace brenvik
