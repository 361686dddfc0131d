#include "forms/win32/dpi.hpp"

#include "forms/win32/system_library.hpp"

namespace forms::backend {
namespace {

NewerWindowsFunctions LookUpNewerWindows() {
  NewerWindowsFunctions found;
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  found.getDpiForWindow =
      Lookup<NewerWindowsFunctions::GetDpiForWindowFunction>(user32, "GetDpiForWindow");
  found.adjustWindowRectExForDpi = Lookup<NewerWindowsFunctions::AdjustWindowRectExForDpiFunction>(
      user32, "AdjustWindowRectExForDpi");
  // The monitor's resolution is needed only where the window's is missing
  // (8.1 to 10 1511): elsewhere shcore is not even loaded, which would
  // lengthen every start.
  if (found.getDpiForWindow == nullptr) {
    found.getDpiForMonitor = Lookup<NewerWindowsFunctions::GetDpiForMonitorFunction>(
        SystemLibrary(L"shcore.dll"), "GetDpiForMonitor");
  }
  return found;
}

constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

UINT ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) {
    ReleaseDC(nullptr, screen);
  }
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace

NewerWindowsFunctions& NewerWindows() {
  static NewerWindowsFunctions functions = LookUpNewerWindows();
  return functions;
}

UINT WindowDpi(HWND window) {
  const NewerWindowsFunctions& newer = NewerWindows();
  if (newer.getDpiForWindow != nullptr) {
    if (const UINT dpi = newer.getDpiForWindow(window); dpi != 0) {
      return dpi;
    }
  }
  if (newer.getDpiForMonitor != nullptr) {
    UINT dpiX = 0;
    UINT dpiY = 0;
    HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    if (monitor != nullptr &&
        SUCCEEDED(newer.getDpiForMonitor(monitor, kEffectiveDpi, &dpiX, &dpiY)) && dpiY != 0) {
      return dpiY;
    }
  }
  return ScreenDpi();
}

void AdjustWindowRectForDpi(RECT& rect, DWORD style, bool menu, DWORD exStyle, UINT dpi) {
  const NewerWindowsFunctions& newer = NewerWindows();
  const RECT client = rect;
  if (newer.adjustWindowRectExForDpi != nullptr &&
      newer.adjustWindowRectExForDpi(&rect, style, menu ? TRUE : FALSE, exStyle, dpi) != 0) {
    return;
  }
  rect = client;
  AdjustWindowRectEx(&rect, style, menu ? TRUE : FALSE, exStyle);
}

}  // namespace forms::backend
