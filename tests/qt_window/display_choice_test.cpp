// Which of Qt's platforms the window asks for, and the one-line reason when
// none opens, for each environment that matters.

#include "forms/qt/display_choice.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace forms::backend {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct ChoiceCase {
  const char* name;
  DisplayEnvironment environment;
  std::string platform;  // empty: QT_QPA_PLATFORM is left as it is
};

class PlatformChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(PlatformChoice, FollowsTheEnvironment) {
  EXPECT_EQ(ChosenPlatform(GetParam().environment), GetParam().platform);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, PlatformChoice,
    ::testing::Values(ChoiceCase{"XOnly", {"", ":0", ""}, "xcb"},
                      // A Wayland desktop with XWayland: X11, where the window can be
                      // centred, with Wayland to fall back on.
                      ChoiceCase{
                          "WaylandDesktopWithXWayland", {"", ":0", "wayland-0"}, "xcb;wayland"},
                      ChoiceCase{"WaylandOnly", {"", "", "wayland-0"}, ""},
                      ChoiceCase{"Nothing", {"", "", ""}, ""},
                      // The user's choice stands, whatever the displays.
                      ChoiceCase{"UserAsksForWayland", {"wayland", ":0", "wayland-0"}, ""},
                      ChoiceCase{"UserAsksForX", {"xcb", ":0", "wayland-0"}, ""},
                      ChoiceCase{"UserAsksForOffscreen", {"offscreen", "", ""}, ""}),
    capcode::test_support::CaseName{});

struct ReasonCase {
  const char* name;
  DisplayEnvironment environment;
  bool waylandPlugin;
  std::vector<std::string> warnings;
  std::string reason;
};

class NoDisplay : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(NoDisplay, SaysWhatWasTried) {
  EXPECT_EQ(NoDisplayReason(GetParam().environment, GetParam().waylandPlugin, GetParam().warnings),
            GetParam().reason);
}

const std::string kNoPlugin =
    "Qt's Wayland platform plugin is not installed (Debian package qt6-wayland)";

INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplay,
    ::testing::Values(
        ReasonCase{"NothingSet",
                   {"", "", ""},
                   true,
                   {},
                   "no display is available (DISPLAY is not set); start it from a graphical "
                   "session"},
        ReasonCase{"DeadXDisplay",
                   {"", ":4711", ""},
                   false,
                   {"could not connect to display :4711",
                    "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                    "found."},
                   "could not connect to display :4711"},
        // Not the toolkit's first complaint, which is about the plugin.
        ReasonCase{
            "DeadWaylandSocketWithoutThePlugin",
            {"", "", "wayland-9"},
            false,
            {"Could not find the Qt platform plugin \"wayland\" in \"\""},
            "DISPLAY is not set, and WAYLAND_DISPLAY=wayland-9 cannot be used: " + kNoPlugin},
        ReasonCase{"DeadWaylandSocketWithThePlugin",
                   {"", "", "wayland-9"},
                   true,
                   {"Failed to create wl_display (No such file or directory)"},
                   "DISPLAY is not set, and the Wayland display wayland-9 (WAYLAND_DISPLAY) "
                   "cannot be reached"},
        ReasonCase{"BothDead",
                   {"", ":4711", "wayland-9"},
                   true,
                   {"could not connect to display :4711",
                    "Failed to create wl_display (No such file or directory)"},
                   "could not connect to display :4711, and the Wayland display wayland-9 "
                   "(WAYLAND_DISPLAY) cannot be reached"},
        ReasonCase{"DeadXAndNoPlugin",
                   {"", ":4711", "wayland-9"},
                   false,
                   {"could not connect to display :4711",
                    "Could not find the Qt platform plugin \"wayland\" in \"\""},
                   "could not connect to display :4711, and WAYLAND_DISPLAY=wayland-9 cannot "
                   "be used: " +
                       kNoPlugin},
        // The X display answered and something else failed: Qt says what.
        ReasonCase{"XReachedButThePluginFailed",
                   {"", ":0", ""},
                   true,
                   {"Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                    "found."},
                   "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                   "found."},
        ReasonCase{"UserAskedForWaylandWithoutThePlugin",
                   {"wayland", ":0", "wayland-0"},
                   false,
                   {"Could not find the Qt platform plugin \"wayland\" in \"\""},
                   "QT_QPA_PLATFORM=wayland asks for Wayland, but " + kNoPlugin},
        ReasonCase{"UserAskedForWaylandEgl",
                   {"xcb;wayland-egl", "", "wayland-0"},
                   false,
                   {},
                   "QT_QPA_PLATFORM=xcb;wayland-egl asks for Wayland, but " + kNoPlugin},
        ReasonCase{"UserAskedForWaylandWithADeadSocket",
                   {"wayland", "", "wayland-9"},
                   true,
                   {"Failed to create wl_display (No such file or directory)"},
                   "QT_QPA_PLATFORM=wayland: Failed to create wl_display (No such file or "
                   "directory)"},
        ReasonCase{"UserAskedForAnUnknownPlatform",
                   {"bogus", ":0", ""},
                   true,
                   {"Could not find the Qt platform plugin \"bogus\" in \"\""},
                   "QT_QPA_PLATFORM=bogus: Could not find the Qt platform plugin \"bogus\" in "
                   "\"\""}),
    capcode::test_support::CaseName{});

}  // namespace
}  // namespace forms::backend
