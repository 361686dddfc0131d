#pragma once

// One row of a table of capcode-cli runs in this process: the arguments,
// standard input, and all that the run must give.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/cli_run.hpp"

namespace capcode::test_support {

struct CliCase {
  const char* name;
  std::vector<std::string_view> arguments;
  std::string input;  // standard input, for "-"
  std::string out;
  std::string err;
  int status;
};

// Runs the row's capcode-cli and expects its output, its errors and its
// exit status.
inline void ExpectCliCase(const CliCase& row) {
  const CliRun run = RunCli(row.arguments, row.input);
  EXPECT_EQ(run.out, row.out);
  EXPECT_EQ(run.err, row.err);
  EXPECT_EQ(run.status, row.status);
}

}  // namespace capcode::test_support
