#include "decoding/part_marking.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

#include "decoding/part_line.hpp"
#include "decoding/value_text.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

constexpr Families kCeramic = static_cast<Families>(Family::CeramicChip);
constexpr Families kTantalum = static_cast<Families>(Family::Tantalum);
constexpr Families kFilm = static_cast<Families>(Family::FilmOrDisc);
constexpr Families kCeramicOrFilm = kCeramic | kFilm;

// One reading as worked out by hand from makers' marking tables: the
// families, the value in picofarads, the tolerance as "letter ends" (the
// range in picofarads) and the volts.
struct Expected {
  Families families;
  const char* picofarads;
  const char* tolerance;  // "" for none, else "J 44650000 49350000"
  const char* volts;      // "" for none
};

struct FamilyCase {
  const char* name;
  const char* words;
  std::optional<Family> family;
  std::vector<Expected> readings;  // likeliest first; none: not a marking
};

std::string ToleranceOf(const PartReading& reading) {
  if (!reading.tolerance) {
    return "";
  }
  const std::optional<CapacitanceRange> range = ToleranceRange(reading.value, *reading.tolerance);
  return std::string(1, reading.tolerance->letter) + " " +
         (range ? PicofaradsText(range->lowest, {}) + " " + PicofaradsText(range->highest, {})
                : std::string("?"));
}

class FamilyReadings : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyReadings, AreTheMakersOwn) {
  const PartMarking part = ReadPart(GetParam().words, CodeReading::Chart, GetParam().family);
  ASSERT_EQ(part.readings.size(), GetParam().readings.size());
  for (std::size_t k = 0; k < part.readings.size(); ++k) {
    const PartReading& got = part.readings[k];
    const Expected& want = GetParam().readings[k];
    EXPECT_EQ(got.families, want.families) << k;
    EXPECT_EQ(PicofaradsText(got.value, {}), want.picofarads) << k;
    EXPECT_EQ(ToleranceOf(got), want.tolerance) << k;
    EXPECT_EQ(got.voltage ? got.voltage->volts : std::string(), want.volts) << k;
  }
}

// Tantalum: AVX, KEMET and Vishay marking tables (the letter is the rated
// voltage; 107 = 10 x 10^7 pF = 100 µF).  Tolerances by IEC 60062.
INSTANTIATE_TEST_SUITE_P(
    Tantalum, FamilyReadings,
    ::testing::Values(
        // C as a tolerance would be ±0.25 % on 100 µF: no part a maker sells.
        FamilyCase{"C16VOn100uF", "107C", std::nullopt, {{kTantalum, "100000000", "", "16"}}},
        FamilyCase{"LetterBefore", "C107", std::nullopt, {{kTantalum, "100000000", "", "16"}}},
        FamilyCase{"J6V3OrFivePercent",
                   "476J",
                   std::nullopt,
                   {{kTantalum, "47000000", "", "6.3"},
                    {kCeramicOrFilm, "47000000", "J 44650000 49350000", ""}}},
        FamilyCase{"H50VOrThreePercent",
                   "105H",
                   std::nullopt,
                   {{kTantalum, "1000000", "", "50"},
                    {kCeramicOrFilm, "1000000", "H 970000 1030000", ""}}},
        // Below 1 µF the tolerance reading comes first.
        FamilyCase{
            "BelowAMicrofarad",
            "104J",
            std::nullopt,
            {{kCeramicOrFilm, "100000", "J 95000 105000", ""}, {kTantalum, "100000", "", "6.3"}}},
        FamilyCase{"A10V", "106A", std::nullopt, {{kTantalum, "10000000", "", "10"}}},
        FamilyCase{"A10VBefore", "A106", std::nullopt, {{kTantalum, "10000000", "", "10"}}},
        FamilyCase{"E25V", "226E", std::nullopt, {{kTantalum, "22000000", "", "25"}}},
        FamilyCase{"V35V", "475V", std::nullopt, {{kTantalum, "4700000", "", "35"}}},
        FamilyCase{"SmallE2V5", "107e", std::nullopt, {{kTantalum, "100000000", "", "2.5"}}},
        FamilyCase{"T50V", "105T", std::nullopt, {{kTantalum, "1000000", "", "50"}}},
        // 10 nF is below any tantalum chip: J is the tolerance alone.
        FamilyCase{"NoTantalumOf10nF",
                   "103J",
                   std::nullopt,
                   {{kCeramicOrFilm, "10000", "J 9500 10500", ""}}},
        FamilyCase{"KIsNoVoltage",
                   "106K",
                   std::nullopt,
                   {{kCeramicOrFilm, "10000000", "K 9000000 11000000", ""}}},
        FamilyCase{
            "FamilyPicksTantalum", "476J", Family::Tantalum, {{kTantalum, "47000000", "", "6.3"}}},
        FamilyCase{"FamilyPicksTheTolerance",
                   "476J",
                   Family::CeramicChip,
                   {{kCeramicOrFilm, "47000000", "J 44650000 49350000", ""}}},
        FamilyCase{"VoltageBesideDropsTheOther",
                   "476J 16V",
                   std::nullopt,
                   {{kCeramicOrFilm, "47000000", "J 44650000 49350000", "16"}}}),
    test_support::CaseName{});

// IEC 60062 letters by value: B C D F G in pF below 10 pF, percent from
// 10 pF; N ±30 %.
INSTANTIATE_TEST_SUITE_P(
    Tolerance, FamilyReadings,
    ::testing::Values(
        FamilyCase{"FOnOnePicofarad", "1R0F", std::nullopt, {{kCeramicOrFilm, "1", "F 0 2", ""}}},
        FamilyCase{
            "COn100nF",
            "104C",
            std::nullopt,
            {{kCeramicOrFilm, "100000", "C 99750 100250", ""}, {kTantalum, "100000", "", "16"}}},
        FamilyCase{
            "N", "105N", std::nullopt, {{kCeramicOrFilm, "1000000", "N 700000 1300000", ""}}},
        FamilyCase{"BelowTenPicofarads",
                   "8R2G",
                   std::nullopt,
                   {{kCeramicOrFilm, "8.2", "G 6.2 10.2", ""}}}),
    test_support::CaseName{});

// Film and disc parts: the letter-point forms of IEC 60062, a bare decimal
// in µF, a tolerance letter and a voltage number; four-digit codes.
INSTANTIATE_TEST_SUITE_P(
    FilmAndDisc, FamilyReadings,
    ::testing::Values(
        FamilyCase{"LetterPoint", "4n7", std::nullopt, {{kCeramicOrFilm, "4700", "", ""}}},
        FamilyCase{"LetterAtTheEnd", "47n", std::nullopt, {{kCeramicOrFilm, "47000", "", ""}}},
        FamilyCase{"LetterFirst", "n47", std::nullopt, {{kCeramicOrFilm, "470", "", ""}}},
        FamilyCase{"Picofarads", "p47", std::nullopt, {{kCeramicOrFilm, "0.47", "", ""}}},
        FamilyCase{"Microfarads", "u47", std::nullopt, {{kCeramicOrFilm, "470000", "", ""}}},
        FamilyCase{"TwoMicrofarads", "2u2", std::nullopt, {{kCeramicOrFilm, "2200000", "", ""}}},
        FamilyCase{
            "WithTolerance", "4n7J", std::nullopt, {{kCeramicOrFilm, "4700", "J 4465 4935", ""}}},
        FamilyCase{"DecimalToleranceVolts",
                   ".1K63",
                   std::nullopt,
                   {{kFilm, "100000", "K 90000 110000", "63"}}},
        FamilyCase{"DecimalToleranceVoltsJoined",
                   "0.047J400",
                   std::nullopt,
                   {{kFilm, "47000", "J 44650 49350", "400"}}},
        FamilyCase{"DecimalAndAVoltageWord",
                   ".047J 400V",
                   std::nullopt,
                   {{kFilm, "47000", "J 44650 49350", "400"}}},
        FamilyCase{"DigitCodeToleranceVolts",
                   "474K630",
                   std::nullopt,
                   {{kCeramicOrFilm, "470000", "K 423000 517000", "630"}}},
        FamilyCase{"DigitCodeAndAVoltageWord",
                   "105K 330V",
                   std::nullopt,
                   {{kCeramicOrFilm, "1000000", "K 900000 1100000", "330"}}},
        FamilyCase{"Kilovolts",
                   "102K 1kV",
                   std::nullopt,
                   {{kCeramicOrFilm, "1000", "K 900 1100", "1000"}}},
        FamilyCase{"BareDecimalIsMicrofarads", "0.1", std::nullopt, {{kFilm, "100000", "", ""}}},
        // 120 x 10^2 pF; 1202 pF has four figures, no value sold.
        FamilyCase{"FourDigitCode", "1202F", std::nullopt, {{kFilm, "12000", "F 11880 12120", ""}}},
        FamilyCase{"RoundNumberOrFourDigitCode",
                   "4700",
                   std::nullopt,
                   {{kFilm, "4700", "", ""}, {kFilm, "470", "", ""}}},
        FamilyCase{"FourDigitsPastTheMultipliers", "1207", std::nullopt, {}},
        FamilyCase{"PointWithoutDecimals", "47.", std::nullopt, {}}),
    test_support::CaseName{});

// Electrolytic parts: the value with its unit and the rated voltage.
INSTANTIATE_TEST_SUITE_P(
    Electrolytic, FamilyReadings,
    ::testing::Values(
        FamilyCase{"Blank", "47\u00b5F 16V", std::nullopt, {{kEveryFamily, "47000000", "", "16"}}},
        FamilyCase{"Slash", "470uF/25V", std::nullopt, {{kEveryFamily, "470000000", "", "25"}}},
        FamilyCase{"DecimalVolts",
                   "1000\u00b5F 6.3V",
                   std::nullopt,
                   {{kEveryFamily, "1000000000", "", "6.3"}}},
        FamilyCase{"VoltageFirst",
                   "16V 1000\u00b5F",
                   std::nullopt,
                   {{kEveryFamily, "1000000000", "", "16"}}},
        FamilyCase{"UnitApart", "47 uF 16V", std::nullopt, {{kEveryFamily, "47000000", "", "16"}}},
        FamilyCase{"ToleranceWord",
                   "47\u00b5F \u00b120%",
                   std::nullopt,
                   {{kEveryFamily, "47000000", "M 37600000 56400000", ""}}},
        FamilyCase{"VoltageAlone", "16V", std::nullopt, {}},
        FamilyCase{"TwoVoltages", "107C 25V", std::nullopt, {}}),
    test_support::CaseName{});

TEST(PartFaults, SayWhatIsWrong) {
  EXPECT_EQ(ReadPart("0.1mf", CodeReading::Chart).fault, PartFault::Millifarad);
  EXPECT_EQ(ReadPart("10mfd", CodeReading::Chart).fault, PartFault::Millifarad);
  EXPECT_EQ(ReadPart("10MFD", CodeReading::Chart).fault, PartFault::Millifarad);
  EXPECT_TRUE(ReadPart("1mF", CodeReading::Chart).fault == PartFault::None);
  EXPECT_EQ(ReadPart("COG", CodeReading::Chart).fault, PartFault::LookalikeDielectric);
  EXPECT_EQ(ReadPart("104 X7R X5R", CodeReading::Chart).fault, PartFault::TwoDielectrics);
  EXPECT_EQ(ReadPart("107C 25V", CodeReading::Chart).fault, PartFault::TwoVoltages);
  EXPECT_EQ(ReadPart("S4", CodeReading::Chart, Family::Tantalum).fault, PartFault::NoSuchFamily);
  EXPECT_EQ(ReadPart("V104 X7R", CodeReading::Chart).fault, PartFault::NoCeramicPart);
}

TEST(VoltageWords, AreRatedVoltages) {
  const auto volts = [](std::string_view word, bool bare = false) {
    const std::optional<RatedVoltage> read = ReadVoltageNumber(word, bare);
    return read ? read->volts : std::string("none");
  };
  EXPECT_EQ(volts("16V"), "16");
  EXPECT_EQ(volts("6.3V"), "6.3");
  EXPECT_EQ(volts("16v"), "16");
  EXPECT_EQ(volts("400VDC"), "400");
  EXPECT_EQ(volts("2KV"), "2000");
  EXPECT_EQ(volts("1.5kV"), "1500");
  EXPECT_EQ(volts("63", true), "63");
  EXPECT_EQ(volts("63"), "none");  // a number alone only after a tolerance letter
  EXPECT_EQ(volts("999999V"), "999999");
  EXPECT_EQ(volts("1000000V"), "none");
  EXPECT_EQ(volts("6.3333V"), "none");
  EXPECT_EQ(volts("0V"), "none");
  EXPECT_EQ(volts("016V"), "none");
  EXPECT_EQ(volts("V"), "none");
}

TEST(PartDielectric, StandsBesideAValueOrAlone) {
  const PartMarking beside = ReadPart("104 X7R", CodeReading::Chart);
  ASSERT_EQ(beside.readings.size(), 1u);
  ASSERT_TRUE(beside.readings[0].dielectric.has_value());
  EXPECT_EQ(beside.readings[0].dielectric->code, "X7R");
  // Under the tenths reading NP0 is still the dielectric, not N and P0.
  const PartMarking alone = ReadPart("NP0", CodeReading::Tenths);
  ASSERT_EQ(alone.readings.size(), 1u);
  EXPECT_EQ(alone.readings[0].form, PartForm::DielectricOnly);
  const PartMarking value = ReadPart("101 NP0", CodeReading::Tenths);
  ASSERT_EQ(value.readings.size(), 1u);
  EXPECT_EQ(PicofaradsText(value.readings[0].value, {}), "100");
}

TEST(PartGroups, GatherTheWordsOfOnePart) {
  const auto gather = [](const std::vector<std::string>& words) {
    std::vector<std::string> parts;
    PartGroup group;
    for (const std::string& word : words) {
      const PartWord kind = ClassifyPartWord(word);
      if (!group.Joins(kind)) {
        parts.emplace_back(group.Text());
        group.Clear();
      }
      group.Add(word, kind);
    }
    parts.emplace_back(group.Text());
    return parts;
  };
  EXPECT_EQ(gather({"S4", "A9"}), (std::vector<std::string>{"S4", "A9"}));
  EXPECT_EQ(gather({"105K", "330V", "104", "X7R"}),
            (std::vector<std::string>{"105K 330V", "104 X7R"}));
  EXPECT_EQ(gather({"16V", "1000\u00b5F", "S4"}),
            (std::vector<std::string>{"16V 1000\u00b5F", "S4"}));
  EXPECT_EQ(gather({"470uF", "/", "25V"}), (std::vector<std::string>{"470uF / 25V"}));
}

// The lines, worked out by hand from the readings.
TEST(PartLines, ShowEveryReading) {
  const DecimalSeparator stop(".");
  EXPECT_EQ(PartLine(ReadPart("107C", CodeReading::Chart), stop), "Érték: 100.00 uF \t\t16 V");
  EXPECT_EQ(PartLine(ReadPart("476J", CodeReading::Chart), stop),
            "Érték: 47.00 uF \ttantalum: 47 uF, 6.3 V\tceramic chip or film or disc: 47 uF ±5 % "
            "(44.65 uF to 49.35 uF)");
  EXPECT_EQ(PartLine(ReadPart("104 X7R", CodeReading::Chart), stop),
            "Érték: 100.00 nF \t\t\tX7R: \u221255 \u00b0C to +125 \u00b0C, \u00b115 %");
  EXPECT_EQ(PartLine(ReadPart("X5R", CodeReading::Chart), stop),
            "X5R: \u221255 \u00b0C to +85 \u00b0C, \u00b115 %");
  EXPECT_EQ(PartLine(ReadPart("S4 X7R", CodeReading::Chart), stop),
            "Érték: 47.00 nF \t\t\tX7R: \u221255 \u00b0C to +125 \u00b0C, \u00b115 %");
  EXPECT_EQ(PartLine(ReadPart("4700", CodeReading::Chart), stop),
            "Érték: 4.70 nF \tfilm or disc, as picofarads: 4.7 nF\tfilm or disc, as a four-digit "
            "code: 470 pF");
  EXPECT_EQ(PartLine(ReadPart(".1K63", CodeReading::Chart), DecimalSeparator(",")),
            "Érték: 100,00 nF \t±10 % (90 nF to 110 nF)\t63 V");
}

}  // namespace
}  // namespace capcode
