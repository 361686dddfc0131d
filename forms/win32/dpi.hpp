#pragma once

// A window's resolution and the outer size for a client size, on every
// Windows from 7 on.  The functions that give them per monitor came with
// Windows 8.1 and 10 1607; a program that imported them would not even
// start on older systems, so they are looked up at run time, and each has a
// fallback that the older systems do have.

#include <windows.h>

namespace forms::backend {

// The functions newer than Windows 7 that the form layer uses; each one is
// null where the running Windows lacks it.
struct NewerWindowsFunctions {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND window);
  // The second argument is a MONITOR_DPI_TYPE.
  using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR monitor, int type, UINT* dpiX,
                                                    UINT* dpiY);
  using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT* rect, DWORD style, BOOL menu,
                                                         DWORD exStyle, UINT dpi);

  GetDpiForWindowFunction getDpiForWindow = nullptr;                    // user32, 10 1607
  GetDpiForMonitorFunction getDpiForMonitor = nullptr;                  // shcore, 8.1*
  AdjustWindowRectExForDpiFunction adjustWindowRectExForDpi = nullptr;  // user32, 10 1607
  // * Looked up only where getDpiForWindow is missing.
};

// What the running Windows has, looked up on first use.  The tests put
// others in their place to see the forms as an older Windows shows them.
NewerWindowsFunctions& NewerWindows();

// The resolution the window is drawn at, in dots per inch: the window's own
// (10 1607 on), else its monitor's (8.1 on), else the screen's (7 and 8,
// where a DPI-aware program has one resolution on every monitor).
UINT WindowDpi(HWND window);

// The outer size of a window whose client area is the rectangle, at the
// resolution; where Windows cannot calculate it for a resolution, for the
// screen's (the caller measures the client area and corrects the size).
void AdjustWindowRectForDpi(RECT& rect, DWORD style, bool menu, DWORD exStyle, UINT dpi);

}  // namespace forms::backend
