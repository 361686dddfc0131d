// How the lines of a parts list split into a marking and the value the list
// gives for it: CSV as RFC 4180 writes it, tab- and semicolon-separated
// lines, blanks, headings and the columns that --columns names.

#include "cli/pair_reading.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using cli::PairFault;
using cli::PairLine;
using Kind = PairLine::Kind;

cli::Columns ColumnsOf(std::string_view text) {
  const auto parsed = cli::ParseColumns(text);
  EXPECT_TRUE(std::holds_alternative<cli::Columns>(parsed)) << text;
  return std::get<cli::Columns>(parsed);
}

struct SplitCase {
  const char* name;
  std::string line;
  const char* columns;  // --columns, or nullptr
  Kind kind;
  std::string marking;
  std::string value;
  std::optional<PairFault> fault;
  std::string carried{};
};

class Split : public ::testing::TestWithParam<SplitCase> {};

// Each line as the second of a list whose first line was a pair, so that
// it is never taken for a heading.
TEST_P(Split, FindsTheMarkingAndTheValue) {
  const SplitCase& c = GetParam();
  cli::PairReader reader(c.columns != nullptr ? std::optional(ColumnsOf(c.columns)) : std::nullopt);
  ASSERT_EQ(reader.Read("S4;47n;C1;x").kind, Kind::Pair);
  const PairLine line = reader.Read(c.line);
  EXPECT_EQ(line.kind, c.kind);
  EXPECT_EQ(line.marking, c.marking);
  EXPECT_EQ(line.value, c.value);
  EXPECT_EQ(line.fault, c.fault);
  EXPECT_EQ(line.carried, c.carried);
}

constexpr auto kPair = Kind::Pair;
constexpr auto kFault = Kind::Fault;
constexpr auto kEmpty = Kind::Empty;
constexpr std::nullopt_t kNone = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Lines, Split,
    ::testing::Values(
        // Blanks: the value is the rest of the line, blanks and a decimal
        // comma in it included.
        SplitCase{"Blank", "S4 47n", nullptr, kPair, "S4", "47n", kNone},
        SplitCase{"Blanks", "  S4   47n  ", nullptr, kPair, "S4", "47n", kNone},
        SplitCase{"BlankInTheValue", "S4 4.7 nF", nullptr, kPair, "S4", "4.7 nF", kNone},
        SplitCase{"DecimalCommaAfterABlank", "S3 4,7 nF", nullptr, kPair, "S3", "4,7 nF", kNone},
        SplitCase{"ToleranceAndVoltage", "104 100 nF \u00b110% 50V", nullptr, kPair, "104",
                  "100 nF \u00b110% 50V", kNone},
        SplitCase{"QuotedValueAfterABlank", "S3 \"4,7 nF\"", nullptr, kPair, "S3", "4,7 nF", kNone},
        // A tab or a semicolon: the next field; a comma in it is decimal.
        SplitCase{"Tab", "104K\t95n", nullptr, kPair, "104K", "95n", kNone},
        SplitCase{"TabAndBlanks", "104K \t 95 n ", nullptr, kPair, "104K", "95 n", kNone},
        SplitCase{"DecimalCommaAfterATab", "S3\t4,7n", nullptr, kPair, "S3", "4,7n", kNone},
        SplitCase{"Semicolon", "S3;4,7n", nullptr, kPair, "S3", "4,7n", kNone},
        SplitCase{"BlankThenSemicolon", "S3 ; 4,7n", nullptr, kPair, "S3", "4,7n", kNone},
        // Empty fields at the end do not count; further fields are ignored.
        SplitCase{"EmptyFieldsAfter", "S4\t47n\t\t", nullptr, kPair, "S4", "47n", kNone},
        SplitCase{"EmptyFieldsAfterASemicolon", "S4;47n;;", nullptr, kPair, "S4", "47n", kNone},
        SplitCase{"TabAfterBlanks", "S4 47n\t", nullptr, kPair, "S4", "47n", kNone},
        SplitCase{"FurtherFields", "104;100n;X7R;50V", nullptr, kPair, "104", "100n", kNone},
        SplitCase{"ThirdCommaField", "104K,95n,C12", nullptr, kPair, "104K", "95n", kNone},
        // CSV: a comma separates, and quotes hold commas and quotes.
        SplitCase{"Comma", "S4,47n", nullptr, kPair, "S4", "47n", kNone},
        SplitCase{"CommaThenDecimalPoint", "S3,4.7n", nullptr, kPair, "S3", "4.7n", kNone},
        SplitCase{"CommaThenEmptyField", "S4,47n,", nullptr, kPair, "S4", "47n", kNone},
        SplitCase{"CommaInTheValue", "S3,4,7n", nullptr, kFault, "", "", PairFault::CommaInValue},
        SplitCase{"QuotedDecimalComma", "S3,\"4,7n\"", nullptr, kPair, "S3", "4,7n", kNone},
        SplitCase{"EveryFieldQuoted", "\"S3\",\"4,7 nF\"", nullptr, kPair, "S3", "4,7 nF", kNone},
        SplitCase{"QuoteInAQuotedField", "S4;\"47\"\"n\"", nullptr, kPair, "S4", "47\"n", kNone},
        SplitCase{"SeparatorsInQuotes", "\"C1, C5\",104,\"100n; 50V\"", "2,3,1", kPair, "104",
                  "100n; 50V", kNone, "C1, C5"},
        SplitCase{"QuotedTabIsNoSeparator", "\"C1\tC5\",104,100n", "2,3,1", kPair, "104", "100n",
                  kNone, "C1\tC5"},
        // Columns by number, a carried one among them.
        SplitCase{"Columns", "C1;S4;47n", "2,3", kPair, "S4", "47n", kNone},
        SplitCase{"CarriedColumn", "C1\tS4\t47n\tnote", "2,3,1", kPair, "S4", "47n", kNone, "C1"},
        SplitCase{"ColumnsOfWords", "C1 S4 47n", "2,3,1", kPair, "S4", "47n", kNone, "C1"},
        SplitCase{"CarriedColumnMissing", "S4;47n", "1,2,5", kPair, "S4", "47n", kNone, ""},
        SplitCase{"ValueColumnMissing", "C1;S4", "2,3", kFault, "", "", PairFault::NoValue},
        SplitCase{"CommaNoDoubtWithColumns", "S3,4,7n", "1,2", kPair, "S3", "4", kNone},
        SplitCase{"CommaNoDoubtWhereFieldsAreQuoted", "\"C1, C5\",104,100n", nullptr, kPair,
                  "C1, C5", "104", kNone},
        // What is no pair.
        SplitCase{"NoValue", "S4", nullptr, kFault, "", "", PairFault::NoValue},
        SplitCase{"BlanksAfterTheMarking", "S4   ", nullptr, kFault, "", "", PairFault::NoValue},
        SplitCase{"EmptyValueField", "S4\t", nullptr, kFault, "", "", PairFault::NoValue},
        SplitCase{"EmptyQuotedValue", "S4;\"\"", nullptr, kFault, "", "", PairFault::NoValue},
        SplitCase{"EmptyMiddleField", "S4;;47n", nullptr, kFault, "", "", PairFault::NoValue},
        SplitCase{"NoMarking", "\t47n", nullptr, kFault, "", "", PairFault::NoMarking},
        SplitCase{"NoMarkingBeforeASemicolon", ";47n", nullptr, kFault, "", "",
                  PairFault::NoMarking},
        SplitCase{"AfterAQuotedValue", "S4;\"47n\" x", nullptr, kFault, "", "",
                  PairFault::TextAfterQuote},
        SplitCase{"OpenQuote", "S4;\"47n", nullptr, kFault, "", "", PairFault::OpenQuote},
        SplitCase{"OpenQuotedMarking", "\"S4;47n", nullptr, kFault, "", "", PairFault::OpenQuote},
        // Nothing at all: a row of empty cells.
        SplitCase{"Empty", "", nullptr, kEmpty, "", "", kNone},
        SplitCase{"BlanksAndTabs", "  \t ", nullptr, kEmpty, "", "", kNone},
        SplitCase{"EmptyCells", ";;", nullptr, kEmpty, "", "", kNone},
        SplitCase{"EmptyQuotedCells", "\"\",\"\"", nullptr, kEmpty, "", "", kNone},
        SplitCase{"EmptyCommaCells", ",,", nullptr, kEmpty, "", "", kNone}),
    test_support::CaseName{});

// The first line with anything in it may be a heading: names, no digits.
TEST(Heading, IsTheFirstLineThatNamesColumns) {
  cli::PairReader reader;
  EXPECT_EQ(reader.Read("").kind, Kind::Empty);
  EXPECT_EQ(reader.Read("Marking;Value").kind, Kind::Heading);
  EXPECT_EQ(reader.Read("S4;47n").kind, Kind::Pair);
  EXPECT_EQ(reader.Read("Marking;Value").kind, Kind::Pair);  // only the first

  // A typo is no heading: it holds a digit.
  cli::PairReader typo;
  EXPECT_EQ(typo.Read("s4;47n").kind, Kind::Pair);
  cli::PairReader alone;
  EXPECT_EQ(alone.Read("Marking").kind, Kind::Heading);

  // With columns by number, the fields in their places count.
  cli::PairReader numbered(ColumnsOf("2,3,1"));
  EXPECT_EQ(numbered.Read("\"Ref\",\"Marking\",\"Value\",\"Qty\"").kind, Kind::Heading);
  EXPECT_EQ(numbered.Read("\"C1, C5\",104,100n,2").carried, "C1, C5");
}

TEST(Heading, NamesTheColumnsAsked) {
  cli::PairReader reader(ColumnsOf("marking, Value ,Designator"));
  EXPECT_EQ(reader.Read("Designator;Qty;Value;Marking").kind, Kind::Heading);
  const PairLine line = reader.Read("C1;2;47n;S4");
  EXPECT_EQ(line.kind, Kind::Pair);
  EXPECT_EQ(line.marking, "S4");
  EXPECT_EQ(line.value, "47n");
  EXPECT_EQ(line.carried, "C1");

  // A name the heading does not hold: that line says so, and the columns
  // being unknown, the lines after it are not read.
  cli::PairReader lacking(ColumnsOf("Marking,Value"));
  const PairLine heading = lacking.Read("Marking;Val");
  EXPECT_EQ(heading.kind, Kind::Fault);
  EXPECT_EQ(heading.fault, PairFault::NoSuchColumn);
  EXPECT_EQ(heading.column, "Value");
  EXPECT_EQ(lacking.Read("S4;47n").kind, Kind::Unread);
  EXPECT_EQ(lacking.Read("").kind, Kind::Empty);

  cli::PairReader headless(ColumnsOf("Marking,Value"));
  EXPECT_EQ(headless.Read("S4;47n").fault, PairFault::NoHeading);
}

TEST(Columns, OptionText) {
  const cli::Columns named = ColumnsOf("2,Value,1");
  EXPECT_EQ(named.marking.number, 2u);
  EXPECT_EQ(named.value.number, 0u);
  EXPECT_EQ(named.value.name, "Value");
  ASSERT_TRUE(named.carried.has_value());
  EXPECT_EQ(named.carried->number, 1u);
  for (const std::string_view bad : {"", "2", "2,", "0,1", "1,2,3,4", ",2"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(cli::ParseColumns(bad))) << bad;
  }
}

}  // namespace
}  // namespace capcode
