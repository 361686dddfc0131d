// The Windows implementation of the process helpers, for the test programs
// that run under Wine.  Arguments and environment values are UTF-8 and
// reach the child as UTF-16.

#include <windows.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>

#include "tests/support/process.hpp"
#include "text/utf16.hpp"

namespace capcode::test_support {
namespace {

// One argument quoted so that the child's command-line parser gives it back
// unchanged: backslashes are literal except before a quote.
void AppendQuoted(std::wstring& line, const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    line += argument;
    return;
  }
  line.push_back(L'"');
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') {
      line.append(backslashes * 2 + 1, L'\\');
    } else {
      line.append(backslashes, L'\\');
    }
    backslashes = 0;
    line.push_back(c);
  }
  line.append(backslashes * 2, L'\\');
  line.push_back(L'"');
}

std::wstring CommandLine(const std::string& program, const std::vector<std::string>& arguments) {
  std::wstring line;
  AppendQuoted(line, text::Widen(program));
  for (const std::string& argument : arguments) {
    line.push_back(L' ');
    AppendQuoted(line, text::Widen(argument));
  }
  return line;
}

// The parent's environment with the changes applied, as a sorted block.
std::wstring EnvironmentBlock(const Environment& changes) {
  // Windows compares variable names without regard to case.
  struct NoCase {
    bool operator()(const std::wstring& a, const std::wstring& b) const {
      return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_LESS_THAN;
    }
  };
  std::map<std::wstring, std::wstring, NoCase> variables;
  if (LPWCH block = GetEnvironmentStringsW()) {
    for (const wchar_t* entry = block; *entry != L'\0'; entry += wcslen(entry) + 1) {
      const std::wstring text(entry);
      // Entries such as "=C:=C:\" name a drive's folder; kept as they are.
      const std::size_t equals = text.find(L'=', 1);
      if (equals != std::wstring::npos) {
        variables[text.substr(0, equals)] = text.substr(equals + 1);
      }
    }
    FreeEnvironmentStringsW(block);
  }
  for (const auto& [name, value] : changes) {
    if (value) {
      variables[text::Widen(name)] = text::Widen(*value);
    } else {
      variables.erase(text::Widen(name));
    }
  }
  std::wstring result;
  for (const auto& [name, value] : variables) {
    result += name + L'=' + value;
    result.push_back(L'\0');
  }
  result.push_back(L'\0');
  return result;
}

// Closes a handle when it goes.
class ScopedHandle {
 public:
  explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
  ~ScopedHandle() {
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) {
      CloseHandle(handle_);
    }
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

HANDLE OpenNul() {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     &inherit, OPEN_EXISTING, 0, nullptr);
}

// Starts the program with the given standard handles (inheritable ones).
PROCESS_INFORMATION Start(const std::string& program, const std::vector<std::string>& arguments,
                          const Environment& environment, HANDLE in, HANDLE out, HANDLE err) {
  std::wstring line = CommandLine(program, arguments);
  std::wstring block = EnvironmentBlock(environment);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                     block.data(), nullptr, &startup, &process) == 0) {
    throw std::runtime_error("CreateProcessW failed for " + program);
  }
  CloseHandle(process.hThread);
  return process;
}

// A pipe whose write end the child inherits and whose read end it does not.
void MakePipe(HANDLE& read, HANDLE& write) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  if (CreatePipe(&read, &write, &inherit, 0) == 0) {
    throw std::runtime_error("CreatePipe failed");
  }
  SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
}

void ReadAll(HANDLE pipe, std::string& into) {
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) != 0 && got > 0) {
    into.append(buffer, got);
  }
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const Environment& environment, std::chrono::milliseconds timeout) {
  HANDLE outRead = nullptr;
  HANDLE outWrite = nullptr;
  HANDLE errRead = nullptr;
  HANDLE errWrite = nullptr;
  MakePipe(outRead, outWrite);
  MakePipe(errRead, errWrite);
  const HANDLE nul = OpenNul();
  const PROCESS_INFORMATION process =
      Start(program, arguments, environment, nul, outWrite, errWrite);
  CloseHandle(outWrite);
  CloseHandle(errWrite);
  CloseHandle(nul);

  ProcessResult result;
  // One reader per pipe, so that neither can fill up and stall the child.
  std::thread outReader(ReadAll, outRead, std::ref(result.out));
  std::thread errReader(ReadAll, errRead, std::ref(result.err));
  const auto wait = static_cast<DWORD>(std::max<long long>(timeout.count(), 0));
  if (WaitForSingleObject(process.hProcess, wait) == WAIT_TIMEOUT) {
    result.timedOut = true;
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, INFINITE);
  } else {
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    result.exitStatus = static_cast<int>(code);
  }
  outReader.join();
  errReader.join();
  CloseHandle(outRead);
  CloseHandle(errRead);
  CloseHandle(process.hProcess);
  return result;
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const Environment& environment, int keepFd)
    : ChildProcess(program, arguments, environment, Streams{}, keepFd) {}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const Environment& environment, const Streams& streams, int keepFd) {
  if (keepFd >= 0) {
    throw std::invalid_argument("ChildProcess: no descriptors to keep on Windows");
  }
  const ScopedHandle nul(OpenNul());
  std::optional<ScopedHandle> input;
  if (!streams.inputFile.empty()) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    input.emplace(CreateFileW(text::Widen(streams.inputFile).c_str(), GENERIC_READ, FILE_SHARE_READ,
                              &inherit, OPEN_EXISTING, 0, nullptr));
    if (input->Get() == INVALID_HANDLE_VALUE) {
      throw std::runtime_error("cannot open " + streams.inputFile);
    }
  }
  const PROCESS_INFORMATION process = Start(program, arguments, environment,
                                            input ? input->Get() : nul.Get(), nul.Get(), nul.Get());
  process_ = process.hProcess;
  pid_ = static_cast<int>(process.dwProcessId);
}

ChildProcess::~ChildProcess() {
  if (Running()) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, 3000);
  }
  CloseHandle(process_);
}

bool ChildProcess::Running() {
  if (!reaped_ && WaitForSingleObject(process_, 0) == WAIT_OBJECT_0) {
    DWORD code = 0;
    GetExitCodeProcess(process_, &code);
    status_ = static_cast<int>(code);
    reaped_ = true;
  }
  return !reaped_;
}

std::optional<int> ChildProcess::Wait() {
  WaitForSingleObject(process_, INFINITE);
  Running();
  return status_;
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  WaitForSingleObject(process_, static_cast<DWORD>(std::max<long long>(timeout.count(), 0)));
  if (Running()) {
    return std::nullopt;
  }
  return status_;
}

}  // namespace capcode::test_support
