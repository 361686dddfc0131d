#pragma once

// What the Windows that runs a test offers, for the tests whose expectation
// depends on it: its version, and the functions newer than Windows 7 that
// the programs look up at run time (the tests look them up the same way, so
// that they start on Windows 7 too).

#include <windows.h>

#include <ostream>

namespace capcode::test_support {

// The function of a DLL that the process has loaded or can load from the
// system folder, or null where this Windows lacks it.
template <typename Function>
Function SystemFunction(const wchar_t* dll, const char* name) {
  HMODULE module = GetModuleHandleW(dll);
  if (module == nullptr) {
    module = LoadLibraryW(dll);
  }
  if (module == nullptr) {
    return nullptr;
  }
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

struct WindowsVersion {
  DWORD major = 0;
  DWORD minor = 0;
  DWORD build = 0;

  // Windows 10 and 11 are 10.0, told apart by their build numbers.
  bool AtLeast(DWORD wantedMajor, DWORD wantedMinor, DWORD wantedBuild = 0) const {
    if (major != wantedMajor) {
      return major > wantedMajor;
    }
    if (minor != wantedMinor) {
      return minor > wantedMinor;
    }
    return build >= wantedBuild;
  }
};

inline std::ostream& operator<<(std::ostream& out, const WindowsVersion& version) {
  return out << "Windows " << version.major << '.' << version.minor << " build " << version.build;
}

// The running Windows as the system reports it to itself: GetVersionEx
// reports what the program's manifest names at most.
inline WindowsVersion RunningWindows() {
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
  const auto rtlGetVersion = SystemFunction<RtlGetVersionFunction>(L"ntdll.dll", "RtlGetVersion");
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  if (rtlGetVersion == nullptr || rtlGetVersion(&info) != 0) {
    return {};
  }
  return {info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber};
}

}  // namespace capcode::test_support
