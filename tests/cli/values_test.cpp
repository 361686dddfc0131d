// capcode-cli --value on numbers that a thousands separator could be in, and
// with the user's own decimal separator.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/cli_run.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct GroupingCase {
  const char* name;
  // It goes to --value as one argument, so the blank in "22.000 pF" stays inside the value.
  std::string value;
  // 2 where both readings are possible, 0 where only one is left.
  int status;
  // An ambiguous value still gives an empty line here, so the output has a line for it; a value
  // that is found gives its code, a tab and the reading.
  std::string out;
  std::string err;
};

class Grouping : public ::testing::TestWithParam<GroupingCase> {};

// All three results are compared whole. Picking one reading without a word would fail on the
// status, and a needless warning about a clear value would fail on the error text.
TEST_P(Grouping, IsNeverReadSilentlyTheOtherWay) {
  const GroupingCase& c = GetParam();
  const test_support::CliRun run = test_support::RunCli({"--value", c.value});
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
}

// The value is quoted as it stands, without escapes, so it suits only values of plain characters.
// The readings must name both meanings and how to write each.
std::string Ambiguous(const std::string& value, const std::string& readings) {
  return "capcode-cli: \"" + value + "\" is ambiguous: " + readings + "\n";
}

// One separator before exactly three digits is the doubtful case: "22,000pF" is 22.000 pF or 22000
// pF, that is 22 nF. "0,047u" has three digits too, but no thousands group starts from a lone 0,
// so it is 47 nF. A number without a unit counts as picofarads: "4.700.000" is 4700000 pF, the
// 4.70 uF of S6.
INSTANTIATE_TEST_SUITE_P(
    Values, Grouping,
    ::testing::Values(
        // A bill of materials in English writes thousands with a comma; one
        // in German with a point.  Alone, either reads both ways.
        GroupingCase{"ThousandsComma", "22,000pF", 2, "\n",
                     Ambiguous("22,000pF",
                               "22 pF if the comma is a decimal comma (write 22pF), 22 nF if it "
                               "groups thousands (write 22000pF)")},
        GroupingCase{"TenThousandPicofarads", "10,000p", 2, "\n",
                     Ambiguous("10,000p",
                               "10 pF if the comma is a decimal comma (write 10p), 10 nF if it "
                               "groups thousands (write 10000p)")},
        GroupingCase{"HundredThousand", "100,000", 2, "\n",
                     Ambiguous("100,000",
                               "100 pF if the comma is a decimal comma (write 100), 100 nF if it "
                               "groups thousands (write 100000)")},
        GroupingCase{"ThousandsPoint", "22.000 pF", 2, "\n",
                     Ambiguous("22.000 pF",
                               "22 pF if the point is a decimal point (write 22 pF), 22 nF if it "
                               "groups thousands (write 22000 pF)")},
        GroupingCase{"PointBeforeSevenHundred", "4.700", 2, "\n",
                     Ambiguous("4.700",
                               "4.7 pF if the point is a decimal point (write 4.7), 4.7 nF if it "
                               "groups thousands (write 4700)")},
        GroupingCase{"WithAUnitLetter", "1,000u", 2, "\n",
                     Ambiguous("1,000u",
                               "1 µF if the comma is a decimal comma (write 1u), 1 mF if it "
                               "groups thousands (write 1000u)")},
        // Grouped more than once: thousands, and found.
        GroupingCase{"GroupedByCommas", "1,000,000p", 0, "A6\t\u00c9rt\u00e9k: 1.00 uF \n", ""},
        GroupingCase{"GroupedByPoints", "4.700.000", 0, "S6\t\u00c9rt\u00e9k: 4.70 uF \n", ""},
        // Decimals, as before.
        GroupingCase{"DecimalCommaBelowOne", "0,047u", 0, "S4\t\u00c9rt\u00e9k: 47.00 nF \n", ""},
        GroupingCase{"DecimalCommaOneDigit", "4,7n", 0, "S3\t\u00c9rt\u00e9k: 4.70 nF \n", ""}),
    test_support::CaseName{});

// A plain TEST beside the fixture of the same name: GoogleTest runs it once, in the suite
// Grouping, while the rows above run in Values/Grouping.
TEST(Grouping, InAListTheNumberAndItsUnitAreOneValue) {
  const test_support::CliRun run =
      test_support::RunCli({"--value", "-"}, "22,000 pF\n1,000,000 p\n");
  EXPECT_EQ(run.status, 2);
  // The refused first line leaves its empty line, and the second is still looked up; the status
  // stays 2 all the same.
  EXPECT_EQ(run.out, "\nA6\t\u00c9rt\u00e9k: 1.00 uF \n");
  // The message quotes the number with its unit, which shows that the line was not split at the
  // blank. The suggested spellings keep that blank.
  EXPECT_EQ(run.err,
            "capcode-cli: standard input, line 1: \"22,000 pF\" is ambiguous: 22 pF if the "
            "comma is a decimal comma (write 22 pF), 22 nF if it groups thousands (write "
            "22000 pF)\n");
}

// Under ps_AF the decimal separator is U+066B: capcode-cli writes 47٫00, and
// reads 4٫7n back, so its own output can be fed to it.
TEST(LocalSeparator, IsReadAsWritten) {
  // U+066B takes two bytes in UTF-8, so reading and writing must both treat the separator as a
  // string and not as a single char.
  const DecimalSeparator arabic("\u066b");
  const test_support::CliRun written = test_support::RunCli({"S3"}, "", arabic);
  EXPECT_EQ(written.out, "\u00c9rt\u00e9k: 4\u066b70 nF \n");
  // The short form, the form just written with its two decimals, and a decimal comma, which is
  // still read under this separator. All three are 4700 pF and find S3.
  const test_support::CliRun read =
      test_support::RunCli({"--value", "4\u066b7n", "4\u066b70 nF", "4,7n"}, "", arabic);
  EXPECT_EQ(read.status, 0);
  EXPECT_EQ(read.out,
            "S3\t\u00c9rt\u00e9k: 4\u066b70 nF \nS3\t\u00c9rt\u00e9k: 4\u066b70 nF \n"
            "S3\t\u00c9rt\u00e9k: 4\u066b70 nF \n");
  EXPECT_EQ(read.err, "");
  EXPECT_EQ(test_support::RunCli({"--value", "4\u066b7n"}).status, 2);  // another user's locale
}

}  // namespace
}  // namespace capcode
