#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/console.hpp"
#include "text/utf16.hpp"
#include "text/utf8.hpp"

namespace capcode::cli {
namespace {

// A stream buffer over one standard handle.  A console is written with
// WriteConsoleW, so that the text shows right whatever the console's code
// page; anything else (a file, a pipe) gets the UTF-8 bytes unchanged.
class StandardHandleBuffer : public std::streambuf {
 public:
  explicit StandardHandleBuffer(DWORD which) : handle_(GetStdHandle(which)) {
    DWORD mode = 0;
    console_ = handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE &&
               GetConsoleMode(handle_, &mode) != 0;
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  ~StandardHandleBuffer() override { Flush(true); }
  StandardHandleBuffer(const StandardHandleBuffer&) = delete;
  StandardHandleBuffer& operator=(const StandardHandleBuffer&) = delete;

 protected:
  int_type overflow(int_type c) override {
    if (!Flush(false) || pptr() == epptr()) {
      return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }

  int sync() override { return Flush(false) ? 0 : -1; }

 private:
  // Writes out the buffer; with a console, except for a cut-off character
  // at its end unless this is the last write.
  bool Flush(bool last) {
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::size_t ready =
        console_ && !last ? text::WithoutCutOffEnd(pending).size() : pending.size();
    const bool ok =
        console_ ? WriteToConsole(pending.substr(0, ready)) : WriteBytes(pending.substr(0, ready));
    const std::size_t rest = pending.size() - ready;
    std::memmove(buffer_.data(), pending.data() + ready, rest);
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    pbump(static_cast<int>(rest));
    return ok;
  }

  bool WriteBytes(std::string_view bytes) {
    while (!bytes.empty()) {
      DWORD written = 0;
      if (WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ==
              0 ||
          written == 0) {
        return false;
      }
      bytes.remove_prefix(written);
    }
    return true;
  }

  bool WriteToConsole(std::string_view utf8) {
    if (utf8.empty()) {
      return true;
    }
    const std::wstring wide = text::Widen(utf8);
    if (wide.empty()) {
      return false;
    }
    const wchar_t* next = wide.data();
    auto left = static_cast<DWORD>(wide.size());
    while (left > 0) {
      DWORD written = 0;
      if (WriteConsoleW(handle_, next, left, &written, nullptr) == 0 || written == 0) {
        return false;
      }
      next += written;
      left -= written;
    }
    return true;
  }

  static constexpr std::size_t kBufferSize = 4096;
  HANDLE handle_;
  bool console_ = false;
  std::array<char, kBufferSize> buffer_{};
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
