/*
 * Checks the line of text that shows a decoded capacitance, from fixed examples up to each letter
 * and digit pair. A code is parsed, its digit scales the letter's value into single-precision
 * microfarads, and ResultLine picks the unit and writes two decimals; DecodeLine gives the same
 * line straight from a code. Two sweeps over the letter table then compare DecodeLine with
 * expectations worked out separately, one in whole picofarads and one in floating point. Both
 * sweeps print with printf and a point, so they use the point separator.
 */
#include "decoding/result_line.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/code_chart.hpp"

#include "decoding/code.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

const DecimalSeparator kStop = DecimalSeparator(".");
const DecimalSeparator kComma = DecimalSeparator(",");

// The name doubles as the input: it is the code that gets parsed. The blank that ends each line is
// part of the expected text.
struct LineCase {
  const char* name;  // the code
  const char* line;
};

class CodeResultLine : public ::testing::TestWithParam<LineCase> {};

// Follows a code through parsing, scaling and formatting. The digit is a power of ten in
// picofarads: S4 is 4.7 times 10^4 pF, so ApplyDigit gives 0.047 uF and the line reads 47.00 nF.
TEST_P(CodeResultLine, IsTheExpectedText) {
  const std::optional<Code> code = ParseCode(GetParam().name);
  ASSERT_TRUE(code.has_value());
  const std::optional<std::string> line =
      ResultLine(*ApplyDigit(code->letter.value, code->digit), kStop);
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(*line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CodeResultLine,
    ::testing::Values(LineCase{"A1", "Érték: 10.00 pF "},
                      // 0.00091 uF stays below the nanofarad threshold
                      LineCase{"Z2", "Érték: 910.00 pF "},
                      // the single-precision value lies just above 0.001
                      LineCase{"A3", "Érték: 1.00 nF "}, LineCase{"Z5", "Érték: 910.00 nF "},
                      LineCase{"A6", "Érték: 1.00 uF "},
                      LineCase{"A9", "Érték: 1.00 mF = 1000.00 uF "},
                      LineCase{"Z9", "Érték: 9.10 mF = 9100.00 uF "},
                      LineCase{"B3", "Érték: 1.10 nF "}, LineCase{"S1", "Érték: 47.00 pF "},
                      LineCase{"S4", "Érték: 47.00 nF "}, LineCase{"S8", "Érték: 470.00 uF "},
                      LineCase{"S9", "Érték: 4.70 mF = 4700.00 uF "},
                      LineCase{"a3", "Érték: 2.50 nF "}, LineCase{"Z8", "Érték: 910.00 uF "},
                      LineCase{"y7", "Érték: 90.00 uF "}),
    test_support::CaseName{});

// The second line holds two numbers, 4,70 and 4700,00, and both must take the separator.
TEST(ResultLine, CommaSeparatorStandsBetweenTheWholePartAndTheDecimals) {
  EXPECT_EQ(ResultLine(*ApplyDigit(4.7f, 4), kComma), "Érték: 47,00 nF ");
  EXPECT_EQ(ResultLine(*ApplyDigit(4.7f, 9), kComma), "Érték: 4,70 mF = 4700,00 uF ");
}

// U+066B takes two bytes in UTF-8, so code that inserted a single char would cut it in half.
TEST(ResultLine, MultiByteSeparatorIsWrittenWhole) {
  const DecimalSeparator arabic = DecimalSeparator("\u066b");
  EXPECT_EQ(ResultLine(*ApplyDigit(4.7f, 4), arabic), "Érték: 47\u066b00 nF ");
}

// The unit is chosen from the value before rounding. The float just below 1 uF therefore stays in
// nanofarads and rounds up to 1000.00 nF instead of moving on to 1.00 uF.
TEST(ResultLine, ThresholdsAreReachedWhenEqual) {
  EXPECT_EQ(ResultLine(1.0f, kStop), "Érték: 1.00 uF ");
  EXPECT_EQ(ResultLine(1000.0f, kStop), "Érték: 1.00 mF = 1000.00 uF ");
  EXPECT_EQ(ResultLine(std::nextafter(1.0f, 0.0f), kStop), "Érték: 1000.00 nF ");
  EXPECT_EQ(ResultLine(std::nextafter(1000.0f, 0.0f), kStop), "Érték: 1000.00 uF ");
}

// The argument is in microfarads, so one picofarad is 1e-6. Zero, negative values, NaN and
// infinity have to give no line as well.
TEST(ResultLine, BelowOnePicofaradThereIsNoNewLine) {
  EXPECT_FALSE(ResultLine(0.0f, kStop).has_value());
  EXPECT_FALSE(ResultLine(0.0000009f, kStop).has_value());
  EXPECT_FALSE(ResultLine(-5.0f, kStop).has_value());
  EXPECT_FALSE(ResultLine(std::nanf(""), kStop).has_value());
  EXPECT_FALSE(ResultLine(HUGE_VALF, kStop).has_value());
  // The float nearest 1e-6 lies just below it and so does not reach a unit.
  EXPECT_FALSE(ResultLine(0.000001f, kStop).has_value());
  EXPECT_EQ(ResultLine(std::nextafter(0.000001f, 1.0f), kStop), "Érték: 1.00 pF ");
}

// The second route the lines must agree with: the marking's decimal value
// worked in whole picofarads, and printf's two-decimal rounding.
std::string ExpectedLine(const char* decimal, int digit) {
  // 64 bits: the largest codes pass 2^31 pF, and Windows' long has 32.
  const long long tenths = std::llround(std::strtod(decimal, nullptr) * 10.0);
  // Ten times the letter's value is already the picofarads for digit 1, so the loop multiplies one
  // time fewer than the digit. For 4.7 and digit 4 it goes from 47 to 47000, which prints as 47.00
  // nF.
  long long picofarads = tenths;
  for (int i = 1; i < digit; ++i) {
    picofarads *= 10;
  }
  char number[64];
  char line[256];
  const char* prefix = "Érték: ";
  // The comparisons are on whole picofarads, so a value exactly at a threshold cannot slip below
  // it through rounding. 10^9 pF is 1 mF, where the line gives the microfarads too.
  if (picofarads >= 1'000'000'000) {
    char microfarads[64];
    std::snprintf(number, sizeof number, "%.2f", static_cast<double>(picofarads) / 1e9);
    std::snprintf(microfarads, sizeof microfarads, "%.2f", static_cast<double>(picofarads) / 1e6);
    std::snprintf(line, sizeof line, "%s%s mF = %s uF ", prefix, number, microfarads);
  } else {
    // The unit and the scale must change at the same thresholds, or the number would be printed
    // against the wrong unit.
    const char* unit = picofarads >= 1'000'000 ? "uF" : picofarads >= 1000 ? "nF" : "pF";
    const double scale = picofarads >= 1'000'000 ? 1e6 : picofarads >= 1000 ? 1e3 : 1.0;
    std::snprintf(number, sizeof number, "%.2f", static_cast<double>(picofarads) / scale);
    std::snprintf(line, sizeof line, "%s%s %s ", prefix, number, unit);
  }
  return line;
}

TEST(ResultLine, All297CodesAgreeWithExactDecimalArithmetic) {
  // Chart rows and letter codes are paired by index below, so a difference in length has to stop
  // the test before the chart is read past its end.
  ASSERT_EQ(test_support::kCodeChart.size(), LetterCodes.size());
  int checked = 0;
  for (std::size_t i = 0; i < LetterCodes.size(); ++i) {
    for (int digit = 1; digit <= 9; ++digit) {
      const Code code{LetterCodes[i], digit};
      SCOPED_TRACE(code.Text());
      EXPECT_EQ(DecodeLine(code, kStop), ExpectedLine(test_support::kCodeChart[i].decimal, digit));
      ++checked;
    }
  }
  // 33 letters times 9 digits. The count makes a table that lost rows fail, even if the rows left
  // in it agree.
  EXPECT_EQ(checked, 297);
}

TEST(ResultLine, All297CodesAgreeWithPlainDoubleArithmeticAndPrintf) {
  for (const LetterCode& letter : LetterCodes) {
    for (int digit = 1; digit <= 9; ++digit) {
      // The capacitance rounded to single precision, then printed by printf.
      const double microfarads = static_cast<float>(letter.value * std::pow(10.0, digit - 6));
      char expected[256];
      char number[32];
      char second[32];
      // The value was rounded to float and then widened, and that decides the edge cases: for A3
      // it is a little over 0.001, so it passes the nanofarad test and prints as 1.00 nF.
      if (microfarads >= 1000) {
        std::snprintf(number, sizeof number, "%.2f", microfarads / 1000);
        std::snprintf(second, sizeof second, "%.2f", microfarads);
        std::snprintf(expected, sizeof expected, "Érték: %s mF = %s uF ", number, second);
      } else if (microfarads >= 1) {
        std::snprintf(number, sizeof number, "%.2f", microfarads);
        std::snprintf(expected, sizeof expected, "Érték: %s uF ", number);
      } else if (microfarads >= 0.001) {
        std::snprintf(number, sizeof number, "%.2f", microfarads * 1000);
        std::snprintf(expected, sizeof expected, "Érték: %s nF ", number);
      } else {
        std::snprintf(number, sizeof number, "%.2f", microfarads * 1e6);
        std::snprintf(expected, sizeof expected, "Érték: %s pF ", number);
      }
      const Code code{letter, digit};
      EXPECT_EQ(DecodeLine(code, kStop), expected) << code.Text();
    }
  }
}

}  // namespace
}  // namespace capcode
