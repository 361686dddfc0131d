// capcode-cli.exe started as another Windows program would start it: the
// command line in UTF-16, the output through pipes.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/cli_messages.hpp"
#include "tests/support/cli_run.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::CliRun;
using test_support::RunCliProgram;

struct Argument {
  const char* name;
  std::string argument;  // UTF-8 here, UTF-16 on the child's command line
  std::string shown;     // how the message names it
};

class WindowsCliArgument : public ::testing::TestWithParam<Argument> {};

TEST_P(WindowsCliArgument, ReachesTheMessageUnchanged) {
  const Argument& c = GetParam();
  const CliRun run = RunCliProgram(CAPCODE_CLI_PATH, {c.argument, "S4"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "\n\xc3\x89rt\xc3\xa9k: 47.00 nF \n");
  EXPECT_EQ(run.err, "capcode-cli: \"" + c.shown + "\"" + test_support::kNotACode);
}

// A code is ASCII, so the message names every other character of it by its
// code point: the one that was on the command line, whole, only if the
// argument crossed from UTF-16 to UTF-8 unchanged.
INSTANTIATE_TEST_SUITE_P(CommandLines, WindowsCliArgument,
                         ::testing::Values(Argument{"LatinCapitalEWithAcute",
                                                    "\xc3\x89"
                                                    "4",
                                                    "\\u00C94"},
                                           Argument{"HungarianDoubleAcute",
                                                    "\xc5\x91"
                                                    "4",
                                                    "\\u01514"},
                                           Argument{"EuroSign",
                                                    "\xe2\x82\xac"
                                                    "4",
                                                    "\\u20AC4"},
                                           // Outside the basic plane: a surrogate pair in UTF-16.
                                           Argument{"Emoji", "S\xf0\x9f\x98\x80", "S\\U0001F600"},
                                           Argument{"InnerSpace", "S 4", "S 4"},
                                           Argument{"Quote", "S\"4", "S\\\"4"},
                                           Argument{"TrailingBackslash", "S4\\", "S4\\\\"}),
                         test_support::CaseName{});

// A value keeps its non-ASCII characters as they are: the micro sign
// U+00B5 arrives whole, and a message shows U+00E9 as itself.
TEST(WindowsCliProgram, ValueArgumentsKeepTheirCharacters) {
  const CliRun run = RunCliProgram(CAPCODE_CLI_PATH, {"--value",
                                                      "4,7\xc2\xb5"
                                                      "F",
                                                      "4.7\xc3\xa9"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "S6\t\xc3\x89rt\xc3\xa9k: 4.70 uF \n\n");
  EXPECT_EQ(run.err.rfind("capcode-cli: \"4.7\xc3\xa9\" is not a value: ", 0), 0u);
}

TEST(WindowsCliProgram, PipedOutputIsPlainUtf8WithoutCarriageReturns) {
  const CliRun all = RunCliProgram(CAPCODE_CLI_PATH, {"--all"});
  EXPECT_EQ(all.status, 0);
  EXPECT_EQ(all.err, "");
  EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 297);
  EXPECT_EQ(all.out.find('\r'), std::string::npos);
  EXPECT_EQ(all.out.rfind("A1\t\xc3\x89rt\xc3\xa9k: 10.00 pF \nA2\t", 0), 0u);
  EXPECT_NE(all.out.find("\nS4\t\xc3\x89rt\xc3\xa9k: 47.00 nF \n"), std::string::npos);
}

}  // namespace
}  // namespace capcode
