/*
 * Checks the text, messages and exit statuses of capcode-cli at two levels. Most tests call
 * cli::Run inside the test process through RunCli, which passes the arguments and a separator and
 * collects both streams as strings. Outside Windows, two more start the built program, to reach
 * what those calls leave out: the separator taken from the environment and an output that cannot
 * be written. Results are expected on the output stream and complaints on the error stream, with
 * status 0 for success, 2 for a bad code or wrong usage and 1 for a failed write.
 */
#include "cli/cli.hpp"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

#include "tests/support/process.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

// The arguments are views, so the strings behind them must outlive the call. The default separator
// is a fixed point, which keeps the expected texts independent of the locale the tests run under.
CliRun RunCli(std::vector<std::string_view> arguments,
              DecimalSeparator separator = DecimalSeparator::FromSetting(".")) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = cli::Run(arguments, separator, out, err);
  return {status, out.str(), err.str()};
}

TEST(Cli, DecodesEachCodeOnItsOwnLine) {
  // The digit is a power of ten in picofarads: S4 is 4.7 x 10^4 pF, or 47 nF. Case matters, as a3
  // is 2.5 x 10^3 pF, and from 1 mF upwards, as with A9, the line repeats the value in uF.
  const CliRun run = RunCli({"S4", "A9", "a3"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "Érték: 47.00 nF \n"
            "Érték: 1.00 mF = 1000.00 uF \n"
            "Érték: 2.50 nF \n");
  EXPECT_EQ(run.err, "");
}

TEST(Cli, AllListsEveryCodeInMenuOrder) {
  const CliRun run = RunCli({"--all"});
  EXPECT_EQ(run.status, 0);
  std::istringstream lines(run.out);
  std::vector<std::string> all;
  // getline drops only the newline, so the expected lines below keep their trailing blank.
  for (std::string line; std::getline(lines, line);) {
    all.push_back(line);
  }
  // 33 letters with nine digits each. ASSERT ends the test here on a short list, before the fixed
  // indexes below could run past its end.
  ASSERT_EQ(all.size(), 297u);
  EXPECT_EQ(all.front(), "A1\tÉrték: 10.00 pF ");
  EXPECT_EQ(all[1], "A2\tÉrték: 100.00 pF ");
  EXPECT_EQ(all[9], "a1\tÉrték: 25.00 pF ");
  // S is the 24th letter of the menu, so its codes start at 23 * 9 = 207, and S4 is three further
  // on, at 210.
  EXPECT_EQ(all[23 * 9 + 3], "S4\tÉrték: 47.00 nF ");
  EXPECT_EQ(all.back(), "Z9\tÉrték: 9.10 mF = 9100.00 uF ");
}

TEST(Cli, UsesTheGivenSeparator) {
  EXPECT_EQ(RunCli({"S4"}, DecimalSeparator::FromSetting(",")).out, "Érték: 47,00 nF \n");
}

struct BadCode {
  const char* name;
  std::string argument;
  // Differs from the argument only where characters had to be escaped.
  std::string shown;  // how the message names it
};

class CliBadCode : public ::testing::TestWithParam<BadCode> {};

TEST_P(CliBadCode, IsReportedOnStderrAndTheOthersStillDecode) {
  const BadCode& c = GetParam();
  // The bad argument stands between two good ones, so the A1 line proves that decoding went on
  // after the error.
  const CliRun run = RunCli({"S4", c.argument, "A1"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "Érték: 47.00 nF \nÉrték: 10.00 pF \n");
  EXPECT_EQ(run.err, "capcode-cli: \"" + c.shown +
                         "\" is not a code: a code is one of the letters A a B b C D d E e F f G "
                         "H J K L M m N n P Q R S T t U V W X Y y Z followed by one digit 1 to "
                         "9, for example S4\n");
}

// Control characters and bytes that are not UTF-8 are shown as \xNN, and a quote gets a backslash:
// "S", a newline, "4" and an escape character become S\x0a4\x1b, which keeps the message on one
// line. The valid letter É is shown unchanged. An empty argument is reported like the others, not
// skipped.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CliBadCode,
    ::testing::Values(BadCode{"LowerS", "s4", "s4"}, BadCode{"LetterI", "I3", "I3"},
                      BadCode{"DigitZero", "A0", "A0"}, BadCode{"LetterOnly", "A", "A"},
                      BadCode{"ThreeCharacters", "A12", "A12"}, BadCode{"Empty", "", ""},
                      BadCode{"DigitFirst", "4S", "4S"}, BadCode{"Spaces", " S4", " S4"},
                      BadCode{"Accented", "É4", "É4"}, BadCode{"NotUtf8", "S\xFF", "S\\xff"},
                      BadCode{"ControlCharacters", "S\n4\x1b", "S\\x0a4\\x1b"},
                      BadCode{"Quote", "\"4", "\\\"4"}),
    test_support::CaseName{});

TEST(Cli, OptionsAndUsageErrors) {
  const CliRun help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("Usage: capcode-cli CODE..."), std::string::npos);
  EXPECT_EQ(help.err, "");

  const CliRun version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  // rfind from position 0 can match only at the very start, so this means "begins with" and leaves
  // the version number open.
  EXPECT_EQ(version.out.rfind("capcode-cli ", 0), 0u);

  const CliRun unknown = RunCli({"S4", "--frobnicate"});
  EXPECT_EQ(unknown.status, 2);
  // Unlike a bad code, a usage error stops everything: S4 comes first and is valid, yet nothing is
  // decoded.
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err.rfind("capcode-cli: unknown option \"--frobnicate\"\nUsage:", 0), 0u);

  const CliRun none = RunCli({});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err.rfind("capcode-cli: no code given\nUsage:", 0), 0u);

  const CliRun mixed = RunCli({"--all", "S4"});
  EXPECT_EQ(mixed.status, 2);
  EXPECT_EQ(mixed.out, "");
}

#ifndef _WIN32
// The built program, run as a user would, under a Hungarian locale that the
// set-up generates.  (The Windows program has checks of its own under
// tests/windows: it takes no locale from the environment and has no
// /dev/full.)
TEST(CliProgram, HungarianLocaleGivesACommaEndToEnd) {
  // LC_ALL takes precedence over LC_NUMERIC and LANG, so it alone decides the separator here.
  const test_support::ProcessResult run = test_support::RunProcess(
      CAPCODE_CLI_PATH, {"S4", "s4", "Z9"},
      {{"LC_ALL", "hu_HU.UTF-8"}, {"LC_NUMERIC", std::nullopt}, {"LANG", std::nullopt}});
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.out, "Érték: 47,00 nF \nÉrték: 9,10 mF = 9100,00 uF \n");
  EXPECT_NE(run.err.find("\"s4\" is not a code"), std::string::npos);
}

TEST(CliProgram, CLocaleAllAndAFailedWrite) {
  const test_support::ProcessResult all =
      test_support::RunProcess(CAPCODE_CLI_PATH, {"--all"}, {{"LC_ALL", "C"}});
  EXPECT_EQ(all.exitStatus, 0);
  // Counting newlines also checks that the last line is ended.
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 297);
  EXPECT_NE(all.out.find("S4\tÉrték: 47.00 nF \n"), std::string::npos);

  // /dev/full accepts nothing: the failure must show in the exit status.
  const test_support::ProcessResult full = test_support::RunProcess(
      "/bin/sh", {"-c", std::string("exec '") + CAPCODE_CLI_PATH + "' --all >/dev/full"});
  // exec puts the program in the shell's place, so this is its own status: 1, apart from the 2 for
  // bad arguments.
  EXPECT_EQ(full.exitStatus, 1);
  EXPECT_EQ(full.err, "capcode-cli: the output could not be written\n");
}
#endif

}  // namespace
}  // namespace capcode
