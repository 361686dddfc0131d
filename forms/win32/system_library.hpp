#pragma once

// The DLLs of newer Windows that the form layer uses where they exist: a
// program that imported their functions would not start on the systems
// that lack them, or would load them at every start.

#include <windows.h>

#include <string>

namespace forms::backend {

// A DLL of the system folder, loaded by its full path (the bare name would
// be looked for in the program's folder first) and kept for the process's
// life; null where this Windows has none.
inline HMODULE SystemLibrary(const wchar_t* file) {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    return nullptr;
  }
  const std::wstring path = std::wstring(folder, length) + L"\\" + file;
  return LoadLibraryW(path.c_str());
}

// GetProcAddress's result as the function type it has; the cast goes
// through the one function pointer type GCC takes as generic.
template <typename Function>
Function Lookup(HMODULE module, const char* name) {
  if (module == nullptr) {
    return nullptr;
  }
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace forms::backend
