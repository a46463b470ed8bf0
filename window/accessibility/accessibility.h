// What a screen reader finds in the window: a frame named "Brenvik", the panel's controls by
// name, and the board as a table of cells, one for each light, goal light and switch.
#pragma once

namespace brenvik {

class BoardView;

// Installs the window's own accessible interfaces; once per program, with the QApplication
// already running (installed earlier, Qt never asks for them). Form1 calls it first thing.
void InstallAccessibility();

// Whether anything reads the accessible interfaces: what Qt reported when they were installed,
// then every activation and deactivation since (QAccessible::setActive, which the platform's
// bridge calls when a screen reader starts or stops).
bool AccessibilityOn();

// Listens to the board view for as long as it lives. Whenever its picture or its cursor changed,
// a screen reader is told which cells changed since it was last told, and when the board as a
// whole changed its shape or its verdict; while the board has the focus, also that the cursor
// moved to another cell (the focus goes there) or that the count or the verdict, which the
// cursor's cell describes, changed. When the board takes the focus, the reader's focus goes on
// to the cell under the cursor once the toolkit has told of the board's own. Nothing is sent,
// and nothing is worked out, while AccessibilityOn() is false.
void ListenToBoard(BoardView& board);

}  // namespace brenvik
