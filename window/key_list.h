// The game's keys and what each does: one list, from which --help and the help page are made
// in the player's language.
#pragma once

#include <QList>
#include <QString>

namespace brenvik {

struct KeyListRow {
  // The keys as the keyboard labels them ("Tab, Shift+Tab"), and what they do.
  QString Keys;
  QString Does;
};

// In the installed translation's language, in the order the manual page lists them.
QList<KeyListRow> KeyList();

}  // namespace brenvik
