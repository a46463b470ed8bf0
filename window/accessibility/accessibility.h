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

// Tells a screen reader which cells of the board changed since it was last told, and when the
// board as a whole changed its shape or its verdict; while the board has the focus, also that
// the cursor moved to another cell (the focus goes there) or that the count or the verdict,
// which the cursor's cell describes, changed. Returns at once when AccessibilityOn() is false,
// so that no press, reset, tick or cursor move pays for it while nobody listens.
void AnnounceBoardChanges(BoardView& board);

// The board has just taken the focus: once the toolkit has told a reader so, the focus goes on
// to the cell under the cursor, so that the reader names the board and then that cell. Sends
// nothing while nobody listens.
void AnnounceBoardFocus(BoardView& board);

}  // namespace brenvik
