// Built where Qt talks to no X11 server: the window manager is asked
// nothing, no frame is known before the first show, and the icon name is
// Qt's alone.
#include "forms/qt/window_manager.hpp"

namespace forms::backend::window_manager {

FrameQuestion AskForFrame(const QWindow& /*window*/) { return {}; }

std::optional<QMargins> FrameAnswer(const FrameQuestion& /*question*/,
                                    std::chrono::milliseconds /*limit*/) {
  return std::nullopt;
}

void SetClassicIconName(const QWindow& /*window*/, const QString& /*text*/) {}

}  // namespace forms::backend::window_manager
