#pragma once

// What a top-level window needs from an X11 desktop beyond what Qt does.
// On other window systems (and on the offscreen platform) these do nothing.

#include <QMargins>
#include <chrono>
#include <optional>

class QString;
class QWindow;

namespace forms::x11 {

// The frame that the window manager will put around the window, in device
// pixels, learned before the window is first mapped: a window manager that
// announces _NET_REQUEST_FRAME_EXTENTS is asked and answers by setting
// _NET_FRAME_EXTENTS.  Nothing when no window manager makes that offer, or
// when it has not answered within the limit.
std::optional<QMargins> FrameExtentsBeforeMapping(const QWindow& window,
                                                  std::chrono::milliseconds limit);

// Sets WM_ICON_NAME, the name of the minimised window that window managers
// without the newer _NET_WM_ICON_NAME (which Qt sets) read.
void SetClassicIconName(const QWindow& window, const QString& text);

}  // namespace forms::x11
