#include "decoding/letter_codes.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/code_chart.hpp"

#include "decoding/digit_factor.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::kCodeChart;

TEST(LetterCodes, RowsAreTheChartInMenuOrderWithTheNearestSingleValue) {
  ASSERT_EQ(LetterCodes.size(), kCodeChart.size());
  for (std::size_t i = 0; i < LetterCodes.size(); ++i) {
    SCOPED_TRACE(std::string(1, kCodeChart[i].letter));
    EXPECT_EQ(LetterCodes[i].character, kCodeChart[i].letter);
    // strtof rounds the decimal correctly to the nearest float.
    EXPECT_EQ(LetterCodes[i].value, std::strtof(kCodeChart[i].decimal, nullptr));
  }
}

TEST(LetterCodes, UppercaseRowsAreTheE24SeriesAscending) {
  const std::string e24[] = {"1.0", "1.1", "1.2", "1.3", "1.5", "1.6", "1.8", "2.0",
                             "2.2", "2.4", "2.7", "3.0", "3.3", "3.6", "3.9", "4.3",
                             "4.7", "5.1", "5.6", "6.2", "6.8", "7.5", "8.2", "9.1"};
  std::string letters;
  std::size_t next = 0;
  for (const LetterCode& row : LetterCodes) {
    if (row.character >= 'A' && row.character <= 'Z') {
      letters.push_back(row.character);
      ASSERT_LT(next, std::size(e24));
      EXPECT_EQ(row.value, std::strtof(e24[next++].c_str(), nullptr)) << row.character;
    }
  }
  EXPECT_EQ(letters, "ABCDEFGHJKLMNPQRSTUVWXYZ");
}

struct LookupCase {
  const char* name;
  char character;
  bool isCode;
  float value;
};

class LetterLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LetterLookup, FindsExactlyTheCodeCharacters) {
  const LookupCase& c = GetParam();
  const std::optional<LetterCode> row = FindLetter(c.character);
  ASSERT_EQ(row.has_value(), c.isCode);
  if (row) {
    EXPECT_EQ(row->character, c.character);
    EXPECT_EQ(row->value, c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Characters, LetterLookup,
    ::testing::Values(LookupCase{"UpperA", 'A', true, 1.0f}, LookupCase{"LowerA", 'a', true, 2.5f},
                      LookupCase{"UpperS", 'S', true, 4.7f}, LookupCase{"LowerY", 'y', true, 9.0f},
                      LookupCase{"LowerS", 's', false, 0}, LookupCase{"UpperI", 'I', false, 0},
                      LookupCase{"UpperO", 'O', false, 0}, LookupCase{"LowerC", 'c', false, 0},
                      LookupCase{"Digit1", '1', false, 0}, LookupCase{"Nul", '\0', false, 0},
                      LookupCase{"HighByte", '\xC3', false, 0}),
    test_support::CaseName{});

TEST(DigitFactor, ListsTheDigitsOneToNineAscending) {
  ASSERT_EQ(DigitFactor.size(), 9u);
  for (std::size_t i = 0; i < DigitFactor.size(); ++i) {
    EXPECT_EQ(DigitFactor[i].digit, static_cast<int>(i) + 1);
  }
}

struct BitsCase {
  const char* name;
  char letter;
  int digit;
  const char* exactMicrofarads;  // the decimal the float must be nearest to
};

class DigitApplication : public ::testing::TestWithParam<BitsCase> {};

TEST_P(DigitApplication, GivesTheSingleNearestToTheExactValue) {
  const BitsCase& c = GetParam();
  const std::optional<float> capacitance = ApplyDigit(FindLetter(c.letter)->value, c.digit);
  ASSERT_TRUE(capacitance.has_value());
  EXPECT_EQ(*capacitance, std::strtof(c.exactMicrofarads, nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DigitApplication,
    ::testing::Values(BitsCase{"A1_10pF", 'A', 1, "0.00001"},
                      BitsCase{"A2_100pF", 'A', 2, "0.0001"}, BitsCase{"A3_1nF", 'A', 3, "0.001"},
                      BitsCase{"S4_47nF", 'S', 4, "0.047"}, BitsCase{"Z5_910nF", 'Z', 5, "0.91"},
                      BitsCase{"A6_1uF", 'A', 6, "1"}, BitsCase{"S6_4u7", 'S', 6, "4.7"},
                      BitsCase{"A9_1000uF", 'A', 9, "1000"}, BitsCase{"Z9_9100uF", 'Z', 9, "9100"}),
    test_support::CaseName{});

TEST(DigitApplication, ExactValuesAtTheUnitBoundaries) {
  // A then 3 lies just above 0.001, which keeps it in nanofarads.
  EXPECT_GT(static_cast<double>(*ApplyDigit(1.0f, 3)), 0.001);
  EXPECT_NEAR(static_cast<double>(*ApplyDigit(1.0f, 3)), 0.0010000000475, 1e-13);
  EXPECT_EQ(*ApplyDigit(1.0f, 6), 1.0f);
  EXPECT_EQ(*ApplyDigit(1.0f, 9), 1000.0f);
  EXPECT_EQ(*ApplyDigit(9.1f, 9), 9100.0f);
}

TEST(DigitApplication, RoundsTheWidenedSingleValueOnce) {
  // 4.7f is 4.69999980926513671875; times 100 that is 469.999980926513671875,
  // whose nearest float is one step below 470 ...
  EXPECT_EQ(*ApplyDigit(4.7f, 8), std::nextafter(470.0f, 0.0f));
  // ... while 4.7f times 10, 46.9999980926513671875, lies exactly halfway
  // between two floats and the tie goes to the even one, 47.
  EXPECT_EQ(*ApplyDigit(4.7f, 7), 47.0f);
}

TEST(DigitApplication, SixKeepsTheBitsAndOtherDigitsAreNoCode) {
  for (const LetterCode& row : LetterCodes) {
    EXPECT_EQ(*ApplyDigit(row.value, 6), row.value);
  }
  EXPECT_FALSE(ApplyDigit(1.0f, 0).has_value());
  EXPECT_FALSE(ApplyDigit(1.0f, 10).has_value());
  EXPECT_FALSE(ApplyDigit(1.0f, -1).has_value());
}

}  // namespace
}  // namespace capcode
