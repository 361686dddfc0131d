// capcode-cli reading its items from standard input ("-").

#include <algorithm>
#include <cstring>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/cli.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/chunked_input.hpp"
#include "tests/support/cli_messages.hpp"
#include "tests/support/cli_run.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::ChunkedInput;
using test_support::kNotACode;

using test_support::CliRun;
using test_support::RunCli;

const std::string kNotAValue =
    " is not a value: write a number with an optional unit p, n, u (or \u00b5), m, with or "
    "without F, or F alone, for example 4.7n, 4.7 nF, 4n7, 4.7e3p or 4700 (picofarads)\n";
const std::string kLowerS = " is not a code: no lower-case s code; did you mean S4?\n";
const std::string kS4 = "\u00c9rt\u00e9k: 47.00 nF \n";
const std::string kA1 = "\u00c9rt\u00e9k: 10.00 pF \n";
const std::string kA2 = "\u00c9rt\u00e9k: 100.00 pF \n";
const std::string kZ9 = "\u00c9rt\u00e9k: 9.10 mF = 9100.00 uF \n";
const std::string kS3 = "\u00c9rt\u00e9k: 4.70 nF \n";
const std::string kS3Listed = "S3\t\u00c9rt\u00e9k: 4.70 nF \n";
const std::string kS4Listed = "S4\t\u00c9rt\u00e9k: 47.00 nF \n";

std::string At(int line) {
  return "capcode-cli: standard input, line " + std::to_string(line) + ": ";
}

// Text in UTF-16 with its byte-order mark, in either byte order.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes.push_back(bigEndian ? high : low);
    bytes.push_back(bigEndian ? low : high);
  }
  return bytes;
}

struct FilterCase {
  const char* name;
  bool values;
  std::string input;
  std::string out;
  std::string err;
  int status;
};

class Filter : public ::testing::TestWithParam<FilterCase> {};

// Rows in step: each result on a line of its own, and an empty line for a
// line of input that gives no result (nothing on it, or nothing understood).
// The
// same whether the input comes at once, a byte at a time or in 5-byte pieces
// (so that a line end, a byte-order mark or a word is cut).
TEST_P(Filter, GivesOneRowPerItemInOrder) {
  const FilterCase& c = GetParam();
  for (const std::size_t chunk : {c.input.size() + 1, std::size_t{1}, std::size_t{5}}) {
    SCOPED_TRACE("pieces of " + std::to_string(chunk));
    ChunkedInput input(c.input, chunk);
    const CliRun run = RunCli(c.values ? std::vector<std::string_view>{"--value", "-"}
                                       : std::vector<std::string_view>{"-"},
                              input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, Filter,
    ::testing::Values(
        FilterCase{"CrLf", false, "S4\r\nA1\r\n", kS4 + kA1, "", 0},
        FilterCase{"NoLineEndAtTheEnd", false, "S4\nA1", kS4 + kA1, "", 0},
        FilterCase{"AnyWhitespace", false, "S4 A1\tKA2\v\fZ9\r\r\n", kS4 + kA1 + kA2 + kZ9 + "\n",
                   "", 0},
        FilterCase{"ByteOrderMark", false, "\xEF\xBB\xBFS4\r\nA1\r\n", kS4 + kA1, "", 0},
        FilterCase{"ByteOrderMarkAlone", false, "\xEF\xBB\xBF", "", "", 0},
        FilterCase{"ByteOrderMarkThenLineEnd", false, "\xEF\xBB\xBF\nS4", "\n" + kS4, "", 0},
        FilterCase{"ByteOrderMarkLater", false, "S4\n\xEF\xBB\xBFS4", kS4 + "\n",
                   At(2) + "\"\\uFEFFS4\" is not a code: it holds \\uFEFF, a byte-order mark; did "
                           "you mean S4?\n",
                   2},
        FilterCase{"HalfAByteOrderMark", false, "\xEF\xBBS4\nA1", "\n" + kA1,
                   At(1) + "\"\\xef\\xbbS4\"" + kNotACode, 2},
        FilterCase{"BadItemInTheMiddle", false, "S4\ns4\nA1\n", kS4 + "\n" + kA1,
                   At(2) + "\"s4\"" + kLowerS, 2},
        // Line ends: CRLF, CRLF, LF, CR; I3 is on line 5.
        FilterCase{"LineNumbersCountEveryLineEnd", false, "S4\r\n\r\n\n  A0 A1\rI3\n",
                   kS4 + "\n\n" + kA1 + "\n",
                   At(4) + "\"A0\"" + test_support::kNotACodeReason +
                       "; with --tenths, A0 is 1 pF\n" + At(5) + "\"I3\"" + kNotACode,
                   2},
        FilterCase{"CarriageReturnsAlone", false, "S4\rs4\rS3\rzz\r", kS4 + "\n" + kS3 + "\n",
                   At(2) + "\"s4\"" + kLowerS + At(4) + "\"zz\"" + kNotACode, 2},
        // A line that gives no result gives an empty line, however many
        // words it holds; a line gives a line per result it gives.
        FilterCase{"EmptyCells", false, "S4\n\n\nA1\n", kS4 + "\n\n" + kA1, "", 0},
        FilterCase{"HeadingWithABlank", false, "Marking code\r\nS4\r\n", "\n" + kS4,
                   At(1) + "\"Marking\"" + kNotACode + At(1) + "\"code\"" + kNotACode, 2},
        FilterCase{"BlankInsideACode", false, "S 6\nA1", "\n" + kA1,
                   At(1) + "\"S\"" + kNotACode + At(1) +
                       "\"6\" is not a code: 6 has 1 character, where a digit code is two digits "
                       "and a multiplier digit (104) or two digits with R for the point (4R7), "
                       "three in all; for a value, use --value\n",
                   2},
        FilterCase{"SeveralResultsOnALine", false, "S4 A1\n\nKA2", kS4 + kA1 + "\n" + kA2, "", 0},
        FilterCase{"GoodAndBadOnALine", false, "S4 s4\nA1", kS4 + kA1, At(1) + "\"s4\"" + kLowerS,
                   2},
        FilterCase{"BlanksOnTheLastLine", false, "S4\n \t", kS4 + "\n", "", 0},
        FilterCase{"Empty", false, "", "", "", 0},
        FilterCase{"BlanksOnly", false, " \r\n\t\n", "\n\n", "", 0},
        FilterCase{"ValuesWithCrLf", true, "4n7\r\n4.7 nF\r\n47nF\r\n",
                   kS3Listed + kS3Listed + kS4Listed, "", 0},
        FilterCase{"UnitAloneAfterANumber", true, "4.7 nF 47 n\n4,7 \u00b5F",
                   kS3Listed + kS4Listed + "S6\t\u00c9rt\u00e9k: 4.70 uF \n", "", 0},
        FilterCase{"UnitOnTheNextLine", true, "4.7\nnF\n", "\n\n",
                   At(1) +
                       "no code stands for \"4.7\" (4.7 pF): the smallest code is A1 (10 pF); "
                       "with --tenths, S0 stands for it; its digit code is 4R7 (--digit-code)\n" +
                       At(2) + "\"nF\"" + kNotAValue,
                   2},
        FilterCase{"SecondUnit", true, "4.7 nF F", kS3Listed, At(1) + "\"F\"" + kNotAValue, 2},
        FilterCase{"NoMarkingInTheMiddle", true, "4n7\n4.75n\n47nF", kS3Listed + "\n" + kS4Listed,
                   At(2) + "no code stands for \"4.75n\" (4.75 nF): the nearest are S3 "
                           "(4.7 nF) below and f3 (5 nF) above\n",
                   3},
        FilterCase{"ValuesEmpty", true, "\r\n", "\n", "", 0},
        FilterCase{"ValueWithoutAMarkingAloneOnItsLine", true, "4.75n\n\n47nF\n",
                   "\n\n" + kS4Listed,
                   At(1) + "no code stands for \"4.75n\" (4.75 nF): the nearest are S3 "
                           "(4.7 nF) below and f3 (5 nF) above\n",
                   3},
        FilterCase{"EveryKindOfMarking", false, "S4 104K\r\n2A474K\n4R7 7R7R KA2",
                   kS4 + "\u00c9rt\u00e9k: 100.00 nF \t\u00b110 % (90 nF to 110 nF)\n" +
                       "\u00c9rt\u00e9k: 470.00 nF \t\u00b110 % (423 nF to 517 nF)\t100 V\n" +
                       "\u00c9rt\u00e9k: 4.70 pF \n" + kA2,
                   At(3) + "\"7R7R\" is not a code: R, the decimal point, stands in it more than "
                           "once\n",
                   2},
        // UTF-16, as Windows PowerShell 5 writes a file with >: read as text,
        // a line each, in either byte order; a lone surrogate is U+FFFD.
        FilterCase{"Utf16LittleEndian", false, Utf16(u"S4\r\n\r\nA1", false), kS4 + "\n" + kA1, "",
                   0},
        FilterCase{"Utf16BigEndian", true, Utf16(u"4n7\n\u00b5", true), kS3Listed + "\n",
                   At(2) + "\"\u00b5\"" + kNotAValue, 2},
        FilterCase{"Utf16LoneSurrogate", false, Utf16(u"S\xD800\nS4", false), "\n" + kS4,
                   At(1) + "\"S\\uFFFD\"" + kNotACode, 2},
        FilterCase{"Utf16OddByteAtTheEnd", false, Utf16(u"S4\n", false) + "S", kS4 + "\n",
                   At(2) + "\"\\uFFFD\"" + kNotACode, 2},
        FilterCase{"ValuesWithAPowerOfTen", true, "4.7e3 p\n1e-9F 4.7E+3",
                   kS3Listed + "A3\t\u00c9rt\u00e9k: 1.00 nF \n" + kS3Listed, "", 0}),
    test_support::CaseName{});

TEST(Filter, StandsInPlaceAmongTheArguments) {
  ChunkedInput input("Z9\nA1", 2);
  const CliRun run = RunCli({"S4", "-", "KA2"}, input);
  EXPECT_EQ(run.out, kS4 + kZ9 + kA1 + kA2);
  EXPECT_EQ(run.status, 0);
  // The argument's result is no result of the list's first line.
  EXPECT_EQ(RunCli({"S4", "-"}, "\n104\n").out, kS4 + "\n\u00c9rt\u00e9k: 100.00 nF \n");
  EXPECT_EQ(RunCli({"--check", "S4", "47n", "-"}, "\nA1 10p\n").out,
            "S4\t47n\tmatches: 47 nF\n\nA1\t10p\tmatches: 10 pF\n");
}

// An endless word without whitespace: produced as it is read, 50 MB of it.
class EndlessWord : public std::streambuf {
 public:
  explicit EndlessWord(std::size_t length) : left_(length) {}

 protected:
  int_type underflow() override {
    if (left_ == 0) {
      if (tailGiven_) {
        return traits_type::eof();
      }
      tailGiven_ = true;
      setg(tail_.data(), tail_.data(), tail_.data() + tail_.size());
      return traits_type::to_int_type(tail_[0]);
    }
    const std::size_t size = std::min(left_, piece_.size());
    left_ -= size;
    setg(piece_.data(), piece_.data(), piece_.data() + size);
    return traits_type::to_int_type(piece_[0]);
  }

 private:
  std::size_t left_;
  std::string piece_ = std::string(4096, 'S');
  std::string tail_ = "\nA1\n";
  bool tailGiven_ = false;
};

TEST(Filter, EndlessWordIsReportedShortenedAndTheRestStillDecodes) {
  EndlessWord codes(50'000'000);
  const CliRun run = RunCli({"-"}, codes);
  EXPECT_EQ(run.out, "\n" + kA1);
  EXPECT_EQ(run.err, At(1) + "\"" + std::string(24, 'S') + "...\" (50000000 bytes)" + kNotACode);
  EXPECT_EQ(run.status, 2);

  EndlessWord values(1'000'000);
  const CliRun valueRun = RunCli({"--value", "-"}, values);
  EXPECT_EQ(valueRun.err, At(1) + "\"" + std::string(24, 'S') +
                              "...\" (1000000 bytes) is not a value: a value has at most 64 "
                              "characters\n" +
                              At(2) +
                              "\"A1\" is not a value: it is written as a marking, 10 pF; without "
                              "--value it is decoded as one\n");
  EXPECT_EQ(valueRun.out, "\n\n");
  EXPECT_EQ(valueRun.status, 2);
}

TEST(Filter, LongWordIsCutBetweenCharacters) {
  // 23 ASCII bytes, then two-byte characters: byte 24 is inside one.
  const std::string word = std::string(23, 'x') + "\u00e9\u00e9\u00e9" + std::string(60, 'y');
  ChunkedInput input(word, 7);
  EXPECT_EQ(RunCli({"-"}, input).err, At(1) + "\"" + std::string(23, 'x') + "...\" (" +
                                          std::to_string(word.size()) + " bytes)" + kNotACode);
}

// Gives its text, then fails the way a file stream buffer does.
class FailingInput : public std::streambuf {
 protected:
  int_type underflow() override {
    if (given_) {
      throw std::ios_base::failure("read error", std::make_error_code(std::errc::io_error));
    }
    given_ = true;
    setg(text_.data(), text_.data(), text_.data() + text_.size());
    return traits_type::to_int_type(text_[0]);
  }

 private:
  std::string text_ = "S4\nA1 ";
  bool given_ = false;
};

TEST(Filter, ReadFailureIsReportedAfterWhatWasRead) {
  FailingInput input;
  const CliRun run = RunCli({"-"}, input);
  EXPECT_EQ(run.out, kS4 + kA1);
  EXPECT_EQ(run.err, "capcode-cli: standard input could not be read: " +
                         std::make_error_code(std::errc::io_error).message() + "\n");
  EXPECT_EQ(run.status, 1);
  // Under --json standard output says so too, after the objects read.
  for (const std::string_view mode : {"--value", "--check"}) {
    FailingInput again;
    const CliRun json = RunCli({"--json", mode, "-"}, again);
    const std::string::size_type last = json.out.rfind('\n', json.out.size() - 2);
    ASSERT_NE(last, std::string::npos) << mode;
    EXPECT_EQ(json.out.substr(last + 1),
              "{\"input\":\"-\",\"error\":\"standard input could not be read: " +
                  std::make_error_code(std::errc::io_error).message() + "\"}\n")
        << mode;
    EXPECT_EQ(json.status, 1) << mode;
  }
}

}  // namespace
}  // namespace capcode
