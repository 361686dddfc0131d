// The capacitances a part with a marking may have, worked out by hand from
// its value and its tolerance letter.

#include "decoding/marking_check.hpp"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "decoding/value_reading.hpp"
#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct RangeCase {
  const char* name;
  const char* marking;
  const char* lowest;  // values as ParseValue reads them
  const char* highest;
  const char* inside;  // a value the part may have
  const char* below;   // just outside, below (nullptr: nothing is) and above
  const char* above;
};

class Marked : public ::testing::TestWithParam<RangeCase> {};

Picofarads Value(const char* text) {
  const std::optional<Picofarads> value = ParseValue(text);
  EXPECT_TRUE(value) << text;
  return value.value_or(Picofarads());
}

TEST_P(Marked, RangeHoldsBothEnds) {
  const RangeCase& c = GetParam();
  const std::optional<Marking> marking = ReadMarking(c.marking, CodeReading::Chart).marking;
  ASSERT_TRUE(marking);
  const CapacitanceRange range = MarkedRange(*marking);
  EXPECT_EQ(range.lowest, Value(c.lowest));
  EXPECT_EQ(range.highest, Value(c.highest));
  EXPECT_TRUE(MayHave(*marking, Value(c.lowest)));
  EXPECT_TRUE(MayHave(*marking, Value(c.highest)));
  EXPECT_TRUE(MayHave(*marking, Value(c.inside)));
  if (c.below != nullptr) {
    EXPECT_FALSE(MayHave(*marking, Value(c.below)));
  }
  EXPECT_FALSE(MayHave(*marking, Value(c.above)));
}

INSTANTIATE_TEST_SUITE_P(
    Markings, Marked,
    ::testing::Values(
        // No tolerance letter: the value alone.
        RangeCase{"Code", "S4", "47n", "47n", "0.047u", "46.9999n", "47.0001n"},
        RangeCase{"MakerCode", "KA2", "100p", "100p", "100.0p", "99.9p", "100.1p"},
        RangeCase{"DigitCode", "104", "100n", "100n", "0.1u", "99.99n", "100.01n"},
        // 10 % of 100 nF; 5 % of 470 nF (446.5 to 493.5).
        RangeCase{"TenPercent", "104K", "90n", "110n", "95n", "89.9999n", "110.0001n"},
        RangeCase{"FivePercentWithAVoltageCode", "2A474J", "446.5n", "493.5n", "470n", "446.4999n",
                  "493.5001n"},
        // +-0.25 pF around 4.7 pF; +-0.5 pF around 0.47 pF, which cannot go
        // below 0 pF.
        RangeCase{"QuarterPicofarad", "4R7C", "4.45p", "4.95p", "4.7p", "4.4499p", "4.9501p"},
        RangeCase{"HalfAPicofaradBelowOne", "R47D", "0", "0.97p", "0.1p", nullptr, "0.9701p"},
        // +80/-20 % and +100/-0 % of 100 nF.
        RangeCase{"EightyUpTwentyDown", "104Z", "80n", "180n", "150n", "79.9999n", "180.0001n"},
        RangeCase{"HundredUpNothingDown", "104P", "100n", "200n", "150n", "99.9999n", "200.0001n"}),
    test_support::CaseName{});

}  // namespace
}  // namespace capcode
