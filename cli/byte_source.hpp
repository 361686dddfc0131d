#pragma once

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "text/utf16_stream.hpp"

namespace capcode::cli {

// A byte stream read in chunks of what has arrived, so that the memory used
// stays the same whatever the input, and a list typed at a terminal is
// answered line by line.  The readers of words and of lines take their bytes
// from it, with what they read alike done here once: a UTF-8 byte-order mark
// at the very start is skipped, and every line end (a line feed, a carriage
// return, or the two together, which count once) comes as one line feed.
// Text that starts with a UTF-16 byte-order mark (as Windows PowerShell 5
// writes a file with >) is handed on as UTF-8, without the mark.
class ByteSource {
 public:
  explicit ByteSource(std::streambuf& input);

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
  bool Read(std::size_t at);
  // Reads what has arrived, at most `most` bytes, into `into`: how many, 0
  // at the end of the input.
  std::size_t ReadRaw(char* into, std::size_t most);
  void SkipByteOrderMark();
  void EndLinesWithLineFeeds();

  std::streambuf& input_;
  // On the heap, so that a list is read on a small stack too.
  std::vector<char> buffer_;  // filled before it is read
  std::vector<char> raw_;     // the first chunk, and UTF-16 before it is decoded
  std::string decoded_;
  std::optional<text::Utf16Decoder> utf16_;
  bool started_ = false;  // the first chunk has been read
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  bool atStart_ = true;
  bool afterCr_ = false;  // the last byte read was a carriage return
  bool ended_ = false;
  std::string error_;
};

}  // namespace capcode::cli
