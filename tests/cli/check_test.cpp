// capcode-cli --check: markings checked against the values a parts list
// gives for them.  The ranges are worked out by hand from the tolerance
// letters: K is 10 %, J 5 %, C 0.25 pF, Z +80/-20 %, P +100/-0 %.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/cli.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/chunked_input.hpp"
#include "tests/support/cli_messages.hpp"
#include "tests/support/cli_run.hpp"
#include "tests/support/lines.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::CliRun;
using test_support::RunCli;

struct PairCase {
  const char* name;
  std::vector<std::string_view> arguments;  // after --check
  std::string out;
  int status;
};

class CheckedPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(CheckedPair, SaysWhetherThePartMayHaveTheValue) {
  const PairCase& c = GetParam();
  std::vector<std::string_view> arguments = {"--check"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const CliRun run = RunCli(arguments);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CheckedPair,
    ::testing::Values(
        PairCase{"CodeMatches", {"S4", "47n"}, "S4\t47n\tmatches: 47 nF\n", 0},
        PairCase{"CodeMatchesAnotherSpelling", {"S4", "0.047u"}, "S4\t0.047u\tmatches: 47 nF\n", 0},
        PairCase{"CodeDiffers",
                 {"S4", "4.7n"},
                 "S4\t4.7n\tdiffers: S4 is 47 nF, the list says 4.7 nF\n",
                 cli::kExitMismatch},
        PairCase{"MakerCode", {"KA2", "100p"}, "KA2\t100p\tmatches: 100 pF\n", 0},
        PairCase{"ValueWithABlank", {"S4", "47 nF"}, "S4\t47 nF\tmatches: 47 nF\n", 0},
        PairCase{"DecimalComma", {"S3", "4,7n"}, "S3\t4,7n\tmatches: 4.7 nF\n", 0},
        // 104K: 90 nF to 110 nF, both ends included; 104J: 95 nF to 105 nF.
        PairCase{"ToleranceCounts", {"104K", "95n"}, "104K\t95n\tmatches: 90 nF to 110 nF\n", 0},
        PairCase{"ToleranceTooTight",
                 {"104J", "90n"},
                 "104J\t90n\tdiffers: 104J is 95 nF to 105 nF, the list says 90 nF\n",
                 cli::kExitMismatch},
        PairCase{"LowestEnd", {"104K", "90n"}, "104K\t90n\tmatches: 90 nF to 110 nF\n", 0},
        PairCase{"HighestEnd", {"104K", "0.11u"}, "104K\t0.11u\tmatches: 90 nF to 110 nF\n", 0},
        PairCase{"JustPastTheHighestEnd",
                 {"104K", "110.0001n"},
                 "104K\t110.0001n\tdiffers: 104K is 90 nF to 110 nF, the list says 110.0001 "
                 "nF\n",
                 cli::kExitMismatch},
        PairCase{"DigitCodeWithoutTolerance", {"104", "0.1u"}, "104\t0.1u\tmatches: 100 nF\n", 0},
        PairCase{"DigitCodeWithoutToleranceIsExact",
                 {"104", "95n"},
                 "104\t95n\tdiffers: 104 is 100 nF, the list says 95 nF\n",
                 cli::kExitMismatch},
        // 4R7C: 4.7 pF +-0.25 pF.
        PairCase{
            "AbsoluteTolerance", {"4R7C", "4.5p"}, "4R7C\t4.5p\tmatches: 4.45 pF to 4.95 pF\n", 0},
        PairCase{"AbsoluteToleranceExceeded",
                 {"4R7C", "5p"},
                 "4R7C\t5p\tdiffers: 4R7C is 4.45 pF to 4.95 pF, the list says 5 pF\n",
                 cli::kExitMismatch},
        // 104Z: 80 nF to 180 nF; 104P: 100 nF to 200 nF.
        PairCase{
            "AsymmetricTolerance", {"104Z", "180n"}, "104Z\t180n\tmatches: 80 nF to 180 nF\n", 0},
        PairCase{"AsymmetricToleranceBelow",
                 {"104Z", "79n"},
                 "104Z\t79n\tdiffers: 104Z is 80 nF to 180 nF, the list says 79 nF\n",
                 cli::kExitMismatch},
        PairCase{"NothingBelow",
                 {"104P", "99n"},
                 "104P\t99n\tdiffers: 104P is 100 nF to 200 nF, the list says 99 nF\n",
                 cli::kExitMismatch},
        // 2A474K: 470 nF +-10 %, 423 nF to 517 nF; the voltage does not count.
        PairCase{"VoltageCode", {"2A474K", "500n"}, "2A474K\t500n\tmatches: 423 nF to 517 nF\n", 0},
        PairCase{"TenthsReadingNamed",
                 {"S9", "0.47p"},
                 "S9\t0.47p\tdiffers: S9 is 4.7 mF, the list says 0.47 pF; with --tenths it "
                 "matches\n",
                 cli::kExitMismatch},
        PairCase{"TenthsReading", {"--tenths", "S9", "0.47p"}, "S9\t0.47p\tmatches: 0.47 pF\n", 0},
        PairCase{"SeveralPairs",
                 {"S4", "47n", "104J", "90n", "A1", "10p"},
                 "S4\t47n\tmatches: 47 nF\n"
                 "104J\t90n\tdiffers: 104J is 95 nF to 105 nF, the list says 90 nF\n"
                 "A1\t10p\tmatches: 10 pF\n",
                 cli::kExitMismatch}),
    test_support::CaseName{});

struct BadPairCase {
  const char* name;
  std::vector<std::string_view> arguments;  // after --check
  std::string input;
  std::string out;
  std::string err;
  int status;
};

class BadPair : public ::testing::TestWithParam<BadPairCase> {};

// The same whether standard input comes at once or a byte at a time.
TEST_P(BadPair, GivesAnEmptyLineAndSaysWhy) {
  const BadPairCase& c = GetParam();
  std::vector<std::string_view> arguments = {"--check"};
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  for (const std::size_t chunk : {c.input.size() + 1, std::size_t{1}}) {
    test_support::ChunkedInput input(c.input, chunk);
    const CliRun run = RunCli(arguments, input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.status, c.status);
  }
}

std::string At(int line) {
  return "capcode-cli: standard input, line " + std::to_string(line) + ": ";
}

const std::string kS4 = "S4\t47n\tmatches: 47 nF\n";

INSTANTIATE_TEST_SUITE_P(
    Pairs, BadPair,
    ::testing::Values(
        BadPairCase{"LowerCaseCode",
                    {"s4", "47n", "S4", "47n"},
                    "",
                    "\n" + kS4,
                    "capcode-cli: \"s4\" is not a code: no lower-case s code; did you mean S4?\n",
                    2},
        BadPairCase{"ValueFirst",
                    {"47n", "S4"},
                    "",
                    "\n",
                    "capcode-cli: \"47n\" is not a code: it is written as a value, 47 nF; the "
                    "marking comes first, then the value\n",
                    2},
        BadPairCase{"AmbiguousValue",
                    {"J1", "22,000"},
                    "",
                    "\n",
                    "capcode-cli: \"22,000\" is ambiguous: 22 pF if the comma is a decimal comma "
                    "(write 22), 22 nF if it groups thousands (write 22000)\n",
                    2},
        BadPairCase{"BadItemOutranksAMismatch",
                    {"S4", "4.7n", "S4", "x"},
                    "",
                    "S4\t4.7n\tdiffers: S4 is 47 nF, the list says 4.7 nF\n\n",
                    "capcode-cli: \"x\" is not a value: write a number with an optional unit p, n, "
                    "u (or \u00b5), m, with or without F, or F alone, for example 4.7n, 4.7 nF, "
                    "4n7, 4.7e3p or 4700 (picofarads)\n",
                    2},
        // Standard input: a line each, whatever line ends it has.
        BadPairCase{"ByteOrderMarkAndCrLf",
                    {"-"},
                    "\xEF\xBB\xBFS4;47n\r\n\r\n104J;90n\r\n",
                    kS4 + "\n104J\t90n\tdiffers: 104J is 95 nF to 105 nF, the list says 90 nF\n",
                    "",
                    cli::kExitMismatch},
        BadPairCase{"CarriageReturnsAlone",
                    {"-"},
                    "S4 47n\rs4 47n\rS3 4.7n\r",
                    kS4 + "\nS3\t4.7n\tmatches: 4.7 nF\n",
                    At(2) + "\"s4\" is not a code: no lower-case s code; did you mean S4?\n",
                    2},
        BadPairCase{"Heading",
                    {"-"},
                    "Marking\tValue\nS4\t47n\n",
                    "\n" + kS4,
                    At(1) + "\"Marking\"" + test_support::kNotACode,
                    2},
        BadPairCase{
            "NoValue", {"-"}, "S4\n", "\n", At(1) + "\"S4\" holds no value after the marking\n", 2},
        BadPairCase{"NoMarking",
                    {"-"},
                    "\t47n\n",
                    "\n",
                    At(1) + "\"\\x0947n\" holds no marking before the value\n",
                    2},
        BadPairCase{"ThreeFields",
                    {"-"},
                    "S4;47n;C3\n",
                    "\n",
                    At(1) + "\"S4;47n;C3\" holds more than a marking and its value\n",
                    2},
        BadPairCase{"CommaInTheValue",
                    {"-"},
                    "S3,4,7n\nS3,\"4,7n\"\n",
                    "\nS3\t4,7n\tmatches: 4.7 nF\n",
                    At(1) + "\"S3,4,7n\": a comma separates the marking from the value, so a "
                            "comma in the value would leave in doubt where the value ends; put "
                            "the value in double quotes (\"4,7n\"), or separate the two with a "
                            "tab or a semicolon\n",
                    2},
        BadPairCase{"OpenQuote",
                    {"-"},
                    "S4;\"47n\n",
                    "\n",
                    At(1) + "\"S4;\\\"47n\" holds a double quote that is not closed\n",
                    2},
        BadPairCase{"EmptyCells", {"-"}, ";;\n\t\n  \nS4 47n", "\n\n\n" + kS4, "", 0},
        BadPairCase{"LongLine",
                    {"-"},
                    "S4 " + std::string(300, '1') + "\nS4 47n\n",
                    "\n" + kS4,
                    At(1) + "\"S4 " + std::string(21, '1') +
                        "...\" (303 bytes) is too long for a marking and its value\n",
                    2},
        BadPairCase{"AmongArguments",
                    {"A1", "10p", "-", "S4", "47n"},
                    "104K 95n\n",
                    "A1\t10p\tmatches: 10 pF\n104K\t95n\tmatches: 90 nF to 110 nF\n" + kS4,
                    "",
                    0}),
    test_support::CaseName{});

TEST(CheckedPair, UsageErrors) {
  const std::string kTry = "Try 'capcode-cli --help'.\n";
  EXPECT_EQ(RunCli({"--check", "S4", "47n", "104K"}).err,
            "capcode-cli: --check: no value after \"104K\" (give a marking and its value for each "
            "part)\n" +
                kTry);
  EXPECT_EQ(RunCli({"--check"}).err, "capcode-cli: no marking and value given\n" + kTry);
  EXPECT_EQ(RunCli({"--check", "--value", "S4", "47n"}).err,
            "capcode-cli: --value and --check do not go together\n" + kTry);
  EXPECT_EQ(RunCli({"--check", "--si", "S4", "47n"}).err,
            "capcode-cli: --check and --si do not go together\n" + kTry);
  EXPECT_EQ(RunCli({"--check", "S4", "47n", "104K"}).status, cli::kExitUsage);
}

// Under --json every line is an object: a checked pair with its marking's
// members, the value as given, its picofarads and whether it matches; a bad
// pair with its error; an empty line with its input_line alone.
TEST(CheckedPair, JsonObjects) {
  const CliRun run = RunCli({"--json", "--check", "-"}, "104K 95n\n\ns4;47n\nS4 4.7n\n");
  EXPECT_EQ(run.status, cli::kExitUsage);
  const std::vector<std::string> lines = test_support::Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  const nlohmann::json first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first.at("input"), "104K");
  EXPECT_EQ(first.at("input_line"), 1);
  EXPECT_EQ(first.at("marking"), "104");
  EXPECT_EQ(first.at("tolerance").at("lowest_picofarads"), 90000);
  EXPECT_EQ(first.at("tolerance").at("highest_picofarads"), 110000);
  EXPECT_EQ(first.at("value"), "95n");
  EXPECT_EQ(first.at("value_picofarads"), 95000);
  EXPECT_EQ(first.at("matches"), true);
  EXPECT_EQ(first.at("verdict"), "matches: 90 nF to 110 nF");
  EXPECT_EQ(nlohmann::json::parse(lines[1]), nlohmann::json({{"input", ""}, {"input_line", 2}}));
  EXPECT_EQ(nlohmann::json::parse(lines[2]),
            nlohmann::json({{"input", "s4"},
                            {"input_line", 3},
                            {"value", "47n"},
                            {"error",
                             "\"s4\" is not a code: no lower-case s code; did you mean "
                             "S4?"}}));
  const nlohmann::json last = nlohmann::json::parse(lines[3]);
  EXPECT_EQ(last.at("marking"), "S4");
  EXPECT_EQ(last.at("picofarads"), 47000);
  EXPECT_EQ(last.at("value_picofarads"), 4700);
  EXPECT_EQ(last.at("matches"), false);
}

}  // namespace
}  // namespace capcode
