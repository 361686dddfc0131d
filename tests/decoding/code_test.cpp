#include "decoding/code.hpp"
#include "decoding/code_reading.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/code_chart.hpp"

#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct MarkingCase {
  const char* name;
  std::string text;
  const char* code;  // "" when the text is no marking
};

class Marking : public ::testing::TestWithParam<MarkingCase> {};

TEST_P(Marking, IsReadWithOrWithoutAMakerLetter) {
  const std::optional<Code> code = ParseMarking(GetParam().text);
  EXPECT_EQ(code ? code->Text() : "", GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Marking,
    ::testing::Values(
        MarkingCase{"ChartExample", "KA2", "A2"}, MarkingCase{"TwoCharacters", "S4", "S4"},
        MarkingCase{"MakerSameAsCode", "AA2", "A2"}, MarkingCase{"MakerI", "IS4", "S4"},
        MarkingCase{"MakerO", "OS4", "S4"}, MarkingCase{"MakerZ", "ZZ9", "Z9"},
        MarkingCase{"LowercaseCode", "Ka2", "a2"}, MarkingCase{"TwoDigits", "A12", ""},
        MarkingCase{"DigitZero", "Z10", ""}, MarkingCase{"LowercaseS", "s4", ""},
        MarkingCase{"LowercaseMaker", "kA2", ""}, MarkingCase{"DigitMaker", "1A2", ""},
        MarkingCase{"MakerBeforeNoCode", "Ks4", ""}, MarkingCase{"TwoMakers", "KKA2", ""},
        MarkingCase{"MakerAlone", "K", ""}, MarkingCase{"MakerAndLetter", "KA", ""},
        MarkingCase{"Accented", "\u00c9A2", ""}, MarkingCase{"Empty", "", ""}),
    test_support::CaseName{});

TEST(ExactPicofarads, IsTheChartDecimalTimesTenToTheDigit) {
  ASSERT_EQ(test_support::kCodeChart.size(), LetterCodes.size());
  for (std::size_t i = 0; i < LetterCodes.size(); ++i) {
    // "4.7" and digit 3 is 47 followed by two zeros: the decimal point moved
    // by text, not by arithmetic.
    const std::string decimal = test_support::kCodeChart[i].decimal;
    const std::string tenths{decimal[0], decimal[2]};
    for (const DigitRule& rule : DigitFactor) {
      const Code code{LetterCodes[i], rule.digit};
      const std::string expected =
          tenths + std::string(static_cast<std::size_t>(rule.digit - 1), '0');
      EXPECT_EQ(ExactPicofarads(code, CodeReading::Chart), Picofarads(expected, 0)) << code.Text();
    }
  }
}

}  // namespace
}  // namespace capcode
