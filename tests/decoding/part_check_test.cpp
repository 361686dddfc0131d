// A marking checked against a parts list's value field, nominal against
// nominal.  The verdicts are worked out by hand: K is ±10 %, M ±20 %, J
// ±5 %, C below 10 pF ±0.25 pF, F from 10 pF ±1 %; 1C is 16 V, 1H 50 V,
// 0J 6.3 V.

#include "decoding/part_check.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct CheckCase {
  const char* name;
  const char* marking;
  std::string field;
  std::string text;
  // The verdicts of value, tolerance, voltage and dielectric.
  Verdict value;
  Verdict tolerance;
  Verdict voltage;
  Verdict dielectric;
};

constexpr Verdict kMeets = Verdict::Meets;
constexpr Verdict kDiffers = Verdict::Differs;
constexpr Verdict kNotMarked = Verdict::NotMarked;
constexpr Verdict kNotAsked = Verdict::NotAsked;

class PartAgainstList : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PartAgainstList, SaysWhatDiffers) {
  const CheckCase& c = GetParam();
  const MarkingReading marking = ReadMarking(c.marking, CodeReading::Chart);
  ASSERT_TRUE(marking.marking.has_value()) << c.marking;
  const PartValueReading listed = ReadPartValue(c.field);
  ASSERT_TRUE(listed.value.has_value()) << c.field;
  const MarkedPart part = PartOf(*marking.marking);
  const PartCheck check = CheckPart(part, *listed.value);
  EXPECT_EQ(check.value, c.value);
  EXPECT_EQ(check.tolerance, c.tolerance);
  EXPECT_EQ(check.voltage, c.voltage);
  EXPECT_EQ(check.dielectric, c.dielectric);
  EXPECT_EQ(check.Matches(), c.text.starts_with("matches"));
  EXPECT_EQ(PartCheckText(check, c.marking, part, *listed.value, DecimalSeparator(".")), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PartAgainstList,
    ::testing::Values(
        // A neighbouring standard value is another part, whatever the
        // tolerance.
        CheckCase{"NeighbourWithinTolerance", "104K", "91n",
                  "differs in value: 104K is 100 nF, the list says 91 nF", kDiffers, kNotAsked,
                  kNotAsked, kNotAsked},
        CheckCase{"NeighbourAbove", "104M", "120n",
                  "differs in value: 104M is 100 nF, the list says 120 nF", kDiffers, kNotAsked,
                  kNotAsked, kNotAsked},
        CheckCase{"SameValue", "104K", "0.1u", "matches: 100 nF \u00b110 %", kMeets, kNotAsked,
                  kNotAsked, kNotAsked},
        CheckCase{"TighterTolerance", "104K", "100n \u00b120%", "matches: 100 nF \u00b110 %",
                  kMeets, kMeets, kNotAsked, kNotAsked},
        CheckCase{"LooserTolerance", "104M", "100n \u00b110%",
                  "differs in tolerance: 104M is \u00b120 %, the list says \u00b110 %", kMeets,
                  kDiffers, kNotAsked, kNotAsked},
        CheckCase{"VoltageNotMarked", "104K", "100n 10% 50V",
                  "matches: 100 nF \u00b110 %; voltage not marked", kMeets, kMeets, kNotMarked,
                  kNotAsked},
        CheckCase{"VoltageTooLow", "1C104", "100n 50V",
                  "differs in voltage: 1C104 is 16 V, the list says 50 V", kMeets, kNotAsked,
                  kDiffers, kNotAsked},
        CheckCase{"VoltageHigher", "1H104K", "100n 10% 25V", "matches: 100 nF \u00b110 %, 50 V",
                  kMeets, kMeets, kMeets, kNotAsked},
        CheckCase{"VoltageJustEnough", "0J106", "10u 6V3", "matches: 10 \u00b5F, 6.3 V", kMeets,
                  kNotAsked, kMeets, kNotAsked},
        CheckCase{"CodeCarriesNoToleranceNorDielectric", "S4", "47n 5% X7R",
                  "matches: 47 nF; tolerance and dielectric not marked", kMeets, kNotMarked,
                  kNotAsked, kNotMarked},
        // Absolute against absolute below 10 pF, and percent against
        // picofarads: 10 pF ±5 % is 9.5 pF to 10.5 pF, as is ±0.5 pF.
        CheckCase{"AbsoluteTighter", "4R7C", "4.7p \u00b10.5pF", "matches: 4.7 pF \u00b10.25 pF",
                  kMeets, kMeets, kNotAsked, kNotAsked},
        CheckCase{"AbsoluteLooser", "4R7D", "4.7p \u00b10.25pF",
                  "differs in tolerance: 4R7D is \u00b10.5 pF, the list says \u00b10.25 pF", kMeets,
                  kDiffers, kNotAsked, kNotAsked},
        CheckCase{"PercentAgainstPicofarads", "100J", "10p \u00b10.5pF", "matches: 10 pF \u00b15 %",
                  kMeets, kMeets, kNotAsked, kNotAsked},
        CheckCase{"IecLetterFromTenPicofarads", "104F", "100n 2%", "matches: 100 nF \u00b11 %",
                  kMeets, kMeets, kNotAsked, kNotAsked},
        // Z is 80 nF to 180 nF on 100 nF, P 100 nF to 200 nF.
        CheckCase{"AsymmetricSame", "104Z", "100n +80/-20%", "matches: 100 nF +80/-20 %", kMeets,
                  kMeets, kNotAsked, kNotAsked},
        CheckCase{"AsymmetricBeyond", "104P", "100n +80/-20%",
                  "differs in tolerance: 104P is +100/-0 %, the list says +80/-20 %", kMeets,
                  kDiffers, kNotAsked, kNotAsked},
        CheckCase{"TwoSides", "1C104", "120n 50V",
                  "differs in value and voltage: 1C104 is 100 nF, 16 V; the list says 120 nF, "
                  "50 V",
                  kDiffers, kNotAsked, kDiffers, kNotAsked},
        CheckCase{"ThreeSides", "1H104M", "120n 10% 63V",
                  "differs in value, tolerance and voltage: 1H104M is 100 nF, \u00b120 %, 50 V; "
                  "the list says 120 nF, \u00b110 %, 63 V",
                  kDiffers, kDiffers, kDiffers, kNotAsked}),
    test_support::CaseName{});

TEST(PartAgainstList, JsonMembers) {
  const MarkedPart part = PartOf(*ReadMarking("1C104", CodeReading::Chart).marking);
  const PartValue listed = *ReadPartValue("100n 10% 6.3V X7R").value;
  EXPECT_EQ(PartCheckJson(CheckPart(part, listed), listed),
            R"(,"value_tolerance":{"unit":"%","below":10,"above":10},"value_volts":6.3,)"
            R"("value_dielectric":"X7R","checks":{"value":"matches","tolerance":"not marked",)"
            R"("voltage":"matches","dielectric":"not marked"})");
}

}  // namespace
}  // namespace capcode
