// The form on the Windows versions that lack the per-monitor functions of
// Windows 10 1607 (GetDpiForWindow, AdjustWindowRectExForDpi) or, on 7,
// shcore's GetDpiForMonitor too.  Wine has them all, so the tests take
// some away from the form layer's look-up and see the fallbacks give the
// same window; and fakes show the order in which they are tried.

#include <windows.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "forms/win32/dpi.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/running_windows.hpp"
#include "tests/win32_window/win32_window_driver.hpp"

namespace capcode::test_support {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using forms::backend::NewerWindowsFunctions;

UINT AskedDpi() {
  const char* asked = std::getenv("CAPCODE_EXPECT_DPI");
  return asked == nullptr ? 96U : static_cast<UINT>(std::stoul(asked));
}

// Puts the given functions in the place of the running Windows' ones for
// the test's time.
class ScopedNewerWindows {
 public:
  explicit ScopedNewerWindows(const NewerWindowsFunctions& functions)
      : saved_(forms::backend::NewerWindows()) {
    forms::backend::NewerWindows() = functions;
  }
  ~ScopedNewerWindows() { forms::backend::NewerWindows() = saved_; }
  ScopedNewerWindows(const ScopedNewerWindows&) = delete;
  ScopedNewerWindows& operator=(const ScopedNewerWindows&) = delete;

 private:
  NewerWindowsFunctions saved_;
};

NewerWindowsFunctions Windows7() { return {}; }

NewerWindowsFunctions Windows81() {
  NewerWindowsFunctions functions;
  functions.getDpiForMonitor = SystemFunction<NewerWindowsFunctions::GetDpiForMonitorFunction>(
      L"shcore.dll", "GetDpiForMonitor");
  return functions;
}

struct SystemCase {
  const char* name;
  NewerWindowsFunctions (*functions)();
};

class OnOlderWindowsAtEachDpi : public ::testing::TestWithParam<SystemCase> {};

TEST_P(OnOlderWindowsAtEachDpi, ClientAreaIsExactAtTheScreensResolution) {
  const NewerWindowsFunctions functions = GetParam().functions();
  if (GetParam().functions == &Windows81) {
    ASSERT_NE(functions.getDpiForMonitor, nullptr) << "this Windows has no shcore";
  }
  const ScopedNewerWindows older(functions);
  WindowDriver driver;
  const int scale = static_cast<int>(AskedDpi()) / 96;
  RECT client;
  GetClientRect(driver.Window(), &client);
  EXPECT_EQ(client.right, 356 * scale);
  EXPECT_EQ(client.bottom, 421 * scale);
}

TEST_P(OnOlderWindowsAtEachDpi, WindowDpiIsTheScreensResolution) {
  const ScopedNewerWindows older(GetParam().functions());
  WindowDriver driver;
  EXPECT_EQ(forms::backend::WindowDpi(driver.Window()), AskedDpi());
}

INSTANTIATE_TEST_SUITE_P(Systems, OnOlderWindowsAtEachDpi,
                         ::testing::Values(SystemCase{"Windows7", &Windows7},
                                           SystemCase{"Windows8_1", &Windows81}),
                         CaseName());

// ---- the order of the look-ups, with fakes that answer as told

UINT g_windowDpi = 0;
HRESULT g_monitorResult = S_OK;
UINT g_monitorDpi = 0;
BOOL g_adjustResult = TRUE;

UINT WINAPI FakeDpiForWindow(HWND) { return g_windowDpi; }

HRESULT WINAPI FakeDpiForMonitor(HMONITOR, int, UINT* dpiX, UINT* dpiY) {
  *dpiX = g_monitorDpi;
  *dpiY = g_monitorDpi;
  return g_monitorResult;
}

// Scribbles on the rectangle even when it fails, as a failing function may.
BOOL WINAPI FakeAdjustForDpi(RECT* rect, DWORD, BOOL, DWORD, UINT dpi) {
  *rect = RECT{-1, -2, static_cast<LONG>(dpi), static_cast<LONG>(dpi) * 2};
  return g_adjustResult;
}

struct LookupCase {
  const char* name;
  bool windowFunction;
  UINT windowDpi;
  bool monitorFunction;
  HRESULT monitorResult;
  UINT monitorDpi;
  bool screen;  // the screen's resolution expected, else the first answer
  UINT expected;
};

class DpiLookupAtEachDpi : public ::testing::TestWithParam<LookupCase> {};

TEST_P(DpiLookupAtEachDpi, TakesTheFirstAnswerThatIsThere) {
  const LookupCase& row = GetParam();
  NewerWindowsFunctions functions;
  if (row.windowFunction) {
    functions.getDpiForWindow = &FakeDpiForWindow;
  }
  if (row.monitorFunction) {
    functions.getDpiForMonitor = &FakeDpiForMonitor;
  }
  g_windowDpi = row.windowDpi;
  g_monitorResult = row.monitorResult;
  g_monitorDpi = row.monitorDpi;
  const ScopedNewerWindows fakes(functions);
  HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(forms::backend::WindowDpi(window), row.screen ? AskedDpi() : row.expected);
  DestroyWindow(window);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DpiLookupAtEachDpi,
    ::testing::Values(
        LookupCase{"WindowsOwnFirst", true, 144, true, S_OK, 120, false, 144},
        LookupCase{"MonitorWhenTheWindowHasNone", true, 0, true, S_OK, 120, false, 120},
        LookupCase{"MonitorWithoutTheWindowFunction", false, 0, true, S_OK, 168, false, 168},
        LookupCase{"ScreenWhenTheMonitorFails", false, 0, true, E_INVALIDARG, 120, true, 0},
        LookupCase{"ScreenWhenTheMonitorSaysZero", true, 0, true, S_OK, 0, true, 0},
        LookupCase{"ScreenWithNeitherFunction", false, 0, false, S_OK, 0, true, 0}),
    CaseName());

TEST(AdjustWindowRectForDpi, TakesTheResolutionsFrameWhereWindowsHasIt) {
  NewerWindowsFunctions functions;
  functions.adjustWindowRectExForDpi = &FakeAdjustForDpi;
  g_adjustResult = TRUE;
  const ScopedNewerWindows fakes(functions);
  RECT rect{0, 0, 300, 200};
  forms::backend::AdjustWindowRectForDpi(rect, WS_OVERLAPPEDWINDOW, true, 0, 144);
  EXPECT_EQ(rect.left, -1);
  EXPECT_EQ(rect.top, -2);
  EXPECT_EQ(rect.right, 144);
  EXPECT_EQ(rect.bottom, 288);
}

// Without the function, or when it fails, the frame is the system's for the
// client rectangle as given: larger on every side a frame has.
TEST(AdjustWindowRectForDpi, FallsBackToTheSystemsFrameForTheGivenClient) {
  for (const bool present : {false, true}) {
    SCOPED_TRACE(present ? "the function fails" : "no function");
    NewerWindowsFunctions functions;
    if (present) {
      functions.adjustWindowRectExForDpi = &FakeAdjustForDpi;
    }
    g_adjustResult = FALSE;
    const ScopedNewerWindows fakes(functions);
    RECT rect{10, 20, 310, 220};
    forms::backend::AdjustWindowRectForDpi(rect, WS_OVERLAPPEDWINDOW, true, 0, 144);
    EXPECT_LT(rect.left, 10);
    EXPECT_LT(rect.top, 20 - GetSystemMetrics(SM_CYCAPTION));
    EXPECT_GT(rect.right, 310);
    EXPECT_GT(rect.bottom, 220);
    // A frame as wide on the right as on the left.
    EXPECT_EQ(rect.right - 310, 10 - rect.left);
  }
}

}  // namespace
}  // namespace capcode::test_support
