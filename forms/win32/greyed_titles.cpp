#include "forms/win32/greyed_titles.hpp"

#include <cwctype>

#include "forms/backend/contrast.hpp"
#include "forms/win32/private.hpp"

namespace forms::backend {
namespace {

constexpr double kMinimumContrast = 3.0;

Rgb8 ToRgb8(COLORREF color) { return {GetRValue(color), GetGValue(color), GetBValue(color)}; }

bool FlatMenus() {
  BOOL flat = FALSE;
  return SystemParametersInfoW(SPI_GETFLATMENU, 0, &flat, 0) != FALSE && flat != FALSE;
}

// The font the system draws the bar's titles in, released with the object.
class MenuFont {
 public:
  MenuFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) != FALSE) {
      font_ = CreateFontIndirectW(&metrics.lfMenuFont);
    }
  }
  ~MenuFont() {
    if (font_ != nullptr) {
      DeleteObject(font_);
    }
  }
  MenuFont(const MenuFont&) = delete;
  MenuFont& operator=(const MenuFont&) = delete;
  HGDIOBJ Handle() const {
    return font_ != nullptr ? static_cast<HGDIOBJ>(font_) : GetStockObject(DEFAULT_GUI_FONT);
  }

 private:
  HFONT font_ = nullptr;
};

// The key after the caption's access key mark ("&&" is a plain "&").
wchar_t AccessKeyOf(const std::wstring& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == L'&') {
      if (caption[i + 1] != L'&') {
        return caption[i + 1];
      }
      ++i;
    }
  }
  return 0;
}

// Wine is told by the function its ntdll has beside Windows' own.
GreyedInk LookUpGreyedInk() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return {ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr};
}

// As wide as the system makes a title of the same caption: the text and a
// character's width on either side.
bool MeasureTitle(HWND window, MEASUREITEMSTRUCT& measure) {
  if (measure.CtlType != ODT_MENU || measure.itemData == 0) {
    return false;
  }
  const auto& title = *reinterpret_cast<const OwnerDrawnTitle*>(measure.itemData);
  HDC dc = GetDC(window);
  const MenuFont font;
  HGDIOBJ previous = SelectObject(dc, font.Handle());
  RECT box{0, 0, 0, 0};
  DrawTextW(dc, title.caption.c_str(), static_cast<int>(title.caption.size()), &box,
            DT_CALCRECT | DT_SINGLELINE);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, previous);
  ReleaseDC(window, dc);
  measure.itemWidth = static_cast<UINT>(box.right + 2 * metrics.tmAveCharWidth);
  measure.itemHeight = static_cast<UINT>(GetSystemMetrics(SM_CYMENU));
  return true;
}

bool DrawTitle(const DRAWITEMSTRUCT& draw) {
  if (draw.CtlType != ODT_MENU || draw.itemData == 0) {
    return false;
  }
  const auto& title = *reinterpret_cast<const OwnerDrawnTitle*>(draw.itemData);
  HDC dc = draw.hDC;
  RECT box = draw.rcItem;
  HBRUSH background = CreateSolidBrush(BarBackground());
  FillRect(dc, &box, background);
  DeleteObject(background);
  // The arrows along the bar reach a greyed title too: it is framed then.
  if ((draw.itemState & (ODS_SELECTED | ODS_HOTLIGHT)) != 0) {
    HBRUSH frame = CreateSolidBrush(GreyedTitleColor());
    FrameRect(dc, &box, frame);
    DeleteObject(frame);
  }
  const MenuFont font;
  HGDIOBJ previous = SelectObject(dc, font.Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GreyedTitleColor());
  DrawTextW(dc, title.caption.c_str(), static_cast<int>(title.caption.size()), &box,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE |
                ((draw.itemState & ODS_NOACCEL) != 0 ? DT_HIDEPREFIX : 0));
  SelectObject(dc, previous);
  return true;
}

LRESULT TitleAccessKey(TMainMenu& menu, wchar_t key) {
  TMenuItem& bar = menu.Items();
  for (std::size_t i = 0; i < bar.Count(); ++i) {
    const OwnerDrawnTitle* title = bar.Item(i).Native().title;
    if (title != nullptr && std::towupper(static_cast<wint_t>(AccessKeyOf(title->caption))) ==
                                std::towupper(static_cast<wint_t>(key))) {
      return MAKELRESULT(i, MNC_SELECT);
    }
  }
  return 0;
}

}  // namespace

COLORREF BarBackground() { return GetSysColor(FlatMenus() ? COLOR_MENUBAR : COLOR_MENU); }

GreyedInk& SystemGreyedInk() {
  static GreyedInk ink = LookUpGreyedInk();
  return ink;
}

// Readable where any of the colours the system draws it in is.
bool SystemGreyIsReadable() {
  const Rgb8 bar = ToRgb8(BarBackground());
  if (SystemGreyedInk().fixed) {
    return ContrastRatio(Rgb8{128, 128, 128}, bar) >= kMinimumContrast ||
           ContrastRatio(Rgb8{255, 255, 255}, bar) >= kMinimumContrast;
  }
  return ContrastRatio(ToRgb8(GetSysColor(COLOR_GRAYTEXT)), bar) >= kMinimumContrast;
}

COLORREF GreyedTitleColor() {
  const Rgb8 shown =
      ReadableGreyed(ToRgb8(GetSysColor(COLOR_GRAYTEXT)), ToRgb8(GetSysColor(COLOR_MENUTEXT)),
                     ToRgb8(BarBackground()), kMinimumContrast);
  return RGB(shown.red, shown.green, shown.blue);
}

void ShowTitle(HMENU bar, UINT position, MenuItemImpl& native, const TMenuItem& item) {
  const bool owned = !item.Enabled() && !SystemGreyIsReadable();
  std::wstring caption = Widen(item.Caption());
  if (owned) {
    if (native.title == nullptr) {
      native.title = new OwnerDrawnTitle;
    }
    native.title->caption = caption;
    native.title->reader.dwMSAASignature = static_cast<DWORD>(MSAA_MENU_SIG);
    native.title->reader.cchWText = static_cast<DWORD>(native.title->caption.size());
    native.title->reader.pszWText = native.title->caption.data();
  } else if (native.title == nullptr) {
    return;  // the system draws it already
  }
  // The caption stays the item's string, so that the system still finds
  // its access key.
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_STRING;
  info.fType = owned ? MFT_OWNERDRAW : MFT_STRING;
  info.dwItemData = owned ? reinterpret_cast<ULONG_PTR>(native.title) : 0;
  info.dwTypeData = caption.data();
  SetMenuItemInfoW(bar, position, TRUE, &info);
  if (!owned) {
    delete native.title;
    native.title = nullptr;
  }
}

void ShowTitles(TMainMenu& menu) {
  TMenuItem& bar = menu.Items();
  for (std::size_t i = 0; i < bar.Count(); ++i) {
    ShowTitle(menu.Native().bar, static_cast<UINT>(i), bar.Item(i).Native(), bar.Item(i));
  }
  menu.Native().RedrawBar();
}

std::optional<LRESULT> TitleMessage(FormImpl& form, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MEASUREITEM:
      if (MeasureTitle(form.window, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) {
        return TRUE;
      }
      break;
    case WM_DRAWITEM:
      if (DrawTitle(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
        return TRUE;
      }
      break;
    case WM_MENUCHAR:
      if (form.form.MainMenu() != nullptr &&
          reinterpret_cast<HMENU>(lParam) == form.form.MainMenu()->Native().bar) {
        if (const LRESULT chosen = TitleAccessKey(*form.form.MainMenu(), LOWORD(wParam))) {
          return chosen;
        }
      }
      break;
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
      if (form.form.MainMenu() != nullptr) {
        ShowTitles(*form.form.MainMenu());
      }
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace forms::backend
