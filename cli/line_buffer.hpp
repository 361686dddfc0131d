#pragma once

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace capcode::cli {

// Why a write failed, as the system says it ("No space left on device"), and
// whether it failed because the reader of a pipe had closed it.
struct WriteFailure {
  std::string reason;
  bool closedPipe = false;
};

// A stream buffer that hands its text on in whole lines, so that when a
// write fails part-way the output ends at the end of a line (of a JSON
// object), never inside one or inside a character: when the buffer is full
// only its whole lines are written, and of a line that a write cut short the
// part that arrived is taken back where the sink can do that (a file).  After
// a failure nothing more is written.  A line longer than the buffer makes
// it grow.  A platform's sink derives from it.
class LineBuffer : public std::streambuf {
 public:
  explicit LineBuffer(std::size_t capacity = std::size_t{1} << 16);

  bool Failed() const { return failed_; }
  const WriteFailure& Failure() const { return failure_; }

 protected:
  // What a write to the sink did: how many bytes arrived, and whether they
  // were all of them; failure tells why when not.
  struct Written {
    std::size_t bytes = 0;
    bool whole = true;
    WriteFailure failure;
  };
  virtual Written Write(std::string_view bytes) = 0;
  // After a failed write: of the bytes it was given, only the first ones
  // (its whole lines that arrived) are to stay; anything of them after
  // those, the start of a line cut short, is taken back where the sink can
  // (a regular file is cut back).  A sink that knows where the write began
  // does not rely on the count of bytes that arrived, which a system may
  // give short.
  virtual void KeepOnly(std::size_t bytes) = 0;

  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char_type* text, std::streamsize count) override;
  // Writes out everything held: a caller flushes at the end of a line.
  int sync() override;

  // Writes out what is held, to its last line end or all of it; false when
  // a write failed, now or before.
  bool WriteOut(bool all);

 private:
  std::vector<char> buffer_;
  bool failed_ = false;
  WriteFailure failure_;
};

}  // namespace capcode::cli
