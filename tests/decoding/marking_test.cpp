#include "decoding/marking.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

#include "decoding/marking_line.hpp"
#include "decoding/value_text.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

const DecimalSeparator kStop = DecimalSeparator(".");

struct MarkingCase {
  const char* name;
  std::string word;
  CodeReading reading;
  const char* picofarads;  // worked out by hand
  const char* line;
};

class ReadsMarking : public ::testing::TestWithParam<MarkingCase> {};

TEST_P(ReadsMarking, ToItsValueAndLine) {
  const MarkingReading read = ReadMarking(GetParam().word, GetParam().reading);
  ASSERT_TRUE(read.marking.has_value()) << GetParam().word;
  EXPECT_FALSE(read.fault.has_value());
  EXPECT_EQ(PicofaradsText(MarkingValue(*read.marking), kStop), GetParam().picofarads);
  EXPECT_EQ(MarkingLine(*read.marking, kStop), GetParam().line);
}

constexpr CodeReading kChart = CodeReading::Chart;
constexpr CodeReading kTenths = CodeReading::Tenths;

INSTANTIATE_TEST_SUITE_P(
    Words, ReadsMarking,
    ::testing::Values(
        // Two-character codes: the window's line, under the chart reading
        // exactly as before.
        MarkingCase{"Code", "S4", kChart, "47000", "Érték: 47.00 nF "},
        MarkingCase{"MakerCode", "KA2", kChart, "100", "Érték: 100.00 pF "},
        MarkingCase{"ChartNine", "S9", kChart, "4700000000", "Érték: 4.70 mF = 4700.00 uF "},
        MarkingCase{"TenthsNine", "S9", kTenths, "0.47", "Érték: 0.47 pF "},
        MarkingCase{"TenthsZero", "A0", kTenths, "1", "Érték: 1.00 pF "},
        MarkingCase{"TenthsZNine", "Z9", kTenths, "0.91", "Érték: 0.91 pF "},
        MarkingCase{"TenthsZZero", "Z0", kTenths, "9.1", "Érték: 9.10 pF "},
        MarkingCase{"TenthsLowercase", "y0", kTenths, "9", "Érték: 9.00 pF "},
        MarkingCase{"TenthsMaker", "KS9", kTenths, "0.47", "Érték: 0.47 pF "},
        MarkingCase{"TenthsKeepsOneToEight", "S4", kTenths, "47000", "Érték: 47.00 nF "},
        MarkingCase{"TenthsEight", "Z8", kTenths, "910000000", "Érték: 910.00 uF "},
        // Every multiplier of a digit code.
        MarkingCase{"Multiplier0", "470", kChart, "47", "Érték: 47.00 pF "},
        MarkingCase{"Multiplier1", "101", kChart, "100", "Érték: 100.00 pF "},
        MarkingCase{"Multiplier2", "472", kChart, "4700", "Érték: 4.70 nF "},
        MarkingCase{"Multiplier3", "473", kChart, "47000", "Érték: 47.00 nF "},
        MarkingCase{"Multiplier4", "104", kChart, "100000", "Érték: 100.00 nF "},
        MarkingCase{"Multiplier5", "225", kChart, "2200000", "Érték: 2.20 uF "},
        MarkingCase{"Multiplier6", "106", kChart, "10000000", "Érték: 10.00 uF "},
        MarkingCase{"Multiplier7", "107", kChart, "100000000", "Érték: 100.00 uF "},
        MarkingCase{"Multiplier8", "478", kChart, "0.47", "Érték: 0.47 pF "},
        MarkingCase{"Multiplier9", "479", kChart, "4.7", "Érték: 4.70 pF "},
        MarkingCase{"Largest", "997", kChart, "990000000", "Érték: 990.00 uF "},
        MarkingCase{"Smallest", "108", kChart, "0.1", "Érték: 0.10 pF "},
        MarkingCase{"UnderNanofarad", "991", kChart, "990", "Érték: 990.00 pF "},
        MarkingCase{"NineIsATenthInBothReadings", "479", kTenths, "4.7", "Érték: 4.70 pF "},
        // R in each place.
        MarkingCase{"PointFirst", "R47", kChart, "0.47", "Érték: 0.47 pF "},
        MarkingCase{"PointSecond", "4R7", kChart, "4.7", "Érték: 4.70 pF "},
        MarkingCase{"PointLast", "47R", kChart, "47", "Érték: 47.00 pF "},
        MarkingCase{"ZeroBeforePoint", "0R5", kChart, "0.5", "Érték: 0.50 pF "},
        MarkingCase{"ZeroAfterPoint", "1R0", kChart, "1", "Érték: 1.00 pF "},
        MarkingCase{"HundredthAfterPoint", "R01", kChart, "0.01", "Érték: 0.01 pF "},
        // Each tolerance letter, the range worked out by hand.
        MarkingCase{"ToleranceB", "4R7B", kChart, "4.7",
                    "Érték: 4.70 pF \t±0.1 pF (4.6 pF to 4.8 pF)"},
        MarkingCase{"ToleranceC", "4R7C", kChart, "4.7",
                    "Érték: 4.70 pF \t±0.25 pF (4.45 pF to 4.95 pF)"},
        MarkingCase{"ToleranceD", "4R7D", kChart, "4.7",
                    "Érték: 4.70 pF \t±0.5 pF (4.2 pF to 5.2 pF)"},
        MarkingCase{"ToleranceDLargerThanValue", "R47D", kChart, "0.47",
                    "Érték: 0.47 pF \t±0.5 pF (0 pF to 0.97 pF)"},
        MarkingCase{"ToleranceF", "104F", kChart, "100000",
                    "Érték: 100.00 nF \t±1 % (99 nF to 101 nF)"},
        // Below 10 pF, F is picofarads (IEC 60062).
        MarkingCase{"ToleranceFSmall", "479F", kChart, "4.7",
                    "Érték: 4.70 pF \t±1 pF (3.7 pF to 5.7 pF)"},
        MarkingCase{"ToleranceG", "104G", kChart, "100000",
                    "Érték: 100.00 nF \t±2 % (98 nF to 102 nF)"},
        MarkingCase{"ToleranceH", "104H", kChart, "100000",
                    "Érték: 100.00 nF \t±3 % (97 nF to 103 nF)"},
        MarkingCase{"ToleranceJ", "473J", kChart, "47000",
                    "Érték: 47.00 nF \t±5 % (44.65 nF to 49.35 nF)"},
        MarkingCase{"ToleranceK", "104K", kChart, "100000",
                    "Érték: 100.00 nF \t±10 % (90 nF to 110 nF)"},
        MarkingCase{"ToleranceM", "105M", kChart, "1000000",
                    "Érték: 1.00 uF \t±20 % (800 nF to 1.2 uF)"},
        MarkingCase{"ToleranceP", "106P", kChart, "10000000",
                    "Érték: 10.00 uF \t+100/-0 % (10 uF to 20 uF)"},
        // the window's uF throughout the line, its range included
        MarkingCase{"RangeInMicrofarads", "107K", kChart, "100000000",
                    "Érték: 100.00 uF \t±10 % (90 uF to 110 uF)"},
        MarkingCase{"ToleranceZ", "104Z", kChart, "100000",
                    "Érték: 100.00 nF \t+80/-20 % (80 nF to 180 nF)"},
        // A voltage code in front, with and without a tolerance letter.
        MarkingCase{"VoltageAndTolerance", "2A474K", kChart, "470000",
                    "Érték: 470.00 nF \t±10 % (423 nF to 517 nF)\t100 V"},
        MarkingCase{"VoltageAlone", "1H104", kChart, "100000", "Érték: 100.00 nF \t\t50 V"},
        MarkingCase{"VoltageBeforePoint", "0J4R7", kChart, "4.7", "Érték: 4.70 pF \t\t6.3 V"},
        MarkingCase{"VoltageBeforePointFirst", "3AR47C", kChart, "0.47",
                    "Érték: 0.47 pF \t±0.25 pF (0.22 pF to 0.72 pF)\t1000 V"}),
    test_support::CaseName{});

struct VoltageCase {
  const char* name;  // the voltage code
  const char* volts;
};

class ReadsVoltageCode : public ::testing::TestWithParam<VoltageCase> {};

TEST_P(ReadsVoltageCode, InFrontOfADigitCode) {
  const MarkingReading read = ReadMarking(std::string(GetParam().name) + "104K", kChart);
  ASSERT_TRUE(read.marking.has_value());
  EXPECT_EQ(MarkingLine(*read.marking, kStop),
            std::string("Érték: 100.00 nF \t±10 % (90 nF to 110 nF)\t") + GetParam().volts);
}

// The EIA table, plus 1D and 1V as every table that has them gives them.
INSTANTIATE_TEST_SUITE_P(Table, ReadsVoltageCode,
                         ::testing::Values(VoltageCase{"0G", "4 V"}, VoltageCase{"0L", "5.5 V"},
                                           VoltageCase{"0J", "6.3 V"}, VoltageCase{"1A", "10 V"},
                                           VoltageCase{"1C", "16 V"}, VoltageCase{"1D", "20 V"},
                                           VoltageCase{"1E", "25 V"}, VoltageCase{"1V", "35 V"},
                                           VoltageCase{"1H", "50 V"}, VoltageCase{"1J", "63 V"},
                                           VoltageCase{"1K", "80 V"}, VoltageCase{"2A", "100 V"},
                                           VoltageCase{"2Q", "110 V"}, VoltageCase{"2B", "125 V"},
                                           VoltageCase{"2C", "160 V"}, VoltageCase{"2Z", "180 V"},
                                           VoltageCase{"2D", "200 V"}, VoltageCase{"2P", "220 V"},
                                           VoltageCase{"2E", "250 V"}, VoltageCase{"2F", "315 V"},
                                           VoltageCase{"2V", "350 V"}, VoltageCase{"2G", "400 V"},
                                           VoltageCase{"2W", "450 V"}, VoltageCase{"2H", "500 V"},
                                           VoltageCase{"2J", "630 V"}, VoltageCase{"3A", "1000 V"}),
                         test_support::CaseName{});

TEST(MarkingLine, WritesEveryNumberWithTheSeparator) {
  const DecimalSeparator comma = DecimalSeparator(",");
  const MarkingReading read = ReadMarking("0J4R7C", kChart);
  ASSERT_TRUE(read.marking.has_value());
  EXPECT_EQ(MarkingLine(*read.marking, comma),
            "Érték: 4,70 pF \t±0,25 pF (4,45 pF to 4,95 pF)\t6,3 V");
}

struct RefusedCase {
  const char* name;
  std::string word;
  CodeReading reading;
  std::optional<DigitCodeFault> fault;  // none: no marking of any kind
  const char* part;
};

class RefusesWord : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusesWord, SayingWhatIsWrong) {
  const MarkingReading read = ReadMarking(GetParam().word, GetParam().reading);
  EXPECT_FALSE(read.marking.has_value());
  EXPECT_EQ(read.fault, GetParam().fault);
  EXPECT_EQ(read.part, GetParam().part);
}

using Fault = DigitCodeFault;

INSTANTIATE_TEST_SUITE_P(
    Words, RefusesWord,
    ::testing::Values(
        RefusedCase{"PointTwiceApart", "7R7R", kChart, Fault::TwoPoints, "7R7R"},
        RefusedCase{"PointTwiceTogether", "4RR7", kChart, Fault::TwoPoints, "4RR7"},
        RefusedCase{"PointsFirst", "RR47", kChart, Fault::TwoPoints, "RR47"},
        RefusedCase{"LetterAmongDigits", "10A4", kChart, Fault::LetterAmongDigits, "A"},
        RefusedCase{"LettersAmongDigits", "10AB4", kChart, Fault::LetterAmongDigits, "AB"},
        RefusedCase{"LowercaseVoltageLetter", "2a474", kChart, Fault::LetterAmongDigits, "a"},
        RefusedCase{"WrittenValue", "4.7n", kChart, Fault::LetterAmongDigits, "."},
        RefusedCase{"LowercasePoint", "4r7", kChart, Fault::LowercasePoint, "r"},
        RefusedCase{"LowercasePointFirst", "r47", kChart, Fault::LowercasePoint, "r"},
        RefusedCase{"TwoDigits", "47", kChart, Fault::TooShort, "47"},
        RefusedCase{"DigitAndPoint", "4R", kChart, Fault::TooShort, "4R"},
        RefusedCase{"VoltageAndShortCode", "1E5", kChart, Fault::TooShort, "5"},
        RefusedCase{"FourDigits", "1044", kChart, Fault::TooLong, "1044"},
        RefusedCase{"PointAndThreeDigits", "4R77", kChart, Fault::TooLong, "4R77"},
        RefusedCase{"LeadingZero", "047", kChart, Fault::LeadingZero, "047"},
        RefusedCase{"LeadingZeroBeforeLastPoint", "07R", kChart, Fault::LeadingZero, "07R"},
        RefusedCase{"AllZero", "000", kChart, Fault::LeadingZero, "000"},
        RefusedCase{"ZeroAfterPoint", "R00", kChart, Fault::Zero, "R00"},
        RefusedCase{"ZeroAroundPoint", "0R0", kChart, Fault::Zero, "0R0"},
        RefusedCase{"UnknownTolerance", "104X", kChart, Fault::NotAToleranceLetter, "X"},
        RefusedCase{"LowercaseTolerance", "104k", kChart, Fault::NotAToleranceLetter, "k"},
        RefusedCase{"NonAsciiAfterCode", "104\u00b5", kChart, Fault::NotAToleranceLetter, "\u00b5"},
        RefusedCase{"TwoToleranceLetters", "104KJ", kChart, Fault::AfterToleranceLetter, "J"},
        RefusedCase{"UnknownVoltage", "2X474K", kChart, Fault::NotAVoltageCode, "2X"},
        RefusedCase{"VoltageLeftOut", "2T474K", kChart, Fault::NotAVoltageCode, "2T"},
        RefusedCase{"VoltageAlone", "2A", kChart, Fault::NoCodeAfterVoltageCode, "2A"},
        RefusedCase{"DigitAndLetter", "4S", kChart, std::nullopt, ""},
        RefusedCase{"VoltageAndLetter", "2AK", kChart, Fault::NoCodeAfterVoltageCode, "2A"},
        RefusedCase{"ZeroOnTheChart", "A0", kChart, std::nullopt, ""},
        RefusedCase{"LowercaseCode", "s4", kChart, std::nullopt, ""},
        RefusedCase{"CodeAndTolerance", "S4K", kChart, std::nullopt, ""},
        RefusedCase{"MakerBeforeDigitCode", "K104", kChart, std::nullopt, ""},
        RefusedCase{"Empty", "", kChart, std::nullopt, ""},
        RefusedCase{"Point", "R", kChart, std::nullopt, ""},
        RefusedCase{"CodeAndMore", "R5x", kChart, std::nullopt, ""},
        RefusedCase{"CodeAndToleranceLetter", "R5K", kChart, std::nullopt, ""},
        RefusedCase{"TenthsZeroMaker", "KA0", kChart, std::nullopt, ""}),
    test_support::CaseName{});

TEST(ReadMarking, TakesAPointLetterDigitWordAsTheCodeItIs) {
  // R is a code letter too: R5 and KR5 are codes, not digit codes.
  for (const char* word : {"R5", "KR5", "RR5"}) {
    const MarkingReading read = ReadMarking(word, kChart);
    ASSERT_TRUE(read.marking.has_value()) << word;
    EXPECT_TRUE(std::holds_alternative<CodeMarking>(*read.marking)) << word;
  }
}

TEST(MarkingsFor, ListsTheCodeThenTheDigitCodes) {
  const auto texts = [](const std::vector<Marking>& markings) {
    std::vector<std::string> out;
    for (const Marking& marking : markings) {
      if (const auto* code = std::get_if<CodeMarking>(&marking)) {
        out.push_back(code->code.Text());
      } else {
        out.emplace_back(std::get<DigitMarking>(marking).code.Text());
      }
    }
    return out;
  };
  using Texts = std::vector<std::string>;
  EXPECT_EQ(texts(MarkingsFor(Picofarads(4700), kChart)), (Texts{"S3", "472"}));
  EXPECT_EQ(texts(MarkingsFor(Picofarads(47), kChart)), (Texts{"S1", "470", "47R"}));
  EXPECT_EQ(texts(MarkingsFor(Picofarads("47", -1), kChart)), (Texts{"4R7", "479"}));
  EXPECT_EQ(texts(MarkingsFor(Picofarads("47", -1), kTenths)), (Texts{"S0", "4R7", "479"}));
  EXPECT_EQ(texts(MarkingsFor(Picofarads("47", -2), kTenths)), (Texts{"S9", "R47", "478"}));
  EXPECT_EQ(texts(MarkingsFor(Picofarads(4800), kChart)), (Texts{"482"}));
  EXPECT_EQ(texts(MarkingsFor(Picofarads("47", 8), kChart)), (Texts{"S9"}));
  EXPECT_EQ(texts(MarkingsFor(Picofarads(4750), kChart)), Texts{});
}

}  // namespace
}  // namespace capcode
