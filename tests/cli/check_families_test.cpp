// capcode-cli --check with the markings of every part family: each reading
// of the marking against the list's value.  Worked out by hand: 107 is
// 10 × 10^7 pF = 100 µF and the tantalum letter C 16 V (e 4 V, G 4 V,
// J 6.3 V, A 10 V, C 16 V, D 20 V, E 25 V); 476J is 47 µF, either ±5 %
// (J) or a 6.3 V tantalum; .1K63 is 0.1 µF ±10 % 63 V.  X7R (-55 °C to
// +125 °C, ±15 %) may stand for X5R (-55 °C to +85 °C, ±15 %), not the
// other way round, and no class 2 code stands for C0G.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/cli.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/cli_case.hpp"
#include "tests/support/cli_run.hpp"
#include "tests/support/lines.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::CliCase;
using test_support::CliRun;
using test_support::RunCli;

constexpr std::string_view kCeramic = "ceramic chip or film or disc";

class FamilyPair : public ::testing::TestWithParam<CliCase> {};

TEST_P(FamilyPair, ChecksTheReadingThatMatches) { test_support::ExpectCliCase(GetParam()); }

const std::string kCeramicText(kCeramic);

INSTANTIATE_TEST_SUITE_P(
    Pairs, FamilyPair,
    ::testing::Values(
        CliCase{"TantalumMatches",
                {"--check", "107C", "100u 16V"},
                "",
                "107C\t100u 16V\tmatches as tantalum: 100 \u00b5F, 16 V\n",
                "",
                0},
        CliCase{"TantalumVoltageTooLow",
                {"--check", "107C", "100u/25V"},
                "",
                "107C\t100u/25V\tdiffers in voltage: 107C as tantalum is 16 V, the list "
                "says 25 V\n",
                "",
                cli::kExitMismatch},
        CliCase{"ToleranceTakesTheCeramicReading",
                {"--check", "476J", "47u \u00b15%"},
                "",
                "476J\t47u \u00b15%\tmatches as " + kCeramicText +
                    ": 47 \u00b5F \u00b15 %; the tantalum reading matches too\n",
                "",
                0},
        CliCase{"VoltageTakesTheTantalumReading",
                {"--check", "476J", "47u 6.3V"},
                "",
                "476J\t47u 6.3V\tmatches as tantalum: 47 \u00b5F, 6.3 V; the " + kCeramicText +
                    " reading matches too\n",
                "",
                0},
        CliCase{"TantalumTooLowCeramicUnmarked",
                {"--check", "476J", "47u 10V"},
                "",
                "476J\t47u 10V\tmatches as " + kCeramicText +
                    ": 47 \u00b5F \u00b15 %; voltage not marked\n",
                "",
                0},
        CliCase{"NoReadingMatches",
                {"--check", "476J", "22u 10V"},
                "",
                "476J\t22u 10V\tdiffers in value and voltage: 476J as tantalum is "
                "47 \u00b5F, 6.3 V; the list says 22 \u00b5F, 10 V; its other readings "
                "differ too\n",
                "",
                cli::kExitMismatch},
        CliCase{"EveryReadingDiffersAlike",
                {"--check", "476J", "22u"},
                "",
                "476J\t22u\tdiffers in value: 476J is 47 \u00b5F, the list says "
                "22 \u00b5F\n",
                "",
                cli::kExitMismatch},
        CliCase{"FamilyTantalumAlone",
                {"--check", "--family=tantalum", "476J", "47u \u00b15%"},
                "",
                "476J\t47u \u00b15%\tmatches as tantalum: 47 \u00b5F, 6.3 V; tolerance "
                "not marked\n",
                "",
                0},
        CliCase{"FamilyCeramicAlone",
                {"--check", "--family=ceramic", "476J", "47u 6.3V"},
                "",
                "476J\t47u 6.3V\tmatches as " + kCeramicText +
                    ": 47 \u00b5F \u00b15 %; voltage not marked\n",
                "",
                0},
        CliCase{"BetterDielectricMatches",
                {"--check", "104 X7R", "100n X5R"},
                "",
                "104 X7R\t100n X5R\tmatches as " + kCeramicText + ": 100 nF, X7R\n",
                "",
                0},
        CliCase{"WorseDielectricDiffers",
                {"--check", "104 X5R", "100n X7R"},
                "",
                "104 X5R\t100n X7R\tdiffers in dielectric: 104 X5R as " + kCeramicText +
                    " is X5R, the list says X7R\n",
                "",
                cli::kExitMismatch},
        CliCase{"ClassTwoNeverForClassOne",
                {"--check", "104 X7R", "100n C0G"},
                "",
                "104 X7R\t100n C0G\tdiffers in dielectric: 104 X7R as " + kCeramicText +
                    " is X7R, the list says C0G\n",
                "",
                cli::kExitMismatch},
        CliCase{"DielectricNotMarked",
                {"--check", "104K", "100n X7R"},
                "",
                "104K\t100n X7R\tmatches: 100 nF \u00b110 %; dielectric not marked\n",
                "",
                0},
        CliCase{"FilmMatches",
                {"--check", ".1K63", "100n 10% 50V"},
                "",
                ".1K63\t100n 10% 50V\tmatches as film or disc: 100 nF \u00b110 %, 63 V\n",
                "",
                0},
        CliCase{"FilmToleranceLooser",
                {"--check", ".1K63", "100n 5%"},
                "",
                ".1K63\t100n 5%\tdiffers in tolerance: .1K63 as film or disc is \u00b110 %, "
                "the list says \u00b15 %\n",
                "",
                cli::kExitMismatch},
        CliCase{"ElectrolyticVoltageTooLow",
                {"--check", "47\u00b5F 16V", "47u/25V"},
                "",
                "47\u00b5F 16V\t47u/25V\tdiffers in voltage: 47\u00b5F 16V is 16 V, the "
                "list says 25 V\n",
                "",
                cli::kExitMismatch},
        CliCase{"MeasuredTantalum",
                {"--check", "--measured", "107C", "100u"},
                "",
                "107C\t100u\tmatches as tantalum: 100 \u00b5F\n",
                "",
                0},
        CliCase{"MeasuredWithinTheToleranceReading",
                {"--check", "--measured", "476J", "45u"},
                "",
                "476J\t45u\tmatches as " + kCeramicText + ": 44.65 \u00b5F to 49.35 \u00b5F\n",
                "",
                0},
        CliCase{"MeasuredOutsideEveryReading",
                {"--check", "--measured", "476J", "50u"},
                "",
                "476J\t50u\tdiffers: 476J as tantalum is 47 \u00b5F, the list says "
                "50 \u00b5F; its other readings differ too\n",
                "",
                cli::kExitMismatch},
        CliCase{"MeasuredFilm",
                {"--check", "--measured", ".1K63", "95n"},
                "",
                ".1K63\t95n\tmatches as film or disc: 90 nF to 110 nF\n",
                "",
                0},
        // One output line for every input line, the bad one empty.
        CliCase{"ListInStep",
                {"--check", "-"},
                "107C\t100u 16V\n104 X7R;100n X5R\n\n.1K63;100n 10% 50V\n"
                "107C 25V;100u\n47\u00b5F 16V;47u/25V\nS4 47n\n",
                "107C\t100u 16V\tmatches as tantalum: 100 \u00b5F, 16 V\n"
                "104 X7R\t100n X5R\tmatches as " +
                    kCeramicText +
                    ": 100 nF, X7R\n"
                    "\n"
                    ".1K63\t100n 10% 50V\tmatches as film or disc: 100 nF \u00b110 %, 63 V\n"
                    "\n"
                    "47\u00b5F 16V\t47u/25V\tdiffers in voltage: 47\u00b5F 16V is 16 V, the "
                    "list says 25 V\n"
                    "S4\t47n\tmatches: 47 nF\n",
                "capcode-cli: standard input, line 5: \"107C 25V\" is not a code: 25V is "
                "another rated voltage than the marking's own\n"
                "capcode-cli: standard input: 6 pairs: 4 match, 1 differs (line 6), 1 "
                "could not be read (line 5)\n",
                cli::kExitUsage}),
    test_support::CaseName{});

// A marking that says two voltages is refused, saying why, like its
// plain decoding.
TEST(FamilyPairFault, SaysWhyTheMarkingIsRefused) {
  const CliRun run = RunCli({"--check", "107C 25V", "100u"});
  EXPECT_EQ(run.out, "\n");
  EXPECT_EQ(run.err,
            "capcode-cli: \"107C 25V\" is not a code: 25V is another rated voltage than the "
            "marking's own\n");
  EXPECT_EQ(run.status, cli::kExitUsage);
  // Two markings in the marking's place are no one part.
  const CliRun two = RunCli({"--check", "S4 A9", "47n"});
  EXPECT_EQ(two.out, "\n");
  EXPECT_EQ(two.status, cli::kExitUsage);
}

// The JSON object gives the members of the reading the verdict took.
TEST(FamilyPairJson, GivesTheReadingUsed) {
  const nlohmann::json tantalum =
      nlohmann::json::parse(RunCli({"--json", "--check", "476J", "47u 6.3V"}).out);
  EXPECT_EQ(tantalum.at("marking"), "476");
  EXPECT_EQ(tantalum.at("kind"), "tantalum code");
  EXPECT_EQ(tantalum.at("family"), nlohmann::json({"tantalum"}));
  EXPECT_EQ(tantalum.at("voltage").at("code"), "J");
  EXPECT_EQ(tantalum.at("voltage").at("volts"), 6.3);
  EXPECT_FALSE(tantalum.contains("tolerance"));
  EXPECT_EQ(tantalum.at("value_volts"), 6.3);
  EXPECT_EQ(tantalum.at("matches"), true);
  EXPECT_EQ(tantalum.at("checks").at("voltage"), "matches");

  const nlohmann::json ceramic =
      nlohmann::json::parse(RunCli({"--json", "--check", "476J", "47u \u00b15%"}).out);
  EXPECT_EQ(ceramic.at("family"), nlohmann::json({"ceramic chip", "film or disc"}));
  EXPECT_EQ(ceramic.at("tolerance").at("letter"), "J");
  EXPECT_EQ(ceramic.at("tolerance").at("lowest_picofarads"), 44650000);
  EXPECT_FALSE(ceramic.contains("voltage"));
  EXPECT_EQ(ceramic.at("checks").at("tolerance"), "matches");

  const nlohmann::json dielectric =
      nlohmann::json::parse(RunCli({"--json", "--check", "104 X5R", "100n X7R"}).out);
  EXPECT_EQ(dielectric.at("dielectric").at("code"), "X5R");
  EXPECT_EQ(dielectric.at("value_dielectric"), "X7R");
  EXPECT_EQ(dielectric.at("matches"), false);
  EXPECT_EQ(dielectric.at("checks").at("dielectric"), "differs");
}

}  // namespace
}  // namespace capcode
