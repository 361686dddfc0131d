#include "forms/qt/display_choice.hpp"

#include <algorithm>

namespace forms::backend {
namespace {

bool StartsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// Qt names each of its Wayland platforms "wayland" or "wayland-" something.
bool AsksForWayland(const std::string& platforms) {
  std::size_t from = 0;
  while (from <= platforms.size()) {
    const std::size_t end = std::min(platforms.find(';', from), platforms.size());
    if (StartsWith(platforms.substr(from, end - from), "wayland")) {
      return true;
    }
    from = end + 1;
  }
  return false;
}

const char* const kNoWaylandPlugin =
    "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)";

}  // namespace

std::string ChosenPlatform(const DisplayEnvironment& environment) {
  if (!environment.qtPlatform.empty() || environment.display.empty()) {
    return {};
  }
  return environment.waylandDisplay.empty() ? "xcb" : "xcb;wayland";
}

std::string NoDisplayReason(const DisplayEnvironment& environment, bool waylandPluginInstalled,
                            const std::vector<std::string>& warnings) {
  const std::string first = warnings.empty() ? std::string() : warnings.front();
  if (!environment.qtPlatform.empty()) {
    if (AsksForWayland(environment.qtPlatform) && !waylandPluginInstalled) {
      return "QT_QPA_PLATFORM=" + environment.qtPlatform + " asks for Wayland, but " +
             kNoWaylandPlugin;
    }
    return "QT_QPA_PLATFORM=" + environment.qtPlatform + ": " +
           (first.empty() ? std::string("no such platform could be started") : first);
  }
  if (environment.display.empty() && environment.waylandDisplay.empty()) {
    return "no display is available (DISPLAY is not set); start it from a graphical session";
  }
  // What became of the X display: Qt's own words for it, which name it.
  std::string x;
  if (environment.display.empty()) {
    x = "DISPLAY is not set";
  } else {
    const auto unreachable =
        std::find_if(warnings.begin(), warnings.end(), [](const std::string& warning) {
          return StartsWith(warning, "could not connect to display");
        });
    if (unreachable == warnings.end()) {
      // The display answered and something else failed: Qt says what.
      return first.empty() ? "the X display " + environment.display + " could not be used" : first;
    }
    x = *unreachable;
  }
  if (environment.waylandDisplay.empty()) {
    return x;
  }
  const std::string wayland = waylandPluginInstalled
                                  ? "the Wayland display " + environment.waylandDisplay +
                                        " (WAYLAND_DISPLAY) cannot be reached"
                                  : "WAYLAND_DISPLAY=" + environment.waylandDisplay +
                                        " cannot be used: " + kNoWaylandPlugin;
  return x + ", and " + wayland;
}

}  // namespace forms::backend
