#include "decoding/code_reading.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

#include "decoding/code_search.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

std::string TextOf(const std::optional<Code>& code) { return code ? code->Text() : "-"; }

struct FindCase {
  const char* name;
  Picofarads value;
  CodeReading reading;
  const char* exact;
  const char* below;
  const char* above;
};

class FindsCode : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindsCode, UnderItsReading) {
  const TwoCharacterMatch match = FindTwoCharacterCode(GetParam().value, GetParam().reading);
  EXPECT_EQ(TextOf(match.exact), GetParam().exact);
  EXPECT_EQ(TextOf(match.below), GetParam().below);
  EXPECT_EQ(TextOf(match.above), GetParam().above);
}

constexpr CodeReading kChart = CodeReading::Chart;
constexpr CodeReading kTenths = CodeReading::Tenths;

INSTANTIATE_TEST_SUITE_P(
    Values, FindsCode,
    ::testing::Values(
        FindCase{"ChartNanofarads", Picofarads(4700), kChart, "S3", "e3", "f3"},
        FindCase{"ChartMillifarads", Picofarads("47", 8), kChart, "S9", "e9", "f9"},
        FindCase{"ChartBelowTen", Picofarads("47", -1), kChart, "-", "-", "A1"},
        FindCase{"TenthsNine", Picofarads("47", -2), kTenths, "S9", "e9", "f9"},
        FindCase{"TenthsZero", Picofarads(1), kTenths, "A0", "Z9", "B0"},
        FindCase{"TenthsZeroLargest", Picofarads("91", -1), kTenths, "Z0", "y0", "A1"},
        FindCase{"TenthsSmallest", Picofarads("1", -1), kTenths, "A9", "-", "B9"},
        FindCase{"TenthsNanofarads", Picofarads(4700), kTenths, "S3", "e3", "f3"},
        FindCase{"TenthsHasNoMillifarads", Picofarads("47", 8), kTenths, "-", "Z8", "-"}),
    test_support::CaseName{});

TEST(ParseCode, TakesZeroUnderTheTenthsReadingOnly) {
  EXPECT_FALSE(ParseCode("A0", kChart).has_value());
  ASSERT_TRUE(ParseCode("A0", kTenths).has_value());
  EXPECT_EQ(ParseCode("A0", kTenths)->Text(), "A0");
  EXPECT_FALSE(ParseMarking("KA0", kChart).has_value());
  EXPECT_EQ(TextOf(ParseMarking("KA0", kTenths)), "A0");
  for (const CodeReading reading : {kChart, kTenths}) {
    EXPECT_FALSE(ParseCode("a", reading).has_value());
    EXPECT_FALSE(ParseCode("s4", reading).has_value());
    EXPECT_FALSE(ParseCode("A10", reading).has_value());
  }
}

// The digits 1 to 8 mean the same in both readings.
TEST(ExactPicofarads, UnderTheTenthsReadingKeepsTheChartsDigitsOneToEight) {
  for (const LetterCode& letter : LetterCodes) {
    for (const DigitRule& rule : DigitFactor) {
      const Code code{letter, rule.digit};
      if (rule.digit != 9) {
        EXPECT_EQ(ExactPicofarads(code, kTenths), ExactPicofarads(code, kChart)) << code.Text();
      }
    }
  }
}

}  // namespace
}  // namespace capcode
