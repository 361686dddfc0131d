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

// A case's pairs checked after the options given.
void ExpectChecked(std::vector<std::string_view> arguments, const PairCase& c) {
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  const CliRun run = RunCli(arguments);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.status, c.status);
}

// By default the value is the parts list's nominal value, perhaps with a
// tolerance, a rated voltage and a dielectric: the line says what differs.
class NominalPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(NominalPair, SaysWhatDiffers) { ExpectChecked({"--check"}, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Pairs, NominalPair,
    ::testing::Values(
        PairCase{"Matches", {"S4", "47n"}, "S4\t47n\tmatches: 47 nF\n", 0},
        PairCase{"NeighbourValueIsAnotherPart",
                 {"104M", "120n", "104K", "91n"},
                 "104M\t120n\tdiffers in value: 104M is 100 nF, the list says 120 nF\n"
                 "104K\t91n\tdiffers in value: 104K is 100 nF, the list says 91 nF\n",
                 cli::kExitMismatch},
        PairCase{"VoltageTooLow",
                 {"1C104", "100n 50V"},
                 "1C104\t100n 50V\tdiffers in voltage: 1C104 is 16 V, the list says 50 V\n",
                 cli::kExitMismatch},
        PairCase{"ToleranceAndVoltageText",
                 {"2A474K", "0.47uF/50V/X7R", "104K", "100 nF \u00b110% 50V"},
                 "2A474K\t0.47uF/50V/X7R\tmatches: 470 nF \u00b110 %, 100 V; dielectric not "
                 "marked\n"
                 "104K\t100 nF \u00b110% 50V\tmatches: 100 nF \u00b110 %; voltage not marked\n",
                 0},
        PairCase{"ToleranceLooser",
                 {"104M", "0.1uF 10% 50V"},
                 "104M\t0.1uF 10% 50V\tdiffers in tolerance: 104M is \u00b120 %, the list says "
                 "\u00b110 %; voltage not marked\n",
                 cli::kExitMismatch},
        PairCase{"MicroSignAndVoltage",
                 {"1C106", "10\u00b5 16V"},
                 "1C106\t10\u00b5 16V\tmatches: 10 \u00b5F, 16 V\n",
                 0},
        PairCase{"TenthsReadingNamed",
                 {"S9", "0.47p"},
                 "S9\t0.47p\tdiffers in value: S9 is 4.7 mF, the list says 0.47 pF; with "
                 "--tenths it matches\n",
                 cli::kExitMismatch},
        PairCase{"TenthsReading", {"--tenths", "S9", "0.47p"}, "S9\t0.47p\tmatches: 0.47 pF\n", 0}),
    test_support::CaseName{});

// With --measured, the value is a reading of the part: it matches within
// the marking's tolerance range.
class MeasuredPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(MeasuredPair, SaysWhetherThePartMayHaveTheValue) {
  ExpectChecked({"--check", "--measured"}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, MeasuredPair,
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
                 "104J\t90n\tdiffers: 104J as ceramic chip or film or disc is 95 nF to 105 nF, the "
                 "list says 90 nF; its other readings differ too\n",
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
                 "104J\t90n\tdiffers: 104J as ceramic chip or film or disc is 95 nF to 105 nF, the "
                 "list says 90 nF; its other readings differ too\n"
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

// Text in UTF-16, little-endian, with its byte-order mark.
std::string Utf16LittleEndian(std::u16string_view text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

// The summary at the end of a list, with the lines named by hand.
std::string Summary(const std::string& counts) {
  return "capcode-cli: standard input: " + counts + "\n";
}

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
        // A value field that says more than a value: the word that is none
        // of its sides is named.
        BadPairCase{"ExtraWordInTheValue",
                    {"-"},
                    "S4 47n C3\n",
                    "\n",
                    At(1) +
                        "\"47n C3\" is not a value: \"C3\" is no capacitance, tolerance "
                        "(10%), rated voltage (50V) or dielectric (X7R); if it belongs to "
                        "another column, separate the columns with a tab or a semicolon, or "
                        "name them with --columns\n" +
                        Summary("1 pair: 0 match, 0 differ, 1 could not be read (line 1)"),
                    2},
        BadPairCase{"SecondVoltage",
                    {"104", "100n 50V 16V"},
                    "",
                    "\n",
                    "capcode-cli: \"100n 50V 16V\" is not a value: \"16V\" is a second rated "
                    "voltage\n",
                    2},
        BadPairCase{"NoCapacitance",
                    {"104", "50V X7R"},
                    "",
                    "\n",
                    "capcode-cli: \"50V X7R\" is not a value: it gives no capacitance, only a "
                    "tolerance, a rated voltage or a dielectric\n",
                    2},
        // A 0 in a parts list is an empty or placeholder cell, no part.
        BadPairCase{"ZeroIsNoValue",
                    {"R47D", "0"},
                    "",
                    "\n",
                    "capcode-cli: \"0\" is not a value: 0 stands for no capacitance (an empty "
                    "or placeholder cell)\n",
                    2},
        BadPairCase{"BadItemOutranksAMismatch",
                    {"S4", "4.7n", "S4", "x"},
                    "",
                    "S4\t4.7n\tdiffers in value: S4 is 47 nF, the list says 4.7 nF\n\n",
                    "capcode-cli: \"x\" is not a value: write a number with an optional unit p, n, "
                    "u (or \u00b5), m, with or without F, or F alone, for example 4.7n, 4.7 nF, "
                    "4n7, 4.7e3p or 4700 (picofarads)\n",
                    2},
        // Standard input: a line each, whatever line ends it has.
        BadPairCase{"ByteOrderMarkAndCrLf",
                    {"-"},
                    "\xEF\xBB\xBFS4;47n\r\n\r\n104J;90n\r\n",
                    kS4 + "\n104J\t90n\tdiffers in value: 104J is 100 nF, the list says 90 nF\n",
                    Summary("2 pairs: 1 matches, 1 differs (line 3), 0 could not be read"),
                    cli::kExitMismatch},
        // UTF-16 as Windows PowerShell 5 writes it: read as the same text,
        // a row for each line.
        BadPairCase{"Utf16",
                    {"-"},
                    Utf16LittleEndian(u"S4;47n\r\nS3;4.7n"),
                    kS4 + "S3\t4.7n\tmatches: 4.7 nF\n",
                    Summary("2 pairs: 2 match, 0 differ, 0 could not be read"),
                    0},
        BadPairCase{"CarriageReturnsAlone",
                    {"-"},
                    "S4 47n\rs4 47n\rS3 4.7n\r",
                    kS4 + "\nS3\t4.7n\tmatches: 4.7 nF\n",
                    At(2) + "\"s4\" is not a code: no lower-case s code; did you mean S4?\n" +
                        Summary("3 pairs: 2 match, 0 differ, 1 could not be read (line 2)"),
                    2},
        // A heading gives an empty row and leaves the status alone.
        BadPairCase{"Heading",
                    {"-"},
                    "Marking\tValue\nS4\t47n\n",
                    "\n" + kS4,
                    Summary("1 pair: 1 matches, 0 differ, 0 could not be read"),
                    0},
        BadPairCase{"HeadingAndAMismatch",
                    {"-"},
                    "Marking;Value\n103;100n\n",
                    "\n103\t100n\tdiffers in value: 103 is 10 nF, the list says 100 nF\n",
                    Summary("1 pair: 0 match, 1 differs (line 2), 0 could not be read"),
                    cli::kExitMismatch},
        BadPairCase{"NoValue",
                    {"-"},
                    "S4\n",
                    "\n",
                    At(1) + "\"S4\" holds no value after the marking\n" +
                        Summary("1 pair: 0 match, 0 differ, 1 could not be read (line 1)"),
                    2},
        BadPairCase{"NoMarking",
                    {"-"},
                    "\t47n\n",
                    "\n",
                    At(1) + "\"\\x0947n\" holds no marking before the value\n" +
                        Summary("1 pair: 0 match, 0 differ, 1 could not be read (line 1)"),
                    2},
        // Without --columns, further fields are ignored.
        BadPairCase{"ThreeFields",
                    {"-"},
                    "S4;47n;C3\n104K,100n,C12\n",
                    kS4 + "104K\t100n\tmatches: 100 nF \u00b110 %\n",
                    Summary("2 pairs: 2 match, 0 differ, 0 could not be read"),
                    0},
        BadPairCase{"CommaInTheValue",
                    {"-"},
                    "S3,4,7n\nS3,\"4,7n\"\n",
                    "\nS3\t4,7n\tmatches: 4.7 nF\n",
                    At(1) +
                        "\"S3,4,7n\": a comma separates its fields, so a comma after the "
                        "digits of the value leaves in doubt whether it is a decimal comma or "
                        "the start of another field; put the value in double quotes "
                        "(\"4,7n\"), separate the fields with a tab or a semicolon, or name "
                        "the columns with --columns\n" +
                        Summary("2 pairs: 1 matches, 0 differ, 1 could not be read (line 1)"),
                    2},
        BadPairCase{"OpenQuote",
                    {"-"},
                    "S4;\"47n\n",
                    "\n",
                    At(1) + "\"S4;\\\"47n\" holds a double quote that is not closed\n" +
                        Summary("1 pair: 0 match, 0 differ, 1 could not be read (line 1)"),
                    2},
        BadPairCase{"EmptyCells",
                    {"-"},
                    ";;\n\t\n  \nS4 47n",
                    "\n\n\n" + kS4,
                    Summary("1 pair: 1 matches, 0 differ, 0 could not be read"),
                    0},
        BadPairCase{"LongLine",
                    {"-"},
                    "S4 " + std::string(300, '1') + "\nS4 47n\n",
                    "\n" + kS4,
                    At(1) + "\"S4 " + std::string(21, '1') +
                        "...\" (303 bytes) is too long for a marking and its value\n" +
                        Summary("2 pairs: 1 matches, 0 differ, 1 could not be read (line 1)"),
                    2},
        BadPairCase{"AmongArguments",
                    {"A1", "10p", "-", "S4", "47n"},
                    "104K 100n\n",
                    "A1\t10p\tmatches: 10 pF\n104K\t100n\tmatches: 100 nF \u00b110 %\n" + kS4,
                    Summary("1 pair: 1 matches, 0 differ, 0 could not be read"),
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
  const CliRun run = RunCli({"--json", "--check", "-"}, "104K 100n 50V\n\ns4;47n\nS4 4.7n\n");
  EXPECT_EQ(run.status, cli::kExitUsage);
  const std::vector<std::string> lines = test_support::Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  const nlohmann::json first = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(first.at("input"), "104K");
  EXPECT_EQ(first.at("input_line"), 1);
  EXPECT_EQ(first.at("marking"), "104");
  EXPECT_EQ(first.at("tolerance").at("lowest_picofarads"), 90000);
  EXPECT_EQ(first.at("tolerance").at("highest_picofarads"), 110000);
  EXPECT_EQ(first.at("value"), "100n 50V");
  EXPECT_EQ(first.at("value_picofarads"), 100000);
  EXPECT_EQ(first.at("value_volts"), 50);
  EXPECT_EQ(first.at("matches"), true);
  EXPECT_EQ(first.at("checks"), nlohmann::json({{"value", "matches"},
                                                {"tolerance", "not asked"},
                                                {"voltage", "not marked"},
                                                {"dielectric", "not asked"}}));
  EXPECT_EQ(first.at("verdict"), "matches: 100 nF \u00b110 %; voltage not marked");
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
  EXPECT_EQ(last.at("checks").at("value"), "differs");
  // Under --measured, the range semantics have no checks.
  const nlohmann::json measured =
      nlohmann::json::parse(RunCli({"--json", "--check", "--measured", "104K", "95n"}).out);
  EXPECT_EQ(measured.at("matches"), true);
  EXPECT_FALSE(measured.contains("checks"));
}

}  // namespace
}  // namespace capcode

namespace capcode {
namespace {

using test_support::CliRun;
using test_support::RunCli;

// A parts list as a spreadsheet writes it in CSV: a heading, designators in
// quotes with commas in them, CRLF line ends; its columns named.
TEST(CheckedColumns, ByNameWithTheDesignatorsCarried) {
  const std::string list =
      "Designator,Qty,Marking,Value\r\n"
      "\"C1, C5\",2,S4,47n\r\n"
      "C2,1,104J,90n\r\n"
      "C3,1,s4,47n\r\n"
      "\r\n"
      "\"C4 \"\"spare\"\"\",1,A1,10p\r\n";
  const CliRun run = RunCli({"--check", "--columns", "Marking,Value,Designator", "-"}, list);
  EXPECT_EQ(run.out,
            "\n"
            "C1, C5\tS4\t47n\tmatches: 47 nF\n"
            "C2\t104J\t90n\tdiffers in value: 104J is 100 nF, the list says 90 nF\n"
            "\n"
            "\n"
            "C4 \"spare\"\tA1\t10p\tmatches: 10 pF\n");
  EXPECT_EQ(run.err,
            "capcode-cli: standard input, line 4 (C3): \"s4\" is not a code: no lower-case s "
            "code; did you mean S4?\n"
            "capcode-cli: standard input: 4 pairs: 2 match, 1 differs (line 3), 1 could not be "
            "read (line 4)\n");
  EXPECT_EQ(run.status, cli::kExitUsage);

  // The same by number, --columns=, and under --json.
  const CliRun json = RunCli({"--json", "--check", "--columns=3,4,1", "-"}, list);
  const std::vector<std::string> lines = test_support::Lines(json.out);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(nlohmann::json::parse(lines[0]),
            nlohmann::json(
                {{"input", "Designator,Qty,Marking,Value"}, {"input_line", 1}, {"heading", true}}));
  EXPECT_EQ(nlohmann::json::parse(lines[1]).at("carried"), "C1, C5");
  EXPECT_EQ(nlohmann::json::parse(lines[2]).at("matches"), false);
  // A pair not read carries its designator too, as its message names it.
  EXPECT_EQ(lines[3], R"({"input":"s4","input_line":4,"value":"47n","carried":"C3",)"
                      R"("error":"\"s4\" is not a code: no lower-case s code; did you mean S4?"})");
}

// Each way a pair is not read carries the designator: a marking's words
// that disagree (107C is a 16 V tantalum), under --measured, and a value
// not understood.
TEST(CheckedColumns, APairNotReadCarriesItsDesignator) {
  const CliRun refused =
      RunCli({"--json", "--check", "--measured", "--columns=2,3,1", "-"}, "C7;107C 25V;100u\n");
  EXPECT_EQ(refused.out,
            R"({"input":"107C 25V","input_line":1,"value":"100u","carried":"C7",)"
            R"("error":"\"107C 25V\" is not a code: 25V is another rated voltage than the )"
            R"(marking's own"})"
            "\n");
  EXPECT_EQ(refused.status, cli::kExitUsage);
  const CliRun value = RunCli({"--json", "--check", "--columns=2,3,1", "-"}, "C8;S4;47 nF nF\n");
  const std::vector<std::string> lines = test_support::Lines(value.out);
  ASSERT_EQ(lines.size(), 1u);
  const nlohmann::json object = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(object.at("carried"), "C8");
  EXPECT_EQ(object.at("value"), "47 nF nF");
  EXPECT_TRUE(object.contains("error"));
}

TEST(CheckedColumns, AHeadingWithoutTheNameChecksNothing) {
  const CliRun run =
      RunCli({"--check", "--columns", "Marking,Value", "-"}, "Marking;Val\nS4;47n\n\nS4;47n\n");
  EXPECT_EQ(run.out, "\n\n\n\n");
  EXPECT_EQ(run.err,
            "capcode-cli: standard input, line 1: the heading \"Marking;Val\" names no column "
            "\"Value\" (--columns); no line of the list is checked\n"
            "capcode-cli: standard input: 3 pairs: 0 match, 0 differ, 3 could not be read "
            "(lines 1, 2, 4)\n");
  EXPECT_EQ(run.status, cli::kExitUsage);
  EXPECT_EQ(RunCli({"--check", "--columns", "Marking,Value", "-"}, "S4;47n\n").err,
            "capcode-cli: standard input, line 1: \"S4;47n\" is no heading, and --columns names "
            "the column \"Marking\" that a heading would give; no line of the list is checked\n"
            "capcode-cli: standard input: 1 pair: 0 match, 0 differ, 1 could not be read (line "
            "1)\n");
}

// The summary names the first five lines that differ.
TEST(CheckedColumns, SummaryNamesTheFirstLinesThatDiffer) {
  std::string list;
  for (int k = 0; k < 7; ++k) {
    list += "S4 4.7n\n";
  }
  const CliRun run = RunCli({"--check", "-"}, list + "S4 47n\n");
  EXPECT_EQ(run.status, cli::kExitMismatch);
  EXPECT_EQ(run.err,
            "capcode-cli: standard input: 8 pairs: 1 matches, 7 differ (lines 1, 2, 3, 4, 5, "
            "...), 0 could not be read\n");
  EXPECT_EQ(RunCli({"--check", "-"}, "").err,
            "capcode-cli: standard input: 0 pairs: 0 match, 0 differ, 0 could not be read\n");
}

TEST(CheckedColumns, UsageErrors) {
  const std::string kTry = "Try 'capcode-cli --help'.\n";
  EXPECT_EQ(RunCli({"--columns", "2,3", "S4"}).err,
            "capcode-cli: --columns goes with --check\n" + kTry);
  EXPECT_EQ(
      RunCli({"--check", "-", "--columns"}).err,
      "capcode-cli: --columns: give the marking's column and the value's, as in 2,3\n" + kTry);
  EXPECT_EQ(RunCli({"--check", "--columns=2", "-"}).err,
            "capcode-cli: --columns: \"2\": give the marking's column, the value's and perhaps "
            "one to carry onto each line, as in 2,3 or Marking,Value,Ref\n" +
                kTry);
  EXPECT_EQ(RunCli({"--check", "--columns=0,1", "-"}).err,
            "capcode-cli: --columns: \"0,1\": a column is a number from 1 or the name its "
            "heading gives it, as in 2,3 or Marking,Value,Ref\n" +
                kTry);
  EXPECT_EQ(RunCli({"--measured", "S4"}).err, "capcode-cli: --measured goes with --check\n" + kTry);
  EXPECT_EQ(RunCli({"--check", "--json=1", "-"}).err,
            "capcode-cli: --json takes no value\n" + kTry);
}

}  // namespace
}  // namespace capcode
