// How messages show text: the invisible characters escaped, every non-ASCII
// one for text meant to be ASCII, and the look-alikes and invisible
// characters a writer did not mean.

#include "text/terminal.hpp"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "text/look_alike.hpp"

namespace capcode::text {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

// The UTF-8 bytes and the escapes are worked out by hand from the code
// points named.
struct EscapeCase {
  const char* name;
  std::string text;
  std::string readable;   // Shown::Readable
  std::string asciiOnly;  // Shown::AsciiOnly
};

class Escaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(Escaping, ShowsWhatIsReallyThere) {
  const EscapeCase& c = GetParam();
  EXPECT_EQ(EscapeForTerminal(c.text), c.readable);
  EXPECT_EQ(EscapeForTerminal(c.text, Shown::Readable), c.readable);
  EXPECT_EQ(EscapeForTerminal(c.text, Shown::AsciiOnly), c.asciiOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Escaping,
    ::testing::Values(
        EscapeCase{"PlainAscii", "S4", "S4", "S4"},
        // Invisible: U+00A0, U+202F, U+FEFF, U+200B, U+202E, U+2066, U+2060,
        // U+00AD, U+2028, U+3000, U+FE0F, U+3164, U+061C, U+205F.
        EscapeCase{"NoBreakSpace", "4.7\xC2\xA0nF", "4.7\\u00A0nF", "4.7\\u00A0nF"},
        EscapeCase{"NarrowNoBreakSpace", "4,7\xE2\x80\xAFnF", "4,7\\u202FnF", "4,7\\u202FnF"},
        EscapeCase{"ByteOrderMark", "\xEF\xBB\xBFS3", "\\uFEFFS3", "\\uFEFFS3"},
        EscapeCase{"ZeroWidthSpace", "\xE2\x80\x8BS3", "\\u200BS3", "\\u200BS3"},
        EscapeCase{"RightToLeftOverride",
                   "S\xE2\x80\xAE"
                   "4",
                   "S\\u202E4", "S\\u202E4"},
        EscapeCase{"LeftToRightIsolate", "\xE2\x81\xA6S4", "\\u2066S4", "\\u2066S4"},
        EscapeCase{"WordJoiner", "S\xE2\x81\xA0", "S\\u2060", "S\\u2060"},
        EscapeCase{"SoftHyphen", "S\xC2\xAD", "S\\u00AD", "S\\u00AD"},
        EscapeCase{"LineSeparator", "\xE2\x80\xA8", "\\u2028", "\\u2028"},
        EscapeCase{"IdeographicSpace", "\xE3\x80\x80", "\\u3000", "\\u3000"},
        EscapeCase{"VariationSelector", "S\xEF\xB8\x8F", "S\\uFE0F", "S\\uFE0F"},
        EscapeCase{"HangulFiller", "\xE3\x85\xA4", "\\u3164", "\\u3164"},
        EscapeCase{"ArabicLetterMark", "\xD8\x9C", "\\u061C", "\\u061C"},
        EscapeCase{"MediumMathematicalSpace", "\xE2\x81\x9F", "\\u205F", "\\u205F"},
        // Beside them, visible: U+2010 hyphen, U+2030 per mille, U+205E.
        EscapeCase{"Hyphen", "\xE2\x80\x90", "\xE2\x80\x90", "\\u2010"},
        EscapeCase{"PerMille", "\xE2\x80\xB0", "\xE2\x80\xB0", "\\u2030"},
        EscapeCase{"VerticalFourDots", "\xE2\x81\x9E", "\xE2\x81\x9E", "\\u205E"},
        // Above U+FFFF: the tags U+E0001 to U+E007F and the last invisible
        // code point U+E0FFF, then U+E1000 and U+1F4A1, which are not.
        EscapeCase{"LanguageTag", "\xF3\xA0\x80\x81", "\\U000E0001", "\\U000E0001"},
        EscapeCase{"CancelTag", "\xF3\xA0\x81\xBF", "\\U000E007F", "\\U000E007F"},
        EscapeCase{"LastInvisible", "\xF3\xA0\xBF\xBF", "\\U000E0FFF", "\\U000E0FFF"},
        EscapeCase{"AfterTheInvisible", "\xF3\xA1\x80\x80", "\xF3\xA1\x80\x80", "\\U000E1000"},
        EscapeCase{"Emoji", "\xF0\x9F\x92\xA1", "\xF0\x9F\x92\xA1", "\\U0001F4A1"},
        // Letters: U+0421 Cyrillic Es, U+00C9, the micro sign U+00B5.
        EscapeCase{"CyrillicEs",
                   "\xD0\xA1"
                   "4",
                   "\xD0\xA1"
                   "4",
                   "\\u04214"},
        EscapeCase{"LatinEWithAcute",
                   "\xC3\x89"
                   "4",
                   "\xC3\x89"
                   "4",
                   "\\u00C94"},
        EscapeCase{"MicroSign",
                   "4.7\xC2\xB5"
                   "F",
                   "4.7\xC2\xB5"
                   "F",
                   "4.7\\u00B5F"},
        // Controls and invalid bytes stay bytes in both forms.
        EscapeCase{"Controls", "\x1B\xC2\x9B", "\\x1b\\xc2\\x9b", "\\x1b\\xc2\\x9b"},
        EscapeCase{"Surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80", "\\xed\\xa0\\x80"},
        EscapeCase{"OverlongCsi", "\xE0\x82\x9B", "\\xe0\\x82\\x9b", "\\xe0\\x82\\x9b"},
        // A written escape is told from a real one by its doubled backslash.
        EscapeCase{"WrittenEscape", "\\u00A0", "\\\\u00A0", "\\\\u00A0"}),
    test_support::CaseName{});

TEST(InvisibleCharacters, AreNamedInAFewWords) {
  EXPECT_TRUE(IsInvisible(0x00A0));
  EXPECT_TRUE(IsShownEscaped(0x00A0));
  EXPECT_TRUE(IsShownEscaped(0x1B));
  EXPECT_FALSE(IsInvisible(0x1B));
  EXPECT_FALSE(IsInvisible(0x20));
  EXPECT_FALSE(IsShownEscaped(0x20));
  EXPECT_FALSE(IsShownEscaped(0x00C9));
  EXPECT_EQ(InvisibleName(0x00A0), "a no-break space");
  EXPECT_EQ(InvisibleName(0x202F), "a narrow no-break space");
  EXPECT_EQ(InvisibleName(0xFEFF), "a byte-order mark");
  EXPECT_EQ(InvisibleName(0x200B), "a zero-width space");
  EXPECT_EQ(InvisibleName(0x202E), "a bidirectional embedding or override");
  EXPECT_EQ(InvisibleName(0x2069), "a bidirectional isolate");
  EXPECT_EQ(InvisibleName(0x2003), "a typographic space");
  EXPECT_EQ(InvisibleName(0x180E), "an invisible character");
}

struct LookAlikeCase {
  const char* name;
  char32_t point;
  char ascii;  // '\0': no look-alike
  const char* what;
};

class LookAlikes : public ::testing::TestWithParam<LookAlikeCase> {};

TEST_P(LookAlikes, NameTheirAsciiTwin) {
  const LookAlikeCase& c = GetParam();
  const std::optional<LookAlike> row = FindLookAlike(c.point);
  ASSERT_EQ(row.has_value(), c.ascii != '\0');
  if (row) {
    EXPECT_EQ(row->point, c.point);
    EXPECT_EQ(row->ascii, c.ascii);
    EXPECT_EQ(row->what, c.what);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LookAlikes,
    ::testing::Values(LookAlikeCase{"CyrillicEs", 0x0421, 'C', "a Cyrillic letter"},
                      LookAlikeCase{"CyrillicDze", 0x0405, 'S', "a Cyrillic letter"},
                      LookAlikeCase{"CyrillicSmallA", 0x0430, 'a', "a Cyrillic letter"},
                      LookAlikeCase{"GreekAlpha", 0x0391, 'A', "a Greek letter"},
                      LookAlikeCase{"GreekOmicron", 0x03BF, 'o', "a Greek letter"},
                      LookAlikeCase{"FullWidthS", 0xFF33, 'S', "a full-width letter"},
                      LookAlikeCase{"FullWidthSmallZ", 0xFF5A, 'z', "a full-width letter"},
                      LookAlikeCase{"FullWidthFour", 0xFF14, '4', "a full-width digit"},
                      LookAlikeCase{"FullWidthFullStop", 0xFF0E, '.', "a full-width full stop"},
                      LookAlikeCase{"MinusSign", 0x2212, '-', "a minus sign"},
                      LookAlikeCase{"AfterTheFullWidthLetters", 0xFF5B, '\0', ""},
                      LookAlikeCase{"CyrillicZhe", 0x0436, '\0', ""},
                      LookAlikeCase{"LatinEWithAcute", 0x00C9, '\0', ""},
                      LookAlikeCase{"AsciiItself", 'S', '\0', ""}),
    test_support::CaseName{});

struct PlainCase {
  const char* name;
  std::string text;
  std::optional<std::string> plain;
  char32_t first;  // of a changed text
};

class Plainly : public ::testing::TestWithParam<PlainCase> {};

TEST_P(Plainly, SpellsWhatTheWriterMeant) {
  const PlainCase& c = GetParam();
  const std::optional<PlainSpelling> plain = SpellPlainly(c.text);
  ASSERT_EQ(plain.has_value(), c.plain.has_value());
  if (plain) {
    EXPECT_EQ(plain->text, *c.plain);
    EXPECT_EQ(plain->first, c.first);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Plainly,
    ::testing::Values(PlainCase{"CyrillicEs",
                                "\xD0\xA1"
                                "4",
                                "C4", 0x0421},
                      PlainCase{"ByteOrderMarkLeftOut", "\xEF\xBB\xBFS3", "S3", 0xFEFF},
                      PlainCase{"NoBreakSpaceAsASpace", "4.7\xC2\xA0nF", "4.7 nF", 0x00A0},
                      PlainCase{"NarrowNoBreakSpaceAsASpace", "4,7\xE2\x80\xAFnF", "4,7 nF",
                                0x202F},
                      PlainCase{"SeveralInvisible",
                                "S\xE2\x80\x8B"
                                "4\xE2\x80\xAE",
                                "S4", 0x200B},
                      PlainCase{"FullWidth", "\xEF\xBC\xB3\xEF\xBC\x94", "S4", 0xFF33},
                      PlainCase{"MinusSign",
                                "\xE2\x88\x92"
                                "1n",
                                "-1n", 0x2212},
                      PlainCase{"OtherLettersKept", "\xC3\x89\xD0\xA1",
                                "\xC3\x89"
                                "C",
                                0x0421},
                      PlainCase{"InvalidBytesKept", "\xFF\xD0\xA1",
                                "\xFF"
                                "C",
                                0x0421},
                      PlainCase{"NothingToChange", "S4", std::nullopt, 0},
                      PlainCase{"NoTwin",
                                "\xC3\x89"
                                "4",
                                std::nullopt, 0},
                      PlainCase{"Empty", "", std::nullopt, 0}),
    test_support::CaseName{});

}  // namespace
}  // namespace capcode::text
