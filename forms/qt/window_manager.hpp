#pragma once

// What a top-level window needs from the window manager of an X11 desktop
// beyond what Qt does: window_manager_x11.cpp where Qt talks to X11,
// window_manager_no_x11.cpp elsewhere.  On other window systems (and on the
// offscreen platform) these do nothing.

#include <QMargins>
#include <chrono>
#include <cstdint>
#include <optional>

class QString;
class QWindow;

namespace forms::backend::window_manager {

// A question to the window manager about the frame it will put around a
// window once the window is mapped; empty when it was not asked (no X11, or
// no window manager that announces _NET_REQUEST_FRAME_EXTENTS).
struct FrameQuestion {
  std::uint32_t window = 0;
  std::uint32_t answer = 0;  // the atom of _NET_FRAME_EXTENTS
};

// Asks the question and returns at once, so that the window manager works
// on the answer while the window is made ready to show.
FrameQuestion AskForFrame(const QWindow& window);

// The answer, the frame's extents in device pixels, waiting for it up to the
// limit: managers answer by setting _NET_FRAME_EXTENTS on the window.
// Nothing when there was no question or no answer in time.
std::optional<QMargins> FrameAnswer(const FrameQuestion& question, std::chrono::milliseconds limit);

// Sets WM_ICON_NAME, the name of the minimised window that window managers
// without the newer _NET_WM_ICON_NAME (which Qt sets) read.
void SetClassicIconName(const QWindow& window, const QString& text);

}  // namespace forms::backend::window_manager
