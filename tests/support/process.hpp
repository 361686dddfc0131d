#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace capcode::test_support {

// Variables to add to (or, with nothing as value, remove from) a child's
// environment.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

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
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const Environment& environment = {},
                         std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Where a ChildProcess's standard streams go.  Its input comes from the
// null device, or from the file named here; its output is discarded; its
// errors go where the parent's go unless they are discarded too (on Windows
// they are always discarded).
struct Streams {
  std::string inputFile{};
  bool discardErrors = false;
};

// A program started in the background; killed when the object goes if it is
// still running.  A program named without a folder is looked for on the
// PATH.  keepFd (an inherited descriptor) exists on POSIX systems only.
class ChildProcess {
 public:
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const Environment& environment, int keepFd = -1);
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
               const Environment& environment, const Streams& streams, int keepFd = -1);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits for the process to end; its exit status, or nothing when it is
  // still running after timeout or was ended by a signal.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  // Waits, without polling, for as long as the process runs; its exit
  // status, or nothing when a signal ended it.
  std::optional<int> Wait();
  bool Running();
  // The process ID the system gave it.
  int Id() const { return pid_; }

 private:
  int pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
#ifdef _WIN32
  void* process_ = nullptr;  // the process handle
#endif
};

}  // namespace capcode::test_support
