#include "decoding/decimal_text.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

const DecimalSeparator kStop = DecimalSeparator(".");

struct FixedCase {
  const char* name;
  const char* digits;
  int exponent;
  const char* text;
};

class FixedTwoDecimals : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTwoDecimals, CutsAfterTheSecondDecimalAHalfGoingUp) {
  std::string out;
  AppendFixed2(out, GetParam().digits, GetParam().exponent, kStop);
  EXPECT_EQ(out, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FixedTwoDecimals,
    ::testing::Values(FixedCase{"Whole", "47", 0, "47.00"}, FixedCase{"Zero", "", 0, "0.00"},
                      FixedCase{"BelowOne", "5", -1, "0.50"},
                      // exact ties go away from zero (printf of the binary 0.125 gives 0.12)
                      FixedCase{"ExactTieUp", "125", -3, "0.13"},
                      // the double nearest to 2.675, at the result line's 18 digits
                      FixedCase{"JustBelowTie", "267499999999999982", -17, "2.67"},
                      FixedCase{"SmallestUp", "5", -3, "0.01"},
                      FixedCase{"SmallestDown", "49", -4, "0.00"},
                      FixedCase{"TinyIsZero", "1", -30, "0.00"},
                      FixedCase{"CarryIntoNewDigit", "99996", -3, "100.00"},
                      FixedCase{"CarryThroughNines", "9999", -3, "10.00"},
                      FixedCase{"NoThousandsSeparator", "91", 2, "9100.00"},
                      FixedCase{"TrailingZerosOfEighteenDigits", "910000000000000000", -14,
                                "9100.00"},
                      FixedCase{"BeyondEighteenDigits", "1", 20, "100000000000000000000.00"},
                      FixedCase{"ManyWholeDigits", "123456789125", -3, "123456789.13"}),
    test_support::CaseName{});

// Appended in place: a carry stops at the start of the number.
TEST(FixedTwoDecimals, LeavesWhatComesBeforeAsItIs) {
  std::string out = "9";
  AppendFixed2(out, "9999", -3, DecimalSeparator(","));
  EXPECT_EQ(out, "910,00");
}

TEST(Decimal, KeepsEveryDigit) {
  std::string out;
  AppendDecimal(out, "47", -3, kStop);
  out.push_back(' ');
  AppendDecimal(out, "47", 2, DecimalSeparator(","));
  out.push_back(' ');
  AppendDecimal(out, "47", -1, DecimalSeparator(","));
  out.push_back(' ');
  AppendDecimal(out, "", 5, kStop);
  EXPECT_EQ(out, "0.047 4700 4,7 0");
}

}  // namespace
}  // namespace capcode
