#pragma once

// Which of Qt's platforms the window asks for, and why none could be opened;
// pure functions of the environment, so that the tests can give any.

#include <string>
#include <vector>

namespace forms::backend {

// The environment variables that decide where the window opens; an unset
// variable is empty.
struct DisplayEnvironment {
  std::string qtPlatform;      // QT_QPA_PLATFORM: the user's own choice
  std::string display;         // DISPLAY: an X server
  std::string waylandDisplay;  // WAYLAND_DISPLAY: a Wayland compositor
};

// What to set QT_QPA_PLATFORM to, or nothing to leave it as it is.  A
// platform the user chose is kept.  Otherwise, where there is an X display
// the window opens there (on a Wayland desktop that is XWayland), since
// Wayland lets no program place its own window and the window is centred
// on the desktop: "xcb", followed by "wayland" should the X display fail
// while a Wayland one is named.  With no X display, Qt's own choice.
std::string ChosenPlatform(const DisplayEnvironment& environment);

// The reason, in one line, why the window system could not be opened, from
// the environment the program started with, whether Qt's Wayland platform
// plugin is installed, and the warnings Qt gave in order.
std::string NoDisplayReason(const DisplayEnvironment& environment, bool waylandPluginInstalled,
                            const std::vector<std::string>& warnings);

}  // namespace forms::backend
