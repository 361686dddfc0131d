// How a line of a parts list splits into a marking and the value the list
// gives for it.

#include "cli/pair_reading.hpp"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using cli::PairFault;

struct SplitCase {
  const char* name;
  std::string line;
  const char* marking;  // nullptr: no pair
  const char* value;
  std::optional<PairFault> fault;
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, FindsTheMarkingAndTheValue) {
  const SplitCase& c = GetParam();
  const cli::PairSplit split = cli::SplitPair(c.line);
  ASSERT_EQ(split.pair.has_value(), c.marking != nullptr);
  if (split.pair) {
    EXPECT_EQ(split.pair->marking, c.marking);
    EXPECT_EQ(split.pair->value, c.value);
  }
  EXPECT_EQ(split.fault, c.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Split,
    ::testing::Values(
        // Blanks: the value is the rest of the line, blanks and a decimal
        // comma in it included.
        SplitCase{"Blank", "S4 47n", "S4", "47n", std::nullopt},
        SplitCase{"Blanks", "  S4   47n  ", "S4", "47n", std::nullopt},
        SplitCase{"BlankInTheValue", "S4 4.7 nF", "S4", "4.7 nF", std::nullopt},
        SplitCase{"DecimalCommaAfterABlank", "S3 4,7 nF", "S3", "4,7 nF", std::nullopt},
        // A tab or a semicolon: the next field; a comma in it is decimal.
        SplitCase{"Tab", "104K\t95n", "104K", "95n", std::nullopt},
        SplitCase{"TabAndBlanks", "104K \t 95 n ", "104K", "95 n", std::nullopt},
        SplitCase{"DecimalCommaAfterATab", "S3\t4,7n", "S3", "4,7n", std::nullopt},
        SplitCase{"Semicolon", "S3;4,7n", "S3", "4,7n", std::nullopt},
        SplitCase{"BlankThenSemicolon", "S3 ; 4,7n", "S3", "4,7n", std::nullopt},
        SplitCase{"EmptyFieldsAfter", "S4\t47n\t\t", "S4", "47n", std::nullopt},
        SplitCase{"EmptyFieldsAfterASemicolon", "S4;47n;;", "S4", "47n", std::nullopt},
        // A comma: only where it leaves no doubt about a decimal comma.
        SplitCase{"Comma", "S4,47n", "S4", "47n", std::nullopt},
        SplitCase{"CommaThenDecimalPoint", "S3,4.7n", "S3", "4.7n", std::nullopt},
        SplitCase{"CommaThenEmptyField", "S4,47n,", "S4", "47n", std::nullopt},
        SplitCase{"CommaInTheValue", "S3,4,7n", nullptr, nullptr, PairFault::CommaInValue},
        SplitCase{"QuotedDecimalComma", "S3,\"4,7n\"", "S3", "4,7n", std::nullopt},
        SplitCase{"EveryFieldQuoted", "\"S3\",\"4,7 nF\"", "S3", "4,7 nF", std::nullopt},
        SplitCase{"QuoteInAQuotedField", "S4;\"47\"\"n\"", "S4", "47\"n", std::nullopt},
        // What is no pair.
        SplitCase{"NoValue", "S4", nullptr, nullptr, PairFault::NoValue},
        SplitCase{"BlanksAfterTheMarking", "S4   ", nullptr, nullptr, PairFault::NoValue},
        SplitCase{"EmptyValueField", "S4\t", nullptr, nullptr, PairFault::NoValue},
        SplitCase{"EmptyQuotedValue", "S4;\"\"", nullptr, nullptr, PairFault::NoValue},
        SplitCase{"NoMarking", "\t47n", nullptr, nullptr, PairFault::NoMarking},
        SplitCase{"NoMarkingBeforeASemicolon", ";47n", nullptr, nullptr, PairFault::NoMarking},
        SplitCase{"ThreeFields", "S4;47n;C3", nullptr, nullptr, PairFault::ExtraFields},
        SplitCase{"ThreeTabbedFields", "S4\t47n\tC3", nullptr, nullptr, PairFault::ExtraFields},
        SplitCase{"AfterAQuotedValue", "S4;\"47n\" x", nullptr, nullptr, PairFault::ExtraFields},
        SplitCase{"OpenQuote", "S4;\"47n", nullptr, nullptr, PairFault::OpenQuote},
        SplitCase{"OpenQuotedMarking", "\"S4;47n", nullptr, nullptr, PairFault::OpenQuote},
        // Nothing at all: a row of empty cells.
        SplitCase{"Empty", "", nullptr, nullptr, std::nullopt},
        SplitCase{"BlanksAndTabs", "  \t ", nullptr, nullptr, std::nullopt},
        SplitCase{"EmptyCells", ";;", nullptr, nullptr, std::nullopt},
        SplitCase{"EmptyCommaCells", ",,", nullptr, nullptr, std::nullopt}),
    test_support::CaseName{});

}  // namespace
}  // namespace capcode
