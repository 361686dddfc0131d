#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <streambuf>
#include <string>
#include <string_view>

#include "cli/byte_source.hpp"

namespace capcode::cli {

// The longest line of a parts list that is kept whole, in bytes.  A longer
// line is already no pair of a marking and a value; it is only reported.
inline constexpr std::size_t kMaxLineBytes = 256;

// Splits a byte stream into lines, read as it arrives: the memory used stays
// the same whatever the input.  A line ends at a line end as ByteSource
// gives it; a last line without a line end is a line too when it holds
// anything.  Of a line only its first kMaxLineBytes bytes are kept; its
// whole length is counted.
class LineReader {
 public:
  enum class Event {
    Line,    // Text(), Length() and Number() describe it
    End,     // no more input
    Failed,  // the input could not be read; Error() says why
  };

  explicit LineReader(std::streambuf& input) : bytes_(input) {}

  Event Next();

  // The line's first kMaxLineBytes bytes, without its line end.
  std::string_view Text() const { return {line_.data(), kept_}; }
  std::uint64_t Length() const { return length_; }
  std::uint64_t Number() const { return number_; }
  const std::string& Error() const { return bytes_.Error(); }

  // Whether the next call to Next() has to read, and so may wait for, input.
  bool NeedsInput() const { return bytes_.NeedsInput(); }

 private:
  ByteSource bytes_;
  std::array<char, kMaxLineBytes> line_{};
  std::size_t kept_ = 0;
  std::uint64_t length_ = 0;
  std::uint64_t number_ = 0;
};

}  // namespace capcode::cli
