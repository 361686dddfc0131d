#pragma once

#include <windows.h>

#include <chrono>
#include <string>

#include "text/utf16.hpp"

namespace capcode::test_support {

// capcode.exe started as a separate process, as the start command asks.
class Program {
 public:
  explicit Program(WORD show) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show;
    std::wstring command = L"\"" + text::Widen(CAPCODE_PROGRAM_PATH) + L"\"";
    started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_) != FALSE;
    if (started_) {
      WaitForInputIdle(process_.hProcess, 10000);
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (form_ == nullptr && std::chrono::steady_clock::now() < end) {
        form_ = FindWindowW(L"capcodeForm", L"Velmaroth /Kemet etc/");
        Sleep(10);
      }
    }
  }
  ~Program() {
    if (started_) {
      if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
      }
      CloseHandle(process_.hThread);
      CloseHandle(process_.hProcess);
    }
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool Started() const { return started_ && form_ != nullptr; }
  HWND Form() const { return form_; }
  DWORD Id() const { return process_.dwProcessId; }
  // The exit status once the program has ended, waiting a few seconds.
  DWORD ExitStatus() const {
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
      return STILL_ACTIVE;
    }
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &status);
    return status;
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
  HWND form_ = nullptr;
};

}  // namespace capcode::test_support
