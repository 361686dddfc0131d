#include <windows.h>

#include <algorithm>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/win32_window/separate_program.hpp"
#include "tests/win32_window/win32_window_driver.hpp"

namespace capcode::test_support {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct ShowCase {
  const char* name;
  WORD show;
  bool zoomed;
  bool formVisible;  // a minimised start keeps the form hidden behind the taskbar button
};

class StartCommand : public ::testing::TestWithParam<ShowCase> {};

TEST_P(StartCommand, DecidesTheFirstShow) {
  Program program(GetParam().show);
  ASSERT_TRUE(program.Started());
  Pump(std::chrono::milliseconds(300));
  EXPECT_EQ(IsZoomed(program.Form()) != FALSE, GetParam().zoomed);
  EXPECT_EQ(IsWindowVisible(program.Form()) != FALSE, GetParam().formVisible);
  HWND owner = GetWindow(program.Form(), GW_OWNER);
  ASSERT_NE(owner, nullptr);
  wchar_t text[64] = {};
  GetWindowTextW(owner, text, 64);
  EXPECT_STREQ(text, L"capcode");
  // Closing the window by any means ends the program, with status 0.
  PostMessageW(program.Form(), WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitStatus(), 0U);
}

INSTANTIATE_TEST_SUITE_P(States, StartCommand,
                         ::testing::Values(ShowCase{"Normal", SW_SHOWNORMAL, false, true},
                                           ShowCase{"Maximized", SW_SHOWMAXIMIZED, true, true},
                                           ShowCase{"Minimized", SW_SHOWMINNOACTIVE, false, false}),
                         CaseName{});

TEST(Program, RestoringTheTaskbarButtonShowsTheForm) {
  Program program(SW_SHOWMINNOACTIVE);
  ASSERT_TRUE(program.Started());
  Pump(std::chrono::milliseconds(300));
  ASSERT_FALSE(IsWindowVisible(program.Form()));
  HWND owner = GetWindow(program.Form(), GW_OWNER);
  ShowWindow(owner, SW_RESTORE);
  Pump(std::chrono::milliseconds(300));
  EXPECT_TRUE(IsWindowVisible(program.Form()));
  PostMessageW(program.Form(), WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitStatus(), 0U);
}

// The normal placement is centred whatever the first show: a window that
// started maximised or minimised comes back to the centre of the virtual
// screen when restored (a minimised start through its taskbar button).
class RestoredStart : public ::testing::TestWithParam<ShowCase> {};

TEST_P(RestoredStart, ComesBackToTheCentre) {
  Program program(GetParam().show);
  ASSERT_TRUE(program.Started());
  Pump(std::chrono::milliseconds(300));
  HWND form = program.Form();
  if (GetParam().formVisible) {
    ShowWindow(form, SW_RESTORE);
  } else {
    ShowWindow(GetWindow(form, GW_OWNER), SW_RESTORE);
  }
  Pump(std::chrono::milliseconds(300));
  ASSERT_TRUE(IsWindowVisible(form));
  ASSERT_FALSE(IsZoomed(form));
  RECT outer;
  GetWindowRect(form, &outer);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  EXPECT_EQ(outer.left, std::max(0, (GetSystemMetrics(SM_CXVIRTUALSCREEN) - width) / 2));
  EXPECT_EQ(outer.top, std::max(0, (GetSystemMetrics(SM_CYVIRTUALSCREEN) - height) / 2));
  PostMessageW(form, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitStatus(), 0U);
}

INSTANTIATE_TEST_SUITE_P(States, RestoredStart,
                         ::testing::Values(ShowCase{"Maximized", SW_SHOWMAXIMIZED, true, true},
                                           ShowCase{"Minimized", SW_SHOWMINNOACTIVE, false, false},
                                           ShowCase{"MinimizedActive", SW_SHOWMINIMIZED, false,
                                                    false},
                                           ShowCase{"Normal", SW_SHOWNORMAL, false, true}),
                         CaseName{});

TEST(Program, AltMKEndsItWithStatusZero) {
  Program program(SW_SHOWNORMAL);
  ASSERT_TRUE(program.Started());
  SetForegroundWindow(program.Form());
  Pump(std::chrono::milliseconds(200));
  SendStrokes({{'M', true}, {'K'}});
  EXPECT_EQ(program.ExitStatus(), 0U);
}

}  // namespace
}  // namespace capcode::test_support
