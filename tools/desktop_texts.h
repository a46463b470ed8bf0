// The menu entry's and the software centre's texts, in English, as lupdate finds them: each
// language's translations of them sit in translations/brenvik_<lang>.ts beside the game's own,
// and write_desktop_files puts them into the installed desktop entry and AppStream file.
#pragma once

#include <QtGlobal>

namespace brenvik {

struct DesktopText {
  // The desktop entry key ("Name") or AppStream element ("summary", "p", "caption") the text
  // belongs to.
  const char* Key;
  const char* Context;
  const char* English;
};

inline constexpr DesktopText DesktopTexts[] = {
    //: The game's name in the menu. Keep it unless your language writes the name otherwise.
    {"Name", "DesktopEntry", QT_TRANSLATE_NOOP("DesktopEntry", "Brenvik")},
    //: What kind of program it is, shown under or beside the name in the menu.
    {"GenericName", "DesktopEntry",
     QT_TRANSLATE_NOOP("DesktopEntry", "Lights and Switches Puzzle")},
    //: The menu entry's tooltip.
    {"Comment", "DesktopEntry",
     QT_TRANSLATE_NOOP("DesktopEntry",
                       "Set and clear switches until the lights show the goal again")},
    //: Words a search in the menu finds the game by: separated and ended by semicolons, no
    //: spaces around them. English words may stay beside yours.
    {"Keywords", "DesktopEntry",
     QT_TRANSLATE_NOOP("DesktopEntry", "puzzle;lights;switches;logic;")},
    //: The game's name in the software centre.
    {"name", "AppStream", QT_TRANSLATE_NOOP("AppStream", "Brenvik")},
    //: One line under the name in the software centre; no full stop at the end.
    {"summary", "AppStream",
     QT_TRANSLATE_NOOP("AppStream", "Set and clear switches until the lights show the goal again")},
    {"p", "AppStream",
     QT_TRANSLATE_NOOP("AppStream",
                       "Brenvik is a puzzle of lights and switches for one player. A grid of "
                       "lights sits above a grid of switches, and every switch flips a fixed "
                       "pattern of lights around it. The game scrambles the lights with a hidden "
                       "set of switches; you set and clear switches until the lights show the "
                       "goal again.")},
    {"p", "AppStream",
     QT_TRANSLATE_NOOP("AppStream",
                       "Four puzzle types choose the pattern: a single row where each switch "
                       "flips its light and its two neighbours, a plus, a three by three block, "
                       "or a whole row and column; the first three wrap around the edges. Boards "
                       "run from a few cells up to ten by ten, and the level and the size of the "
                       "board set how many switches the scramble used.")},
    {"p", "AppStream",
     QT_TRANSLATE_NOOP("AppStream",
                       "When the lights match, the game judges how well you did: more switches "
                       "than needed, another set within the target, or exactly the hidden one, "
                       "and each verdict has its own light show. The game is saved when you "
                       "close the window and is there again at the next start.")},
    {"p", "AppStream",
     QT_TRANSLATE_NOOP("AppStream",
                       "The whole game plays from the keyboard as well as with the mouse: the "
                       "arrow keys move a cursor over the switches and Space sets or clears the "
                       "one under it, Tab and the access keys reach every control. A screen "
                       "reader hears each switch the cursor reaches, and its new state and the "
                       "count after every press.")},
    //: The caption of the software centre's first screenshot.
    {"caption", "AppStream",
     QT_TRANSLATE_NOOP("AppStream", "A board of several rows: lights above switches")},
    //: The caption of the software centre's second screenshot.
    {"caption", "AppStream",
     QT_TRANSLATE_NOOP("AppStream",
                       "A single row of type A: the goal row, the lights and the switches")},
};

}  // namespace brenvik
