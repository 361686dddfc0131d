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
#include <string>
#include <string_view>

#include "cli/console.hpp"

namespace capcode::cli {
namespace {

std::string ToUtf8(std::wstring_view wide) {
  if (wide.empty()) {
    return {};
  }
  const int wideLength = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, text.data(), length, nullptr, nullptr);
  return text;
}

// How much of text is whole UTF-8 characters: a sequence cut off at the end
// of the buffer waits for the rest of its bytes.
std::size_t WholeCharacters(std::string_view text) {
  for (std::size_t back = 1; back <= 4 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) {
      continue;  // a continuation byte: look further back for the lead
    }
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? text.size() - back : text.size();
  }
  return text.size();
}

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
    const std::size_t ready = console_ && !last ? WholeCharacters(pending) : pending.size();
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

  bool WriteToConsole(std::string_view text) {
    if (text.empty()) {
      return true;
    }
    std::array<wchar_t, kBufferSize> wide{};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    if (length <= 0) {
      return false;
    }
    const wchar_t* next = wide.data();
    auto left = static_cast<DWORD>(length);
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

  // A UTF-8 buffer never needs more UTF-16 units than it has bytes.
  static constexpr std::size_t kBufferSize = 4096;
  HANDLE handle_;
  bool console_ = false;
  std::array<char, kBufferSize> buffer_{};
};

}  // namespace

Console::Console(int /*argc*/, char** /*argv*/)
    : outBuffer_(std::make_unique<StandardHandleBuffer>(STD_OUTPUT_HANDLE)),
      errBuffer_(std::make_unique<StandardHandleBuffer>(STD_ERROR_HANDLE)),
      ownOut_(std::make_unique<std::ostream>(outBuffer_.get())),
      ownErr_(std::make_unique<std::ostream>(errBuffer_.get())),
      in_(&std::cin),
      out_(ownOut_.get()),
      err_(ownErr_.get()) {
  ownErr_->setf(std::ios::unitbuf);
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
      storage_.push_back(ToUtf8(wide[i]));
    }
    LocalFree(wide);
  }
  arguments_.assign(storage_.begin(), storage_.end());
}

Console::~Console() {
  ownOut_->flush();
  ownErr_->flush();
}

}  // namespace capcode::cli
