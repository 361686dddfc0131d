#include <string>

#include "forms/backend/taskbar_text.hpp"
#include "forms/win32/private.hpp"

namespace forms::backend {
namespace {

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) {
      return "capcode";
    }
    if (length < path.size()) {
      path.resize(length);
      return Narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

HICON LoadProgramIcon(int size) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size,
                                       size, LR_DEFAULTCOLOR | LR_SHARED));
}

// The show state the start command asks for: maximised, minimised or normal.
int StartupShowCommand() {
  STARTUPINFOW info{};
  info.cb = sizeof info;
  GetStartupInfoW(&info);
  if ((info.dwFlags & STARTF_USESHOWWINDOW) != 0) {
    switch (info.wShowWindow) {
      case SW_SHOWMAXIMIZED:
        return SW_SHOWMAXIMIZED;
      case SW_SHOWMINIMIZED:
      case SW_SHOWMINNOACTIVE:
      case SW_MINIMIZE:
      case SW_FORCEMINIMIZE:
        return SW_SHOWMINNOACTIVE;
      default:
        break;
    }
  }
  return SW_SHOWNORMAL;
}

}  // namespace

ApplicationWindows& Application() {
  static ApplicationWindows windows;
  return windows;
}

ApplicationImpl::ApplicationImpl() {
  Application().icon = LoadProgramIcon(GetSystemMetrics(SM_CXICON));
  Application().smallIcon = LoadProgramIcon(GetSystemMetrics(SM_CXSMICON));
  Application().owner = CreateOwnerWindow(Widen(TaskbarText(ExecutablePath())));
}

ApplicationImpl::~ApplicationImpl() {
  if (Application().owner != nullptr) {
    DestroyWindow(Application().owner);
    Application().owner = nullptr;
  }
}

void Release::operator()(ApplicationImpl* impl) const { delete impl; }

Owned<ApplicationImpl> OpenWindowSystem(int& /*argc*/, char** /*argv*/) {
  return Owned<ApplicationImpl>(new ApplicationImpl);
}

int RunEventLoop(ApplicationImpl& /*application*/, TForm& main) {
  FormImpl& form = main.Native();
  Application().main = form.window;
  const int show = StartupShowCommand();
  // Before the first show, whatever it is: restoring a window that started
  // maximised or minimised brings it back to the centre.
  form.Centre();
  if (HWND owner = Application().owner; owner != nullptr) {
    // A minimised start minimises the owner, which hides the form until it
    // is restored.  Otherwise the taskbar button appears once the form has
    // first painted (ShowTaskbarButton): the first picture does not wait
    // for it.
    if (show == SW_SHOWMINNOACTIVE) {
      ShowWindow(form.window, SW_SHOWNOACTIVATE);
      ShowWindow(owner, SW_SHOWMINNOACTIVE);
    } else {
      ShowWindow(form.window, show);
    }
  } else {
    ShowWindow(form.window, show);
  }

  MSG message;
  int status = 0;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      status = static_cast<int>(message.wParam);
      break;
    }
    if (got == -1) {
      status = 1;
      break;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return status;
}

}  // namespace forms::backend
