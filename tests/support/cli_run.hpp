#pragma once

// One run of capcode-cli, and what it gave: its exit status, standard output
// and standard error.  In this process (cli::Run, with the input as its
// standard input), or the built program as a process of its own.

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/cli.hpp"
#include "decoding/decimal_separator.hpp"
#include "tests/support/chunked_input.hpp"
#include "tests/support/process.hpp"

namespace capcode::test_support {

struct CliRun {
  int status = -1;  // the exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// capcode-cli's work in this process, reading input where an argument is
// "-", and with the given separator (a full stop unless given).
inline CliRun RunCli(std::vector<std::string_view> arguments, std::streambuf& input,
                     const DecimalSeparator& separator = DecimalSeparator{}) {
  std::istream in(&input);
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  run.status = cli::Run(arguments, separator, in, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

inline CliRun RunCli(std::vector<std::string_view> arguments, const std::string& input = "",
                     const DecimalSeparator& separator = DecimalSeparator{}) {
  ChunkedInput whole(input, input.size() + 1);
  return RunCli(std::move(arguments), whole, separator);
}

// A process's run as a run of capcode-cli.
inline CliRun AsCliRun(ProcessResult process) {
  return {process.exitStatus, std::move(process.out), std::move(process.err)};
}

// The built capcode-cli at program (CAPCODE_CLI_PATH in the tests), as a
// process of its own with empty standard input, and the environment changes
// given.
inline CliRun RunCliProgram(const std::string& program, const std::vector<std::string>& arguments,
                            const Environment& environment = {}) {
  return AsCliRun(RunProcess(program, arguments, environment));
}

}  // namespace capcode::test_support
