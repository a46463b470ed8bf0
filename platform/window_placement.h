// Where the window opens: centred on its screen, frame included, wherever the program places it.
#pragma once

class QWidget;

namespace brenvik {

// Centres the top level window on its screen now, by its interior, and keeps it centred in its
// frame as it is shown: at the first show where the window manager tells its frame in advance,
// else once more as soon as it has been framed. Only positions change, never sizes. Nothing
// where the window system places windows itself.
void CentreOnScreen(QWidget& window);

}  // namespace brenvik
