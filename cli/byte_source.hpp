#pragma once

#include <array>
#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

namespace capcode::cli {

// A byte stream read in chunks of what has arrived, so that the memory used
// stays the same whatever the input, and a list typed at a terminal is
// answered line by line.  The readers of words and of lines take their bytes
// from it.
class ByteSource {
 public:
  explicit ByteSource(std::streambuf& input) : input_(input) {}

  // Whether a byte is there to read, reading more when none is left; false
  // at the end of the input and when it could not be read (Error() says why).
  bool Has() { return next_ != end_ || Fill(); }
  char Current() const { return buffer_[next_]; }
  void Advance() { ++next_; }

  // Whether the next Has() has to read, and so may wait for, input.
  bool NeedsInput() const { return next_ == end_; }
  const std::string& Error() const { return error_; }

 private:
  bool Fill();

  std::streambuf& input_;
  std::array<char, 1 << 16> buffer_;  // filled before it is read
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  std::string error_;
};

// The UTF-8 byte-order mark, which is skipped at the very start of a list.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace capcode::cli
