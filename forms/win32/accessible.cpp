// Screen readers reach a Win32 program through the windows of its controls:
// each control has a child window of its own that paints nothing and lets
// the mouse through, holding the control's text, which a reader gets with
// WM_GETTEXT or through the system's accessible object of a static control
// (static text, or a picture).
#include <string>

// The interface IDs are defined here, not only declared.
#include <initguid.h>
// initguid.h first
#include <oleacc.h>

#include "forms/win32/private.hpp"

namespace forms::backend {
namespace {

// A picture's window carries the style of a static picture, which is what
// the system's accessible object of a static control reads its role from.
constexpr DWORD kPictureStyle = SS_BITMAP;

LRESULT CALLBACK ReaderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_GETOBJECT:
      // The system's accessible object for a static control: static text
      // named by the window's text, or a picture.
      if (static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT)) {
        IAccessible* accessible = nullptr;
        if (SUCCEEDED(CreateStdAccessibleProxyW(window, L"Static", OBJID_CLIENT, IID_IAccessible,
                                                reinterpret_cast<void**>(&accessible)))) {
          const LRESULT result = LresultFromObject(IID_IAccessible, wParam, accessible);
          accessible->Release();
          return result;
        }
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterReaderClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &ReaderWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kControlClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

HWND CreateReaderWindow(HWND form, bool picture) {
  RegisterReaderClass();
  return CreateWindowExW(WS_EX_TRANSPARENT | WS_EX_NOPARENTNOTIFY, kControlClass, L"",
                         WS_CHILD | WS_VISIBLE | (picture ? kPictureStyle : 0), 0, 0, 0, 0, form,
                         nullptr, GetModuleHandleW(nullptr), nullptr);
}

void ControlImpl::UpdateReaderWindow() {
  if (reader == nullptr) {
    return;
  }
  const RECT box = form.Scale(bounds);
  SetWindowPos(reader, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  const std::wstring text = ReaderText();
  std::wstring before(static_cast<std::size_t>(GetWindowTextLengthW(reader)) + 1, L'\0');
  before.resize(static_cast<std::size_t>(
      GetWindowTextW(reader, before.data(), static_cast<int>(before.size()))));
  if (text != before) {
    SetWindowTextW(reader, text.c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, reader, OBJID_CLIENT, CHILDID_SELF);
  }
}

}  // namespace forms::backend
