#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstddef>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/console.hpp"
#include "cli/line_buffer.hpp"
#include "text/utf16.hpp"

namespace capcode::cli {
namespace {

// Why the last Windows API call failed, as the system says it, without the
// full stop and line end it ends with.
std::string LastErrorText(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string reason = length > 0 ? text::Narrow(std::wstring_view(text, length)) : std::string();
  LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == ' ' || reason.back() == '.')) {
    reason.pop_back();
  }
  return reason.empty() ? "error " + std::to_string(error) : reason;
}

// A stream buffer over one standard handle, in whole lines.  A console is
// written with WriteConsoleW, so that the text shows right whatever the
// console's code page; anything else (a file, a pipe) gets the UTF-8 bytes
// unchanged.  A pipe whose reader has gone counts as closed, which ends the
// program silently as SIGPIPE does elsewhere.
class StandardHandleBuffer : public LineBuffer {
 public:
  explicit StandardHandleBuffer(DWORD which) : handle_(GetStdHandle(which)) {
    DWORD mode = 0;
    console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE &&
               GetConsoleMode(handle_, &mode) != 0;
  }
  ~StandardHandleBuffer() override { sync(); }
  StandardHandleBuffer(const StandardHandleBuffer&) = delete;
  StandardHandleBuffer& operator=(const StandardHandleBuffer&) = delete;

 protected:
  Written Write(std::string_view bytes) override {
    return console_ ? WriteToConsole(bytes) : WriteBytes(bytes);
  }

  // A file on a disk is cut back to the end of its last whole line, from
  // where the write began: the count of bytes a failed write gives may be
  // short of what arrived (Wine gives none).  Never more than the write's
  // own bytes is cut, so a file whose position said nothing of where they
  // went (one opened for appending) loses nothing else.  (Wine cannot cut
  // a file it was given as a standard handle: there the torn line stays.)
  void KeepOnly(std::size_t bytes) override {
    LARGE_INTEGER size{};
    if (!disk_ || GetFileSizeEx(handle_, &size) == 0) {
      return;
    }
    const LONGLONG end = start_.QuadPart + static_cast<LONGLONG>(bytes);
    if (end > size.QuadPart || size.QuadPart - end > static_cast<LONGLONG>(attempted_)) {
      return;
    }
    LARGE_INTEGER position{};
    position.QuadPart = end;
    if (SetFilePointerEx(handle_, position, nullptr, FILE_BEGIN) != 0) {
      SetEndOfFile(handle_);
    }
  }

 private:
  static Written Failed(std::size_t done) {
    const DWORD error = GetLastError();
    const bool closedPipe =
        error == ERROR_BROKEN_PIPE || error == ERROR_NO_DATA || error == ERROR_PIPE_NOT_CONNECTED;
    return {done, false, {LastErrorText(error), closedPipe}};
  }

  Written WriteBytes(std::string_view bytes) {
    attempted_ = bytes.size();
    const LARGE_INTEGER here{};
    disk_ = GetFileType(handle_) == FILE_TYPE_DISK &&
            SetFilePointerEx(handle_, here, &start_, FILE_CURRENT) != 0;
    std::size_t done = 0;
    while (done < bytes.size()) {
      DWORD written = 0;
      if (WriteFile(handle_, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written,
                    nullptr) == 0 ||
          written == 0) {
        return Failed(done);
      }
      done += written;
    }
    return {done, true, {}};
  }

  // Whole lines of text: nothing is taken back from a console, so the bytes
  // count as written only when all are.
  Written WriteToConsole(std::string_view utf8) {
    const std::wstring wide = text::Widen(utf8);
    const wchar_t* next = wide.data();
    auto left = static_cast<DWORD>(wide.size());
    while (left > 0) {
      DWORD written = 0;
      if (WriteConsoleW(handle_, next, left, &written, nullptr) == 0 || written == 0) {
        return Failed(0);
      }
      next += written;
      left -= written;
    }
    return {utf8.size(), true, {}};
  }

  HANDLE handle_;
  bool console_ = false;
  // Of the last write to a file: whether it went to a disk file, where it
  // began there, and how many bytes it was given.
  bool disk_ = false;
  LARGE_INTEGER start_{};
  std::size_t attempted_ = 0;
};

}  // namespace

// The console's own output streams over the standard handles, and the
// arguments read again from the UTF-16 command line.
struct Console::Platform {
  std::vector<std::string> arguments;
  StandardHandleBuffer outBuffer{STD_OUTPUT_HANDLE};
  StandardHandleBuffer errBuffer{STD_ERROR_HANDLE};
  std::ostream out{&outBuffer};
  std::ostream err{&errBuffer};
};

Console::Console(int /*argc*/, char** /*argv*/)
    : platform_(std::make_unique<Platform>()),
      in_(&std::cin),
      out_(&platform_->out),
      err_(&platform_->err) {
  platform_->err.setf(std::ios::unitbuf);
  // Standard input is read in blocks rather than a byte at a time through
  // C stdio, and as its bytes: line ends are the reader's business, and a
  // Ctrl+Z byte in a file does not end it early.
  std::ios::sync_with_stdio(false);
  _setmode(_fileno(stdin), _O_BINARY);
  // The narrow argv went through the ANSI code page, which cannot hold every
  // character: the arguments are read again from the UTF-16 command line.
  int count = 0;
  if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 1; i < count; ++i) {
      platform_->arguments.push_back(text::Narrow(wide[i]));
    }
    LocalFree(wide);
  }
  arguments_.assign(platform_->arguments.begin(), platform_->arguments.end());
}

Console::~Console() {
  platform_->out.flush();
  platform_->err.flush();
}

}  // namespace capcode::cli
