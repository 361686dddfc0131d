// A parts list's value field read: the capacitance, and the tolerance,
// rated voltage and dielectric where the list gives them.  The expected
// values are the fields' own numbers, in picofarads and millivolts.

#include "decoding/part_value.hpp"

#include <string>

#include <gtest/gtest.h>

#include "decoding/value_text.hpp"
#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using Unit = ToleranceLetter::Unit;

// One row: a field as a parts list may write it, then what reading it must give. 0.1uF/50V/X7R,
// for instance, must give 100000 pF, no tolerance, 50000 mV and X7R.
struct FieldCase {
  const char* name;
  std::string field;
  const char* picofarads;
  // The tolerance as "%" or "pF", below and above; empty for none.
  std::string unit;
  // Both sides are decimal text without a sign. For +80/-20% the side below is 20 and the side
  // above is 80, whichever of the two is written first.
  std::string below;
  std::string above;
  std::uint64_t millivolts;  // 0: none
  std::string dielectric;    // empty: none
};

class ValueField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ValueField, GivesEachSide) {
  const FieldCase& c = GetParam();
  const PartValueReading read = ReadPartValue(c.field);
  // A failed read has to end the test here, because the lines after this one dereference the
  // value.
  ASSERT_TRUE(read.value.has_value()) << c.field;
  EXPECT_EQ(PicofaradsText(read.value->capacitance, DecimalSeparator(".")), c.picofarads);
  // Comparing presence first makes a row without a tolerance fail when one is found, and keeps a
  // row with one from passing just because the block below was skipped.
  ASSERT_EQ(read.value->tolerance.has_value(), !c.unit.empty());
  if (read.value->tolerance) {
    EXPECT_EQ(read.value->tolerance->unit == Unit::Percent ? "%" : "pF", c.unit);
    // The sides are compared as text, so a tolerance written as 0,5 pF must come back as 0.5, its
    // comma turned into a point.
    EXPECT_EQ(read.value->tolerance->below, c.below);
    EXPECT_EQ(read.value->tolerance->above, c.above);
  }
  // An absent voltage is folded into 0, which lets one comparison cover the rows with and without
  // a voltage.
  EXPECT_EQ(read.value->voltage.value_or(RatedMillivolts{}).millivolts, c.millivolts);
  EXPECT_EQ(read.value->dielectric ? read.value->dielectric->code : "", c.dielectric);
}

// Blanks, slashes and commas part the words, yet the same characters can belong to one: the comma
// in 4,7n is a decimal and the slash in +80/-20% joins two sides. The words may come in any order,
// and a V may stand for the point, so 6V3 is 6300 mV.
INSTANTIATE_TEST_SUITE_P(
    Fields, ValueField,
    ::testing::Values(
        FieldCase{"ValueAlone", "100n", "100000", "", "", "", 0, ""},
        FieldCase{"ValueWithABlank", "4,7 nF", "4700", "", "", "", 0, ""},
        FieldCase{"PlusMinusPercent", "100 nF \u00b110% 50V", "100000", "%", "10", "10", 50000, ""},
        FieldCase{"Slashes", "0.1uF/50V/X7R", "100000", "", "", "", 50000, "X7R"},
        FieldCase{"MicroSign", "10\u00b5 16V", "10000000", "", "", "", 16000, ""},
        FieldCase{"PercentWithoutSign", "0.1uF 10% 50V", "100000", "%", "10", "10", 50000, ""},
        FieldCase{"Commas", "0.1uF, 5%, 25V, C0G", "100000", "%", "5", "5", 25000, "C0G"},
        FieldCase{"AnyOrder", "X5R 16V 10% 4.7uF", "4700000", "%", "10", "10", 16000, "X5R"},
        FieldCase{"DecimalCommaKept", "4,7n 50V", "4700", "", "", "", 50000, ""},
        FieldCase{"ApartWords", "4.7 nF \u00b1 5 % 63 V", "4700", "%", "5", "5", 63000, ""},
        FieldCase{"AsciiPlusMinus", "22p +/-0.25pF", "22", "pF", "0.25", "0.25", 0, ""},
        FieldCase{"PlusMinusPicofaradsApart", "4.7p \u00b10,5 pF", "4.7", "pF", "0.5", "0.5", 0,
                  ""},
        FieldCase{"Asymmetric", "100n +80/-20%", "100000", "%", "20", "80", 0, ""},
        FieldCase{"AsymmetricMinusFirst", "100n -20/+80%", "100000", "%", "20", "80", 0, ""},
        FieldCase{"AsymmetricUnicodeMinus", "100n +80%/\u221220%", "100000", "%", "20", "80", 0,
                  ""},
        FieldCase{"DecimalVolts", "10u 6.3V", "10000000", "", "", "", 6300, ""},
        FieldCase{"VoltsWithVForThePoint", "10u 6V3", "10000000", "", "", "", 6300, ""},
        FieldCase{"Kilovolts", "1n 2kV", "1000", "", "", "", 2000000, ""},
        FieldCase{"VoltsDc", "1n 630VDC", "1000", "", "", "", 630000, ""},
        FieldCase{"LetterOForZero", "10p COG", "10", "", "", "", 0, "C0G"},
        FieldCase{"NpZero", "10p NP0 50V", "10", "", "", "", 50000, "NP0"}),
    test_support::CaseName{});

struct BadFieldCase {
  const char* name;
  std::string field;
  PartValueFault fault;
  // The offending word as it was written, or the whole field when no single word is to blame, as
  // with a missing capacitance.
  std::string word;
};

class BadValueField : public ::testing::TestWithParam<BadFieldCase> {};

TEST_P(BadValueField, NamesTheWord) {
  const BadFieldCase& c = GetParam();
  const PartValueReading read = ReadPartValue(c.field);
  EXPECT_FALSE(read.value.has_value());
  EXPECT_EQ(read.fault, c.fault);
  EXPECT_EQ(read.word, c.word);
}

// A bare number counts as picofarads, so 0603 after 100n is a second capacitance and not an
// unknown word. When something is given twice, the later word is the one named.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadValueField,
    ::testing::Values(
        BadFieldCase{"AnotherColumn", "47n C3", PartValueFault::UnknownWord, "C3"},
        BadFieldCase{"NotAValue", "x", PartValueFault::UnknownWord, "x"},
        BadFieldCase{"NoCapacitance", "50V X7R", PartValueFault::NoCapacitance, "50V X7R"},
        BadFieldCase{"TwoVoltages", "100n 50V 16V", PartValueFault::Twice, "16V"},
        BadFieldCase{"TwoValues", "100n 0603", PartValueFault::Twice, "0603"},
        BadFieldCase{"AmbiguousValue", "22,000pF 50V", PartValueFault::Ambiguous, "22,000pF"},
        // Alone, picofarads are a capacitance: a tolerance needs its sign.
        BadFieldCase{"PicofaradsWithoutSign", "4.7p 0.25pF", PartValueFault::Twice, "0.25pF"},
        BadFieldCase{"PercentAboveAndAbove", "100n +80/+20%", PartValueFault::UnknownWord,
                     "+80/+20%"}),
    test_support::CaseName{});

TEST(RatedMillivolts, TextAndTable) {
  EXPECT_EQ(MillivoltsText(MillivoltsOfTable("6.3"), DecimalSeparator(",")), "6,3 V");
  EXPECT_EQ(MillivoltsText(MillivoltsOfTable("1000"), DecimalSeparator(".")), "1000 V");
  EXPECT_EQ(MillivoltsText(RatedMillivolts{2500}, DecimalSeparator(".")), "2.5 V");
  // The order is numeric: 6300 mV comes before 10000 mV, whereas the texts 6.3 and 10 would sort
  // the other way.
  EXPECT_LT(MillivoltsOfTable("6.3"), MillivoltsOfTable("10"));
}

}  // namespace
}  // namespace capcode
