#include <windows.h>

#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "forms/application.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/running_windows.hpp"
#include "tests/win32_window/win32_window_driver.hpp"
#include "text/utf16.hpp"

namespace capcode::test_support {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

forms::TApplication* g_application = nullptr;

constexpr std::uint32_t kGray = 0x808080;
constexpr std::uint32_t kMaroon = 0x800000;

// The resolution the run asked for (96 dots per inch unless the test
// command sets another).
UINT AskedDpi() {
  const char* asked = std::getenv("CAPCODE_EXPECT_DPI");
  return asked == nullptr ? 96U : static_cast<UINT>(std::stoul(asked));
}

// Screen pixels per layout pixel: the layout is for 96 dots per inch, and
// the test command runs the suites whose names end in AtEachDpi once more on
// a screen with twice as many.
int AskedScale() { return static_cast<int>(AskedDpi()) / 96; }

// ---- the menus, driven from the keyboard

TEST(Win32Window, StartsWithTheBarAndTheDigitsGreyed) {
  WindowDriver driver;
  EXPECT_EQ(driver.BarCaption(0), L"&MENÜ");
  EXPECT_EQ(driver.BarCaption(1), L"&1.karakter");
  EXPECT_EQ(driver.BarCaption(2), L"&2.karakter");
  EXPECT_FALSE(driver.BarItemGreyed(0));
  EXPECT_FALSE(driver.BarItemGreyed(1));
  EXPECT_TRUE(driver.BarItemGreyed(2));
  EXPECT_EQ(driver.Form().Label4->Caption(), "");
  EXPECT_EQ(driver.Form().Label1->Caption(), "");
}

struct FlowCase {
  const char* name;
  std::vector<Stroke> strokes;
  const char* marking;
  const char* line;
  bool letterGreyed;
  bool digitGreyed;
};

class KeyboardFlowAtEachDpi : public ::testing::TestWithParam<FlowCase> {};

TEST_P(KeyboardFlowAtEachDpi, ShowsTheMarkingAndTheLine) {
  WindowDriver driver;
  EXPECT_TRUE(Type(GetParam().strokes)) << "a list stayed open";
  EXPECT_EQ(driver.Form().Label4->Caption(), GetParam().marking);
  EXPECT_EQ(driver.Form().Label1->Caption(), GetParam().line);
  EXPECT_EQ(driver.BarItemGreyed(1), GetParam().letterGreyed);
  EXPECT_EQ(driver.BarItemGreyed(2), GetParam().digitGreyed);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, KeyboardFlowAtEachDpi,
    ::testing::Values(FlowCase{"LetterThenDigit",
                               {{'1', true}, {'S'}, {'2', true}, {'4'}},
                               "S4",
                               "Érték: 47.00 nF ",
                               true,
                               true},
                      FlowCase{"LetterOnly", {{'1', true}, {'A'}}, "A", "", true, false},
                      FlowCase{"LowercaseByArrows",
                               // a, the second item, has no key of its own.
                               {{'1', true}, {VK_DOWN}, {VK_RETURN}, {'2', true}, {'3'}},
                               "a3",
                               "Érték: 2.50 nF ",
                               true,
                               true},
                      FlowCase{"ClearAfterDecoding",
                               {{'1', true}, {'Z'}, {'2', true}, {'9'}, {'M', true}, {'T'}},
                               "",
                               "",
                               false,
                               true},
                      FlowCase{"MillifaradsAfterClear",
                               {{'1', true},
                                {'S'},
                                {'2', true},
                                {'4'},
                                {'M', true},
                                {'T'},
                                {'1', true},
                                {'A'},
                                {'2', true},
                                {'9'}},
                               "A9",
                               "Érték: 1.00 mF = 1000.00 uF ",
                               true,
                               true}),
    CaseName{});

bool NumLockOn() {
  Pump(std::chrono::milliseconds(50));
  return (GetKeyState(VK_NUMLOCK) & 1) != 0;
}

// Keypad digits choose from the digit list like the main-row digits, as
// long as NumLock is on (with it off the keypad sends arrow keys).
TEST(Win32Window, KeypadDigitChoosesWithNumLockOn) {
  WindowDriver driver;
  const bool wasOn = NumLockOn();
  if (!wasOn) {
    Type({{VK_NUMLOCK}});
  }
  ASSERT_TRUE(NumLockOn());
  EXPECT_TRUE(Type({{'1', true}, {'S'}, {'2', true}, {VK_NUMPAD4}}));
  EXPECT_EQ(driver.Form().Label4->Caption(), "S4");
  EXPECT_EQ(driver.Form().Label1->Caption(), "Érték: 47.00 nF ");
  if (!wasOn) {
    Type({{VK_NUMLOCK}});
  }
}

TEST(Win32Window, GreyedBarItemDoesNotOpen) {
  WindowDriver driver;
  EXPECT_TRUE(Type({{'2', true}, {'4'}, {VK_ESCAPE}, {VK_ESCAPE}}));
  EXPECT_EQ(driver.Form().Label4->Caption(), "");
  // A list takes its access keys when it opens: this one never did.
  EXPECT_EQ(driver.Form().ka2->Item(3).Caption(), "4");
  EXPECT_TRUE(driver.BarItemGreyed(2));
}

TEST(Win32Window, KilepesEndsTheRunWithStatusZero) {
  g_application->CreateForm<TCodeForm>();
  // The keys go out from another thread while the program's own loop runs.
  std::thread keys([] {
    Sleep(300);
    SendStrokes({{'M', true}, {'K'}});
  });
  const int status = g_application->Run();
  keys.join();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(FindFormWindow(L"Velmaroth /Kemet etc/"), nullptr);
}

// ---- the window

// The screen's resolution is the one the run asked for (96 dots per inch
// unless the test command sets another), so that the tests that scale by it
// really ran at it.
TEST(Win32WindowAtEachDpi, RunsAtTheAskedResolution) {
  WindowDriver driver;
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  const auto getDpiForWindow =
      SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
  if (getDpiForWindow != nullptr) {
    EXPECT_EQ(getDpiForWindow(driver.Window()), AskedDpi());
  }
  // Before Windows 10 1607, and a DPI-aware program's one resolution on 7.
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY)), AskedDpi());
  ReleaseDC(nullptr, screen);
}

TEST(Win32WindowAtEachDpi, ClientAreaIsExact) {
  WindowDriver driver;
  const int scale = AskedScale();
  RECT client;
  GetClientRect(driver.Window(), &client);
  EXPECT_EQ(client.right, 356 * scale);
  EXPECT_EQ(client.bottom, 421 * scale);
}

TEST(Win32WindowAtEachDpi, IsCentredOnTheVirtualScreen) {
  WindowDriver driver;
  RECT outer;
  GetWindowRect(driver.Window(), &outer);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  const int expectedLeft = std::max(0, (GetSystemMetrics(SM_CXVIRTUALSCREEN) - width) / 2);
  const int expectedTop = std::max(0, (GetSystemMetrics(SM_CYVIRTUALSCREEN) - height) / 2);
  EXPECT_EQ(outer.left, expectedLeft);
  EXPECT_EQ(outer.top, expectedTop);
}

TEST(Win32Window, TaskbarTextIsOnTheOwnerWindow) {
  WindowDriver driver;
  HWND owner = GetWindow(driver.Window(), GW_OWNER);
  ASSERT_NE(owner, nullptr);
  wchar_t title[128] = {};
  GetWindowTextW(owner, title, 128);
  // The test program's own file name, with its later letters lowered.
  EXPECT_EQ(text::Narrow(title), "capcode_win32_window_tests");
  EXPECT_EQ(driver.Form().Caption(), "Velmaroth /Kemet etc/");
}

// The capacitor: grey terminals and a maroon body, face colour above and
// below; the empty marking label is maroon too.
TEST(Win32WindowAtEachDpi, CapacitorPixelsAreExact) {
  WindowDriver driver;
  const Screenshot shot = CaptureClient(driver.Window());
  const int scale = AskedScale();
  const std::uint32_t face = Rgb(GetSysColor(COLOR_BTNFACE));
  int wrong = 0;
  for (int y = 0; y < 50 * scale; ++y) {
    for (int x = 0; x < 110 * scale; ++x) {
      const int px = x / scale;
      const int py = y / scale;
      std::uint32_t expected = face;
      if (py >= 5 && py < 45) {
        expected = (px < 20 || px >= 90) ? kGray : kMaroon;
      }
      if (shot.At(96 * scale + x, 8 * scale + y) != expected) {
        ++wrong;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(Win32WindowAtEachDpi, MarkingIsWhiteOnTheBody) {
  WindowDriver driver;
  ASSERT_TRUE(Type({{'1', true}, {'S'}, {'2', true}, {'4'}}));
  const Screenshot shot = CaptureClient(driver.Window());
  const int scale = AskedScale();
  int white = 0;
  int whiteOutside = 0;
  for (int y = 8 * scale; y < 58 * scale; ++y) {
    for (int x = 96 * scale; x < 206 * scale; ++x) {
      if (shot.At(x, y) == 0xFFFFFF) {
        const bool inLabel =
            x >= 134 * scale && x < 174 * scale && y >= 21 * scale && y < 45 * scale;
        (inLabel ? white : whiteOutside) += 1;
      }
    }
  }
  EXPECT_GT(white, 20);
  EXPECT_EQ(whiteOutside, 0);
}

// The chart as the imaging component decodes the JPEG file, unscaled at
// (24, 104); decoders differ by a few levels.  On a screen of twice the
// resolution it is the picture drawn at twice the size.
TEST(Win32WindowAtEachDpi, ChartIsTheJpegUnscaled) {
  WindowDriver driver;
  const Screenshot shot = CaptureClient(driver.Window());
  const int scale = AskedScale();
  const bool sharp = scale == 2;
  const int side = sharp ? 600 : 300;
  const Screenshot stored =
      DecodeFile(std::string(CAPCODE_RESOURCES_DIR) + (sharp ? "/chart@2x.jpg" : "/chart.jpg"));
  ASSERT_EQ(stored.width, side);
  ASSERT_EQ(stored.height, side);
  const std::vector<std::uint32_t>& expected = stored.pixels;

  const auto level = [](std::uint32_t pixel, unsigned shift) {
    return static_cast<int>((pixel >> shift) & 0xFFU);
  };
  // Screen pixels per picture pixel: 1, or 2 for the 1x picture at 2x.
  const int enlarge = sharp ? 1 : scale;
  int worst = 0;
  int worstX = 0;
  int worstY = 0;
  for (int y = 0; y < 300 * scale; ++y) {
    for (int x = 0; x < 300 * scale; ++x) {
      // The credit line is painted over the chart's bottom rows.
      if (y + 104 * scale >= 404 * scale && x + 24 * scale >= 88 * scale &&
          x + 24 * scale < 246 * scale) {
        continue;
      }
      const std::uint32_t want =
          expected[static_cast<std::size_t>(y / enlarge) * static_cast<std::size_t>(side) +
                   static_cast<std::size_t>(x / enlarge)];
      const std::uint32_t got = shot.At(24 * scale + x, 104 * scale + y);
      for (unsigned shift : {0U, 8U, 16U}) {
        const int difference = std::abs(level(want, shift) - level(got, shift));
        if (difference > worst) {
          worst = difference;
          worstX = x;
          worstY = y;
        }
      }
    }
  }
  EXPECT_LE(worst, 4) << "at (" << worstX << ", " << worstY << ") of the chart on screen";
}

TEST(Win32Window, CarriesTheProgramIcon) {
  WindowDriver driver;
  auto* icon = reinterpret_cast<HICON>(SendMessageW(driver.Window(), WM_GETICON, ICON_BIG, 0));
  ASSERT_NE(icon, nullptr);
  // Drawn on blue: the transparent border shows blue, the terminals light
  // grey and the body maroon, with the white marking across the middle.
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  const BITMAPINFO info = TopDownBitmap(32, 32);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  RECT all{0, 0, 32, 32};
  FillRect(memory, &all, blue);
  DrawIconEx(memory, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  const auto at = [&](int x, int y) { return pixels[y * 32 + x] & 0xFFFFFFU; };
  EXPECT_EQ(at(0, 0), 0x0000FFU);
  EXPECT_EQ(at(16, 2), 0x0000FFU);
  EXPECT_EQ(at(0, 16), 0x0000FFU);
  EXPECT_EQ(at(3, 16), 0xC0C0C0U);
  EXPECT_EQ(at(28, 16), 0xC0C0C0U);
  EXPECT_EQ(at(8, 6), 0x800000U);
  EXPECT_EQ(at(16, 29), 0x0000FFU);
  int white = 0;
  for (int y = 8; y < 24; ++y) {
    for (int x = 6; x < 26; ++x) {
      white += at(x, y) == 0xFFFFFFU ? 1 : 0;
    }
  }
  EXPECT_GT(white, 10);
  SelectObject(memory, previous);
  DeleteObject(blue);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

// ---- regional settings

struct SettingCase {
  const char* name;
  const wchar_t* area;
  int changes;
};

class SettingChange : public ::testing::TestWithParam<SettingCase> {};

class PlainForm : public forms::TForm {
 public:
  PlainForm() : TForm("PlainForm") { SetCaption("plain form"); }
};

TEST_P(SettingChange, OnlyTheRegionalAreaCounts) {
  auto form = forms::MakeForm<PlainForm>();
  int changes = 0;
  form->SetOnRegionalSettingsChange([&](forms::TObject&) { ++changes; });
  HWND window = FindFormWindow(L"plain form");
  ASSERT_NE(window, nullptr);
  SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(GetParam().area));
  EXPECT_EQ(changes, GetParam().changes);
}

INSTANTIATE_TEST_SUITE_P(Areas, SettingChange,
                         ::testing::Values(SettingCase{"Intl", L"intl", 1},
                                           SettingCase{"AnyCase", L"Intl", 1},
                                           SettingCase{"Environment", L"Environment", 0},
                                           SettingCase{"NoArea", nullptr, 0}),
                         CaseName{});

// The decimal separator is read at start; the test command runs this one
// under a Hungarian user locale, where it is a comma.
TEST(Win32WindowHungarian, ShowsADecimalComma) {
  if (std::getenv("CAPCODE_EXPECT_HUNGARIAN") == nullptr) {
    GTEST_SKIP() << "runs under LANG=hu_HU.UTF-8 only";
  }
  WindowDriver driver;
  ASSERT_TRUE(Type({{'1', true}, {'S'}, {'2', true}, {'4'}}));
  EXPECT_EQ(driver.Form().Label1->Caption(), "Érték: 47,00 nF ");
}

}  // namespace
}  // namespace capcode::test_support

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  forms::TApplication application(argc, argv);
  application.Initialize();
  capcode::test_support::g_application = &application;
  return RUN_ALL_TESTS();
}
