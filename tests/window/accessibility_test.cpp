// What a screen reader finds in the window: each control's name, role and description, the
// board as a table of named cells in both layouts, and the events that tell the reader which
// cells changed and where the keyboard cursor stands, and a selector's new choice, all sent only
// while a reader listens.
#include <QAccessible>
#include <QAccessibleEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../support/board_text.h"
#include "window/accessibility/accessibility.h"
#include "window_test_support.h"

namespace brenvik::testing {
namespace {

using fixtures::SetRow;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Qt hands out the same interface for an object as long as that object lives, so the tests may
// compare interfaces by address. Qt's cache owns it, not the caller: never delete what this
// returns.
QAccessibleInterface* Interface(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Read afresh on every call, so a test can hold on to one interface, change the game and ask again
// for the name as it now stands.
std::string Name(QAccessibleInterface* iface) {
  return iface->text(QAccessible::Name).toStdString();
}

QAccessibleTableInterface* Table(Form1Parts& form) {
  QAccessibleInterface* board = Interface(form.Pict);
  return board != nullptr ? board->tableInterface() : nullptr;
}

// Board pixels of the centre of a cell: the column and the row shown, from the top.
QPointF CellCentre(int row, int column) {
  // Cells are 32 pixels square, so row 2, column 3 gives (3 * 32 + 16, 2 * 32 + 16) = (112, 80).
  // Rows and columns count from 0 here, while the names read aloud count from 1. In type A row 0
  // is the goal, 1 the lights and 2 the switches.
  return {column * 32.0 + 16.0, row * 32.0 + 16.0};
}

struct ControlCase {
  const char* Name;
  std::function<QObject*(Form1Parts&)> Control;
  QAccessible::Role Role;
  const char* Expected;
  const char* Value;  // the current item of a selector, else nullptr
};

// GoogleTest finds this through the argument's type when it prints a parameter; without it a
// failure would show the struct's raw bytes instead of the case's description. The other case
// types with a PrintTo below rely on the same lookup.
void PrintTo(const ControlCase& control, std::ostream* out) {
  *out << control.Name;
}

// FormFixture is itself a test fixture, so the parameter is mixed in through WithParamInterface.
// TestWithParam would bring in a second ::testing::Test base.
class ControlsAsReadAloud : public FormFixture,
                            public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlsAsReadAloud, EachControlHasItsNameRoleAndADescription) {
  const ControlCase& control = GetParam();
  Form1Parts& form = Start();
  QAccessibleInterface* iface = Interface(control.Control(form));
  ASSERT_NE(iface, nullptr);
  ASSERT_TRUE(iface->isValid());
  EXPECT_EQ(iface->role(), control.Role);
  EXPECT_EQ(Name(iface), control.Expected);
  EXPECT_FALSE(iface->text(QAccessible::Description).isEmpty());
  if (control.Value != nullptr) {
    EXPECT_EQ(iface->text(QAccessible::Value).toStdString(), control.Value);
    // Also as text, where readers look for what a list shows.
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->textInterface()->text(0, -1).toStdString(), control.Value);
    EXPECT_EQ(iface->textInterface()->characterCount(),
              static_cast<int>(std::string(control.Value).size()));
    EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
  }
}

template <typename Control>
std::function<QObject*(Form1Parts&)> Get(PartOf<Control> member) {
  return [member](Form1Parts& form) -> QObject* { return form.*member; };
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ControlsAsReadAloud,
    ::testing::Values(
        ControlCase{"the window is a frame, not a filler",
                    [](Form1Parts& f) -> QObject* { return &f.Window; }, QAccessible::Window,
                    "Brenvik", nullptr},
        ControlCase{"the panel groups, it is no second frame", Get(&Form1Parts::FrMain),
                    QAccessible::Grouping, "Controls", nullptr},
        ControlCase{"the board is a table", Get(&Form1Parts::Pict), QAccessible::Table, "Board",
                    nullptr},
        // Qt alone names a selector after its current item ("A"), whatever it is told.
        ControlCase{"type selector by its label", Get(&Form1Parts::CmType), QAccessible::ComboBox,
                    "Type", "A"},
        ControlCase{"type A's level selector", Get(&Form1Parts::CmCount), QAccessible::ComboBox,
                    "Level", "1"},
        ControlCase{"the other types' level selector, hidden", Get(&Form1Parts::CmLevel),
                    QAccessible::ComboBox, "Level", "1"},
        ControlCase{"width selector", Get(&Form1Parts::CmWidth), QAccessible::ComboBox, "Width",
                    "8"},
        ControlCase{"height selector, greyed", Get(&Form1Parts::CmHeight), QAccessible::ComboBox,
                    "Height", "4"},
        // Qt would read the access key's "&" out with the caption.
        ControlCase{"type label", Get(&Form1Parts::LbType), QAccessible::StaticText,
                    "Type:", nullptr},
        ControlCase{"level label", Get(&Form1Parts::LbLevel), QAccessible::StaticText,
                    "Level:", nullptr},
        ControlCase{"width label", Get(&Form1Parts::LbWid), QAccessible::StaticText,
                    "Width:", nullptr},
        ControlCase{"height label", Get(&Form1Parts::LbHeight), QAccessible::StaticText,
                    "Height:", nullptr},
        ControlCase{"count label by its text", Get(&Form1Parts::LbCount), QAccessible::StaticText,
                    "Count:0/2", nullptr},
        ControlCase{"Start without its &", Get(&Form1Parts::CbStart), QAccessible::Button, "Start",
                    nullptr},
        ControlCase{"Reset without its &", Get(&Form1Parts::CbReset), QAccessible::Button, "Reset",
                    nullptr},
        ControlCase{"End without its &", Get(&Form1Parts::CnEnd), QAccessible::Button, "End",
                    nullptr}),
    [](const ::testing::TestParamInfo<ControlCase>& info) { return std::to_string(info.index); });

TEST_F(FormFixture, SelectorKeepsItsNameFollowsItsItemAndIsLabelledByItsLabel) {
  Form1Parts& form = StartShown();
  Choose(form.CmWidth, 2);
  QAccessibleInterface* width = Interface(form.CmWidth);
  EXPECT_EQ(Name(width), "Width");
  EXPECT_EQ(width->text(QAccessible::Value).toStdString(), "6");
  EXPECT_EQ(width->textInterface()->text(0, -1).toStdString(), "6");

  const auto labels = width->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.first().first->object(), form.LbWid);

  // The level label follows the visible level selector.
  Choose(form.CmType, 2);
  const auto levelLabels = Interface(form.CmLevel)->relations(QAccessible::Label);
  ASSERT_EQ(levelLabels.size(), 1);
  EXPECT_EQ(levelLabels.first().first->object(), form.LbLevel);
  EXPECT_TRUE(Interface(form.CmCount)->state().invisible);
  EXPECT_FALSE(Interface(form.CmLevel)->state().invisible);
}

TEST_F(FormFixture, CountLabelIsReadAsItsCurrentText) {
  Form1Parts& form = Start();
  ClearBoard(form.State);
  form.Pict_MouseDown(CellCentre(2, 3));
  EXPECT_EQ(Name(Interface(form.LbCount)), "Count:1/2");
}

// The board's shape as a table, for each layout.
struct ShapeCase {
  const char* Name;
  // Position in the type selector, counted from 0: 0 is type A, 1 type B, 2 type C and 3 type D.
  int TypeIndex;
  int Width;
  int Height;
  // Type A shows three rows whatever its height. The other types show all rows of lights above all
  // rows of switches, so the table is twice as high as the board: 8 x 4 gives 8 rows and 10 x 10
  // gives 20.
  int Rows;
  const char* FirstRow;
  const char* LastRow;
  const char* Description;
};

void PrintTo(const ShapeCase& shape, std::ostream* out) {
  *out << shape.Name;
}

class BoardAsTable : public FormFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(BoardAsTable, HasARowForEachRowShownAndAColumnForEachColumn) {
  const ShapeCase& shape = GetParam();
  Form1Parts& form = Start();
  Choose(form.CmType, shape.TypeIndex);
  Choose(form.CmWidth, shape.Width - 4);
  if (shape.TypeIndex != 0) {
    Choose(form.CmHeight, shape.Height - 4);
  }
  QAccessibleInterface* board = Interface(form.Pict);
  QAccessibleTableInterface* table = Table(form);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), shape.Rows);
  EXPECT_EQ(table->columnCount(), shape.Width);
  EXPECT_EQ(board->childCount(), shape.Rows * shape.Width);
  EXPECT_EQ(table->rowDescription(0).toStdString(), shape.FirstRow);
  EXPECT_EQ(table->rowDescription(shape.Rows - 1).toStdString(), shape.LastRow);
  EXPECT_EQ(table->columnDescription(shape.Width - 1).toStdString(),
            "Column " + std::to_string(shape.Width));
  EXPECT_EQ(table->cellAt(shape.Rows, 0), nullptr);
  EXPECT_EQ(table->cellAt(0, shape.Width), nullptr);
  EXPECT_EQ(board->child(shape.Rows * shape.Width), nullptr);
  EXPECT_THAT(board->text(QAccessible::Description).toStdString(), HasSubstr(shape.Description));
  EXPECT_THAT(board->text(QAccessible::Description).toStdString(),
              HasSubstr("Arrow keys move, Space sets or clears the switch"));
  EXPECT_FALSE(board->state().animated);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, BoardAsTable,
    ::testing::Values(ShapeCase{"type A, 8 wide: goal, lights, switches", 0, 8, 4, 3, "Goal",
                                "Switches", "match the goal row"},
                      ShapeCase{"type A, 4 wide", 0, 4, 4, 3, "Goal", "Switches",
                                "match the goal row"},
                      ShapeCase{"type B 8 x 4: four rows of lights, four of switches", 1, 8, 4, 8,
                                "Lights, row 1", "Switches, row 4", "every light is on"},
                      ShapeCase{"type D 10 x 10", 3, 10, 10, 20, "Lights, row 1",
                                "Switches, row 10", "every light is on"}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::to_string(info.index); });

// A board whose every cell says which grid it came from: in type A the goal, lights and
// switches differ in column 1, 5 and 8; in the grid rows 3 of lights and switches stand out.
void FillNamedBoard(PuzzleState& state, std::int16_t celebration) {
  // Cleared first, since SetRow writes only the columns its string covers and the random puzzle
  // built before would show through everywhere else.
  ClearBoard(state);
  // One row in play means type A, where goal, lights and switches each take a single row of the
  // table.
  if (state.PlayRows == 1) {
    SetRow(state.Goal, 0, "00001000");
    SetRow(state.Lights, 0, "10000000");
    SetRow(state.Switches, 0, "00001001");
  } else {
    SetRow(state.Lights, 2, "00001000");
    SetRow(state.Switches, 2, "00001000");
    // The exact opposite of the lights in this row. The grid layout does not show the goal, so a
    // cell that read it by mistake would come out wrong in every column.
    SetRow(state.Goal, 2, "11110111");
  }
  // A frame unlike both, so that a cell read from it shows.
  SetRow(state.AnimGrid, 0, "01110111");
  // In column 4 the frame is on while the light is off, and in column 5 the reverse, so the
  // celebrating grid case fails if a cell reads the frame. Row 0 does the same for type A: its
  // frame is on in column 2 and off in column 5, against the goal.
  SetRow(state.AnimGrid, 2, "11110111");
  state.Celebration = celebration;
}

// Row and Column count from 0 over the whole table, Expected counts from 1 within its own grid. On
// a board 4 rows high, table row 6 is past the four rows of lights: 6 - 4 = 2, read aloud as "row
// 3". IsSwitch decides whether the cell must be checkable and pressable or read-only.
struct CellCase {
  const char* Name;
  int TypeIndex;
  std::int16_t Celebration;
  int Row;  // of the table: rows shown, from the top
  int Column;
  const char* Expected;
  bool Checked;
  bool IsSwitch;
};

void PrintTo(const CellCase& cell, std::ostream* out) {
  *out << cell.Name;
}

class BoardCells : public FormFixture, public ::testing::WithParamInterface<CellCase> {};

TEST_P(BoardCells, CellNamesWhatWhereAndHowItStands) {
  const CellCase& expected = GetParam();
  Form1Parts& form = StartShown();
  Choose(form.CmType, expected.TypeIndex);
  FillNamedBoard(form.State, expected.Celebration);

  QAccessibleInterface* board = Interface(form.Pict);
  QAccessibleInterface* cell = Table(form)->cellAt(expected.Row, expected.Column);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->isValid());
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_EQ(Name(cell), expected.Expected);
  const QAccessible::State state = cell->state();
  EXPECT_EQ(state.checked, expected.Checked);
  EXPECT_EQ(state.checkable, expected.IsSwitch);
  EXPECT_EQ(state.readOnly, !expected.IsSwitch);
  EXPECT_FALSE(state.invisible);

  // Without the table-cell interface a reader asking for a cell's extent crashes the game.
  QAccessibleTableCellInterface* tableCell = cell->tableCellInterface();
  ASSERT_NE(tableCell, nullptr);
  EXPECT_EQ(tableCell->rowIndex(), expected.Row);
  EXPECT_EQ(tableCell->columnIndex(), expected.Column);
  EXPECT_EQ(tableCell->rowExtent(), 1);
  EXPECT_EQ(tableCell->columnExtent(), 1);
  EXPECT_EQ(tableCell->table(), board);
  EXPECT_EQ(cell->parent(), board);

  const int index = expected.Row * form.State.BoardWidth + expected.Column;
  EXPECT_EQ(board->indexOfChild(cell), index);
  EXPECT_EQ(board->child(index), cell);
  // Where the cell is drawn, in screen coordinates, and found again from there.
  const QPoint topLeft = form.Pict->mapToGlobal(form.Pict->contentsRect().topLeft() +
                                                QPoint(expected.Column * 32, expected.Row * 32));
  EXPECT_EQ(cell->rect(), QRect(topLeft, QSize(32, 32)));
  EXPECT_EQ(board->childAt(topLeft.x() + 31, topLeft.y() + 31), cell);

  const QStringList actions = cell->actionInterface()->actionNames();
  EXPECT_EQ(actions.contains(QAccessibleActionInterface::pressAction()), expected.IsSwitch);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, BoardCells,
    ::testing::Values(
        CellCase{"type A goal on", 0, CelebrationNone, 0, 4, "Goal, column 5, on", true, false},
        CellCase{"type A goal off", 0, CelebrationNone, 0, 0, "Goal, column 1, off", false, false},
        CellCase{"type A light on", 0, CelebrationNone, 1, 0, "Light, column 1, on", true, false},
        CellCase{"type A light off", 0, CelebrationNone, 1, 4, "Light, column 5, off", false,
                 false},
        CellCase{"type A switch set", 0, CelebrationNone, 2, 4, "Switch, column 5, set", true,
                 true},
        CellCase{"type A last switch", 0, CelebrationNone, 2, 7, "Switch, column 8, set", true,
                 true},
        CellCase{"type A switch not set", 0, CelebrationNone, 2, 0, "Switch, column 1, not set",
                 false, true},
        CellCase{"type A celebrating: the goal, not the frame drawn over it", 0, CelebrationExact,
                 0, 4, "Goal, column 5, on", true, false},
        CellCase{"type A celebrating: frame on, goal off", 0, CelebrationExact, 0, 1,
                 "Goal, column 2, off", false, false},
        CellCase{"grid light on", 1, CelebrationNone, 2, 4, "Light, row 3, column 5, on", true,
                 false},
        CellCase{"grid light off", 1, CelebrationNone, 0, 0, "Light, row 1, column 1, off", false,
                 false},
        CellCase{"grid switch set, below its light", 1, CelebrationNone, 6, 4,
                 "Switch, row 3, column 5, set", true, true},
        CellCase{"grid last switch", 2, CelebrationNone, 7, 7, "Switch, row 4, column 8, not set",
                 false, true},
        CellCase{"grid celebrating: the lights, not the frame", 3, CelebrationOverTarget, 2, 3,
                 "Light, row 3, column 4, off", false, false}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::to_string(info.index); });

TEST_F(FormFixture, SwitchCellPressesAsAClickDoes) {
  Form1Parts& form = Start();
  ClearBoard(form.State);
  QAccessibleInterface* cell = Table(form)->cellAt(2, 4);
  cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(form.State.Switches[0][4], 1);
  EXPECT_EQ(form.State.PressCount, 1);
  EXPECT_EQ(Name(cell), "Switch, column 5, set");
  EXPECT_EQ(Name(Interface(form.LbCount)), "Count:1/2");

  // A light has nothing to press.
  QAccessibleInterface* light = Table(form)->cellAt(1, 4);
  light->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(form.State.PressCount, 1);
}

// There is no Name here and no name generator on the suite, so GoogleTest numbers these cases
// itself.
struct VerdictCase {
  std::int16_t Celebration;
  const char* Description;
};

void PrintTo(const VerdictCase& row, std::ostream* out) {
  *out << row.Description;
}

class BoardVerdicts : public FormFixture, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(BoardVerdicts, CelebratingBoardNamesItsVerdictAndIsAnimated) {
  Form1Parts& form = Start();
  form.State.Celebration = GetParam().Celebration;
  QAccessibleInterface* board = Interface(form.Pict);
  EXPECT_THAT(board->text(QAccessible::Description).toStdString(),
              HasSubstr(GetParam().Description));
  EXPECT_THAT(board->text(QAccessible::Description).toStdString(), HasSubstr("new puzzle"));
  EXPECT_TRUE(board->state().animated);
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, BoardVerdicts,
    ::testing::Values(VerdictCase{CelebrationOverTarget, "more switches set than the target"},
                      VerdictCase{CelebrationWithinTarget, "other switches than the hidden ones"},
                      VerdictCase{CelebrationExact, "exactly the hidden switches"}));

// What reaches a reader: the events Qt hands to its bridge, caught instead.
struct Caught {
  // The interface is borrowed from Qt and may be null. Changed, ModelChange and Inserted mean
  // something only for a state change, a table model change and a text insertion; for other types
  // they stay empty. An empty ModelChange equals ModelReset, so check Type before relying on it.
  QAccessible::Event Type;
  QAccessibleInterface* Interface;
  QAccessible::State Changed;
  QAccessibleTableModelChangeEvent::ModelChangeType ModelChange;
  std::string Inserted;  // the text of a text insertion
};

// The update handler is a plain function pointer with nowhere to carry a test's data, so the
// events go into this one list shared by all tests. BoardEvents and TextsInserted return pointers
// into it: clearing it, or any further caught event, may leave those pointers dangling.
std::vector<Caught>& CaughtEvents() {
  static std::vector<Caught> events;
  return events;
}

// Qt calls this in place of passing the event to its platform bridge. Everything wanted is copied
// out here, because the event object lives only for the length of the call.
void Catch(QAccessibleEvent* event) {
  // Others, such as a destroyed object's, are not looked into: their interface may be gone.
  switch (event->type()) {
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
    case QAccessible::StateChanged:
    case QAccessible::TableModelChanged:
    case QAccessible::Focus:
    case QAccessible::TextInserted:
      break;
    default:
      return;
  }
  Caught caught{event->type(), event->accessibleInterface(), {}, {}, {}};
  // The casts below go by the event's type: Qt carries each of these details in its own event
  // subclass, so a cast must stay behind the matching check.
  if (event->type() == QAccessible::StateChanged) {
    caught.Changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
  }
  if (event->type() == QAccessible::TableModelChanged) {
    caught.ModelChange = static_cast<QAccessibleTableModelChangeEvent*>(event)->modelChangeType();
  }
  if (event->type() == QAccessible::TextInserted) {
    caught.Inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted().toStdString();
  }
  CaughtEvents().push_back(caught);
}

using CellSet = std::set<std::pair<int, int>>;

// Qt hands accessibility events on only while its platform bridge is active, which offscreen
// it never is: these run for real under with_screen_reader.sh (see CMakeLists.txt). There the
// bridge is on from the start, and the tests play a reader starting and stopping as the
// bridge tells Qt of one, through QAccessible::setActive.
class ReaderListening : public FormFixture {
 protected:
  // Three outcomes: skipped without the bridge, failed if the bridge does not come up within five
  // seconds, or ready with the handler in place and the reader silent. GoogleTest runs TearDown
  // after all three, hence installed_, which is set only once there is a handler to take back.
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")) {
      GTEST_SKIP() << "needs Qt's accessibility bridge, as with_screen_reader.sh provides";
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000))
        << "the accessibility bridge never came up";
    CaughtEvents().clear();
    previous_ = QAccessible::installUpdateHandler(&Catch);
    installed_ = true;
    // Installing reads whether a reader listens; the first window of the run would else
    // find one listening.
    InstallAccessibility();
    // Every test thus begins with nobody listening and calls ReaderStarts itself at the moment it
    // needs, before or after the form is built.
    ReaderStops();
  }

  void TearDown() override {
    if (installed_) {
      QAccessible::installUpdateHandler(previous_);
      // The bridge on again, as with_screen_reader.sh started it: Qt 6.11's setActive(false)
      // switches the bridge itself off, and the next test would wait for it in vain.
      QAccessible::setActive(true);
    }
    CaughtEvents().clear();
  }

  static void ReaderStarts() { QAccessible::setActive(true); }
  static void ReaderStops() { QAccessible::setActive(false); }

  // The cells that got an event of this type, by table row and column.
  static CellSet CellsWith(QAccessible::Event type) {
    // A set, so a cell told twice counts once and the order is not checked. The role test leaves
    // out events for labels, selectors and the board itself.
    CellSet cells;
    for (const Caught& caught : CaughtEvents()) {
      if (caught.Type == type && caught.Interface != nullptr &&
          caught.Interface->role() == QAccessible::Cell) {
        const QAccessibleTableCellInterface* cell = caught.Interface->tableCellInterface();
        cells.insert({cell->rowIndex(), cell->columnIndex()});
      }
    }
    return cells;
  }

  static std::vector<const Caught*> BoardEvents(const Form1Parts& form) {
    std::vector<const Caught*> events;
    QAccessibleInterface* board = Interface(form.Pict);
    for (const Caught& caught : CaughtEvents()) {
      if (caught.Interface == board) {
        events.push_back(&caught);
      }
    }
    return events;
  }

  static std::map<std::pair<int, int>, std::string> CellNames(Form1Parts& form) {
    std::map<std::pair<int, int>, std::string> names;
    QAccessibleTableInterface* table = Table(form);
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        names[{row, column}] = Name(table->cellAt(row, column));
      }
    }
    return names;
  }

  // The cells whose name is not the same in both pictures. The two must have the same shape: a
  // cell missing from before makes at() throw, and one missing from after would go unnoticed.
  static CellSet Differing(const std::map<std::pair<int, int>, std::string>& before,
                           const std::map<std::pair<int, int>, std::string>& after) {
    CellSet cells;
    for (const auto& [cell, name] : after) {
      if (before.at(cell) != name) {
        cells.insert(cell);
      }
    }
    return cells;
  }

  QAccessible::UpdateHandler previous_ = nullptr;
  bool installed_ = false;
};

struct ChangeCase {
  const char* Name;
  int TypeIndex;
  std::function<void(Form1Parts&)> Before;  // played before the reader starts
  std::function<void(Form1Parts&)> Change;
};

void PrintTo(const ChangeCase& change, std::ostream* out) {
  *out << change.Name;
}

class CellChanges : public ReaderListening, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CellChanges, ReaderHearsOfExactlyTheCellsThatChanged) {
  const ChangeCase& change = GetParam();
  Form1Parts& form = Start();
  Choose(form.CmType, change.TypeIndex);
  ClearBoard(form.State);
  change.Before(form);
  ReaderStarts();
  const auto before = CellNames(form);
  CaughtEvents().clear();

  change.Change(form);

  const CellSet changed = Differing(before, CellNames(form));
  ASSERT_FALSE(changed.empty()) << "the change changed nothing";
  EXPECT_EQ(CellsWith(QAccessible::NameChanged), changed);
  EXPECT_EQ(CellsWith(QAccessible::StateChanged), changed);
  for (const Caught& caught : CaughtEvents()) {
    if (caught.Type == QAccessible::StateChanged && caught.Interface->role() == QAccessible::Cell) {
      EXPECT_TRUE(caught.Changed.checked);
    }
    EXPECT_NE(caught.Type, QAccessible::TableModelChanged) << "the shape did not change";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CellChanges,
    ::testing::Values(ChangeCase{"press in type A", 0, [](Form1Parts&) {},
                                 [](Form1Parts& f) { f.Pict_MouseDown(CellCentre(2, 4)); }},
                      ChangeCase{"press on the last column, whose pattern wraps", 0,
                                 [](Form1Parts&) {},
                                 [](Form1Parts& f) { f.Pict_MouseDown(CellCentre(1, 7)); }},
                      ChangeCase{"press clearing a switch", 0,
                                 [](Form1Parts& f) { f.Pict_MouseDown(CellCentre(2, 4)); },
                                 [](Form1Parts& f) { f.Pict_MouseDown(CellCentre(2, 4)); }},
                      ChangeCase{"press in a grid of type B", 1, [](Form1Parts&) {},
                                 [](Form1Parts& f) { f.Pict_MouseDown(CellCentre(6, 3)); }},
                      ChangeCase{"press in a grid of type D", 3, [](Form1Parts&) {},
                                 [](Form1Parts& f) { f.Pict_MouseDown(CellCentre(0, 0)); }},
                      ChangeCase{"reset takes back two switches", 2,
                                 [](Form1Parts& f) {
                                   f.Pict_MouseDown(CellCentre(1, 1));
                                   f.Pict_MouseDown(CellCentre(6, 5));
                                 },
                                 [](Form1Parts& f) { f.CbReset->click(); }},
                      ChangeCase{"Start builds a new puzzle of the same shape", 0,
                                 [](Form1Parts& f) { f.Pict_MouseDown(CellCentre(2, 2)); },
                                 [](Form1Parts& f) { f.CbStart->click(); }},
                      ChangeCase{"a new level builds a new puzzle", 1,
                                 [](Form1Parts& f) { f.Pict_MouseDown(CellCentre(5, 2)); },
                                 [](Form1Parts& f) { Choose(f.CmLevel, 4); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::to_string(info.index); });

TEST_F(ReaderListening, PressInTypeAIsToldAsTheSwitchAndTheThreeLightsItFlips) {
  Form1Parts& form = Start();
  ClearBoard(form.State);
  ReaderStarts();
  CellNames(form);
  CaughtEvents().clear();

  form.Pict_MouseDown(CellCentre(0, 4));  // the goal row presses the column's switch too

  std::set<std::string> told;
  for (const Caught& caught : CaughtEvents()) {
    if (caught.Type == QAccessible::NameChanged && caught.Interface->role() == QAccessible::Cell) {
      told.insert(Name(caught.Interface));
    }
  }
  EXPECT_EQ(told, (std::set<std::string>{"Switch, column 5, set", "Light, column 4, on",
                                         "Light, column 5, on", "Light, column 6, on"}));
}

TEST_F(ReaderListening, NothingIsToldWhileNoReaderListens) {
  Form1Parts& form = Start();
  ClearBoard(form.State);
  form.State.TargetCount = 1;
  form.State.Answer[0][4] = 1;
  ApplySwitch(form.State, 4, 0);
  CellNames(form);  // as if a reader had looked once and gone
  CaughtEvents().clear();

  form.Pict_MouseDown(CellCentre(2, 1));
  form.Pict_MouseDown(CellCentre(2, 1));
  form.Pict_MouseDown(CellCentre(2, 4));  // solved
  ASSERT_EQ(form.State.Celebration, CelebrationExact);
  form.Timer1_Timer();
  form.CbReset->click();
  form.CbStart->click();

  EXPECT_THAT(CellsWith(QAccessible::NameChanged), IsEmpty());
  EXPECT_THAT(CellsWith(QAccessible::StateChanged), IsEmpty());
  EXPECT_THAT(BoardEvents(form), IsEmpty());
}

TEST_F(ReaderListening, SolvingIsToldOnceByTheBoardAndTicksTellNothing) {
  Form1Parts& form = StartShown();
  ClearBoard(form.State);
  form.State.TargetCount = 1;
  form.State.Answer[0][4] = 1;
  ApplySwitch(form.State, 4, 0);
  ReaderStarts();
  CellNames(form);
  CaughtEvents().clear();

  form.Pict_MouseDown(CellCentre(2, 4));
  ASSERT_EQ(form.State.Celebration, CelebrationExact);
  QAccessibleInterface* board = Interface(form.Pict);
  EXPECT_TRUE(board->state().animated);
  EXPECT_THAT(board->text(QAccessible::Description).toStdString(),
              HasSubstr("Solved with exactly the hidden switches"));
  std::vector<QAccessible::Event> told;
  for (const Caught* caught : BoardEvents(form)) {
    told.push_back(caught->Type);
    if (caught->Type == QAccessible::StateChanged) {
      EXPECT_TRUE(caught->Changed.animated);
    }
  }
  EXPECT_EQ(told, (std::vector<QAccessible::Event>{QAccessible::DescriptionChanged,
                                                   QAccessible::StateChanged}));
  EXPECT_EQ(CellsWith(QAccessible::NameChanged), (CellSet{{2, 4}, {1, 3}, {1, 4}, {1, 5}}));

  // The frames redraw the board, but no cell names a frame.
  CaughtEvents().clear();
  for (int tick = 0; tick < 4; ++tick) {
    form.Timer1_Timer();
  }
  ASSERT_EQ(form.State.AnimPhase, 4);
  EXPECT_THAT(CellsWith(QAccessible::NameChanged), IsEmpty());
  EXPECT_THAT(BoardEvents(form), IsEmpty());

  // Reset ends the celebration: the board says so, and the switch and its lights go back.
  form.CbReset->click();
  EXPECT_FALSE(board->state().animated);
  EXPECT_THAT(board->text(QAccessible::Description).toStdString(), HasSubstr("goal row"));
  EXPECT_EQ(BoardEvents(form).size(), 2u);
  EXPECT_EQ(CellsWith(QAccessible::NameChanged), (CellSet{{2, 4}, {1, 3}, {1, 4}, {1, 5}}));
}

TEST_F(ReaderListening, NewShapeIsToldAsANewTableAndItsOldCellsGo) {
  Form1Parts& form = Start();
  ReaderStarts();
  QAccessibleInterface* lastColumn = Table(form)->cellAt(1, 7);
  const QAccessible::Id lastColumnId = QAccessible::uniqueId(lastColumn);
  QAccessibleInterface* firstCell = Table(form)->cellAt(0, 0);
  CaughtEvents().clear();

  Choose(form.CmWidth, 2);  // 6 wide

  std::vector<const Caught*> board = BoardEvents(form);
  ASSERT_EQ(board.size(), 1u);
  EXPECT_EQ(board.front()->Type, QAccessible::TableModelChanged);
  EXPECT_EQ(board.front()->ModelChange, QAccessibleTableModelChangeEvent::ModelReset);
  EXPECT_THAT(CellsWith(QAccessible::NameChanged), IsEmpty());
  EXPECT_EQ(Table(form)->columnCount(), 6);
  EXPECT_EQ(QAccessible::accessibleInterface(lastColumnId), nullptr);
  EXPECT_EQ(Table(form)->cellAt(0, 0), firstCell);

  // Into the grid layout, which also changes what the board is about.
  CaughtEvents().clear();
  Choose(form.CmType, 1);
  std::vector<QAccessible::Event> told;
  for (const Caught* caught : BoardEvents(form)) {
    told.push_back(caught->Type);
  }
  EXPECT_EQ(told, (std::vector<QAccessible::Event>{QAccessible::TableModelChanged,
                                                   QAccessible::DescriptionChanged}));
  EXPECT_EQ(Table(form)->rowCount(), 8);
}

TEST_F(ReaderListening, RestoredGameIsWhatTheFirstPressIsToldAgainst) {
  // Type D, 6 x 5, read in after the controls, and with them the board's interface, exist.
  WriteSaveFile(
      "4,5,5,6,5,9,1,0,2\r\n"
      "10080752049610080120"
      "10081008100810081008"
      "00000128000000000000"
      "05120384006407680336\r\n");
  ReaderStarts();
  Form1Parts& form = Start();
  ASSERT_EQ(form.State.GameType, TypeD);
  const auto before = CellNames(form);
  CaughtEvents().clear();

  form.Pict_MouseDown(CellCentre(0, 0));

  const CellSet changed = Differing(before, CellNames(form));
  ASSERT_FALSE(changed.empty());
  EXPECT_EQ(CellsWith(QAccessible::NameChanged), changed);
  EXPECT_THAT(BoardEvents(form), IsEmpty()) << "told as a new table, as if nothing was known";
}

TEST_F(ReaderListening, ReaderStartingLateHearsOnlyOfLaterChanges) {
  Form1Parts& form = Start();
  ClearBoard(form.State);
  CellNames(form);                        // a reader looked, then stopped
  form.Pict_MouseDown(CellCentre(2, 0));  // switch 1, lights 8, 1, 2
  ReaderStarts();
  const auto before = CellNames(form);
  CaughtEvents().clear();

  form.Pict_MouseDown(CellCentre(2, 7));  // switch 8, lights 7, 8, 1

  const CellSet changed = Differing(before, CellNames(form));
  EXPECT_EQ(changed, (CellSet{{2, 7}, {1, 6}, {1, 7}, {1, 0}}));
  EXPECT_EQ(CellsWith(QAccessible::NameChanged), changed);
}

// What a reader is told of the cursor: the focus event names the cell, the table's focused
// child and the cell's focused state agree with it.
struct FocusCase {
  const char* Name;
  int TypeIndex;
  // Played in order. The first arrow only brings the cursor into view, so n arrows make at most n
  // - 1 moves.
  std::vector<Step> Steps;
  int Row;  // of the table, where the cursor ends
  int Column;
  std::vector<std::string> Focused;  // the cells focused, in order
  std::string FirstArrowTold;        // the cell the first arrow shows the cursor on
};

void PrintTo(const FocusCase& focus, std::ostream* out) {
  *out << focus.Name;
}

class CursorFocus : public ReaderListening, public ::testing::WithParamInterface<FocusCase> {};

// The names of the cells that got the focus, in order.
std::vector<std::string> CellsFocused() {
  // The names are read when this is called, not when the event came. Call it before the board
  // changes again, or a focused switch may show its later state.
  std::vector<std::string> names;
  for (const Caught& caught : CaughtEvents()) {
    if (caught.Type == QAccessible::Focus && caught.Interface->role() == QAccessible::Cell) {
      names.push_back(Name(caught.Interface));
    }
  }
  return names;
}

// The pointers lead into the shared list of caught events, so clear it only when done with them.
std::vector<const Caught*> TextsInserted() {
  std::vector<const Caught*> texts;
  for (const Caught& caught : CaughtEvents()) {
    if (caught.Type == QAccessible::TextInserted) {
      texts.push_back(&caught);
    }
  }
  return texts;
}

// The count as the cursor's cell tells it.
std::string CountTold(const Form1Parts& form) {
  return "Switches set: " + std::to_string(form.State.PressCount) + " of " +
         std::to_string(form.State.TargetCount);
}

// Lets the window finish what it queued, such as the focus handed on to the cursor's cell: a
// zero timer started now fires after every one started before it, so once it has fired they
// have all run, however slow the machine.
void Settle() {
  bool settled = false;
  QTimer::singleShot(0, [&settled] { settled = true; });
  // The assertion ends only this function, not the test that called it: after a timeout the test
  // is marked failed but carries on with its next line.
  ASSERT_TRUE(QTest::qWaitFor([&settled] { return settled; }, 10000));
  QCoreApplication::sendPostedEvents();
}

TEST_P(CursorFocus, EachMoveFocusesTheCellUnderTheCursor) {
  const FocusCase& focus = GetParam();
  Form1Parts& form = StartShown();
  Choose(form.CmType, focus.TypeIndex);
  ClearBoard(form.State);
  ReaderStarts();
  Settle();
  CaughtEvents().clear();

  Play(form, focus.Steps);

  QAccessibleInterface* cell = Table(form)->cellAt(focus.Row, focus.Column);
  EXPECT_EQ(CellsFocused(), focus.Focused);
  EXPECT_EQ(Interface(form.Pict)->focusChild(), cell);
  EXPECT_TRUE(cell->state().focused);
  EXPECT_TRUE(cell->state().focusable);
  EXPECT_FALSE(Table(form)->cellAt(focus.Row - 1, focus.Column)->state().focused);
  // The first arrow leaves the reader's focus where it was and tells that cell as text; later
  // moves change no text.
  const std::vector<const Caught*> texts = TextsInserted();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.front()->Inserted, focus.FirstArrowTold + ". " + CountTold(form));
  EXPECT_EQ(&CaughtEvents().front(), texts.front()) << "told before anything else";
}

// The cursor moves over switches only. In type A that is table row 2 alone, so Down has nowhere to
// go. In the grid types on a board 4 high it is rows 4 to 7: down one from switch row 1 is table
// row 5, and up from there wraps to table row 7, which is switch row 4.
INSTANTIATE_TEST_SUITE_P(
    Moves, CursorFocus,
    ::testing::Values(
        // The first arrow only shows the cursor on the cell that already has the focus.
        FocusCase{"type A: shown, then one to the right",
                  0,
                  {Right, Right},
                  2,
                  1,
                  {"Switch, column 2, not set"},
                  "Switch, column 1, not set"},
        FocusCase{"type A: wrapping to the last column",
                  0,
                  {Left, Left},
                  2,
                  7,
                  {"Switch, column 8, not set"},
                  "Switch, column 1, not set"},
        FocusCase{"type A: Down keeps the row and the focus",
                  0,
                  {Right, Down, Down},
                  2,
                  0,
                  {},
                  "Switch, column 1, not set"},
        FocusCase{"grid: down a row and right a column",
                  1,
                  {Down, Down, Right},
                  5,
                  1,
                  {"Switch, row 2, column 1, not set", "Switch, row 2, column 2, not set"},
                  "Switch, row 1, column 1, not set"},
        FocusCase{"grid: wrapping up to the last row",
                  3,
                  {Up, Up},
                  7,
                  0,
                  {"Switch, row 4, column 1, not set"},
                  "Switch, row 1, column 1, not set"}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::to_string(info.index); });

// What a reader hears from a new window: the window's description with the keys, the board,
// then the cell under the cursor; and the first arrow, which moves nothing, still tells that
// cell, once.
TEST_F(ReaderListening, StartUpTellsTheKeysAndTheFirstArrowTellsTheCursorsCell) {
  ReaderStarts();
  Form1Parts& form = StartShown();
  Settle();

  EXPECT_EQ(Interface(&form.Window)->text(QAccessible::Description).toStdString(),
            "A puzzle of lights and switches. Arrow keys move, Space sets or clears the switch, "
            "F1: how to play");
  std::vector<std::string> focused;
  for (const Caught& caught : CaughtEvents()) {
    if (caught.Type == QAccessible::Focus) {
      focused.push_back(Name(caught.Interface));
    }
  }
  ASSERT_GE(focused.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(focused.end() - 2, focused.end()),
            (std::vector<std::string>{"Board", Name(Table(form)->cellAt(2, 0))}));
  EXPECT_THAT(TextsInserted(), IsEmpty());

  CaughtEvents().clear();
  Right(form);
  ASSERT_TRUE(form.Pict->CursorDrawn());
  EXPECT_THAT(CellsFocused(), IsEmpty()) << "the reader's focus is there already";
  std::vector<const Caught*> texts = TextsInserted();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.front()->Interface, Table(form)->cellAt(2, 0));
  EXPECT_EQ(texts.front()->Inserted, "Switch, column 1, not set. " + CountTold(form));

  // After a press of the mouse hides the cursor, the next arrow tells its cell again.
  Click(2, 4)(form);
  CaughtEvents().clear();
  Left(form);
  texts = TextsInserted();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.front()->Interface, Table(form)->cellAt(2, 4));
  EXPECT_THAT(CellsFocused(), IsEmpty());
}

TEST_F(ReaderListening, SpaceTellsTheFocusedCellsStateAndTheCountThroughItsText) {
  Form1Parts& form = StartShown();
  ClearBoard(form.State);
  ReaderStarts();
  Play(form, {Right, Right});
  Settle();
  CaughtEvents().clear();

  Space(form);

  QAccessibleInterface* cell = Table(form)->cellAt(2, 1);
  EXPECT_THAT(CellsFocused(), IsEmpty()) << "the focus stays where it was";
  EXPECT_EQ(CellsWith(QAccessible::StateChanged), (CellSet{{2, 1}, {1, 0}, {1, 1}, {1, 2}}));
  const std::vector<const Caught*> texts = TextsInserted();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.front()->Interface, cell);
  EXPECT_EQ(texts.front()->Inserted, "Switch, column 2, set. Switches set: 1 of 2");
  // Wholly selected, as readers expect of text they are to read out on insertion.
  QAccessibleTextInterface* text = cell->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, -1).toStdString(), texts.front()->Inserted);
  int start = -1;
  int end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, text->characterCount());
  // Only the focused cell tells the count, so that a row read aloud says it once.
  EXPECT_EQ(Table(form)->cellAt(2, 2)->textInterface()->text(0, -1).toStdString(),
            "Switch, column 3, not set");
}

TEST_F(ReaderListening, SolvingFromTheKeysIsToldThroughTheFocusedCell) {
  Form1Parts& form = StartShown();
  HideOneSwitch(form.State, 2);
  ReaderStarts();
  Play(form, {Right, Right, Right});
  Settle();
  CaughtEvents().clear();

  Space(form);

  ASSERT_EQ(form.State.Celebration, CelebrationExact);
  const std::vector<const Caught*> texts = TextsInserted();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.front()->Inserted,
            "Switch, column 3, set. Solved with exactly the hidden switches; Space or a press on "
            "the board for a new puzzle");
}

// A reader may move its focus to the cell under the mouse by itself as the button goes down,
// and would then drop the focus event: the press is told as the cell's text once the focus is
// there.
TEST_F(ReaderListening, MousePressFocusesThePressedSwitchThenTellsItsNewText) {
  Form1Parts& form = StartShown();
  ClearBoard(form.State);
  SetRow(form.State.Goal, 0, "11111111");  // out of reach of two presses
  ReaderStarts();
  Settle();
  CaughtEvents().clear();

  Click(1, 4)(form);  // the light above switch 5

  QAccessibleInterface* cell = Table(form)->cellAt(2, 4);
  ASSERT_FALSE(CaughtEvents().empty());
  const Caught& first = CaughtEvents().front();
  EXPECT_EQ(first.Type, QAccessible::Focus) << "the focus first, before the press's changes";
  EXPECT_EQ(first.Interface, cell);
  EXPECT_EQ(CellsFocused().size(), 1u);
  const Caught& last = CaughtEvents().back();
  EXPECT_EQ(last.Type, QAccessible::TextInserted) << "the new text last, read as it now is";
  EXPECT_EQ(last.Interface, cell);
  EXPECT_EQ(last.Inserted, "Switch, column 5, set. Switches set: 1 of 2");
  EXPECT_EQ(Interface(form.Pict)->focusChild(), cell);
  EXPECT_FALSE(form.Pict->CursorShown()) << "the drawn cursor stays hidden";

  CaughtEvents().clear();
  Click(2, 4)(form);
  EXPECT_THAT(CellsFocused(), IsEmpty()) << "already there";
  const std::vector<const Caught*> texts = TextsInserted();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.front()->Inserted, "Switch, column 5, not set. Switches set: 0 of 2");
}

TEST_F(ReaderListening, BoardTakingTheFocusIsToldAndThenTheCursorsCell) {
  Form1Parts& form = StartShown();
  ReaderStarts();
  Play(form, {Right, Right, Right});
  form.CmType->setFocus(Qt::TabFocusReason);
  Settle();
  CaughtEvents().clear();

  form.Pict->setFocus(Qt::BacktabFocusReason);
  Settle();

  std::vector<std::string> focused;
  for (const Caught& caught : CaughtEvents()) {
    if (caught.Type == QAccessible::Focus) {
      focused.push_back(Name(caught.Interface));
    }
  }
  EXPECT_EQ(focused, (std::vector<std::string>{"Board", Name(Table(form)->cellAt(2, 2))}));
  EXPECT_EQ(Interface(form.Pict)->focusChild(), Table(form)->cellAt(2, 2));

  // Elsewhere, the board has no focused cell.
  form.CmType->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Interface(form.Pict)->focusChild(), nullptr);
  EXPECT_FALSE(Table(form)->cellAt(2, 2)->state().focused);
}

TEST_F(ReaderListening, ChoiceInAClosedSelectorIsToldAsItsNewText) {
  Form1Parts& form = StartShown();
  ReaderStarts();
  form.CmWidth->setFocus(Qt::TabFocusReason);
  Settle();
  CaughtEvents().clear();

  QTest::keyClick(form.CmWidth, Qt::Key_Down);
  form.CmType->setCurrentIndex(2);  // by the program, away from the focus: not told

  const std::vector<const Caught*> texts = TextsInserted();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts.front()->Interface, Interface(form.CmWidth));
  EXPECT_EQ(texts.front()->Inserted, "9");
  int start = -1;
  int end = -1;
  Interface(form.CmWidth)->textInterface()->selection(0, &start, &end);
  EXPECT_EQ(end - start, 1) << "the new item, wholly selected";
}

TEST_F(ReaderListening, NoFocusOrTextIsToldWhileNoReaderListens) {
  Form1Parts& form = StartShown();
  ClearBoard(form.State);
  Settle();
  CaughtEvents().clear();

  Play(form, {Right, Right, Space, Click(2, 6), Down});
  form.CmWidth->setFocus(Qt::TabFocusReason);
  QTest::keyClick(form.CmWidth, Qt::Key_Down);
  form.Pict->setFocus(Qt::TabFocusReason);
  Settle();

  EXPECT_THAT(CellsFocused(), IsEmpty());
  EXPECT_THAT(TextsInserted(), IsEmpty());
  EXPECT_THAT(CellsWith(QAccessible::StateChanged), IsEmpty());
}

}  // namespace
}  // namespace brenvik::testing
