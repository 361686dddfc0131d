// What capcode-cli says about an item it does not understand: what is
// really there, escaped where it would not show or would mislead, and where
// it helps what was most likely meant.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/cli_messages.hpp"
#include "tests/support/cli_run.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct MessageCase {
  const char* name;
  std::vector<std::string_view> arguments;
  std::string input;
  std::string err;  // the whole of it
};

class Message : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Message, ShowsWhatIsReallyThere) {
  const MessageCase& c = GetParam();
  const test_support::CliRun run = test_support::RunCli(c.arguments, c.input);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, c.err);
}

std::string Code(const std::string& shown) {
  return "capcode-cli: \"" + shown + "\"" + test_support::kNotACode;
}

std::string Line(int line) {
  return "capcode-cli: standard input, line " + std::to_string(line) + ": ";
}

INSTANTIATE_TEST_SUITE_P(
    Items, Message,
    ::testing::Values(
        // Invisible and look-alike characters: U+00A0, U+FEFF after a list
        // glued to another, U+200B, the Cyrillic Es U+0421.
        MessageCase{"NoBreakSpaceInAValue",
                    {"--value", "4.7\u00a0nF"},
                    "",
                    "capcode-cli: \"4.7\\u00A0nF\" is not a value: it holds \\u00A0, a no-break "
                    "space; did you mean \"4.7 nF\"?\n"},
        MessageCase{"NarrowNoBreakSpaceInAValue",
                    {"--value", "4,7\u202fnF"},
                    "",
                    "capcode-cli: \"4,7\\u202FnF\" is not a value: it holds \\u202F, a narrow "
                    "no-break space; did you mean \"4,7 nF\"?\n"},
        MessageCase{"ByteOrderMarkInTheMiddle",
                    {"-"},
                    "S4\r\n\xEF\xBB\xBFS3\r\n",
                    Line(2) + "\"\\uFEFFS3\" is not a code: it holds \\uFEFF, a byte-order mark; "
                              "did you mean S3?\n"},
        MessageCase{"ZeroWidthSpace",
                    {"\u200bS3"},
                    "",
                    "capcode-cli: \"\\u200BS3\" is not a code: it holds \\u200B, a zero-width "
                    "space; did you mean S3?\n"},
        MessageCase{"CyrillicEs",
                    {"\u04214"},
                    "",
                    "capcode-cli: \"\\u04214\" is not a code: \\u0421 is a Cyrillic letter, not "
                    "the Latin C; did you mean C4?\n"},
        MessageCase{"GreekCapitalAlphaWithAMaker",
                    {"K\u03912"},
                    "",
                    "capcode-cli: \"K\\u03912\" is not a code: \\u0391 is a Greek letter, not the "
                    "Latin A; did you mean KA2?\n"},
        MessageCase{
            "FullWidthCode",
            {"\uff33\uff14"},
            "",
            "capcode-cli: \"\\uFF33\\uFF14\" is not a code: \\uFF33 is a full-width letter, "
            "not the Latin S; did you mean S4?\n"},
        MessageCase{"FullWidthDigitInAValue",
                    {"--value", "\uff14.7n"},
                    "",
                    "capcode-cli: \"\uff14.7n\" is not a value: \\uFF14 is a full-width digit, not "
                    "the ASCII 4; did you mean \"4.7n\"?\n"},
        MessageCase{"OtherLetterEscapedInACode", {"\u00c94"}, "", Code("\\u00C94")},
        // Bytes that would reach the terminal: a surrogate, a code point
        // above U+10FFFF, the overlong forms of CSI and of "/" in three and
        // four bytes, and U+202E, which reorders the rest of the line.
        MessageCase{"Surrogate", {"\xED\xA0\x80"}, "", Code("\\xed\\xa0\\x80")},
        MessageCase{"AboveU10FFFF", {"\xF4\x90\x80\x80"}, "", Code("\\xf4\\x90\\x80\\x80")},
        MessageCase{"OverlongCsi", {"\xE0\x82\x9B"}, "", Code("\\xe0\\x82\\x9b")},
        MessageCase{
            "OverlongSlashInFourBytes", {"\xF0\x80\x80\xAF"}, "", Code("\\xf0\\x80\\x80\\xaf")},
        MessageCase{"OverlongSlashInTwoBytes", {"\xC0\xAF"}, "", Code("\\xc0\\xaf")},
        MessageCase{"RightToLeftOverride", {"\u202e"}, "", Code("\\u202E")},
        MessageCase{"RightToLeftOverrideInAValue",
                    {"--value", "\u202e4.7n"},
                    "",
                    "capcode-cli: \"\\u202E4.7n\" is not a value: it holds \\u202E, a "
                    "bidirectional embedding or override; did you mean \"4.7n\"?\n"},
        // Hints: a letter in the wrong case, a value given as a code.
        MessageCase{"LowerCaseCodeLetter",
                    {"s4"},
                    "",
                    "capcode-cli: \"s4\" is not a code: no lower-case s code; did you mean S4?\n"},
        MessageCase{"LowerCaseCodeLetterAfterAMaker",
                    {"Kc4"},
                    "",
                    "capcode-cli: \"Kc4\" is not a code: no lower-case c code; did you mean "
                    "KC4?\n"},
        MessageCase{"LowerCaseMakerLetter",
                    {"ka3"},
                    "",
                    "capcode-cli: \"ka3\" is not a code: a maker letter is upper-case; did you "
                    "mean Ka3?\n"},
        MessageCase{"BothLowerCase",
                    {"ks4"},
                    "",
                    "capcode-cli: \"ks4\" is not a code: a maker letter is upper-case, and there "
                    "is no lower-case s code; did you mean KS4?\n"},
        MessageCase{"ValueAsACode",
                    {"1e-9F"},
                    "",
                    "capcode-cli: \"1e-9F\" is not a code: it is written as a value, 1 nF; for "
                    "a value, use --value\n"},
        MessageCase{"ValueWithItsUnitAsACode",
                    {"-"},
                    "4.7e3pF\n",
                    Line(1) + "\"4.7e3pF\" is not a code: it is written as a value, 4.7 nF; "
                              "for a value, use --value\n"},
        // No likely answer: the general explanation.
        MessageCase{"LowerCaseWithoutACode", {"c0"}, "", Code("c0")},
        MessageCase{"LetterIHasNoCode", {"I3"}, "", Code("I3")},
        MessageCase{"BlankInside", {"S 4"}, "", Code("S 4")}),
    test_support::CaseName{});

}  // namespace
}  // namespace capcode
