// How the test support starts programs in the background: standard input
// from a file, a blocking wait for the exit status, the process ID, the PATH,
// and standard error discarded on request.  The tests and the benchmarks
// rely on these.

#include "tests/support/process.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include "tests/support/case_name.hpp"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace capcode::test_support {
namespace {

using namespace std::chrono_literals;

CAPCODE_PRINT_ROWS_BY_NAME

// A file of the test's own, removed when the object goes.  Its name is
// drawn afresh each time: CTest runs the tests of this program in parallel
// processes, which must not share a file.
class TemporaryFile {
 public:
  TemporaryFile(const std::string& name, const std::string& contents)
      : path_(std::filesystem::temp_directory_path() /
              (std::to_string(std::random_device{}()) + "-" + name)) {
    std::ofstream(path_, std::ios::binary) << contents;
  }
  ~TemporaryFile() { std::filesystem::remove(path_); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

struct InputCase {
  const char* name;
  const char* input;
  int status;  // capcode-cli's documented exit status for that input
};

class StandardInput : public testing::TestWithParam<InputCase> {};

// capcode-cli - decodes what it reads: its status shows the file was its
// standard input.
TEST_P(StandardInput, ComesFromTheNamedFile) {
  const TemporaryFile file("capcode-process-test-" + std::string(GetParam().name) + ".txt",
                           GetParam().input);
  ChildProcess child(CAPCODE_CLI_PATH, {"-"}, {}, Streams{.inputFile = file.Path()});
  EXPECT_EQ(child.Wait(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Files, StandardInput,
                         testing::Values(InputCase{"Codes", "S4\nA1\n", 0},
                                         InputCase{"NotACode", "S4\nNOT-A-CODE\n", 2}),
                         CaseName());

TEST(ChildProcessStart, FailsOnAMissingInputFile) {
  const std::string missing =
      (std::filesystem::temp_directory_path() / "capcode-process-test-missing.txt").string();
  std::filesystem::remove(missing);
  EXPECT_THROW(ChildProcess(CAPCODE_CLI_PATH, {"-"}, {}, Streams{.inputFile = missing}),
               std::runtime_error);
}

TEST(ChildProcessWait, GivesTheStatusOnceEnded) {
  ChildProcess child(CAPCODE_CLI_PATH, {"NOT-A-CODE"}, {});
  EXPECT_EQ(child.Wait(), 2);
  EXPECT_FALSE(child.Running());
  EXPECT_EQ(child.Wait(), 2);
  EXPECT_EQ(child.WaitForExit(0ms), 2);
}

#ifndef _WIN32
TEST(ChildProcessWait, GivesNothingWhenASignalEndedIt) {
  ChildProcess child("/bin/sh", {"-c", "kill -KILL $$"}, {});
  EXPECT_EQ(child.Wait(), std::nullopt);
}

TEST(ChildProcessStart, FindsAProgramOnThePath) {
  ChildProcess child("sh", {"-c", "exit 7"}, {});
  EXPECT_EQ(child.Wait(), 7);
}

TEST(ChildProcessStart, GivesTheProcessId) {
  ChildProcess child("sleep", {"30"}, {});
  // The ID is the forked child's; it shows the program's name once exec is done.
  std::string name;
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (name != "sleep" && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
    std::getline(std::ifstream("/proc/" + std::to_string(child.Id()) + "/comm"), name);
  }
  EXPECT_EQ(name, "sleep");
}

// What a child writes on standard error, with this process's standard error
// sent to a file while it runs.
std::string ChildErrors(const Streams& streams) {
  const TemporaryFile file("capcode-process-test-errors.txt", "");
  const int saved = ::dup(STDERR_FILENO);
  std::FILE* errors = std::fopen(file.Path().c_str(), "w");
  ::dup2(::fileno(errors), STDERR_FILENO);
  ChildProcess("/bin/sh", {"-c", "echo said >&2"}, {}, streams).Wait();
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::fclose(errors);
  std::string said;
  std::getline(std::ifstream(file.Path()), said);
  return said;
}

TEST(ChildProcessErrors, GoWhereThisProcessSendsItsOwn) { EXPECT_EQ(ChildErrors({}), "said"); }

TEST(ChildProcessErrors, AreDiscardedOnRequest) {
  EXPECT_EQ(ChildErrors(Streams{.discardErrors = true}), "");
}
#endif

}  // namespace
}  // namespace capcode::test_support
