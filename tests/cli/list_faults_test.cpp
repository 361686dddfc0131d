// capcode-cli's lists under the limits a user's shell may set, with the
// signals as a shell leaves them: a file size limit, little memory, a small
// stack.

#include <csignal>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/cli_run.hpp"

namespace capcode {
namespace {

using test_support::CliRun;

// The shell command line with the built program as $0, run with every
// signal that these limits raise at its default, as a login shell has it.
CliRun Shell(const std::string& script) {
  std::signal(SIGXFSZ, SIG_DFL);
  return test_support::AsCliRun(
      test_support::RunProcess("/bin/sh", {"-c", script, CAPCODE_CLI_PATH}, {{"LC_ALL", "C"}}));
}

// sh counts a file size limit in blocks of 512 bytes: the file keeps the
// whole lines that fit, the program says why it stopped and ends with 1
// instead of being killed by SIGXFSZ in the middle of a line.
TEST(ListFaults, FileSizeLimitLeavesWholeLinesAndSaysWhy) {
  for (const std::string command : {"\"$0\" --all", "yes S4 | head -n 1000 | \"$0\" -",
                                    "yes '104K;100n' | head -n 1000 | \"$0\" --check -"}) {
    const CliRun run = Shell("f=$(mktemp) && (ulimit -f 1; " + command +
                             " >\"$f\"); s=$?; cat \"$f\"; rm -f \"$f\"; exit $s");
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_NE(run.err.find("capcode-cli: the output could not be written: File too large\n"),
              std::string::npos)
        << command << run.err;
    ASSERT_FALSE(run.out.empty()) << command;
    EXPECT_EQ(run.out.back(), '\n') << command;
    EXPECT_LE(run.out.size(), 512u) << command;
    EXPECT_GT(run.out.size(), 512u - 50) << command;  // every line is shorter than 50 bytes
  }
}

// Below some limit of address space the program cannot start at all (the
// loader says so, 127); above it, memory that runs out is one line and the
// status 1, never an abort; with enough it answers.  Where the limits lie
// depends on the build, so a range of them is tried.
TEST(ListFaults, OutOfMemoryIsOneLineAndStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit tried";
#endif
  int outOfMemory = 0;
  for (int kilobytes = 4000; kilobytes <= 16000; kilobytes += 250) {
    const CliRun run = Shell("ulimit -v " + std::to_string(kilobytes) +
                             "; printf '104K 100n\\n' | \"$0\" --check --json - 2>&1");
    SCOPED_TRACE(std::to_string(kilobytes) + " KiB: " + run.out);
    if (run.status == 127) {
      // The loader's own words: a library it could not map, or, just above
      // that limit, the thread-local storage of the first thread.
      EXPECT_TRUE(run.out.find("error while loading shared libraries") != std::string::npos ||
                  run.out.find("cannot allocate TLS data structures for initial thread") !=
                      std::string::npos);
    } else if (run.status == 1) {
      EXPECT_EQ(run.out, "capcode-cli: out of memory\n");
      ++outOfMemory;
    } else {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.out.find("error"), std::string::npos);
    }
  }
  EXPECT_GT(outOfMemory, 0);
}

// A stack of 64 KB holds what reading a list needs.
TEST(ListFaults, ListsReadOnASmallStack) {
  const CliRun run = Shell(
      "ulimit -s 64; printf 'S4\\n' | \"$0\" - && printf '47n\\n' | \"$0\" --value - && "
      "printf 'S4 47n\\n' | \"$0\" --check - 2>/dev/null");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "\u00c9rt\u00e9k: 47.00 nF \nS4\t\u00c9rt\u00e9k: 47.00 nF \n"
            "S4\t47n\tmatches: 47 nF\n");
}

// A directory as standard input: under --json standard output says so too.
TEST(ListFaults, ReadErrorUnderJsonIsAnObject) {
  const CliRun run = Shell("\"$0\" --json - < /");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out,
            "{\"input\":\"-\",\"error\":\"standard input could not be read: Is a "
            "directory\"}\n");
}

}  // namespace
}  // namespace capcode
