/*
 * Runs capcode-cli through RunCli with an argument list and, where needed, text for standard input
 * and a decimal separator, then checks the exit status, standard output and standard error that
 * come back. The tests go from plain decoding and --value through --all, refused input and usage
 * errors to the objects of --json. Expected text includes trailing blanks, so a change of spacing
 * in the tool shows up here. The --json list is checked against the text list of --all, which
 * saves keeping a second table of values.
 */
#include "cli/cli.hpp"

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/cli_messages.hpp"
#include "tests/support/cli_run.hpp"
#include "tests/support/lines.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::CliRun;
using test_support::Lines;
using test_support::RunCli;

// The letter gives the leading figure and the digit the power of ten in picofarads: S4 is 4.7 ×
// 10^4 pF = 47 nF, a3 is 2.5 × 10^3 pF = 2.5 nF. Case matters, since A and a have different
// figures. The K of KA2 is a maker letter, so its line is that of A2.
TEST(Cli, DecodesEachCodeOnItsOwnLine) {
  const CliRun run = RunCli({"S4", "A9", "a3", "KA2"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Érték: 47.00 nF \n"
            "Érték: 1.00 mF = 1000.00 uF \n"
            "Érték: 2.50 nF \n"
            "Érték: 100.00 pF \n");
  EXPECT_EQ(run.err, "");
}

// A number without a unit counts as picofarads, so 4700 gives S3 just as 4n7 does, where the unit
// letter takes the place of the decimal point. A comma is read as a decimal mark although the
// output here uses a point.
TEST(Cli, ValuePrintsTheMarkingATabAndItsLine) {
  const CliRun run = RunCli({"--value", "4n7", "47nF", "4700", "4.7 µF", "9,1m"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "S3\tÉrték: 4.70 nF \n"
            "S4\tÉrték: 47.00 nF \n"
            "S3\tÉrték: 4.70 nF \n"
            "S6\tÉrték: 4.70 uF \n"
            "Z9\tÉrték: 9.10 mF = 9100.00 uF \n");
  EXPECT_EQ(run.err, "");
}

TEST(Cli, ValueWithoutAMarkingNamesTheNearestOnes) {
  const CliRun run =
      RunCli({"--value", "4.75n", "4n7", "3 pF", "12 mF", "4,70"}, "", DecimalSeparator(","));
  EXPECT_EQ(run.status, 3);
  // Each value keeps its row: the four without a code print an empty line, so 4n7 stays in second
  // place.
  EXPECT_EQ(run.out, "\nS3\tÉrték: 4,70 nF \n\n\n\n");
  // A value is quoted as typed, and its reading follows in parentheses where the two are written
  // differently: 4.75n is read as 4,75 nF under the comma separator, whereas 3 pF already has that
  // form.
  EXPECT_EQ(run.err,
            "capcode-cli: no code stands for \"4.75n\" (4,75 nF): the nearest are S3 (4,7 nF) "
            "below and f3 (5 nF) above\n"
            "capcode-cli: no code stands for \"3 pF\": the smallest code is A1 (10 pF); with "
            "--tenths, M0 stands for it; its digit code is 3R0 (--digit-code)\n"
            "capcode-cli: no code stands for \"12 mF\": the largest code is Z9 (9,1 mF)\n"
            "capcode-cli: no code stands for \"4,70\" (4,7 pF): the smallest code is A1 "
            "(10 pF); with --tenths, S0 stands for it; its digit code is 4R7 (--digit-code)\n");
}

TEST(Cli, AllListsEveryCodeInMenuOrder) {
  const CliRun run = RunCli({"--all"});
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> all = Lines(run.out);
  // Nine digits for each of 33 letters make 297 codes; digit-0 codes such as M0, which need
  // --tenths, are not among them. ASSERT ends the test before the indexing below could run past a
  // short list.
  ASSERT_EQ(all.size(), 297u);
  EXPECT_EQ(all.front(), "A1\tÉrték: 10.00 pF ");
  EXPECT_EQ(all[1], "A2\tÉrték: 100.00 pF ");
  EXPECT_EQ(all[9], "a1\tÉrték: 25.00 pF ");
  // 23 letters come before S and three digits before 4, so S4 sits at index 210.
  EXPECT_EQ(all[23 * 9 + 3], "S4\tÉrték: 47.00 nF ");
  EXPECT_EQ(all.back(), "Z9\tÉrték: 9.10 mF = 9100.00 uF ");
}

TEST(Cli, UsesTheGivenSeparator) {
  EXPECT_EQ(RunCli({"S4"}, "", DecimalSeparator(",")).out, "Érték: 47,00 nF \n");
}

// One refused argument and the message it must give. An explanation starts with a blank and ends
// with a line end, because the test joins it straight to the closing quote.
struct BadCode {
  const char* name;
  std::string argument;
  std::string shown;             // how the message names it
  std::string explanation = {};  // what follows; the general one when empty
};

class CliBadCode : public ::testing::TestWithParam<BadCode> {};

// The bad argument stands between two good ones, so the blank middle line shows that its row is
// kept and that decoding goes on after it. Standard error is compared whole, so an extra message
// fails the case too.
TEST_P(CliBadCode, IsReportedOnStderrAndTheOthersStillDecode) {
  const BadCode& c = GetParam();
  const CliRun run = RunCli({"S4", c.argument, "A1"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "Érték: 47.00 nF \n\nÉrték: 10.00 pF \n");
  EXPECT_EQ(run.err, "capcode-cli: \"" + c.shown + "\"" +
                         (c.explanation.empty() ? test_support::kNotACode : c.explanation));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CliBadCode,
    ::testing::Values(BadCode{"LowerS", "s4", "s4",
                              " is not a code: no lower-case s code; did you mean S4?\n"},
                      BadCode{"LetterI", "I3", "I3"}, BadCode{"LetterOnly", "A", "A"},
                      BadCode{"ThreeCharacters", "A12", "A12"},
                      BadCode{"MakerThenZero", "Z10", "Z10"},
                      BadCode{"LowercaseMaker", "kA2", "kA2",
                              " is not a code: a maker letter is upper-case; did you mean KA2?\n"},
                      BadCode{"Empty", "", ""}, BadCode{"DigitFirst", "4S", "4S"},
                      BadCode{"Spaces", "S 4", "S 4"}, BadCode{"Accented", "É4", "\\u00C94"},
                      BadCode{"NotUtf8", "S\xFF", "S\\xff"},
                      BadCode{"ControlCharacters", "S\n4\x1b", "S\\x0a4\\x1b"},
                      // Bytes that begin like UTF-8 but are none.
                      BadCode{"Surrogate", "S\xED\xA0\x80", "S\\xed\\xa0\\x80"},
                      BadCode{"OverlongForm", "S\xE0\x80\x80", "S\\xe0\\x80\\x80"},
                      BadCode{"AboveU10FFFF", "S\xF4\x90\x80\x80", "S\\xf4\\x90\\x80\\x80"},
                      BadCode{"Truncated", "S\xE2\x82", "S\\xe2\\x82"},
                      BadCode{"C1ControlCharacter",
                              "S\xC2\x9B"
                              "4",
                              "S\\xc2\\x9b4"},
                      // Invisible: it would read as "S 4".
                      BadCode{"NoBreakSpaceEscaped",
                              "S\xC2\xA0"
                              "4",
                              "S\\u00A04"},
                      BadCode{"Quote", "\"4", "\\\"4"}),
    test_support::CaseName{});

TEST(Cli, LongArgumentIsNamedShortened) {
  const CliRun run = RunCli({std::string(100, 'S')});
  EXPECT_EQ(run.status, 2);
  // With position 0, rfind can match only at the start, so the result 0 means that the text begins
  // with this.
  EXPECT_EQ(run.err.rfind(
                "capcode-cli: \"" + std::string(24, 'S') + "...\" (100 bytes) is not a code: ", 0),
            0u);
}

// Among the words of one argument a word too long to be an item stands
// alone, as on a line of standard input: the words beside it are parts of
// their own.
TEST(Cli, LongWordInAnArgumentStandsAlone) {
  const std::string word(70, 'x');
  const CliRun run = RunCli({"104 " + word + " 10%"});
  EXPECT_EQ(run.status, 2);
  // Three parts give three rows: 104 is 10 × 10^4 pF = 100 nF, and the long word and 10% each
  // leave an empty line.
  EXPECT_EQ(run.out, "\xC3\x89rt\xC3\xA9k: 100.00 nF \n\n\n");
  const std::string shown =
      "capcode-cli: \"" + std::string(24, 'x') + "...\" (70 bytes) is not a code: ";
  EXPECT_EQ(run.err.rfind(shown, 0), 0u);
  EXPECT_NE(run.err.find("\ncapcode-cli: \"10%\" is not a code: 10% belongs beside a marking"),
            std::string::npos);
}

TEST(Cli, OptionsAndUsageErrors) {
  const CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: capcode-cli [OPTION]... MARKING..."), std::string::npos);
  EXPECT_EQ(help.err, "");
  // Every exit status the program returns is explained, and so is the digit 9.
  for (const int status : {cli::kExitOk, cli::kExitInputFailed, cli::kExitOutputFailed,
                           cli::kExitUsage, cli::kExitNoMarking, cli::kExitMismatch}) {
    // The number must open a line of the help, so a digit elsewhere does not count. The statuses
    // are listed by hand: a new one is checked only once it is added to the loop.
    EXPECT_NE(help.out.find("\n  " + std::to_string(status) + "  "), std::string::npos) << status;
  }
  EXPECT_NE(help.out.find("makers' tables use 9 for a tenth of a picofarad"), std::string::npos);
  EXPECT_NE(help.out.find("\n  -h, --help "), std::string::npos);
  EXPECT_NE(help.out.find("\n  --         end of the options"), std::string::npos);

  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("capcode-cli ", 0), 0u);

  // An unknown option ends the run before anything is decoded: S4 comes first, yet standard output
  // stays empty.
  const CliRun unknown = RunCli({"S4", "--frobnicate"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err,
            "capcode-cli: unknown option \"--frobnicate\"\nTry 'capcode-cli --help'.\n");

  const CliRun none = RunCli({});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "capcode-cli: no code given\nTry 'capcode-cli --help'.\n");

  const CliRun mixed = RunCli({"--all", "S4"});
  EXPECT_EQ(mixed.status, 2);
  EXPECT_EQ(mixed.out, "");
}

struct StatusCase {
  const char* name;
  // The views do not own their text, so it has to outlive the case, as string literals do.
  std::vector<std::string_view> arguments;
  std::string input;
  int status;
  const char* firstError;  // the start of the first stderr line; "" for none at all
};

class CliExitStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(CliExitStatus, TellsWhatWentWrong) {
  const StatusCase& c = GetParam();
  const CliRun run = RunCli(c.arguments, c.input);
  EXPECT_EQ(run.status, c.status);
  // An empty prefix would match any text, so rows that expect silence need a comparison of their
  // own.
  if (*c.firstError == '\0') {
    EXPECT_EQ(run.err, "");
  } else {
    EXPECT_EQ(run.err.substr(0, std::string_view(c.firstError).size()), c.firstError);
  }
}

// Status 2 outranks 3: 4.75n alone gives 3, but with the unreadable 4.7x from standard input after
// it the run ends with 2. The messages still come in input order, so the first one is about 4.75n.
INSTANTIATE_TEST_SUITE_P(
    Runs, CliExitStatus,
    ::testing::Values(
        StatusCase{"AllDecoded", {"S4", "-"}, "A1", 0, ""},
        StatusCase{"AllValuesFound", {"--value", "4n7", "-"}, "47n", 0, ""},
        StatusCase{"BadCode", {"S4", "-"}, "s4", 2, "capcode-cli: standard input, line 1: \"s4\""},
        StatusCase{"NoMarking",
                   {"--value", "4n7", "4.75n"},
                   "",
                   3,
                   "capcode-cli: no code stands for \"4.75n\""},
        StatusCase{"BadValueOutranksNoMarking",
                   {"--value", "4.75n", "-"},
                   "4.7x",
                   2,
                   "capcode-cli: no code stands for \"4.75n\""},
        StatusCase{"NoValueGiven",
                   {"--value"},
                   "",
                   2,
                   "capcode-cli: no value given\nTry 'capcode-cli --help'.\n"},
        StatusCase{
            "AllAndValue",
            {"--all", "--value"},
            "",
            2,
            "capcode-cli: --all and --value do not go together\nTry 'capcode-cli --help'.\n"},
        StatusCase{"MisspelledOption",
                   {"S4", "--jsn"},
                   "",
                   2,
                   "capcode-cli: unknown option \"--jsn\"\nTry 'capcode-cli --help'.\n"},
        StatusCase{"JsonAll", {"--json", "--all"}, "", 0, ""}),
    test_support::CaseName{});

// The picofarads that a result line shows, read from its text by integer
// arithmetic: "47.00 nF" is 4700 hundredths of a nanofarad.
std::uint64_t PicofaradsOfLine(const std::string& line) {
  // For a line with two amounts, such as "1.00 mF = 1000.00 uF", the first is used, because the
  // first point and the unit behind it are looked up.
  const std::string number = line.substr(line.rfind(": ") + 2);
  const std::size_t point = number.find('.');
  const std::string hundredths = number.substr(0, point) + number.substr(point + 1, 2);
  const std::string unit = number.substr(point + 4, 2);
  // An unknown unit gives 0 picofarads, which no listed code has, so the comparison in the caller
  // fails.
  const std::uint64_t scale = unit == "pF"   ? 1
                              : unit == "nF" ? 1000
                              : unit == "uF" ? 1000000
                              : unit == "mF" ? 1000000000
                                             : 0;
  // Multiplying first keeps the decimals: 2.50 nF is 250 * 1000 / 100 = 2500, whereas 250 / 100
  // would be cut to 2.
  return std::stoull(hundredths) * scale / 100;
}

TEST(CliJson, AllIsTheTextListLineByLine) {
  const std::vector<std::string> text = Lines(RunCli({"--all"}).out);
  const CliRun json = RunCli({"--json", "--all"});
  EXPECT_EQ(json.status, 0);
  const std::vector<std::string> objects = Lines(json.out);
  ASSERT_EQ(objects.size(), text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    SCOPED_TRACE(text[i]);
    const nlohmann::json object = nlohmann::json::parse(objects[i]);
    const std::string result = text[i].substr(3);
    // Exactly the five fields checked below: a list entry comes from no input, so it carries
    // neither input nor input_line.
    EXPECT_EQ(object.size(), 5u);
    EXPECT_EQ(object.at("marking"), text[i].substr(0, 2));
    EXPECT_EQ(object.at("kind"), "code");
    EXPECT_EQ(object.at("reading"), "chart");
    EXPECT_EQ(object.at("result"), result);
    // The type is checked by itself because get would also convert a floating-point number.
    ASSERT_TRUE(object.at("picofarads").is_number_unsigned());
    EXPECT_EQ(object.at("picofarads").get<std::uint64_t>(), PicofaradsOfLine(result));
  }
}

TEST(CliJson, ItemsCarryTheInputAsGiven) {
  const std::string input = "S4 s4\r\n KA2\n";
  // In text mode the refused s4 leaves no empty row beside S4 from the same input line, whereas
  // --json gives it an object of its own.
  EXPECT_EQ(RunCli({"a3", "-"}, input).out,
            "Érték: 2.50 nF \nÉrték: 47.00 nF \nÉrték: 100.00 pF \n");
  const CliRun json = RunCli({"--json", "a3", "-"}, input);
  EXPECT_EQ(json.status, 2);
  const std::string notACode = "\"s4\" is not a code: no lower-case s code; did you mean S4?\n";
  EXPECT_EQ(json.err, "capcode-cli: standard input, line 1: " + notACode);
  const std::vector<std::string> objects = Lines(json.out);
  // Objects are compared by content, so the order of the fields does not matter. An item from an
  // argument has no input_line. KA2 stays whole as input but is split into maker K and marking A2.
  const nlohmann::json expected[] = {
      {{"input", "a3"},
       {"marking", "a3"},
       {"kind", "code"},
       {"reading", "chart"},
       {"picofarads", 2500},
       {"result", "Érték: 2.50 nF "}},
      {{"input", "S4"},
       {"input_line", 1},
       {"marking", "S4"},
       {"kind", "code"},
       {"reading", "chart"},
       {"picofarads", 47000},
       {"result", "Érték: 47.00 nF "}},
      {{"input", "s4"}, {"input_line", 1}, {"error", notACode.substr(0, notACode.size() - 1)}},
      {{"input", "KA2"},
       {"input_line", 2},
       {"maker", "K"},
       {"marking", "A2"},
       {"kind", "code"},
       {"reading", "chart"},
       {"picofarads", 100},
       {"result", "Érték: 100.00 pF "}},
  };
  ASSERT_EQ(objects.size(), std::size(expected));
  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(nlohmann::json::parse(objects[i]), expected[i]) << objects[i];
  }
}

// The markings of a value as --json lists them: its code, then its digit
// code.
nlohmann::json Markings(const char* code, const char* digitCode) {
  return nlohmann::json::array(
      {{{"marking", code}, {"kind", "code"}}, {{"marking", digitCode}, {"kind", "digit code"}}});
}

// On standard input a number and its unit may be apart: 4.7, a tab and nF make one value, reported
// with a single blank as "4.7 nF". The quotes around 4n7 are part of the item and make it
// unreadable, and the message on standard error is the same with and without --json.
TEST(CliJson, ValuesCarryTheValueAsWritten) {
  const std::string input = "\"4n7\" 4.7\tnF\r\n";
  const CliRun text = RunCli({"--value", "4.7 µF", "-"}, input);
  EXPECT_EQ(text.out, "S6\tÉrték: 4.70 uF \nS3\tÉrték: 4.70 nF \n");
  const CliRun json = RunCli({"--value", "--json", "4.7 µF", "-"}, input);
  EXPECT_EQ(json.status, 2);  // "4n7" in quotes is no value
  EXPECT_EQ(json.err, text.err);
  const std::vector<std::string> objects = Lines(json.out);
  const nlohmann::json expected[] = {
      {{"input", "4.7 µF"},
       {"marking", "S6"},
       {"kind", "code"},
       {"reading", "chart"},
       {"picofarads", 4700000},
       {"result", "Érték: 4.70 uF "},
       {"markings", Markings("S6", "475")}},
      {{"input", "\"4n7\""},
       {"input_line", 1},
       {"error",
        "\"\\\"4n7\\\"\" is not a value: write a number with an optional unit p, n, u (or µ), m, "
        "with or without F, or F alone, for example 4.7n, 4.7 nF, 4n7, 4.7e3p or 4700 "
        "(picofarads)"}},
      {{"input", "4.7 nF"},
       {"input_line", 1},
       {"marking", "S3"},
       {"kind", "code"},
       {"reading", "chart"},
       {"picofarads", 4700},
       {"result", "Érték: 4.70 nF "},
       {"markings", Markings("S3", "472")}},
  };
  ASSERT_EQ(objects.size(), std::size(expected));
  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(nlohmann::json::parse(objects[i]), expected[i]) << objects[i];
  }
}

// Every item and every line gives one object on standard output, so that a
// JSON reader needs nothing else: an error object for an item not
// understood and for a value no marking stands for, and an object with the
// input alone for a line that holds no item.
TEST(CliJson, EveryRowIsAnObject) {
  const CliRun json = RunCli({"--json", "--value", "-"}, "47n\n\n4.75n\r  \r\n-1\n");
  EXPECT_EQ(json.status, 2);
  const std::vector<std::string> objects = Lines(json.out);
  const nlohmann::json expected[] = {
      {{"input", "47n"},
       {"input_line", 1},
       {"marking", "S4"},
       {"kind", "code"},
       {"reading", "chart"},
       {"picofarads", 47000},
       {"result", "Érték: 47.00 nF "},
       {"markings", Markings("S4", "473")}},
      {{"input", ""}, {"input_line", 2}},
      {{"input", "4.75n"},
       {"input_line", 3},
       {"error",
        "no code stands for \"4.75n\" (4.75 nF): the nearest are S3 (4.7 nF) below and f3 "
        "(5 nF) above"}},
      {{"input", ""}, {"input_line", 4}},
      {{"input", "-1"},
       {"input_line", 5},
       {"error", "\"-1\" is not a value: a capacitance cannot be negative"}},
  };
  ASSERT_EQ(objects.size(), std::size(expected));
  for (std::size_t i = 0; i < objects.size(); ++i) {
    EXPECT_EQ(nlohmann::json::parse(objects[i]), expected[i]) << objects[i];
  }
}

}  // namespace
}  // namespace capcode
