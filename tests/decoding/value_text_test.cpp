#include "decoding/value_text.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

#include "decoding/code.hpp"
#include "decoding/code_reading.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

const DecimalSeparator kStop = DecimalSeparator(".");
const DecimalSeparator kComma = DecimalSeparator(",");

struct TextCase {
  const char* name;
  Picofarads value;
  const char* line;
  const char* si;
  const char* picofarads;
};

class ValueTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(ValueTexts, AreExact) {
  EXPECT_EQ(ValueLine(GetParam().value, kStop), GetParam().line);
  EXPECT_EQ(SiText(GetParam().value, kStop), GetParam().si);
  EXPECT_EQ(PicofaradsText(GetParam().value, kStop), GetParam().picofarads);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ValueTexts,
    ::testing::Values(
        TextCase{"Nanofarads", Picofarads(47000), "Érték: 47.00 nF ", "47 nF", "47000"},
        TextCase{"Microfarads", Picofarads("47", 5), "Érték: 4.70 uF ", "4.7 µF", "4700000"},
        TextCase{"BelowOnePicofarad", Picofarads("47", -2), "Érték: 0.47 pF ", "0.47 pF", "0.47"},
        TextCase{"Millifarads", Picofarads("47", 8), "Érték: 4.70 mF = 4700.00 uF ", "4.7 mF",
                 "4700000000"},
        TextCase{"Farads", Picofarads("15", 12), "Érték: 15000.00 mF = 15000000.00 uF ", "15 F",
                 "15000000000000"},
        TextCase{"JustBelowNanofarads", Picofarads(999), "Érték: 999.00 pF ", "999 pF", "999"},
        TextCase{"OneNanofarad", Picofarads(1000), "Érték: 1.00 nF ", "1 nF", "1000"},
        TextCase{"HalfRoundsUp", Picofarads("4705", 0), "Érték: 4.71 nF ", "4.705 nF", "4705"},
        TextCase{"BelowHalfRoundsDown", Picofarads("47049", -1), "Érték: 4.70 nF ", "4.7049 nF",
                 "4704.9"},
        TextCase{"CarryIntoTheUnits", Picofarads("9999", -3), "Érték: 10.00 pF ", "9.999 pF",
                 "9.999"},
        TextCase{"Thousandths", Picofarads("4", -3), "Érték: 0.00 pF ", "0.004 pF", "0.004"},
        TextCase{"Zero", Picofarads(), "Érték: 0.00 pF ", "0 pF", "0"}),
    test_support::CaseName{});

TEST(ValueTexts, UseTheSeparator) {
  EXPECT_EQ(ValueLine(Picofarads("47", -2), kComma), "Érték: 0,47 pF ");
  EXPECT_EQ(SiText(Picofarads("47", 5), kComma), "4,7 µF");
  EXPECT_EQ(PicofaradsText(Picofarads("47", -1), kComma), "4,7");
}

// The decimal line and the window's single-precision line are made in
// different ways; for every code they must agree to the byte.
TEST(ValueLine, IsTheWindowsLineForEveryCode) {
  for (const LetterCode& letter : LetterCodes) {
    for (const DigitRule& rule : DigitFactor) {
      const Code code{letter, rule.digit};
      EXPECT_EQ(ValueLine(ExactPicofarads(code, CodeReading::Chart), kStop),
                DecodeLine(code, kStop))
          << code.Text();
      EXPECT_EQ(ValueLine(ExactPicofarads(code, CodeReading::Chart), kComma),
                DecodeLine(code, kComma))
          << code.Text();
    }
  }
}

}  // namespace
}  // namespace capcode
