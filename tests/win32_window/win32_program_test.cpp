#include <windows.h>

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/win32_window/win32_window_driver.hpp"
#include "text/utf16.hpp"

namespace capcode::test_support {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

// capcode.exe started as a separate process, as the start command asks.
class Program {
 public:
  explicit Program(WORD show) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show;
    std::wstring command = L"\"" + text::Widen(CAPCODE_PROGRAM_PATH) + L"\"";
    started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_) != FALSE;
    if (started_) {
      WaitForInputIdle(process_.hProcess, 10000);
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (form_ == nullptr && std::chrono::steady_clock::now() < end) {
        form_ = FindWindowW(L"capcodeForm", L"Velmaroth /Kemet etc/");
        Sleep(10);
      }
    }
  }
  ~Program() {
    if (started_) {
      if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
      }
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool Started() const { return started_ && form_ != nullptr; }
  HWND Form() const { return form_; }
  // The exit status once the program has ended, waiting a few seconds.
  DWORD ExitStatus() const {
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
      return STILL_ACTIVE;
    }
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &status);
    return status;
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
  HWND form_ = nullptr;
};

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
