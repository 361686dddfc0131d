#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace capcode::test_support {

struct ProcessResult {
  int exitStatus = -1;  // -1 when the process did not exit normally
  int signal = 0;       // the signal that ended it, if any
  bool timedOut = false;
  std::string out;
  std::string err;
};

// Runs program with arguments, with the given variables added to (or, with
// nothing as value, removed from) the environment, feeding no input, and
// collects its output.  A process still running after timeout is killed.
ProcessResult RunProcess(
    const std::string& program, const std::vector<std::string>& arguments,
    const std::vector<std::pair<std::string, std::optional<std::string>>>& environment = {},
    std::chrono::milliseconds timeout = std::chrono::seconds(20));

}  // namespace capcode::test_support
