// The board's accessible interface: a table of cells.
//
// The board is a table with a row for each row of cells shown and a column for each column of
// the board: in type A the goal row, the lights and the switches; otherwise the rows of lights
// above the rows of switches. Each cell names what it is, where it stands (counted from 1, as
// people count) and how it stands: "Light, row 3, column 5, on", "Switch, row 3, column 5, set",
// and in type A, with its single row, "Goal, column 5, on". Switch cells are checkable and
// checked when set; lights and goal lights are read-only and checked when on. A switch cell's
// one action presses it, as a click would.
//
// The keyboard cursor's switch cell is the board's focused child whenever the board has the
// focus, also while the cursor is hidden; a press with the mouse moves it there too. Readers
// speak what happens to the focused object only, so the focused cell's text also tells what a
// press changes beyond it: the count ("Switches set: 1 of 2"), or once solved the verdict.
//
// A celebration is told through the board, not through its cells: the cells keep naming the
// goal and the lights, which then match, while the animation frames that the board draws over
// them are left out, so that no tick sends anything. The board's description names the verdict
// instead, and the board is marked animated while it runs.
#include "window/accessibility/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/puzzle_state.h"
#include "window/accessibility/selected_text.h"
#include "window/board_view.h"
#include "window/row_layout.h"

namespace brenvik {

namespace {

constexpr int MaxRowsShown = 2 * MaxBoardSide;
constexpr int MaxCells = MaxRowsShown * MaxBoardSide;

constexpr int CellIndex(int row, int column) {
  return row * MaxBoardSide + column;
}

struct CellShown {
  RowKind Kind;
  int GridRow;  // the row of the grid the cell shows
  bool On;
};

// The cell in a row and column of the table; the caller keeps both inside the board.
CellShown ShownAt(const PuzzleState& state, int row, int column) {
  const ShownRow shown = RowShown(state, row);
  return {shown.Kind, shown.GridRow, GridOf(state, shown.Kind)[shown.GridRow][column] != 0};
}

// The reader's texts are whole sentences with the numbers as placeholders, so that a language
// can order the words its own way. A cell's name goes by its kind (goal, light, switch) and its
// state (off or not set, on or set); a single row needs no row number.
constexpr const char* SingleRowNames[3][2] = {
    //: A cell of the goal row of type A, read out by a screen reader; %1 is its column,
    //: counted from 1. The goal row shows the lights to reach.
    {QT_TRANSLATE_NOOP("brenvik::Reader", "Goal, column %1, off"),
     //: A goal cell that is lit; %1 is its column.
     QT_TRANSLATE_NOOP("brenvik::Reader", "Goal, column %1, on")},
    //: A light of the single row of type A; %1 is its column.
    {QT_TRANSLATE_NOOP("brenvik::Reader", "Light, column %1, off"),
     //: A lit light of the single row of type A; %1 is its column.
     QT_TRANSLATE_NOOP("brenvik::Reader", "Light, column %1, on")},
    //: A switch of the single row of type A that the player has not set; %1 is its column.
    {QT_TRANSLATE_NOOP("brenvik::Reader", "Switch, column %1, not set"),
     //: A switch of type A's row that the player has set (switched on); %1 is its column.
     QT_TRANSLATE_NOOP("brenvik::Reader", "Switch, column %1, set")}};
constexpr const char* GridNames[3][2] = {
    {nullptr, nullptr},
    //: A light of the board, read out by a screen reader; %1 is its row and %2 its column,
    //: both counted from 1.
    {QT_TRANSLATE_NOOP("brenvik::Reader", "Light, row %1, column %2, off"),
     //: A lit light of the board; %1 is its row and %2 its column.
     QT_TRANSLATE_NOOP("brenvik::Reader", "Light, row %1, column %2, on")},
    //: A switch of the board that the player has not set; %1 is its row and %2 its column.
    {QT_TRANSLATE_NOOP("brenvik::Reader", "Switch, row %1, column %2, not set"),
     //: A switch of the board that the player has set; %1 is its row and %2 its column.
     QT_TRANSLATE_NOOP("brenvik::Reader", "Switch, row %1, column %2, set")}};

QString CellName(const PuzzleState& state, int row, int column) {
  const CellShown cell = ShownAt(state, row, column);
  const auto kind = static_cast<int>(cell.Kind);
  const int on = cell.On ? 1 : 0;
  if (SingleRowShown(state)) {
    return QCoreApplication::translate("brenvik::Reader", SingleRowNames[kind][on]).arg(column + 1);
  }
  return QCoreApplication::translate("brenvik::Reader", GridNames[kind][on])
      .arg(cell.GridRow + 1)
      .arg(column + 1);
}

QString BoardDescription(const PuzzleState& state) {
  switch (state.Celebration) {
    case CelebrationOverTarget:
      //: The verdict, read out by a screen reader while the light show runs.
      return QCoreApplication::translate(
          "brenvik::Reader",
          "Solved, with more switches set than the target; Space or a press on the board for a "
          "new puzzle");
    case CelebrationWithinTarget:
      //: The verdict: solved with as few switches as the target, but not the hidden ones.
      return QCoreApplication::translate(
          "brenvik::Reader",
          "Solved within the target, with other switches than the hidden ones; Space or a press "
          "on the board for a new puzzle");
    case CelebrationExact:
      //: The verdict: solved with exactly the switches the game hid.
      return QCoreApplication::translate(
          "brenvik::Reader",
          "Solved with exactly the hidden switches; Space or a press on the board for a new "
          "puzzle");
    default:
      break;
  }
  if (SingleRowShown(state)) {
    //: The board's description in type A, read out by a screen reader.
    return QCoreApplication::translate("brenvik::Reader",
                                       "Set switches until the lights match the goal row. Arrow "
                                       "keys move, Space sets or clears the switch");
  }
  //: The board's description in types B to D.
  return QCoreApplication::translate("brenvik::Reader",
                                     "Set switches until every light is on. Arrow keys move, "
                                     "Space sets or clears the switch");
}

// What a press changes beyond its switch and lights, as the focused cell tells it.
QString CountOrVerdict(const PuzzleState& state) {
  if (state.Celebration != CelebrationNone) {
    return BoardDescription(state);
  }
  // A name and two numbers, so that no word has to agree with either: "1 of 1" is as common as
  // "5 of 25", and the count may pass the target.
  //: Read out after the switch the player pressed: %1 is the number of switches the player has
  //: set (0 to 100), %2 the number the puzzle hid, the target (1 to 50); %1 may be the larger.
  //: Keep the numbers apart from any word that would have to agree with them, so that
  //: "Switches set: 1 of 1" and "Switches set: 22 of 25" both read right.
  return QCoreApplication::translate("brenvik::Reader", "Switches set: %1 of %2")
      .arg(state.PressCount)
      .arg(state.TargetCount);
}

// The row and column of the table that show the cursor's switch.
struct CellAt {
  int Row = 0;
  int Column = 0;

  friend bool operator==(const CellAt&, const CellAt&) = default;
};

CellAt CursorCellAt(const BoardView& board) {
  const SwitchPosition cursor = board.Cursor();
  return {SwitchRowShown(board.Puzzle(), cursor.Row), cursor.Column};
}

// What a reader was last told of the board.
struct BoardTold {
  int Rows = 0;
  int Columns = 0;
  bool SingleRow = false;
  std::int16_t Celebration = CelebrationNone;
  std::int16_t PressCount = 0;
  std::int16_t TargetCount = 0;
  CellAt Focus;
  bool CursorShown = false;
  std::array<bool, MaxCells> On{};
};

BoardTold Tell(const BoardView& board) {
  const PuzzleState& state = board.Puzzle();
  BoardTold told;
  told.Rows = RowsShown(state);
  told.Columns = state.BoardWidth;
  told.SingleRow = SingleRowShown(state);
  told.Celebration = state.Celebration;
  told.PressCount = state.PressCount;
  told.TargetCount = state.TargetCount;
  told.Focus = CursorCellAt(board);
  told.CursorShown = board.CursorShown();
  for (int row = 0; row < told.Rows; ++row) {
    for (int column = 0; column < told.Columns; ++column) {
      told.On[CellIndex(row, column)] = ShownAt(state, row, column).On;
    }
  }
  return told;
}

class BoardAccessible;

std::vector<BoardAccessible*>& LiveBoards() {
  static std::vector<BoardAccessible*> boards;
  return boards;
}

class CellAccessible final : public QAccessibleInterface,
                             public QAccessibleTableCellInterface,
                             public QAccessibleActionInterface,
                             public SelectedText {
 public:
  CellAccessible(BoardView* board, int row, int column)
      : board_(board), row_(row), column_(column) {}

  bool isValid() const override {
    return board_ && row_ < RowsShown(board_->Puzzle()) && column_ < board_->Puzzle().BoardWidth;
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(board_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  using SelectedText::text;
  QString text(QAccessible::Text type) const override {
    if (!isValid()) {
      return {};
    }
    return type == QAccessible::Name ? CellName(board_->Puzzle(), row_, column_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) {
      return {};
    }
    const QPoint origin = board_->mapToGlobal(board_->contentsRect().topLeft());
    return {origin + QPoint(column_ * CellSize, row_ * CellSize), QSize(CellSize, CellSize)};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const CellShown cell = ShownAt(board_->Puzzle(), row_, column_);
    const bool isSwitch = cell.Kind == RowKind::Switches;
    state.checkable = isSwitch;
    state.readOnly = !isSwitch;
    state.checked = cell.On;
    state.invisible = !board_->isVisible();
    state.focusable = isSwitch;
    state.focused = board_->hasFocus() && CursorCellAt(*board_) == CellAt{row_, column_};
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    switch (type) {
      case QAccessible::TableCellInterface:
        return static_cast<QAccessibleTableCellInterface*>(this);
      case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface*>(this);
      case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
      default:
        return nullptr;
    }
  }

  // A cell of its own, one row and one column.
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  QStringList actionNames() const override {
    if (!isValid() || ShownAt(board_->Puzzle(), row_, column_).Kind != RowKind::Switches) {
      return {};
    }
    return {pressAction()};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && actionNames().contains(action)) {
      board_->PressSwitch(
          {static_cast<std::int16_t>(column_),
           static_cast<std::int16_t>(ShownAt(board_->Puzzle(), row_, column_).GridRow)});
    }
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  // What the cell shows; the cursor's cell also what a press changes beyond it, the count or
  // the verdict. Only that one cell, so that a reader reading a whole row says it once.
  QString Shown() const override {
    if (!isValid()) {
      return {};
    }
    const QString name = CellName(board_->Puzzle(), row_, column_);
    if (!state().focused) {
      return name;
    }
    //: The switch under the cursor, read out with what the press changed: %1 is the switch
    //: ("Switch, column 2, set"), %2 the count or the verdict ("Switches set: 1 of 2").
    return QCoreApplication::translate("brenvik::Reader", "%1. %2")
        .arg(name, CountOrVerdict(board_->Puzzle()));
  }

 private:
  QPointer<BoardView> board_;
  int row_;
  int column_;
};

class BoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardAccessible(BoardView* board)
      : QAccessibleWidget(board, QAccessible::Table), told_(Tell(*board)) {
    LiveBoards().push_back(this);
  }

  ~BoardAccessible() override {
    std::erase(LiveBoards(), this);
    for (const QAccessible::Id id : cells_) {
      if (id != 0) {
        QAccessible::deleteAccessibleInterface(id);
      }
    }
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) {
      return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Description) {
      return BoardDescription(Puzzle());
    }
    return QAccessibleWidget::text(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.animated = Puzzle().Celebration != CelebrationNone;
    return state;
  }

  QAccessibleInterface* focusChild() const override {
    if (!Board()->hasFocus()) {
      return nullptr;
    }
    const CellAt cursor = CursorCellAt(*Board());
    return cellAt(cursor.Row, cursor.Column);
  }

  int childCount() const override { return rowCount() * columnCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) {
      return nullptr;
    }
    return cellAt(index / columnCount(), index % columnCount());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    QAccessibleInterface* asked = const_cast<QAccessibleInterface*>(child);
    QAccessibleTableCellInterface* cell = asked ? asked->tableCellInterface() : nullptr;
    if (cell == nullptr || cell->table() != this || !asked->isValid()) {
      return -1;
    }
    return cell->rowIndex() * columnCount() + cell->columnIndex();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const BoardView* board = Board();
    const QPoint inside = board->mapFromGlobal(QPoint(x, y)) - board->contentsRect().topLeft();
    if (inside.x() < 0 || inside.y() < 0) {
      return nullptr;
    }
    return cellAt(inside.y() / CellSize, inside.x() / CellSize);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
      return nullptr;
    }
    QAccessible::Id& id = cells_[CellIndex(row, column)];
    if (id == 0) {
      id = QAccessible::registerAccessibleInterface(new CellAccessible(Board(), row, column));
    }
    return QAccessible::accessibleInterface(id);
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    //: A column of the board, for a screen reader's table; %1 counts from 1.
    return QCoreApplication::translate("brenvik::Reader", "Column %1").arg(column + 1);
  }
  QString rowDescription(int row) const override {
    const PuzzleState& state = Puzzle();
    if (row < 0 || row >= rowCount()) {
      return {};
    }
    const ShownRow shown = RowShown(state, row);
    if (SingleRowShown(state)) {
      //: The three rows of type A, for a screen reader's table: the goal row on top, the
      //: lights in the middle, the switches below.
      const char* const rows[] = {QT_TRANSLATE_NOOP("brenvik::Reader", "Goal"),
                                  QT_TRANSLATE_NOOP("brenvik::Reader", "Lights"),
                                  QT_TRANSLATE_NOOP("brenvik::Reader", "Switches")};
      return QCoreApplication::translate("brenvik::Reader", rows[static_cast<int>(shown.Kind)]);
    }
    return shown.Kind == RowKind::Lights
               //: A row of lights of the board, for a screen reader's table; %1 counts from 1.
               ? QCoreApplication::translate("brenvik::Reader", "Lights, row %1")
                     .arg(shown.GridRow + 1)
               //: A row of switches of the board; %1 counts from 1.
               : QCoreApplication::translate("brenvik::Reader", "Switches, row %1")
                     .arg(shown.GridRow + 1);
  }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Puzzle().BoardWidth; }
  int rowCount() const override { return RowsShown(Puzzle()); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override { DropCellsOutside(); }

  // From here on, the board as it stands is what the reader knows.
  void Resync() { told_ = Tell(*Board()); }

  // The focus goes to the cursor's cell.
  void FocusCursorCell() {
    const CellAt cursor = CursorCellAt(*Board());
    told_.Focus = cursor;
    QAccessibleEvent focus(cellAt(cursor.Row, cursor.Column), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }

  void Announce() {
    const BoardTold now = Tell(*Board());
    if (now.Rows != told_.Rows || now.Columns != told_.Columns) {
      // Another shape: every cell is new, and the reader hears of the table as a whole.
      DropCellsOutside();
      QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
      QAccessible::updateAccessibility(&reset);
    } else {
      for (int row = 0; row < now.Rows; ++row) {
        for (int column = 0; column < now.Columns; ++column) {
          const int index = CellIndex(row, column);
          if (now.On[index] == told_.On[index]) {
            continue;
          }
          QAccessibleInterface* cell = cellAt(row, column);
          QAccessible::State checked;
          checked.checked = true;
          QAccessibleStateChangeEvent stateChange(cell, checked);
          QAccessible::updateAccessibility(&stateChange);
          QAccessibleEvent nameChange(cell, QAccessible::NameChanged);
          QAccessible::updateAccessibility(&nameChange);
        }
      }
    }
    if (now.Celebration != told_.Celebration || now.SingleRow != told_.SingleRow) {
      QAccessibleEvent described(this, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&described);
    }
    if ((now.Celebration != CelebrationNone) != (told_.Celebration != CelebrationNone)) {
      QAccessible::State animated;
      animated.animated = true;
      QAccessibleStateChangeEvent stateChange(this, animated);
      QAccessible::updateAccessibility(&stateChange);
    }
    // Last, so that a reader reads the cursor's cell as it now stands. The focus event reads
    // the count with the cell; a press that leaves the focus where it was tells it as text.
    if (Board()->hasFocus()) {
      // The first arrow only shows the cursor on the cell that already has the reader's focus,
      // where a second focus event would be dropped: the cell is told as text, as a press is.
      const bool cursorAppeared = now.CursorShown && !told_.CursorShown;
      if (now.Focus != told_.Focus || now.Rows != told_.Rows || now.Columns != told_.Columns) {
        FocusCursorCell();
      } else if (now.PressCount != told_.PressCount || now.TargetCount != told_.TargetCount ||
                 now.Celebration != told_.Celebration || cursorAppeared) {
        TellNewText(cellAt(now.Focus.Row, now.Focus.Column));
      }
    }
    told_ = now;
  }

 private:
  BoardView* Board() const { return static_cast<BoardView*>(widget()); }
  const PuzzleState& Puzzle() const { return Board()->Puzzle(); }

  // Cells of a shape the board no longer has go; those still inside keep their place.
  void DropCellsOutside() {
    for (int row = 0; row < MaxRowsShown; ++row) {
      for (int column = 0; column < MaxBoardSide; ++column) {
        QAccessible::Id& id = cells_[CellIndex(row, column)];
        if (id != 0 && (row >= rowCount() || column >= columnCount())) {
          QAccessible::deleteAccessibleInterface(id);
          id = 0;
        }
      }
    }
  }

  mutable std::array<QAccessible::Id, MaxCells> cells_{};
  BoardTold told_;
};

}  // namespace

QAccessibleInterface* NewBoardAccessible(BoardView* board) {
  return new BoardAccessible(board);
}

void ResyncBoards() {
  for (BoardAccessible* board : LiveBoards()) {
    board->Resync();
  }
}

void AnnounceBoard(BoardView& board) {
  if (auto* table = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(&board))) {
    table->Announce();
  }
}

void FocusCursorCell(BoardView& board) {
  if (auto* table = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(&board))) {
    table->FocusCursorCell();
  }
}

}  // namespace brenvik
