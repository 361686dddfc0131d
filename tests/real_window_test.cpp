// The built program in a real window on an X server of the test's own.

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/process.hpp"
#include "tests/support/xvfb.hpp"

namespace capcode {
namespace {

using namespace std::chrono_literals;
using test_support::ProcessResult;
using test_support::RunProcess;

// Takes its own copy and strips newlines and spaces from the end only: "123 \n" becomes "123". The
// empty check comes first because back() on an empty string is undefined.
std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

TEST(RealWindow, OpensNamedAndEndsOnKilepesFromTheKeyboard) {
  const test_support::Xvfb server;
  ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
  const test_support::Environment display = {{"DISPLAY", server.Display()},
                                             {"QT_QPA_PLATFORM", std::nullopt}};

  test_support::ChildProcess program(CAPCODE_PROGRAM_PATH, {}, display);
  // --sync makes xdotool wait until a window matches, so the program needs no sleep after its
  // start; the 15 s bound the wait. The anchors demand the whole title.
  const ProcessResult found = RunProcess(
      "/usr/bin/xdotool", {"search", "--sync", "--name", "^Velmaroth /Kemet etc/$"}, display, 15s);
  ASSERT_EQ(found.exitStatus, 0) << found.err;
  // The search prints one window id a line, and the first is taken. With no newline, find gives
  // npos and substr keeps the whole output.
  const std::string window = Trimmed(found.out.substr(0, found.out.find('\n')));

  const ProcessResult iconName =
      RunProcess("/usr/bin/xprop", {"-id", window, "_NET_WM_ICON_NAME", "WM_CLASS"}, display);
  EXPECT_EQ(iconName.out,
            "_NET_WM_ICON_NAME(UTF8_STRING) = \"capcode\"\n"
            "WM_CLASS(STRING) = \"capcode\", \"capcode\"\n");

  // Without a window manager the focus must be given by hand.
  EXPECT_EQ(RunProcess("/usr/bin/xdotool", {"windowfocus", "--sync", window}, display).exitStatus,
            0);
  // Checked before the keys are sent, so that an earlier exit is not taken for the menu's doing.
  EXPECT_TRUE(program.Running());
  // No window is named here, so the keys go to whichever has the focus, hence the windowfocus
  // before.
  EXPECT_EQ(
      RunProcess("/usr/bin/xdotool", {"key", "--delay", "100", "alt+m", "k"}, display).exitStatus,
      0);
  EXPECT_EQ(program.WaitForExit(5s), 0);
}

TEST(RealWindow, WithoutADisplayOneLineAndFailure) {
  const ProcessResult run = RunProcess(CAPCODE_PROGRAM_PATH, {},
                                       {{"DISPLAY", std::nullopt},
                                        {"WAYLAND_DISPLAY", std::nullopt},
                                        {"QT_QPA_PLATFORM", std::nullopt}});
  EXPECT_EQ(run.exitStatus, 1);
  // Qt by itself aborts on a signal when its platform cannot start; here the program must exit
  // normally.
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "capcode: cannot open the window: no display is available (DISPLAY is not set); "
            "start it from a graphical session\n");
}

TEST(RealWindow, UnreachableDisplayIsNamed) {
  // Relies on no X server listening at display 4711.
  const ProcessResult run = RunProcess(CAPCODE_PROGRAM_PATH, {},
                                       {{"DISPLAY", ":4711"}, {"QT_QPA_PLATFORM", std::nullopt}});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, "capcode: cannot open the window: could not connect to display :4711\n");
}

}  // namespace
}  // namespace capcode
