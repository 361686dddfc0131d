/*
 * Checks how typed capacitance text is read, matched to a marking and written back. ParseValue
 * turns text into exact decimal Picofarads or nothing, while ReadValue also reports text that has
 * two possible readings. FindTwoCharacterCode then looks for the marking with exactly that value
 * and otherwise names its neighbours, and SiText writes a value with a unit. Values stay decimal
 * throughout, so a difference in the twentieth digit still counts. The tables go through accepted
 * text, refused text, ambiguous text and values without a marking in turn.
 */
#include <string>

#include <gtest/gtest.h>

#include "decoding/code_search.hpp"
#include "decoding/picofarads.hpp"
#include "decoding/value_reading.hpp"
#include "decoding/value_text.hpp"
#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

std::string MarkingOf(std::string_view text) {
  // Text that cannot be read and a value that has no marking give different answers, so a row
  // cannot pass for the wrong reason.
  const std::optional<Picofarads> value = ParseValue(text);
  if (!value) {
    return "not a value";
  }
  const TwoCharacterMatch match = FindTwoCharacterCode(*value);
  return match.exact ? match.exact->Text() : "no marking";
}

// The text is a std::string because some rows are built at run time, such as the one with 59
// leading zeros.
struct GoodValue {
  const char* name;
  std::string text;
  const char* marking;  // worked out by hand from the code chart
};

class ValueSyntax : public ::testing::TestWithParam<GoodValue> {};

TEST_P(ValueSyntax, FindsTheMarking) { EXPECT_EQ(MarkingOf(GetParam().text), GetParam().marking); }

INSTANTIATE_TEST_SUITE_P(
    Written, ValueSyntax,
    ::testing::Values(
        GoodValue{"NanoLetter", "4.7n", "S3"}, GoodValue{"NanoFarad", "4.7nF", "S3"},
        GoodValue{"BlankBeforeUnit", "4.7 nF", "S3"}, GoodValue{"TwoBlanks", "4.7  nF", "S3"},
        GoodValue{"LetterAsPoint", "4n7", "S3"}, GoodValue{"LetterAsPointWithF", "4n7F", "S3"},
        GoodValue{"Picofarads", "4700p", "S3"}, GoodValue{"PicofaradsNoUnit", "4700", "S3"},
        GoodValue{"PicofaradSign", "4700pF", "S3"}, GoodValue{"Micro", "0.0047u", "S3"},
        GoodValue{"MicroLetterAsPoint", "4u7", "S6"}, GoodValue{"MicroSign", "4.7\u00b5F", "S6"},
        GoodValue{"GreekMu", "4.7\u03bcF", "S6"}, GoodValue{"MicroSignAsPoint", "4\u00b57", "S6"},
        GoodValue{"Milli", "1m", "A9"}, GoodValue{"MilliFarad", "9.1mF", "Z9"},
        GoodValue{"DecimalComma", "4,7n", "S3"}, GoodValue{"WholeNano", "47nF", "S4"},
        GoodValue{"WholeNanoNoF", "47n", "S4"}, GoodValue{"Smallest", "10", "A1"},
        GoodValue{"SmallestWithUnit", "10 pF", "A1"}, GoodValue{"Largest", "9100uF", "Z9"},
        GoodValue{"Farad", "0.0091F", "Z9"}, GoodValue{"FaradBlank", "0.0091 F", "Z9"},
        GoodValue{"LetterFirst", "n47", "S2"}, GoodValue{"NoWholePart", ".47u", "S5"},
        GoodValue{"NoDecimals", "47.n", "S4"}, GoodValue{"UppercaseUnit", "0.1UF", "A5"},
        GoodValue{"UppercaseNano", "4.7NF", "S3"}, GoodValue{"LowercaseF", "4.7nf", "S3"},
        GoodValue{"TrailingZeros", "4.70000n", "S3"}, GoodValue{"LeadingZeros", "0004.7n", "S3"},
        GoodValue{"LowercaseCode", "2.5n", "a3"}, GoodValue{"LowercaseNine", "9u", "y6"},
        GoodValue{"ManyZeroDigits", "0.000000000047000000000000000000F", "S1"},
        GoodValue{"LongestItem", std::string(59, '0') + "4700p", "S3"},
        GoodValue{"ExponentFarad", "1e-9F", "A3"}, GoodValue{"ExponentPico", "4.7e3p", "S3"},
        GoodValue{"ExponentUppercase", "1.0E-7F", "A5"}, GoodValue{"ExponentNoUnit", "4.7e3", "S3"},
        GoodValue{"ExponentPlus", "4.7e+3", "S3"}, GoodValue{"ExponentBlankUnit", "1e-9 F", "A3"},
        GoodValue{"ExponentComma", "4,7e3p", "S3"}, GoodValue{"ExponentZero", "47e0n", "S4"},
        GoodValue{"ExponentLeadingZeros", "9.1e-003F", "Z9"},
        GoodValue{"ExponentMicro", "4.7e-1\u00b5F", "S5"},
        // Grouped more than once: thousands.  1,000,000 pF is 1 uF, 4,700,000
        // pF 4.7 uF, 10^9 pF 1 mF.
        GoodValue{"GroupedByCommas", "1,000,000p", "A6"},
        GoodValue{"GroupedByPoints", "4.700.000", "S6"},
        GoodValue{"GroupedThreeTimes", "1.000.000.000", "A9"},
        GoodValue{"GroupedWithAUnitApart", "4,700,000 pF", "S6"},
        // One separator that cannot group: a decimal, as before.
        GoodValue{"DecimalCommaBelowOne", "0,047u", "S4"},
        GoodValue{"DecimalCommaOneDigit", "4,7n", "S3"}, GoodValue{"FourDecimals", "22,0000", "J1"},
        GoodValue{"FourWholeDigits", "4700,000", "S3"},
        GoodValue{"WholePartWithALeadingZero", "022,000", "J1"},
        GoodValue{"NoWholePartThreeDecimals", ",047u", "S4"}),
    test_support::CaseName{});

struct BadValue {
  const char* name;
  std::string text;
};

class ValueSyntaxError : public ::testing::TestWithParam<BadValue> {};

// Expects the text for an unreadable value, so a row that parses but merely has no marking fails
// here.
TEST_P(ValueSyntaxError, IsNoValue) { EXPECT_EQ(MarkingOf(GetParam().text), "not a value"); }

// Upper case is accepted for n, u and F but not for the milli prefix, and a lower-case f needs a
// prefix before it. Groups must start with one to three digits that do not begin with 0, go on in
// threes and keep one mark throughout. An exponent stops at 99 and cannot follow a unit or a
// letter used as the point. The Latin-1 row appends F separately, because a hex escape would take
// it in as another digit. TooLong has 65 characters, one more than the longest accepted row.
INSTANTIATE_TEST_SUITE_P(
    Written, ValueSyntaxError,
    ::testing::Values(
        BadValue{"Empty", ""}, BadValue{"UnitOnly", "nF"}, BadValue{"PrefixOnly", "n"},
        BadValue{"PointOnly", "."}, BadValue{"UnknownUnit", "4.7x"},
        BadValue{"TrailingBlank", "4.7 "}, BadValue{"LeadingBlank", " 4.7n"},
        BadValue{"BlankInUnit", "4.7 n F"}, BadValue{"TwoPoints", "4..7n"},
        BadValue{"TwoDecimalParts", "4.7.1n"}, BadValue{"DoublePrefix", "4.7nn"},
        BadValue{"UppercaseM", "4.7M"}, BadValue{"UppercaseMF", "4.7MF"},
        BadValue{"FemtoOrFarad", "4.7f"}, BadValue{"Minus", "-4.7n"}, BadValue{"Plus", "+4.7n"},
        BadValue{"LetterAsPointTwice", "4n7n"}, BadValue{"LetterAsPointAndPoint", "4n7.1"},
        BadValue{"BlankAroundLetterAsPoint", "4 n7"}, BadValue{"ExponentWithoutDigits", "4.7e"},
        BadValue{"ExponentSignOnly", "4.7e-"}, BadValue{"ExponentPastNinetyNine", "1e100"},
        BadValue{"ExponentAfterLetterAsPoint", "4n7e3"}, BadValue{"ExponentTwice", "1e3e3"},
        BadValue{"ExponentWithFraction", "1e3.5"}, BadValue{"ExponentAlone", "e3"},
        BadValue{"BlankBeforeExponent", "4.7 e3"}, BadValue{"ExponentAfterUnit", "4.7pe3"},
        BadValue{"DoubleF", "4.7pFF"}, BadValue{"Words", "abc"}, BadValue{"Trailing", "4.7 nF x"},
        BadValue{"Tab", "4.7\tnF"}, BadValue{"Latin1Micro", std::string("4.7\xb5") + 'F'},
        BadValue{"ThousandsAndDecimal", "4,700.5"}, BadValue{"Code", "S4"},
        BadValue{"GroupsOfTwo", "1,00,000"}, BadValue{"GroupOfFour", "1,0000,000"},
        BadValue{"ShortLastGroup", "1,000,00"}, BadValue{"MixedGroupMarks", "1,000.000"},
        BadValue{"GroupedFromZero", "0,000,000"}, BadValue{"GroupedFromFourDigits", "1000,000,000"},
        BadValue{"GroupedThenDecimals", "1.000.000,5"},
        BadValue{"TooLong", std::string(60, '0') + "4700p"}),
    test_support::CaseName{});

// One separator between a whole part of one to three digits, not starting
// with 0, and three digits: both readings, and how to write each.
struct Ambiguous {
  const char* name;
  std::string text;
  // These two are read with ParseValue, so they must not be ambiguous themselves. That is why
  // 1,234 has 1.2340 here: 1.234 would be refused as well.
  const char* decimal;  // in pF, worked out by hand
  const char* grouped;
  // The two unambiguous spellings on offer, with the separator, blank and unit of the original
  // kept where they still apply.
  const char* decimalText;
  const char* groupedText;
};

class AmbiguousGroupingValue : public ::testing::TestWithParam<Ambiguous> {};

TEST_P(AmbiguousGroupingValue, IsReadAsNeither) {
  const Ambiguous& c = GetParam();
  // ReadValue tells an ambiguous text from a plain failure. ParseValue gives nothing for either,
  // so a caller using it alone cannot tell them apart.
  const ValueReading reading = ReadValue(c.text);
  EXPECT_FALSE(reading.value);
  EXPECT_FALSE(ParseValue(c.text));
  ASSERT_TRUE(reading.ambiguous);
  // The first point or comma in the text is its separator, since each row holds just one.
  EXPECT_EQ(reading.ambiguous->separator, c.text[c.text.find_first_of(".,")]);
  EXPECT_EQ(reading.ambiguous->decimal, *ParseValue(c.decimal));
  EXPECT_EQ(reading.ambiguous->grouped, *ParseValue(c.grouped));
  EXPECT_EQ(reading.ambiguous->decimalText, c.decimalText);
  EXPECT_EQ(reading.ambiguous->groupedText, c.groupedText);
  // Each way of writing it reads as meant.
  EXPECT_EQ(ParseValue(c.decimalText), ParseValue(c.decimal));
  // The round trip matters because these texts are suggestions: one that was ambiguous again would
  // leave the user where they started.
  EXPECT_EQ(ParseValue(c.groupedText), ParseValue(c.grouped));
}

// The decimal spelling drops trailing zeros until three digits no longer follow the separator:
// 4.700 becomes 4.7, and 22,000 loses its separator too. 1,234 has no zero to drop, so one is
// added, and the four decimals of 1,2340 cannot be a group. The grouped spelling just leaves the
// separator out.
INSTANTIATE_TEST_SUITE_P(
    Written, AmbiguousGroupingValue,
    ::testing::Values(Ambiguous{"ThousandsComma", "22,000pF", "22", "22000", "22pF", "22000pF"},
                      Ambiguous{"TenThousand", "10,000p", "10", "10000", "10p", "10000p"},
                      Ambiguous{"HundredThousand", "100,000", "100", "100000", "100", "100000"},
                      Ambiguous{"ThousandsPoint", "22.000 pF", "22", "22000", "22 pF", "22000 pF"},
                      Ambiguous{"PointBeforeSevenHundred", "4.700", "4.7", "4700", "4.7", "4700"},
                      Ambiguous{"WithAUnitLetter", "1,000u", "1000000", "1000000000", "1u",
                                "1000u"},
                      Ambiguous{"NoZeroToDrop", "1,234", "1.2340", "1234", "1,2340", "1234"},
                      Ambiguous{"OneZeroToDrop", "1.250n", "1250", "1250000", "1.25n", "1250n"}),
    test_support::CaseName{});

// A decimal separator of the user's own that is neither a point nor a comma,
// as the Arabic one (U+066B) of ps_AF, is a decimal point too.
TEST(LocalSeparator, IsReadAsADecimalPoint) {
  const DecimalSeparator arabic("٫");
  EXPECT_EQ(MarkingOf("4.7n"), "S3");
  EXPECT_EQ(ParseValue("4٫7n", arabic), ParseValue("4.7n"));
  EXPECT_EQ(ParseValue("47٫00 nF", arabic), ParseValue("47 nF"));
  // Three digits after a point or comma would be ambiguous here. The Arabic separator is only ever
  // a decimal, so the text reads as 4.7.
  EXPECT_EQ(ParseValue("4٫700", arabic), ParseValue("4.7"));  // no grouping with it
  // The user's own separator is an addition: the comma still works as a decimal.
  EXPECT_EQ(ParseValue("4,7n", arabic), ParseValue("4.7n"));
  // Without the separator passed in, the same text is refused, so callers have to hand it on. The
  // next line shows that it may not appear twice either.
  EXPECT_FALSE(ParseValue("4٫7n"));
  EXPECT_FALSE(ParseValue("4٫7٫1n", arabic));
  EXPECT_TRUE(IsBareNumber("4٫7", arabic));
  EXPECT_FALSE(IsBareNumber("4٫7"));
  // A point or a comma of the user's own is no other character.
  EXPECT_FALSE(ReadValue("22,000", DecimalSeparator(",")).value);
}

// A value that lies between markings or outside their range, with the neighbours expected on each
// side.
struct Missing {
  const char* name;
  const char* text;
  const char* below;  // "" past the smallest marking
  const char* above;  // "" past the largest
};

class NoMarking : public ::testing::TestWithParam<Missing> {};

TEST_P(NoMarking, NamesTheNearestBelowAndAbove) {
  const Missing& c = GetParam();
  const std::optional<Picofarads> value = ParseValue(c.text);
  // The text itself must be valid. Otherwise the row would test the parser and not the search.
  ASSERT_TRUE(value);
  const TwoCharacterMatch match = FindTwoCharacterCode(*value);
  EXPECT_FALSE(match.exact);
  // A missing neighbour is compared as empty text. 4.75n lies between 4.7 and 5.0 nF and gives S3
  // and f3, while 12 mF is past 9.1 mF and gives Z9 with nothing above. Neighbours can differ in
  // their digit: 95 pF falls between Z1 at 91 pF and A2 at 100 pF.
  EXPECT_EQ(match.below ? match.below->Text() : "", c.below);
  EXPECT_EQ(match.above ? match.above->Text() : "", c.above);
}

// The letter values in ascending order: ... 4.3 R, 4.5 e, 4.7 S, 5.0 f, 5.1 T ...
INSTANTIATE_TEST_SUITE_P(
    Values, NoMarking,
    ::testing::Values(Missing{"BetweenSAndF", "4.75n", "S3", "f3"},
                      Missing{"BelowTheSmallest", "3 pF", "", "A1"}, Missing{"Zero", "0", "", "A1"},
                      Missing{"SubPicofarad", "0.47p", "", "A1"},
                      Missing{"JustBelowTheSmallest", "9.9999999999999999999999p", "", "A1"},
                      Missing{"AboveTheLargest", "12 mF", "Z9", ""},
                      Missing{"JustAboveTheLargest", "9100.000000000000000000001uF", "Z9", ""},
                      Missing{"BetweenDecades", "95", "Z1", "A2"},
                      // A float would round these to 4.7 nF.
                      Missing{"JustAboveS3", "4.7000000000000000000001n", "S3", "f3"},
                      Missing{"JustBelowS3", "4.6999999999999999999999n", "e3", "S3"},
                      Missing{"TenthOfAPicofaradOff", "4700.1", "S3", "f3"},
                      Missing{"LargestExponent", "1e99", "Z9", ""},
                      Missing{"SmallestExponent", "1e-99F", "", "A1"}),
    test_support::CaseName{});

TEST(ValueWords, BareNumbersAndUnitsAlone) {
  // These are numbers in form alone. 22,000 passes although ReadValue will not choose a value for
  // it, so a true result does not promise that the word can be parsed.
  for (const char* word :
       {"4.7", "4,7", "4700", ".5", "5.", "0", "1e-9", "4.7E+3", "1,000,000", "22,000"}) {
    EXPECT_TRUE(IsBareNumber(word)) << word;
  }
  // A unit, a prefix or a letter used as the point makes the word more than a bare number, and
  // faulty grouping disqualifies it too.
  for (const char* word :
       {"", ".", "4.7n", "4n7", "4.7.1", "-4", "nF", "1e", "e3", "1e3n", "1,00,000", "4,700.5"}) {
    EXPECT_FALSE(IsBareNumber(word)) << word;
  }
  // A prefix counts as a unit without its F. In lower case, nf is accepted but f alone is not.
  for (const char* word : {"n", "nF", "pF", "uF", "\u00b5F", "mF", "F", "nf"}) {
    EXPECT_TRUE(IsUnit(word)) << word;
  }
  for (const char* word : {"", "f", "MF", "nFF", "4nF", "x"}) {
    EXPECT_FALSE(IsUnit(word)) << word;
  }
}

struct Shown {
  const char* name;
  const char* text;
  const char* point;
  const char* comma;
};

class ValueAsRead : public ::testing::TestWithParam<Shown> {};

// The unit is the largest one that leaves at least 1 before the separator: 999 stays in pF and
// 1000 becomes 1 nF. The separator is the only thing that may differ between the two texts.
TEST_P(ValueAsRead, IsShownWithEveryDigitInTheLargestWholeUnit) {
  const std::optional<Picofarads> value = ParseValue(GetParam().text);
  ASSERT_TRUE(value);
  EXPECT_EQ(SiText(*value, DecimalSeparator(".")), GetParam().point);
  EXPECT_EQ(SiText(*value, DecimalSeparator(",")), GetParam().comma);
}

// No digit is rounded away: 4700000.1 pF keeps its last digit as 4.7000001. Zero is shown in pF,
// and trailing zeros are dropped. The farad is the largest unit, so 12000 F stays as it is.
INSTANTIATE_TEST_SUITE_P(Values, ValueAsRead,
                         ::testing::Values(Shown{"Zero", "0.000", "0 pF", "0 pF"},
                                           Shown{"SubPicofarad", "0.047p", "0.047 pF", "0,047 pF"},
                                           Shown{"Picofarads", "999", "999 pF", "999 pF"},
                                           Shown{"OneNanofarad", "1000", "1 nF", "1 nF"},
                                           Shown{"Nanofarads", "4.75n", "4.75 nF", "4,75 nF"},
                                           Shown{"MicrofaradsFromPico", "4700000.1",
                                                 "4.7000001 \u00b5F", "4,7000001 \u00b5F"},
                                           Shown{"Millifarads", "12 mF", "12 mF", "12 mF"},
                                           Shown{"Farads", "1500m", "1.5 F", "1,5 F"},
                                           Shown{"ManyFarads", "12000F", "12000 F", "12000 F"}),
                         test_support::CaseName{});

// A value can be built from different digits and exponents, so equality has to ignore leading and
// trailing zeros: 4700 times 10^0 equals 47 times 10^2, and zero digits are zero under any
// exponent.
TEST(Picofarads, CompareByValueNotByDigits) {
  EXPECT_EQ(Picofarads("4700", 0), Picofarads("47", 2));
  EXPECT_EQ(Picofarads("000470", 1), Picofarads(4700));
  EXPECT_EQ(Picofarads("000", 5), Picofarads());
  // The exponent outweighs the leading digit: 9 is less than 1 times 10^1, although its digit is
  // larger.
  EXPECT_LT(Picofarads("9", 0), Picofarads("1", 1));
  EXPECT_LT(Picofarads("4699999", -3), Picofarads("47", 2));
  EXPECT_GT(Picofarads("4700001", -3), Picofarads("47", 2));
  EXPECT_LT(Picofarads(), Picofarads("1", -40));
  // The right side is the largest 64-bit unsigned number, about 1.8 times 10^19. 10^40 must still
  // compare as greater, so the comparison cannot go through a 64-bit integer.
  EXPECT_GT(Picofarads("1", 40), Picofarads(18446744073709551615u));
}

}  // namespace
}  // namespace capcode
