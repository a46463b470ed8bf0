// The keys of the game, translated where they are read.
#include "window/key_list.h"

#include <QCoreApplication>

namespace brenvik {

namespace {

constexpr char Context[] = "brenvik::KeyList";

struct Row {
  const char* Keys;
  const char* Does;
};

constexpr Row Rows[] = {
    {QT_TRANSLATE_NOOP("brenvik::KeyList", "F1"),
     QT_TRANSLATE_NOOP("brenvik::KeyList", "Open \"How to play\"; Esc closes it again.")},
    {QT_TRANSLATE_NOOP("brenvik::KeyList", "Left, Right, Up, Down"),
     QT_TRANSLATE_NOOP("brenvik::KeyList",
                       "With the board focused, move the cursor one switch, wrapping around the "
                       "edges. The first arrow only shows the cursor.")},
    {QT_TRANSLATE_NOOP("brenvik::KeyList", "Space"),
     QT_TRANSLATE_NOOP("brenvik::KeyList",
                       "Set or clear the switch under the cursor; during the light show, deal the "
                       "next puzzle.")},
    {QT_TRANSLATE_NOOP("brenvik::KeyList", "Enter"),
     QT_TRANSLATE_NOOP("brenvik::KeyList",
                       "Deal a new puzzle (\"Start\"), unless another button has the focus.")},
    {QT_TRANSLATE_NOOP("brenvik::KeyList", "Esc"),
     QT_TRANSLATE_NOOP("brenvik::KeyList", "Save and close the game (\"End\").")},
    {QT_TRANSLATE_NOOP("brenvik::KeyList", "Tab, Shift+Tab"),
     QT_TRANSLATE_NOOP("brenvik::KeyList",
                       "Move between the board and the controls of the panel.")},
    //: The access keys of the type, level, width and height labels, each written Alt+ and the
    //: letter the panel's translation underlines, in this order.
    {QT_TRANSLATE_NOOP("brenvik::KeyList", "Alt+T, Alt+L, Alt+W, Alt+H"),
     QT_TRANSLATE_NOOP("brenvik::KeyList",
                       "Go to the type, level, width or height list; the arrow keys then choose.")},
    //: The access keys of the Start, Reset and End buttons, each written Alt+ and the letter
    //: the panel's translation underlines, in this order.
    {QT_TRANSLATE_NOOP("brenvik::KeyList", "Alt+S, Alt+R, Alt+E"),
     QT_TRANSLATE_NOOP("brenvik::KeyList", "Start, Reset, End.")},
};

}  // namespace

QList<KeyListRow> KeyList() {
  QList<KeyListRow> rows;
  for (const Row& row : Rows) {
    rows.append({QCoreApplication::translate(Context, row.Keys),
                 QCoreApplication::translate(Context, row.Does)});
  }
  return rows;
}

}  // namespace brenvik
