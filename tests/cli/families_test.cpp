// capcode-cli reading each part family's marking: the lines, the option
// that names a family, rows in step on standard input, and JSON.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/cli_case.hpp"
#include "tests/support/cli_run.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::CliCase;
using test_support::CliRun;
using test_support::RunCli;

// A row gives the case name, the arguments, the text for standard input, the expected standard
// output, the expected standard error and the exit status, in that order.
class FamilyCli : public ::testing::TestWithParam<CliCase> {};

// A refused marking is never decoded by guesswork: where the message suggests a spelling, as 104K
// for one with a Cyrillic letter, the row stays empty and the status is 2. The same holds for
// words that contradict each other, such as 107C, whose C already means 16 V, beside 25V.
TEST_P(FamilyCli, GivesWhatTheMakerMeans) { test_support::ExpectCliCase(GetParam()); }

// 476 is 47 × 10^6 pF = 47 uF in both readings, and only the J differs: 6.3 V on a tantalum part,
// ±5 % on the others, which gives 47 × 0.95 = 44.65 and 47 × 1.05 = 49.35. Without --family both
// readings are listed after the shared value.
const std::string k476J =
    "Érték: 47.00 uF \ttantalum: 47 uF, 6.3 V\tceramic chip or film or disc: 47 uF ±5 % "
    "(44.65 uF to 49.35 uF)\n";

// For a single reading, tabs separate value, tolerance, voltage and dielectric in that order. A
// missing field in the middle keeps its tab, so 107C has two tabs before 16 V, while missing
// fields at the end leave none. In 1202F three figures precede the power of ten: 120 × 10^2 pF =
// 12 nF, and F is ±1 %, or 11.88 to 12.12 nF. A bare 0.1 is read as microfarads and gives 100 nF,
// unlike a bare number after --value, which counts as picofarads.
INSTANTIATE_TEST_SUITE_P(
    Markings, FamilyCli,
    ::testing::Values(
        CliCase{"TantalumAlone", {"107C"}, "", "Érték: 100.00 uF \t\t16 V\n", "", 0},
        CliCase{"BothReadings", {"476J"}, "", k476J, "", 0},
        CliCase{"FamilyPicksTantalum",
                {"--family=tantalum", "476J"},
                "",
                "Érték: 47.00 uF \t\t6.3 V\n",
                "",
                0},
        CliCase{"FamilyPicksTheTolerance",
                {"--family=film", "476J"},
                "",
                "Érték: 47.00 uF \t±5 % (44.65 uF to 49.35 uF)\n",
                "",
                0},
        // Rows in step: a marking the family does not print keeps its row.
        CliCase{"FamilyRefusesInStep",
                {"--family=tantalum", "S4", "106A"},
                "",
                "\nÉrték: 10.00 uF \t\t10 V\n",
                "capcode-cli: \"S4\" is not a code: no tantalum part is marked so; it "
                "reads as ceramic chip\n",
                2},
        // V104 is a tantalum part only (35 V), which carries no ceramic
        // dielectric: refused without any family asked for, in its row.
        CliCase{"DielectricBesideATantalumCode",
                {"V104 X7R", "S4"},
                "",
                "\nÉrték: 47.00 nF \n",
                "capcode-cli: \"V104 X7R\" is not a code: X7R is a ceramic dielectric, but "
                "no ceramic chip or film or disc part is marked so\n",
                2},
        // The same words in JSON: the object carries the message.
        CliCase{"DielectricBesideATantalumCodeInJson",
                {"--json", "V104 X7R"},
                "",
                "{\"input\":\"V104 X7R\",\"error\":\"\\\"V104 X7R\\\" is not a code: X7R is "
                "a ceramic dielectric, but no ceramic chip or film or disc part is marked "
                "so\"}\n",
                "capcode-cli: \"V104 X7R\" is not a code: X7R is a ceramic dielectric, but "
                "no ceramic chip or film or disc part is marked so\n",
                2},
        CliCase{"UnknownFamily",
                {"--family=mica", "S4"},
                "",
                "",
                "capcode-cli: --family takes ceramic, tantalum, film or electrolytic, not "
                "\"mica\"\nTry 'capcode-cli --help'.\n",
                2},
        CliCase{"FilmInOneArgument",
                {"105K 330V"},
                "",
                "Érték: 1.00 uF \t±10 % (900 nF to 1.1 uF)\t330 V\n",
                "",
                0},
        CliCase{"TwoMarkingsInOneArgument",
                {"S4 A9"},
                "",
                "Érték: 47.00 nF \nÉrték: 1.00 mF = 1000.00 uF \n",
                "",
                0},
        CliCase{"Electrolytic",
                {"470uF/25V", "1000µF 6.3V"},
                "",
                "Érték: 470.00 uF \t\t25 V\nÉrték: 1.00 mF = 1000.00 uF \t\t6.3 V\n",
                "",
                0},
        CliCase{"FourDigitCode",
                {"1202F"},
                "",
                "Érték: 12.00 nF \t±1 % (11.88 nF to 12.12 nF)\n",
                "",
                0},
        CliCase{"ValueOfAMicrofaradDecimal", {"0.1"}, "", "Érték: 100.00 nF \n", "", 0},
        CliCase{"DielectricUnderTenths", {"--tenths", "NP0"}, "", "NP0: 0 ±30 ppm/K\n", "", 0},
        // One line of input is one part: 101 NP0 gives one line under
        // --tenths, and the rows stay in step.
        CliCase{"OneLineOnePart",
                {"--tenths", "-"},
                "101 NP0\nS4\n16V 1000µF\n104 X7R\n",
                "Érték: 100.00 pF \t\t\tNP0: 0 ±30 ppm/K\nÉrték: 47.00 nF \n"
                "Érték: 1.00 mF = 1000.00 uF \t\t16 V\n"
                "Érték: 100.00 nF \t\t\tX7R: −55 °C to +125 °C, ±15 %\n",
                "",
                0},
        CliCase{"BadPartKeepsItsRow",
                {"-"},
                "107C 25V\nS4\n",
                "\nÉrték: 47.00 nF \n",
                "capcode-cli: standard input, line 1: \"107C 25V\" is not a code: 25V is "
                "another rated voltage than the marking's own\n",
                2},
        CliCase{"Millifarad",
                {"0.1mf"},
                "",
                "\n",
                "capcode-cli: \"0.1mf\" is not a code: mf and mfd mean microfarad on older "
                "parts and in older lists, but millifarad in SI; write u for microfarads "
                "(0.1u) or mF for millifarads\n",
                2},
        CliCase{"MillifaradValue",
                {"--value", "0.1mf"},
                "",
                "\n",
                "capcode-cli: \"0.1mf\" is not a value: mf and mfd mean microfarad on older "
                "parts and in older lists, but millifarad in SI; write u for microfarads "
                "(0.1u) or mF for millifarads\n",
                2},
        CliCase{"MarkingAsAValue",
                {"--value", "104K"},
                "",
                "\n",
                "capcode-cli: \"104K\" is not a value: it is written as a marking, 100 nF; "
                "without --value it is decoded as one\n",
                2},
        CliCase{"CyrillicToleranceLetter",
                {"104\u041a"},
                "",
                "\n",
                "capcode-cli: \"104\\u041A\" is not a code: \\u041A is a Cyrillic letter, "
                "not the Latin K; did you mean 104K?\n",
                2},
        CliCase{"CyrillicVoltageLetter",
                {"2\u0410474K"},
                "",
                "\n",
                "capcode-cli: \"2\\u0410474K\" is not a code: \\u0410 is a Cyrillic letter, "
                "not the Latin A; did you mean 2A474K?\n",
                2},
        CliCase{"LetterO",
                {"1O4"},
                "",
                "\n",
                "capcode-cli: \"1O4\" is not a code: O is the letter O, not the digit 0; "
                "did you mean 104?\n",
                2},
        CliCase{"NoBreakSpaceAfter",
                {"104K\u00a0"},
                "",
                "\n",
                "capcode-cli: \"104K\\u00A0\" is not a code: it holds \\u00A0, a no-break "
                "space; did you mean 104K?\n",
                2},
        CliCase{"LookalikeDielectric",
                {"COG"},
                "",
                "\n",
                "capcode-cli: \"COG\" is not a code: a dielectric code is written with the "
                "digit 0 and in capitals; did you mean C0G?\n",
                2}),
    test_support::CaseName{});

// 4.7 pF lies below A1, the smallest letter code at 10 pF, yet the run ends with 0 because under
// --json digit codes count as markings too. In 4R7 the R is the decimal point; in 479 the 9 means
// a tenth, so it is 47 × 0.1 pF. The first marking of the list is also the one in the object's own
// marking field.
TEST(FamilyJson, ValueWithoutACodeListsItsDigitCodes) {
  const CliRun run = RunCli({"--json", "--value", "4.7p"});
  EXPECT_EQ(run.status, 0);
  const nlohmann::json object = nlohmann::json::parse(run.out);
  EXPECT_EQ(object["marking"], "4R7");
  // A list of another length ends the test here, before its elements are indexed.
  ASSERT_EQ(object["markings"].size(), 2u);
  EXPECT_EQ(object["markings"][0]["marking"], "4R7");
  EXPECT_EQ(object["markings"][1]["marking"], "479");
}

// The object's own kind and voltage are those of the tantalum reading, and the digit code comes
// second in readings. A program that uses only the outer fields therefore gets 476J as a 6.3 V
// part; the tolerance is found only with the second reading.
TEST(FamilyJson, ListsEveryReading) {
  const CliRun run = RunCli({"--json", "476J"});
  const nlohmann::json object = nlohmann::json::parse(run.out);
  EXPECT_EQ(object["kind"], "tantalum code");
  // Exact comparison works here because the 6.3 in the text and the literal are converted to the
  // same nearest double.
  EXPECT_EQ(object["voltage"]["volts"], 6.3);
  ASSERT_EQ(object["readings"].size(), 2u);
  EXPECT_EQ(object["readings"][1]["kind"], "digit code");
  // The limits are in whole picofarads: 47000000 × 0.95 = 44650000, the 44.65 uF of the text line.
  EXPECT_EQ(object["readings"][1]["tolerance"]["lowest_picofarads"], 44650000);
  // One reading can cover several families, so family is an array here, and its order counts in
  // the comparison.
  EXPECT_EQ(object["readings"][1]["family"], nlohmann::json({"ceramic chip", "film or disc"}));
  // A dielectric code is accepted alone, without a capacitance. Its temperatures and change come
  // as plain numbers, so a reader need not take apart the text form, "−55 °C to +125 °C, ±15 %",
  // which is written with a minus sign that is not the ASCII one.
  const nlohmann::json dielectric = nlohmann::json::parse(RunCli({"--json", "X7R"}).out);
  EXPECT_EQ(dielectric["dielectric"]["lowest_celsius"], -55);
  EXPECT_EQ(dielectric["dielectric"]["highest_celsius"], 125);
  EXPECT_EQ(dielectric["dielectric"]["change_below_percent"], 15);
}

}  // namespace
}  // namespace capcode
