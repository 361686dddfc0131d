#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>

#include "cli/byte_source.hpp"

namespace capcode::cli {

// The longest item, a code or a value, that capcode-cli reads, in bytes.  A
// longer word is already no code and no sensible value; it is only reported.
inline constexpr std::size_t kMaxItemBytes = 64;

// Splits a byte stream into words separated by ASCII whitespace, and into
// lines, reading it in chunks as it arrives: the memory used stays the same
// whatever the input.  A line ends at a line end as ByteSource gives it, and
// a last line without a line end is a line too when it holds anything.  Of a
// word only its first kMaxItemBytes bytes are kept; its whole length is
// counted.
class WordReader {
 public:
  enum class Event {
    Word,     // Text(), Length() and Line() describe it
    LineEnd,  // the end of a line; Line() is its number
    End,      // no more input
    Failed,   // the input could not be read; Error() says why
  };

  explicit WordReader(std::streambuf& input) : bytes_(input) {}

  Event Next();

  // The word's first kMaxItemBytes bytes (all of it when it is not longer).
  std::string_view Text() const { return {word_.data(), kept_}; }
  std::uint64_t Length() const { return length_; }
  std::uint64_t Line() const { return eventLine_; }
  const std::string& Error() const { return bytes_.Error(); }

  // Whether the next call to Next() has to read, and so may wait for, input.
  bool NeedsInput() const { return bytes_.NeedsInput(); }

 private:
  ByteSource bytes_;
  std::array<char, kMaxItemBytes> word_{};
  std::size_t kept_ = 0;
  std::uint64_t length_ = 0;
  std::uint64_t line_ = 1;
  std::uint64_t eventLine_ = 0;  // of the last word or line end
  bool lineOpen_ = false;        // a byte of the current line has been read
};

}  // namespace capcode::cli
