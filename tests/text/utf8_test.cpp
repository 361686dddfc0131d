#include "text/utf8.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "text/terminal.hpp"

namespace capcode::text {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using Kind = Utf8Sequence::Kind;

// A byte sequence, what its first bytes are, and how a message shows it.
// The code points and escapes are worked out by hand from the bytes.
struct SequenceCase {
  const char* name;
  std::string bytes;
  Kind kind;
  char32_t point;                         // of a Character
  std::size_t length;                     // of the first sequence
  std::optional<std::size_t> characters;  // nothing: not valid UTF-8
  std::string shown;
};

class Utf8Sequences : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Utf8Sequences, DecodeValidateAndEscape) {
  const SequenceCase& c = GetParam();
  const Utf8Sequence first = DecodeFirst(c.bytes);
  EXPECT_EQ(first.kind, c.kind);
  EXPECT_EQ(first.point, c.point);
  EXPECT_EQ(first.length, c.length);
  EXPECT_EQ(CountCharacters(c.bytes), c.characters);
  EXPECT_EQ(EscapeForTerminal(c.bytes), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Sequences,
    ::testing::Values(
        // Valid, one to four bytes, at the edges of each length.
        SequenceCase{"Ascii", "A", Kind::Character, 0x41, 1, 1, "A"},
        SequenceCase{"TwoBytes", "\xC3\xA9", Kind::Character, 0xE9, 2, 1, "\xC3\xA9"},
        SequenceCase{"SmallestTwoBytes",
                     "\xC2\x80"
                     "A",
                     Kind::Character, 0x80, 2, 2, "\\xc2\\x80A"},
        SequenceCase{"ThreeBytes", "\xE2\x82\xAC", Kind::Character, 0x20AC, 3, 1, "\xE2\x82\xAC"},
        SequenceCase{"SmallestThreeBytes", "\xE0\xA0\x80", Kind::Character, 0x800, 3, 1,
                     "\xE0\xA0\x80"},
        SequenceCase{"BelowTheSurrogates", "\xED\x9F\xBF", Kind::Character, 0xD7FF, 3, 1,
                     "\xED\x9F\xBF"},
        SequenceCase{"AboveTheSurrogates", "\xEE\x80\x80", Kind::Character, 0xE000, 3, 1,
                     "\xEE\x80\x80"},
        SequenceCase{"FourBytes", "\xF0\x9F\x92\xA1", Kind::Character, 0x1F4A1, 4, 1,
                     "\xF0\x9F\x92\xA1"},
        SequenceCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF", Kind::Character, 0x10FFFF, 4, 1,
                     "\xF4\x8F\xBF\xBF"},
        SequenceCase{"Mixed",
                     "S4 \xC2\xB5"
                     "F",
                     Kind::Character, 0x53, 1, 5,
                     "S4 \xC2\xB5"
                     "F"},
        // Truncated: a lead byte and fewer of its continuation bytes.
        SequenceCase{"TruncatedTwoBytes", "\xC3", Kind::CutOff, 0, 1, std::nullopt, "\\xc3"},
        SequenceCase{"TruncatedFourBytes", "\xF0\x9F\x92", Kind::CutOff, 0, 3, std::nullopt,
                     "\\xf0\\x9f\\x92"},
        SequenceCase{"TruncatedBeforeAscii",
                     "\xE2\x82"
                     "A",
                     Kind::Invalid, 0, 1, std::nullopt, "\\xe2\\x82A"},
        SequenceCase{"LoneContinuation", "\x80", Kind::Invalid, 0, 1, std::nullopt, "\\x80"},
        SequenceCase{"NeverInUtf8",
                     "\xFF"
                     "A",
                     Kind::Invalid, 0, 1, std::nullopt, "\\xffA"},
        // Overlong: "/" and U+0000 in more bytes than they need.
        SequenceCase{"OverlongTwoBytes", "\xC0\xAF", Kind::Invalid, 0, 1, std::nullopt,
                     "\\xc0\\xaf"},
        SequenceCase{"OverlongThreeBytes", "\xE0\x80\x80", Kind::Invalid, 0, 1, std::nullopt,
                     "\\xe0\\x80\\x80"},
        SequenceCase{"OverlongCsi", "\xE0\x82\x9B", Kind::Invalid, 0, 1, std::nullopt,
                     "\\xe0\\x82\\x9b"},
        SequenceCase{"OverlongFourBytes", "\xF0\x80\x80\xAF", Kind::Invalid, 0, 1, std::nullopt,
                     "\\xf0\\x80\\x80\\xaf"},
        SequenceCase{"Surrogate", "\xED\xA0\x80", Kind::Invalid, 0, 1, std::nullopt,
                     "\\xed\\xa0\\x80"},
        SequenceCase{"AboveU10FFFF", "\xF4\x90\x80\x80", Kind::Invalid, 0, 1, std::nullopt,
                     "\\xf4\\x90\\x80\\x80"},
        // Valid, but controls a terminal may act on, and the escape's own
        // characters.
        SequenceCase{"C0Escape", "\x1B[31m", Kind::Character, 0x1B, 1, 5, "\\x1b[31m"},
        SequenceCase{"C0Nul", std::string("\0A", 2), Kind::Character, 0, 1, 2, "\\x00A"},
        SequenceCase{"C0LineFeed", "\n", Kind::Character, 0x0A, 1, 1, "\\x0a"},
        SequenceCase{"Delete", "\x7F", Kind::Character, 0x7F, 1, 1, "\\x7f"},
        SequenceCase{"C1NextLine", "\xC2\x85", Kind::Character, 0x85, 2, 1, "\\xc2\\x85"},
        SequenceCase{"C1Csi",
                     "\xC2\x9B"
                     "2J",
                     Kind::Character, 0x9B, 2, 3, "\\xc2\\x9b2J"},
        SequenceCase{"AfterTheC1Controls", "\xC2\xA9", Kind::Character, 0xA9, 2, 1, "\xC2\xA9"},
        SequenceCase{"Backslash", "\\x41", Kind::Character, 0x5C, 1, 4, "\\\\x41"},
        SequenceCase{"Quote", "\"", Kind::Character, 0x22, 1, 1, "\\\""}),
    test_support::CaseName{});

TEST(Utf8Text, EmptyIsValidAndShownEmpty) {
  EXPECT_EQ(CountCharacters(""), std::size_t{0});
  EXPECT_EQ(EscapeForTerminal(""), "");
}

// The encoder against the bytes written out by hand, at the edges of each
// length.
struct PointCase {
  const char* name;
  char32_t point;
  std::string bytes;
};

class Utf8Encoding : public ::testing::TestWithParam<PointCase> {};

TEST_P(Utf8Encoding, AppendsTheBytesAndDecodesBack) {
  std::string out = "x";
  AppendUtf8(out, GetParam().point);
  EXPECT_EQ(out, "x" + GetParam().bytes);
  const Utf8Sequence back = DecodeFirst(GetParam().bytes);
  EXPECT_EQ(back.kind, Kind::Character);
  EXPECT_EQ(back.point, GetParam().point);
  EXPECT_EQ(back.length, GetParam().bytes.size());
}

INSTANTIATE_TEST_SUITE_P(
    Points, Utf8Encoding,
    ::testing::Values(PointCase{"LargestOneByte", 0x7F, "\x7F"},
                      PointCase{"SmallestTwoBytes", 0x80, "\xC2\x80"},
                      PointCase{"SmallLetterOWithDoubleAcute", 0x151, "\xC5\x91"},
                      PointCase{"LargestTwoBytes", 0x7FF, "\xDF\xBF"},
                      PointCase{"SmallestThreeBytes", 0x800, "\xE0\xA0\x80"},
                      PointCase{"LargestThreeBytes", 0xFFFF, "\xEF\xBF\xBF"},
                      PointCase{"SmallestFourBytes", 0x10000, "\xF0\x90\x80\x80"},
                      PointCase{"LargestFourBytes", 0x10FFFF, "\xF4\x8F\xBF\xBF"}),
    test_support::CaseName{});

// Cutting at a byte limit.
struct CutCase {
  const char* name;
  std::string text;
  std::size_t limit;
  std::string cut;  // CutBetweenCharacters(text, limit)
};

class Utf8Cutting : public ::testing::TestWithParam<CutCase> {};

TEST_P(Utf8Cutting, EndsBetweenCharacters) {
  const CutCase& c = GetParam();
  EXPECT_EQ(CutBetweenCharacters(c.text, c.limit), c.cut);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Cutting,
    ::testing::Values(CutCase{"AsciiAtTheLimit", "abcdef", 4, "abcd"},
                      CutCase{"LimitPastTheEnd", "abc", 10, "abc"},
                      CutCase{"ZeroLimit", "abc", 0, ""},
                      CutCase{"BeforeATwoByteCharacter", "ab\xC3\xA9", 3, "ab"},
                      CutCase{"AfterATwoByteCharacter",
                              "ab\xC3\xA9"
                              "c",
                              4, "ab\xC3\xA9"},
                      CutCase{"InsideAFourByteCharacter", "a\xF0\x9F\x92\xA1", 4, "a"},
                      // Bytes of no valid character are cut one by one.
                      CutCase{"StrayContinuationBytes", "\x80\x80\x80\x80", 2, "\x80\x80"},
                      CutCase{"Surrogate", "\xED\xA0\x80", 2, "\xED\xA0"},
                      // A cut-off start of a character counts byte by byte too.
                      CutCase{"CutOffTwoBytes", "ab\xC3", 3, "ab\xC3"},
                      CutCase{"CutOffThreeOfFour", "ab\xF0\x9F\x92", 5, "ab\xF0\x9F\x92"},
                      CutCase{"CutOffOneOfThree", "\xE2\x82\xAC\xE2", 4, "\xE2\x82\xAC\xE2"},
                      CutCase{"OverlongStartAtTheEnd", "ab\xE0\x80", 4, "ab\xE0\x80"},
                      CutCase{"LeadThatIsNeverValid", "ab\xC0", 3, "ab\xC0"}),
    test_support::CaseName{});

}  // namespace
}  // namespace capcode::text
