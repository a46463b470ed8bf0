// A platform that Qt cannot load or start, despite the display check: Qt ends such a start with
// a fatal message and an abort (a core dump); the game ends it with its one line instead.
#pragma once

#include <string>

namespace brenvik {

// From now until the next application object has its platform up and running, a fatal message
// of Qt's ends the process with status 1 and line (and a line break) on standard error, in place
// of Qt's message and abort. Qt's other messages of that time are held back: they reach the
// handler installed before once the platform runs, and give way to line when it fails. With
// QT_FATAL_WARNINGS or QT_FATAL_CRITICALS set, where a warning may be the fatal message itself,
// nothing is held back. Later fatal messages abort as before. Called right before the
// QApplication is made.
void EndOnPlatformFailure(std::string line);

}  // namespace brenvik
