/*
 * Checks how a tolerance letter and a marked capacitance become a lowest and a highest value.
 * FindTolerance picks the row for the letter, and ToleranceRange applies it in exact decimal
 * arithmetic. The marked value goes into both calls, because some letters are an amount in
 * picofarads below 10 pF and a percentage from there on. Each step can come back empty: the first
 * for an unknown letter, the second when an end would need too many digits.
 */
#include "decoding/tolerance.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

#include "decoding/value_text.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

const DecimalSeparator kStop = DecimalSeparator(".");

// One marked value and letter with the two ends expected. A Picofarads built from digits and an
// exponent is their product with a power of ten, so ("47", -1) is 4.7 pF.
struct RangeCase {
  const char* name;
  Picofarads marked;
  char letter;
  const char* lowest;  // picofarads, worked out by hand
  const char* highest;
};

class ToleranceRangeOf : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ToleranceRangeOf, IsExact) {
  // The lookup needs the marked value: D is 0.5 pF at 4.7 pF, giving 4.2 to 5.2, but 0.5 percent
  // at 470 pF, giving 467.65 to 472.35.
  const std::optional<ToleranceLetter> letter = FindTolerance(GetParam().letter, GetParam().marked);
  ASSERT_TRUE(letter.has_value());
  const std::optional<CapacitanceRange> range = ToleranceRange(GetParam().marked, *letter);
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(PicofaradsText(range->lowest, kStop), GetParam().lowest);
  EXPECT_EQ(PicofaradsText(range->highest, kStop), GetParam().highest);
}

// The lower end stops at 0: D on 0.01 pF gives 0 to 0.51. The marked value alone decides between
// picofarads and percent, so F on 9.9 pF is still 1 pF although its upper end, 10.9, passes 10. P
// and Z are lopsided: P adds up to 100 percent and takes nothing off, Z runs from 20 percent below
// to 80 above.
INSTANTIATE_TEST_SUITE_P(
    Letters, ToleranceRangeOf,
    ::testing::Values(RangeCase{"B", Picofarads("47", -1), 'B', "4.6", "4.8"},
                      RangeCase{"C", Picofarads("47", -1), 'C', "4.45", "4.95"},
                      RangeCase{"D", Picofarads("47", -1), 'D', "4.2", "5.2"},
                      RangeCase{"DOnTheWholeValue", Picofarads("5", -1), 'D', "0", "1"},
                      RangeCase{"DPastZero", Picofarads("1", -2), 'D', "0", "0.51"},
                      // From 10 pF, B C D F G are percent (IEC 60062).
                      RangeCase{"CAboveNanofarads", Picofarads(100000), 'C', "99750", "100250"},
                      RangeCase{"BAtTenPicofarads", Picofarads(10), 'B', "9.99", "10.01"},
                      RangeCase{"DOfPercent", Picofarads(470), 'D', "467.65", "472.35"},
                      RangeCase{"FBelowTenPicofarads", Picofarads(1), 'F', "0", "2"},
                      RangeCase{"GBelowTenPicofarads", Picofarads("82", -1), 'G', "6.2", "10.2"},
                      RangeCase{"FJustBelowTen", Picofarads("99", -1), 'F', "8.9", "10.9"},
                      RangeCase{"N", Picofarads(100000), 'N', "70000", "130000"},
                      RangeCase{"JBelowTenStaysPercent", Picofarads("47", -1), 'J', "4.465",
                                "4.935"},
                      RangeCase{"F", Picofarads(33), 'F', "32.67", "33.33"},
                      RangeCase{"G", Picofarads(100000), 'G', "98000", "102000"},
                      RangeCase{"H", Picofarads(330), 'H', "320.1", "339.9"},
                      RangeCase{"J", Picofarads(47000), 'J', "44650", "49350"},
                      RangeCase{"K", Picofarads(100000), 'K', "90000", "110000"},
                      RangeCase{"M", Picofarads("22", 5), 'M', "1760000", "2640000"},
                      RangeCase{"P", Picofarads("1", 7), 'P', "10000000", "20000000"},
                      RangeCase{"Z", Picofarads("1", 5), 'Z', "80000", "180000"},
                      RangeCase{"KOfHundredths", Picofarads("1", -2), 'K', "0.009", "0.011"},
                      RangeCase{"ZeroValue", Picofarads(), 'K', "0", "0"}),
    test_support::CaseName{});

TEST(ToleranceLetters, AreTheTwelveOfTheTable) {
  std::string letters;
  for (const ToleranceLetter& row : ToleranceLetters) {
    letters.push_back(row.letter);
  }
  // One joined string checks the letters, their number and their order together. The lookups after
  // it show that case matters: k is not K.
  EXPECT_EQ(letters, "BCDFGHJKMNPZ");
  for (const char letter : {'A', 'E', 'k', 'L', 'R', 'X', '0'}) {
    EXPECT_FALSE(FindTolerance(letter).has_value()) << letter;
  }
}

TEST(ToleranceRange, IsNothingWhenAnEndWouldNotKeepEveryDigit) {
  // 10^70 pF plus or minus 0.25 pF needs 73 digits.
  const Picofarads huge("1", 70);
  EXPECT_FALSE(ToleranceRange(huge, SmallValueTolerances[1]).has_value());
  // In percent it keeps two more digits at most.
  const std::optional<CapacitanceRange> percent = ToleranceRange(huge, *FindTolerance('F'));
  ASSERT_TRUE(percent.has_value());
  // One percent off 10^70 is 99 times 10^68. The exponent carries the zeros, so the ends keep two
  // and three digits.
  EXPECT_EQ(percent->lowest, Picofarads("99", 68));
  EXPECT_EQ(percent->highest, Picofarads("101", 68));
}

}  // namespace
}  // namespace capcode
