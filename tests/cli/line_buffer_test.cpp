// The whole-line output buffer against a sink that takes a limited number of
// bytes, as a full disk or a file size limit does.

#include "cli/line_buffer.hpp"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

// A file with room for a number of bytes: a write beyond it arrives in part.
class LimitedFile : public cli::LineBuffer {
 public:
  LimitedFile(std::size_t capacity, std::size_t room, bool countsNothingOnFailure)
      : LineBuffer(capacity), room_(room), countsNothingOnFailure_(countsNothingOnFailure) {}
  ~LimitedFile() override { sync(); }
  LimitedFile(const LimitedFile&) = delete;
  LimitedFile& operator=(const LimitedFile&) = delete;

  std::string file;
  std::vector<std::string> writes;  // what each write was asked to write
  std::size_t takenBack = 0;

 protected:
  Written Write(std::string_view bytes) override {
    writes.emplace_back(bytes);
    start_ = file.size();
    const std::size_t arriving = std::min(bytes.size(), room_ - file.size());
    file.append(bytes.substr(0, arriving));
    if (arriving == bytes.size()) {
      return {arriving, true, {}};
    }
    return {countsNothingOnFailure_ ? 0 : arriving, false, {"No space left on device", false}};
  }

  void KeepOnly(std::size_t bytes) override {
    takenBack += file.size() - (start_ + bytes);
    file.resize(start_ + bytes);
  }

 private:
  std::size_t room_;
  bool countsNothingOnFailure_;  // as a system that gives no count of a failed write
  std::size_t start_ = 0;        // where the last write began
};

struct LineCase {
  const char* name;
  std::size_t capacity;
  std::size_t room;
  std::vector<std::string> lines;  // each written in one piece
  std::string file;                // what the file holds in the end
  std::vector<std::string> writes;
  std::size_t takenBack;
  bool failed;
  bool countsNothingOnFailure = false;
};

class WholeLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(WholeLines, AreAllThatIsWritten) {
  const LineCase& c = GetParam();
  LimitedFile sink(c.capacity, c.room, c.countsNothingOnFailure);
  std::ostream out(&sink);
  for (const std::string& line : c.lines) {
    out << line;
  }
  out.flush();
  EXPECT_EQ(sink.file, c.file);
  EXPECT_EQ(sink.writes, c.writes);
  EXPECT_EQ(sink.takenBack, c.takenBack);
  EXPECT_EQ(sink.Failed(), c.failed);
  EXPECT_EQ(!out, c.failed);
  EXPECT_EQ(sink.Failure().reason, c.failed ? "No space left on device" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Sinks, WholeLines,
    ::testing::Values(
        LineCase{"RoomForAll", 64, 100, {"S4\n", "A1\n"}, "S4\nA1\n", {"S4\nA1\n"}, 0, false},
        // The buffer fills inside "ghijkl": only the line before goes out.
        LineCase{"FullBufferGivesItsWholeLines",
                 10,
                 100,
                 {"abcdef\n", "ghijkl\n"},
                 "abcdef\nghijkl\n",
                 {"abcdef\n", "ghijkl\n"},
                 0,
                 false},
        // 10 of the 17 bytes arrive: "ghi" is taken back.
        LineCase{"TornLineTakenBack",
                 64,
                 10,
                 {"abcdef\n", "ghijkl\n", "mn\n"},
                 "abcdef\n",
                 {"abcdef\nghijkl\nmn\n"},
                 3,
                 true},
        // The failed write says nothing arrived, though 10 bytes did: all
        // of them are taken back, the whole line "abcdef" too.
        LineCase{"FailedWriteCountsNothing",
                 64,
                 10,
                 {"abcdef\n", "ghijkl\n", "mn\n"},
                 "",
                 {"abcdef\nghijkl\nmn\n"},
                 10,
                 true,
                 true},
        // The room ends inside the two bytes of the É.
        LineCase{"TornCharacterTakenBack",
                 64,
                 8,
                 {"S4\n", "\xC3\x89rt\xC3\xA9k\n"},
                 "S4\n",
                 {"S4\n\xC3\x89rt\xC3\xA9k\n"},
                 5,
                 true},
        LineCase{"RoomEndsAtALineEnd", 64, 3, {"S4\n", "A1\n"}, "S4\n", {"S4\nA1\n"}, 0, true},
        // A line longer than the buffer grows it (4, 8, then 16 bytes) and
        // goes out whole, with the next line that fits beside it.
        LineCase{"LongLineGrowsTheBuffer",
                 4,
                 100,
                 {"abcdefghij\n", "k\n"},
                 "abcdefghij\nk\n",
                 {"abcdefghij\nk\n"},
                 0,
                 false},
        // Once a write failed, nothing more is written.
        LineCase{"NothingAfterAFailure",
                 4,
                 5,
                 {"abc\n", "def\n", "ghi\n", "jkl\n"},
                 "abc\n",
                 {"abc\n", "def\n"},
                 1,
                 true}),
    test_support::CaseName{});

}  // namespace
}  // namespace capcode
