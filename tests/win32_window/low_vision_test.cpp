// What a user with low vision sees of the Win32 window: the chart in the
// system's window colours, and, on a screen smaller than the window (1366x768
// at twice the resolution, run by the test command on a Wine desktop of that
// size), the window cut to the work area with its client area scrolling.

#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/chart_palette.hpp"
#include "tests/win32_window/win32_window_driver.hpp"
#include "text/utf16.hpp"

namespace capcode::test_support {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

COLORREF Ref(std::uint32_t rgb) {
  return RGB((rgb >> 16U) & 0xFFU, (rgb >> 8U) & 0xFFU, rgb & 0xFFU);
}

// The system's colours for one test, as a dark or high-contrast scheme sets
// them, put back afterwards.
class ScopedSystemColours {
 public:
  ScopedSystemColours(std::uint32_t background, std::uint32_t text) {
    for (std::size_t i = 0; i < kElements.size(); ++i) {
      saved_[i] = GetSysColor(kElements[i]);
    }
    const std::array<COLORREF, 4> colours{Ref(background), Ref(text), Ref(background), Ref(text)};
    SetSysColors(static_cast<int>(kElements.size()), kElements.data(), colours.data());
  }
  ~ScopedSystemColours() {
    SetSysColors(static_cast<int>(kElements.size()), kElements.data(), saved_.data());
  }
  ScopedSystemColours(const ScopedSystemColours&) = delete;
  ScopedSystemColours& operator=(const ScopedSystemColours&) = delete;

 private:
  static constexpr std::array<int, 4> kElements{COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE,
                                                COLOR_BTNTEXT};
  std::array<COLORREF, 4> saved_{};
};

struct Scheme {
  const char* name;
  std::uint32_t background;
  std::uint32_t text;
};

class ChartInSystemColours : public ::testing::TestWithParam<Scheme> {};

// On the drawn pixels at 96 dots per inch: the chart's paper is the window
// colour, and its print stands at least 4.5:1 against it (the credit line,
// painted over the chart's bottom rows, aside).
void ExpectInColours(HWND window, const Scheme& scheme) {
  const Screenshot stored = DecodeFile(std::string(CAPCODE_RESOURCES_DIR) + "/chart.jpg");
  ASSERT_EQ(stored.width, 300);
  const Screenshot shot = CaptureClient(window);
  const PaletteCheck check = CheckInPalette(
      300, 296, [&](int x, int y) { return stored.At(x, y); },
      [&](int x, int y) { return shot.At(24 + x, 104 + y); }, scheme.background);
  EXPECT_EQ(check.fault, "");
  EXPECT_GT(check.paper, 50000);
  EXPECT_GT(check.print, 2000);
}

TEST_P(ChartInSystemColours, PaperIsTheWindowColourAndPrintReads) {
  if (std::getenv("CAPCODE_EXPECT_DPI") != nullptr) {
    GTEST_SKIP() << "measured at 96 dots per inch";
  }
  const ScopedSystemColours colours(GetParam().background, GetParam().text);
  WindowDriver driver;
  ExpectInColours(driver.Window(), GetParam());
}

// The colours change while the window is open: the chart follows them, and
// is drawn as stored again with the usual ones (black on white).
TEST_P(ChartInSystemColours, FollowsAChangeOfColours) {
  if (std::getenv("CAPCODE_EXPECT_DPI") != nullptr) {
    GTEST_SKIP() << "measured at 96 dots per inch";
  }
  ASSERT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  ASSERT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
  WindowDriver driver;
  const Screenshot usual = CaptureClient(driver.Window());
  {
    const ScopedSystemColours colours(GetParam().background, GetParam().text);
    Pump(std::chrono::milliseconds(50));
    ExpectInColours(driver.Window(), GetParam());
  }
  Pump(std::chrono::milliseconds(50));
  EXPECT_EQ(CaptureClient(driver.Window()).pixels, usual.pixels);
}

// The faint grey text of the last row stands 1.9:1 against the window
// colour as the scheme gives it.
INSTANTIATE_TEST_SUITE_P(Schemes, ChartInSystemColours,
                         ::testing::Values(Scheme{"Dark", 0x2B2B2B, 0xFFFFFF},
                                           Scheme{"HighContrastBlack", 0x000000, 0xFFFFFF},
                                           Scheme{"HighContrastYellowOnBlack", 0x000000, 0xFFFF00},
                                           Scheme{"FaintTextOnDark", 0x2B2B2B, 0x555555}),
                         CaseName{});

// ---- a 1366x768 screen at twice the resolution

class Win32WindowOnALaptop : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* area = std::getenv("CAPCODE_EXPECT_WORK_AREA");
    if (area == nullptr) {
      GTEST_SKIP() << "runs on the test command's 1366x768 desktop only";
    }
    ASSERT_EQ(std::string(area), "1366x768");
    MONITORINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(driver_->Window(), MONITOR_DEFAULTTONEAREST),
                                &info) != FALSE);
    work_ = info.rcWork;
    ASSERT_EQ(work_.right - work_.left, 1366);
    ASSERT_EQ(work_.bottom - work_.top, 768);
    HDC screen = GetDC(nullptr);
    ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 192);
    ReleaseDC(nullptr, screen);
  }

  // The client area's bottom strip, 30 pixels high and as wide as the
  // layout: the chart's white paper where the chart runs under it, the
  // face colour and the credit line's ink where the end of the layout shows.
  struct Strip {
    int white = 0;
    int face = 0;
    int ink = 0;
  };
  Strip BottomStrip() const {
    const Screenshot shot = CaptureClient(driver_->Window());
    const std::uint32_t face = Rgb(GetSysColor(COLOR_BTNFACE));
    Strip strip;
    for (int y = shot.height - 30; y < shot.height; ++y) {
      for (int x = 0; x < 712; ++x) {
        const std::uint32_t pixel = shot.At(x, y);
        strip.white += pixel == 0xFFFFFFU ? 1 : 0;
        strip.face += pixel == face ? 1 : 0;
        strip.ink += (pixel >> 16U) < 0x60U ? 1 : 0;
      }
    }
    return strip;
  }
  bool AtTheEnd() const {
    const Strip strip = BottomStrip();
    return strip.face > strip.white && strip.ink > 100;
  }
  bool AtTheTop() const {
    const Strip strip = BottomStrip();
    return strip.white > strip.face;
  }
  // Where a control's window for readers is, in the form's client area.
  RECT ReaderBox(const char* name) const {
    for (HWND child = GetWindow(driver_->Window(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      wchar_t text[64] = {};
      GetWindowTextW(child, text, 64);
      if (std::wstring(text) == text::Widen(name)) {
        RECT box;
        GetWindowRect(child, &box);
        MapWindowPoints(nullptr, driver_->Window(), reinterpret_cast<POINT*>(&box), 2);
        return box;
      }
    }
    ADD_FAILURE() << "no reader window named " << name;
    return {};
  }

  std::unique_ptr<WindowDriver> driver_ = std::make_unique<WindowDriver>();
  RECT work_{};
};

TEST_F(Win32WindowOnALaptop, FrameFitsTheWorkAreaWithTheLayoutsWidth) {
  RECT outer;
  GetWindowRect(driver_->Window(), &outer);
  EXPECT_GE(outer.left, work_.left);
  EXPECT_GE(outer.top, work_.top);
  EXPECT_LE(outer.right, work_.right);
  EXPECT_LE(outer.bottom, work_.bottom);
  RECT client;
  GetClientRect(driver_->Window(), &client);
  EXPECT_EQ(client.right, 712) << "the layout's width beside the vertical scroll bar";
  EXPECT_LT(client.bottom, 842);
  const LONG style = GetWindowLongW(driver_->Window(), GWL_STYLE);
  EXPECT_NE(style & WS_VSCROLL, 0);
  EXPECT_EQ(style & WS_HSCROLL, 0);
  EXPECT_NE(GetMenu(driver_->Window()), nullptr);
}

TEST_F(Win32WindowOnALaptop, EndAndHomeFromTheResultLineScroll) {
  ASSERT_TRUE(AtTheTop()) << "the chart's bottom shows unscrolled";
  SendStrokes({{VK_END}});
  Pump(std::chrono::milliseconds(200));
  EXPECT_TRUE(AtTheEnd());
  // The chart's window for readers moved with it: its bottom is in view.
  RECT client;
  GetClientRect(driver_->Window(), &client);
  EXPECT_LE(ReaderBox("Kódtáblázat").bottom, client.bottom);
  SendStrokes({{VK_HOME}});
  Pump(std::chrono::milliseconds(200));
  EXPECT_TRUE(AtTheTop());
  EXPECT_EQ(ReaderBox("Kódtáblázat").top, 208);
}

TEST_F(Win32WindowOnALaptop, PageDownAndTheWheelScroll) {
  for (int page = 0; page < 3; ++page) {
    SendStrokes({{VK_NEXT}});
  }
  Pump(std::chrono::milliseconds(200));
  EXPECT_TRUE(AtTheEnd());
  SendStrokes({{VK_HOME}});
  Pump(std::chrono::milliseconds(200));
  ASSERT_TRUE(AtTheTop());
  RECT window;
  GetWindowRect(driver_->Window(), &window);
  SetCursorPos(window.left + 300, window.top + 400);
  for (int notch = 0; notch < 10; ++notch) {
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = static_cast<DWORD>(-WHEEL_DELTA);
    SendInput(1, &wheel, sizeof wheel);
    Pump(std::chrono::milliseconds(20));
  }
  Pump(std::chrono::milliseconds(200));
  EXPECT_TRUE(AtTheEnd());
}

TEST_F(Win32WindowOnALaptop, MenusChooseWhileScrolled) {
  SendStrokes({{VK_END}});
  Pump(std::chrono::milliseconds(200));
  ASSERT_TRUE(Type({{'1', true}, {'S'}, {'2', true}, {'4'}}));
  EXPECT_EQ(driver_->Form().Label1->Caption(), "Érték: 47.00 nF ");
  EXPECT_TRUE(AtTheEnd());
}

}  // namespace
}  // namespace capcode::test_support
