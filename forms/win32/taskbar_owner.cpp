// The taskbar button of the program, on a window of its own that owns the
// forms: Windows shows an owned window in no taskbar button, so the button
// carries the program's name and not the main form's caption.
#include "forms/win32/private.hpp"

namespace forms::backend {
namespace {

// The owner window: it never shows a client area of its own, but carries the
// program's name (and icon) in the taskbar, where the forms it owns do not
// appear.  Activating it (from the taskbar) hands the focus to the main form;
// minimising it hides the main form until it is restored.
LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  static bool hiddenWhileMinimized = false;
  switch (message) {
    case WM_SIZE:
      if (HWND main = Application().main; main != nullptr) {
        if (wParam == SIZE_MINIMIZED && IsWindowVisible(main) != FALSE) {
          ShowWindow(main, SW_HIDE);
          hiddenWhileMinimized = true;
        } else if (wParam != SIZE_MINIMIZED && hiddenWhileMinimized) {
          hiddenWhileMinimized = false;
          ShowWindow(main, SW_SHOW);
          SetForegroundWindow(main);
        }
      }
      break;
    case WM_SETFOCUS:
      if (HWND main = Application().main; main != nullptr && IsWindowVisible(main) != FALSE) {
        SetFocus(main);
        return 0;
      }
      break;
    case WM_CLOSE:
      // Closing from the taskbar closes the main form, which ends the program.
      if (HWND main = Application().main; main != nullptr) {
        SendMessageW(main, WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreateOwnerWindow(const std::wstring& taskbarText) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = &OwnerProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = Application().icon;
  windowClass.hIconSm = Application().smallIcon;
  windowClass.lpszClassName = kApplicationClass;
  RegisterClassExW(&windowClass);
  // Zero size at the screen's centre, like the forms, so that minimising
  // and restoring animate from there.
  return CreateWindowExW(0, kApplicationClass, taskbarText.c_str(),
                         WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                         GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void ShowTaskbarButton() {
  if (HWND owner = Application().owner; owner != nullptr && IsWindowVisible(owner) == FALSE) {
    ShowWindow(owner, SW_SHOWNOACTIVATE);
  }
}

}  // namespace forms::backend
