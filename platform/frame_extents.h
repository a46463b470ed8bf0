// The frame the window manager will put around a window, learned before the window is mapped.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace brenvik {

// Asks the X11 window manager for the frame it will give the unmapped top level window
// (_NET_REQUEST_FRAME_EXTENTS) and waits briefly for the answer, in the window's own pixels.
// Nothing on other platforms, without a window manager that offers the request, or when no
// answer comes in time; the caller then learns the frame only once the window is framed.
std::optional<QMargins> FrameBeforeMapping(QWidget& window);

}  // namespace brenvik
