#include <algorithm>
#include <cwchar>
#include <optional>

#include "forms/backend/placement.hpp"
#include "forms/menus.hpp"
#include "forms/win32/dpi.hpp"
#include "forms/win32/greyed_titles.hpp"
#include "forms/win32/menu_names.hpp"
#include "forms/win32/private.hpp"

namespace forms::backend {
namespace {

// The controls' own windows paint nothing (the form paints the controls),
// so the form's painting is not clipped by them.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW;
constexpr DWORD kFormExStyle = 0;

void RegisterFormClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = &FormImpl::WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kFormClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

bool IsRegionalSettingsChange(LPARAM lParam) {
  const auto* area = reinterpret_cast<const wchar_t*>(lParam);
  return area != nullptr && _wcsicmp(area, L"intl") == 0;
}

}  // namespace

FormImpl::FormImpl(TForm& owner) : form(owner) {
  RegisterFormClass();
  window = CreateWindowExW(kFormExStyle, kFormClass, L"", kFormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, Application().owner, nullptr,
                           GetModuleHandleW(nullptr), this);
  dpi = WindowDpi(window);
  if (Application().icon != nullptr) {
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Application().icon));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Application().smallIcon));
  }
}

FormImpl::~FormImpl() {
  if (window != nullptr) {
    DestroyWindow(window);
  }
}

LRESULT CALLBACK FormImpl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    auto* impl = static_cast<FormImpl*>(create->lpCreateParams);
    impl->window = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl));
  }
  auto* impl = reinterpret_cast<FormImpl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (impl == nullptr) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    impl->window = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return impl->Handle(message, wParam, lParam);
}

LRESULT FormImpl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> answer = TitleMessage(*this, message, wParam, lParam)) {
    return *answer;
  }
  switch (message) {
    case WM_ERASEBKGND: {
      // The face colour at once; the paint that follows draws over it.
      RECT client;
      GetClientRect(window, &client);
      HBRUSH background = CreateSolidBrush(ToColorRef(form.Color()));
      FillRect(reinterpret_cast<HDC>(wParam), &client, background);
      DeleteObject(background);
      return 1;
    }
    case WM_PAINT:
      Paint();
      return 0;
    case WM_SHOWWINDOW:
      if (wParam != FALSE && !shown) {
        shown = true;
        FirstShown();
      }
      break;
    case WM_COMMAND:
      if (HIWORD(wParam) == 0 && lParam == 0) {
        MenuCommand(LOWORD(wParam));
        return 0;
      }
      break;
    case WM_SETFOCUS:
    case WM_EXITMENULOOP:
      FocusAnnounced();
      break;
    case WM_MENUSELECT:
      MenuSelected(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
      break;
    case WM_INITMENUPOPUP:
      if (HIWORD(lParam) == 0) {
        ListAboutToOpen(reinterpret_cast<HMENU>(wParam));
      }
      break;
    case WM_DPICHANGED:
      DpiChanged(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SIZE:
      UpdateScrollBars();
      break;
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
      if (Scrolled(message, wParam)) {
        return 0;
      }
      break;
    case WM_SYSCOLORCHANGE:
      // The face, the texts and the chart take the new colours.
      InvalidateRect(window, nullptr, FALSE);
      break;
    case WM_SETTINGCHANGE:
      if (IsRegionalSettingsChange(lParam)) {
        form.RegionalSettingsChanged();
      }
      break;
    case WM_SYSCOMMAND:
      // The taskbar button belongs to the owner window: minimising the main
      // form minimises that one, which hides the forms it owns.
      if ((wParam & 0xFFF0U) == SC_MINIMIZE && window == Application().main &&
          Application().owner != nullptr) {
        ShowWindow(Application().owner, SW_MINIMIZE);
        return 0;
      }
      break;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_DESTROY:
      if (window == Application().main) {
        Application().main = nullptr;
        PostQuitMessage(0);
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// The form and its controls in creation order, drawn off screen first so
// that nothing flickers.
void FormImpl::Paint() {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, std::max<LONG>(client.right, 1),
                                          std::max<LONG>(client.bottom, 1));
  HGDIOBJ previous = SelectObject(dc, bitmap);

  HBRUSH background = CreateSolidBrush(ToColorRef(form.Color()));
  FillRect(dc, &client, background);
  DeleteObject(background);
  // The controls paint at their places in the layout, scrolled.
  SetViewportOrgEx(dc, -scroll.x, -scroll.y, nullptr);
  for (ControlImpl* control : controls) {
    control->Paint(dc);
  }
  SetViewportOrgEx(dc, 0, 0, nullptr);
  BitBlt(screen, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
         paint.rcPaint.bottom - paint.rcPaint.top, dc, paint.rcPaint.left, paint.rcPaint.top,
         SRCCOPY);

  SelectObject(dc, previous);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EndPaint(window, &paint);
  // The controls' windows for screen readers come once the form is on the
  // screen, each made once with its final place and text: a reader has
  // nothing to read before, and the first picture does not wait for them.
  if (!readersMade) {
    readersMade = true;
    for (ControlImpl* control : controls) {
      control->CreateReaderWindow();
    }
    if (window == Application().main) {
      ShowTaskbarButton();
    }
  }
}

// Centring happens once, on the virtual screen that spans all monitors,
// with the outer size (frame, caption and menu bar included).  It places
// the window while it is hidden and normal, so that it is the normal
// placement that a maximised or minimised window comes back to.  A window
// too large for the work area is first cut to it, whether it is centred or
// not.
void FormImpl::Centre() {
  if (centred) {
    return;
  }
  centred = true;
  fitted = FitWorkArea();
  if (form.Position() != TPosition::poDesktopCenter) {
    return;
  }
  RECT outer;
  GetWindowRect(window, &outer);
  const Size desktop{GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  const Size size{outer.right - outer.left, outer.bottom - outer.top};
  Position at = DesktopCenterPosition(desktop, size);
  // A window cut to the work area is as large as it: centred on the
  // desktop it could lie under the taskbar.
  if (RECT work; fitted && MonitorWorkArea(window, work)) {
    at =
        KeptWithin(at, size, {work.left, work.top, work.right - work.left, work.bottom - work.top});
  }
  SetWindowPos(window, nullptr, at.left, at.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A form shown by other means than the event loop's start is centred at its
// first show, where that show is a normal one.
void FormImpl::FirstShown() {
  if (IsZoomed(window) == FALSE && IsIconic(window) == FALSE) {
    Centre();
  }
}

void FormImpl::DpiChanged(UINT newDpi, const RECT* suggested) {
  dpi = newDpi == 0 ? 96 : newDpi;
  font = GdiFont(form.Font(), dpi);
  for (ControlImpl* control : controls) {
    control->DpiChanged();
  }
  // Only the suggested position is taken: the size follows from the exact
  // client area.
  if (suggested != nullptr) {
    SetWindowPos(window, nullptr, suggested->left, suggested->top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  ApplyClientSize(*this, form);
  FitWorkArea();
  InvalidateRect(window, nullptr, FALSE);
}

void FormImpl::MenuCommand(UINT id) {
  if (form.MainMenu() == nullptr) {
    return;
  }
  const auto& commands = form.MainMenu()->Native().commands;
  if (const auto found = commands.find(id); found != commands.end()) {
    // The focus is on the result line before the step says what it did.
    FocusAnnounced();
    found->second->Click();
  }
}

// A list gets its access keys each time it is about to open, and its
// items' accessible names the first time.
void FormImpl::ListAboutToOpen(HMENU list) {
  if (form.MainMenu() == nullptr) {
    return;
  }
  TMenuItem& bar = form.MainMenu()->Items();
  for (std::size_t i = 0; i < bar.Count(); ++i) {
    if (bar.Item(i).Native().list == list) {
      bar.Item(i).AssignAccessKeys();
      NameListItems(bar.Item(i));
    }
  }
}

void Release::operator()(FormImpl* impl) const { delete impl; }

Owned<FormImpl> CreateFormWindow(TForm& form) { return Owned<FormImpl>(new FormImpl(form)); }

void FormCaptionChanged(FormImpl& native, const TForm& form) {
  SetWindowTextW(native.window, Widen(form.Caption()).c_str());
}

// The outer size follows from the style and the menu bar; then the client
// area is measured and the difference corrected, for a bar that wraps or a
// frame the calculation does not know.
void ApplyClientSize(FormImpl& native, const TForm& form) {
  HWND window = native.window;
  const int clientWidth = native.Scale(form.ClientWidth());
  const int clientHeight = native.Scale(form.ClientHeight());
  RECT wanted{0, 0, clientWidth, clientHeight};
  AdjustWindowRectForDpi(wanted, kFormStyle, form.MainMenu() != nullptr, kFormExStyle, native.dpi);
  int width = wanted.right - wanted.left;
  int height = wanted.bottom - wanted.top;
  // The frame is recalculated, so that the bar's height follows its captions.
  SetWindowPos(window, nullptr, 0, 0, width, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RECT client;
  GetClientRect(window, &client);
  const int missingWidth = clientWidth - client.right;
  const int missingHeight = clientHeight - client.bottom;
  if (missingWidth != 0 || missingHeight != 0) {
    width += missingWidth;
    height += missingHeight;
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void FormColorChanged(FormImpl& native, const TForm& /*form*/) {
  InvalidateRect(native.window, nullptr, FALSE);
}

void FormFontChanged(FormImpl& native, const TForm& form) {
  native.font = GdiFont(form.Font(), native.dpi);
  InvalidateRect(native.window, nullptr, FALSE);
}

void AttachMenu(FormImpl& native, TMainMenu& menu) {
  menu.Native().window = native.window;
  ::SetMenu(native.window, menu.Native().bar);
}

void CloseForm(FormImpl& native) { SendMessageW(native.window, WM_CLOSE, 0, 0); }

}  // namespace forms::backend
