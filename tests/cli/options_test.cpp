// capcode-cli's command line read as the usual tools read theirs.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/cli.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/cli_messages.hpp"
#include "tests/support/cli_run.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

const std::string kTry = "Try 'capcode-cli --help'.\n";
const std::string kS4 = "\u00c9rt\u00e9k: 47.00 nF \n";
const std::string kNegative = " is not a value: a capacitance cannot be negative\n";

struct OptionCase {
  const char* name;
  std::vector<std::string_view> arguments;
  std::string input;
  int status;
  std::string out;  // "Usage:" for the help, which is checked elsewhere
  std::string err;
};

class CommandLine : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CommandLine, IsReadAsTheUsualToolsReadIt) {
  const OptionCase& c = GetParam();
  const test_support::CliRun run = test_support::RunCli(c.arguments, c.input);
  EXPECT_EQ(run.status, c.status);
  if (c.out == "Usage:") {
    EXPECT_EQ(run.out.rfind("Usage: capcode-cli ", 0), 0u);
  } else {
    EXPECT_EQ(run.out, c.out);
  }
  EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        // "--" ends the options: what follows is an operand, "-" still
        // standard input.
        OptionCase{"DoubleDashThenANegativeValue",
                   {"--value", "--", "-1"},
                   "",
                   2,
                   "\n",
                   "capcode-cli: \"-1\"" + kNegative},
        OptionCase{"DoubleDashThenAnOptionName",
                   {"--", "--json"},
                   "",
                   2,
                   "\n",
                   "capcode-cli: \"--json\"" + test_support::kNotACode},
        OptionCase{"DoubleDashTwice",
                   {"--", "--"},
                   "",
                   2,
                   "\n",
                   "capcode-cli: \"--\"" + test_support::kNotACode},
        OptionCase{"DoubleDashThenStandardInput", {"--", "-"}, "S4", 0, kS4, ""},
        OptionCase{
            "OptionsBeforeTheDoubleDashCount", {"--value", "--", "47n"}, "", 0, "S4\t" + kS4, ""},
        // A negative number is never an option.
        OptionCase{
            "NegativeValue", {"--value", "-1"}, "", 2, "\n", "capcode-cli: \"-1\"" + kNegative},
        OptionCase{"NegativeValueWithAUnit",
                   {"--value", "-4.7n"},
                   "",
                   2,
                   "\n",
                   "capcode-cli: \"-4.7n\"" + kNegative},
        OptionCase{"NegativeFraction",
                   {"--value", "-,5u"},
                   "",
                   2,
                   "\n",
                   "capcode-cli: \"-,5u\"" + kNegative},
        OptionCase{"MinusSign",
                   {"--value", "\u22124.7n"},
                   "",
                   2,
                   "\n",
                   "capcode-cli: \"\u22124.7n\"" + kNegative},
        OptionCase{"NegativeInAList",
                   {"--value", "-"},
                   "-47n\n",
                   2,
                   "\n",
                   "capcode-cli: standard input, line 1: \"-47n\"" + kNegative},
        OptionCase{"NegativeAsACode",
                   {"-1"},
                   "",
                   2,
                   "\n",
                   "capcode-cli: \"-1\"" + test_support::kNotACode},
        // One line and where to look, not the whole usage.
        OptionCase{"UnknownOption",
                   {"S4", "--frobnicate"},
                   "",
                   2,
                   "",
                   "capcode-cli: unknown option \"--frobnicate\"\n" + kTry},
        OptionCase{
            "UnknownShortOption", {"-x"}, "", 2, "", "capcode-cli: unknown option \"-x\"\n" + kTry},
        OptionCase{"UnknownOptionShownEscaped",
                   {"--\x1b[2J"},
                   "",
                   2,
                   "",
                   "capcode-cli: unknown option \"--\\x1b[2J\"\n" + kTry},
        OptionCase{"UnknownBeforeHelp",
                   {"--frob", "--help"},
                   "",
                   2,
                   "",
                   "capcode-cli: unknown option \"--frob\"\n" + kTry},
        OptionCase{"NoCode", {}, "", 2, "", "capcode-cli: no code given\n" + kTry},
        OptionCase{
            "NoValue", {"--value", "--json"}, "", 2, "", "capcode-cli: no value given\n" + kTry},
        OptionCase{"AllAndValue",
                   {"--all", "--value"},
                   "",
                   2,
                   "",
                   "capcode-cli: --all and --value do not go together\n" + kTry},
        OptionCase{"AllTakesNoCodes",
                   {"--all", "S4"},
                   "",
                   2,
                   "",
                   "capcode-cli: --all takes no codes\n" + kTry},
        // --help and --version end the reading where they stand.
        OptionCase{"HelpAfterACode", {"S4", "--help"}, "", 0, "Usage:", ""},
        OptionCase{"ShortHelp", {"-h"}, "", 0, "Usage:", ""},
        OptionCase{"HelpBeforeAnUnknownOption", {"--help", "--frob"}, "", 0, "Usage:", ""},
        OptionCase{"VersionBeforeAnUnknownOption",
                   {"--version", "--frob"},
                   "",
                   0,
                   "capcode-cli " CAPCODE_VERSION "\n",
                   ""},
        OptionCase{"HelpAfterTheDoubleDashIsACode",
                   {"--", "--help"},
                   "",
                   2,
                   "\n",
                   "capcode-cli: \"--help\"" + test_support::kNotACode}),
    test_support::CaseName{});

}  // namespace
}  // namespace capcode
