// Greyed titles of the menu bar keep at least 3:1 contrast against the bar,
// measured on the pixels the screen shows, in the usual palette and in
// palettes whose greyed text all but vanishes on the bar (set with
// SetSysColors for the test's time, as a user's colour settings set them).

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/win32/greyed_titles.hpp"
#include "forms/win32/private.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/chart_palette.hpp"
#include "tests/win32_window/win32_window_driver.hpp"
#include "text/utf16.hpp"

namespace capcode::test_support {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

// The strongest contrast any pixel of the bar item's title has against the
// bar's background (the pixel at the item's corner), read off the window's
// pixels, frame and bar included.
double TitleContrast(HWND window, int position) {
  MENUBARINFO item{};
  item.cbSize = sizeof item;
  if (GetMenuBarInfo(window, OBJID_MENU, position + 1, &item) == FALSE) {
    ADD_FAILURE() << "no bar item " << position;
    return 0.0;
  }
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
  DrawMenuBar(window);
  Pump(std::chrono::milliseconds(100));
  RECT outer;
  GetWindowRect(window, &outer);
  const int left = item.rcBar.left - outer.left;
  const int top = item.rcBar.top - outer.top;
  const int width = item.rcBar.right - item.rcBar.left;
  const int height = item.rcBar.bottom - item.rcBar.top;
  HDC screen = GetWindowDC(window);
  HDC memory = CreateCompatibleDC(screen);
  const BITMAPINFO info = TopDownBitmap(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY);
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  const std::uint32_t background = pixels[width + 1] & 0x00FFFFFFU;
  double best = 1.0;
  for (int i = 0; i < width * height; ++i) {
    best = std::max(best, ContrastRatio(pixels[i] & 0x00FFFFFFU, background));
  }
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return best;
}

struct Palette {
  const char* name;
  std::vector<int> elements;
  std::vector<COLORREF> colors;
  // Whether the greyed titles are the window's drawing, not the system's,
  // where the system draws them as Wine does (a fixed grey embossed in
  // white) and as Windows does (in the greyed text colour).
  bool drawnUnderWine;
  bool drawnOnWindows;
};

// Sets the system colours for the test's time and puts the old ones back.
class ScopedColors {
 public:
  explicit ScopedColors(const Palette& palette) : elements_(palette.elements) {
    for (const int element : elements_) {
      saved_.push_back(GetSysColor(element));
    }
    if (!elements_.empty()) {
      SetSysColors(static_cast<int>(elements_.size()), elements_.data(), palette.colors.data());
    }
    Pump(std::chrono::milliseconds(100));
  }
  ~ScopedColors() {
    if (!elements_.empty()) {
      SetSysColors(static_cast<int>(elements_.size()), elements_.data(), saved_.data());
    }
    Pump(std::chrono::milliseconds(100));
  }
  ScopedColors(const ScopedColors&) = delete;
  ScopedColors& operator=(const ScopedColors&) = delete;

 private:
  std::vector<int> elements_;
  std::vector<COLORREF> saved_;
};

// The bar, the 3D highlight (classic menus emboss greyed text in it), the
// text and the greyed text.
const std::vector<int> kMenuColors = {COLOR_MENU,      COLOR_MENUBAR,  COLOR_BTNFACE,
                                      COLOR_3DHILIGHT, COLOR_MENUTEXT, COLOR_GRAYTEXT};

// Puts the other way of drawing greyed text in the place of the running
// system's for the test's time.
class ScopedInk {
 public:
  explicit ScopedInk(bool fixed) : saved_(forms::backend::SystemGreyedInk()) {
    forms::backend::SystemGreyedInk().fixed = fixed;
  }
  ~ScopedInk() { forms::backend::SystemGreyedInk() = saved_; }
  ScopedInk(const ScopedInk&) = delete;
  ScopedInk& operator=(const ScopedInk&) = delete;

 private:
  forms::backend::GreyedInk saved_;
};

// 2.karakter is greyed at the start, 1.karakter once a letter is chosen
// (and 2.karakter again once the code is whole).  The palette is set with
// the window already open, as a user changes it.
void ExpectReadableTitles(WindowDriver& driver, bool drawnByTheWindow) {
  EXPECT_EQ(driver.Form().ka2->Native().title != nullptr, drawnByTheWindow);
  EXPECT_GE(TitleContrast(driver.Window(), 2), 3.0);
  // An enabled title stays as the palette draws it.
  EXPECT_GE(TitleContrast(driver.Window(), 0), 4.5);
  ASSERT_TRUE(Type({{'1', true}, {'S'}}));
  EXPECT_EQ(driver.Form().ka1->Native().title != nullptr, drawnByTheWindow);
  EXPECT_EQ(driver.Form().ka2->Native().title, nullptr);
  EXPECT_GE(TitleContrast(driver.Window(), 1), 3.0);
  EXPECT_GE(TitleContrast(driver.Window(), 2), 4.5);
  ASSERT_TRUE(Type({{'2', true}, {'4'}}));
  EXPECT_GE(TitleContrast(driver.Window(), 1), 3.0);
  EXPECT_GE(TitleContrast(driver.Window(), 2), 3.0);
}

class GreyedTitlesAtEachDpi : public ::testing::TestWithParam<Palette> {};

TEST_P(GreyedTitlesAtEachDpi, KeepThreeToOneAgainstTheBar) {
  WindowDriver driver;
  const ScopedColors palette(GetParam());
  ExpectReadableTitles(driver, GetParam().drawnUnderWine);
}

// As Windows draws greyed titles the window draws them itself in more
// palettes; the pixels measured are still Wine's where the system draws.
TEST_P(GreyedTitlesAtEachDpi, KeepThreeToOneAsWindowsDrawsThem) {
  const ScopedInk windows(false);
  WindowDriver driver;
  const ScopedColors palette(GetParam());
  ExpectReadableTitles(driver, GetParam().drawnOnWindows);
}

// A mid-grey bar, where Wine's greyed drawing falls short: its grey 128
// and its white emboss stand 1.5:1 and 2.6:1 against 160,160,160.
Palette GreyBar() {
  return {"GreyBar",
          kMenuColors,
          {RGB(0xa0, 0xa0, 0xa0), RGB(0xa0, 0xa0, 0xa0), RGB(0xa0, 0xa0, 0xa0),
           RGB(0xff, 0xff, 0xff), RGB(0, 0, 0), RGB(0x8c, 0x8c, 0x8c)},
          true,
          true};
}

// The name of the window with the keyboard focus, as a reader reads it.
std::string FocusName() {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(GetFocus(), static_cast<DWORD>(OBJID_CLIENT),
                                        IID_IAccessible, reinterpret_cast<void**>(&object)))) {
    return "<no object>";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  object->get_accName(self, &name);
  object->Release();
  std::string taken = name != nullptr ? text::Narrow(std::wstring(name, SysStringLen(name))) : "";
  SysFreeString(name);
  return taken;
}

// The titles the window draws itself are still reached by their access
// keys and the arrows, and say why they are greyed; the enabled ones open.
TEST(GreyedTitlesDrawnByTheWindow, SayWhyTheyAreGreyed) {
  WindowDriver driver;
  const ScopedColors palette(GreyBar());
  ASSERT_NE(driver.Form().ka2->Native().title, nullptr);
  ASSERT_TRUE(Type({{'2', true}, {VK_ESCAPE}, {VK_ESCAPE}}));
  EXPECT_EQ(FocusName(), "A 2.karakter nem választható. Előbb válasszon betűt: Alt+1.");
  ASSERT_TRUE(Type({{'1', true}, {'S'}}));
  EXPECT_EQ(FocusName(), "Első karakter: nagy S, 4,7. Most válasszon számjegyet: Alt+2.");
  ASSERT_TRUE(Type({{VK_MENU}, {VK_RIGHT}, {VK_ESCAPE}, {VK_ESCAPE}}));
  EXPECT_EQ(FocusName(),
            "Az 1.karakter nem választható: a betű már megvan. Válasszon számjegyet: Alt+2, "
            "vagy töröljön: Alt+M, T.");
  ASSERT_TRUE(Type({{'2', true}, {'4'}}));
  EXPECT_EQ(driver.Form().Label4->Caption(), "S4");
}

INSTANTIATE_TEST_SUITE_P(
    LowVision, GreyedTitlesAtEachDpi,
    ::testing::Values(
        // Windows 10's and 11's usual colours: greyed text 109,109,109 on a
        // bar of 240,240,240 is 4.5:1 (Wine's grey 128 on it 3.5:1).
        Palette{"UsualOfWindows10",
                kMenuColors,
                {RGB(240, 240, 240), RGB(240, 240, 240), RGB(240, 240, 240), RGB(255, 255, 255),
                 RGB(0, 0, 0), RGB(109, 109, 109)},
                false,
                false},
        // Wine's usual colours: greyed text 166,166,166 on a white bar is
        // 2.4:1, Wine's grey 128 on it 3.9:1.
        Palette{"UsualOfWine", {}, {}, false, true},
        // Wine's white emboss holds on the dark and black bars.
        Palette{"Dark",
                kMenuColors,
                {RGB(0x2b, 0x2b, 0x2b), RGB(0x2b, 0x2b, 0x2b), RGB(0x2b, 0x2b, 0x2b),
                 RGB(0x3a, 0x3a, 0x3a), RGB(0xff, 0xff, 0xff), RGB(0x3c, 0x3c, 0x3c)},
                false,
                true},
        Palette{"BlackButtons",
                kMenuColors,
                {RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0, 0, 0), RGB(0xff, 0xff, 0xff),
                 RGB(0x20, 0x20, 0x20)},
                false,
                true},
        GreyBar(),
        Palette{"HighContrastWhite",
                kMenuColors,
                {RGB(0xff, 0xff, 0xff), RGB(0xff, 0xff, 0xff), RGB(0xff, 0xff, 0xff),
                 RGB(0xff, 0xff, 0xff), RGB(0, 0, 0), RGB(0xee, 0xee, 0xee)},
                false,
                true}),
    CaseName{});

}  // namespace
}  // namespace capcode::test_support
