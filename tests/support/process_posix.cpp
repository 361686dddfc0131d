#include "tests/support/process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace capcode::test_support {
namespace {

// Descriptors for a child's standard streams, -1 where there is none: input
// from in, else /dev/null; output to out, else /dev/null; errors to err,
// else to /dev/null with discardErrors, else inherited.
struct ChildFds {
  int in = -1;
  int out = -1;
  int err = -1;
  bool discardErrors = false;
};

// Forks and, in the child, sets up the environment and the standard streams
// and runs the program; -1 when the fork failed.
pid_t Start(const std::string& program, const std::vector<std::string>& arguments,
            const Environment& environment, const ChildFds& fds, int keepFd) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (const auto& [name, value] : environment) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    const int devNull = ::open("/dev/null", O_RDWR);
    ::dup2(fds.in >= 0 ? fds.in : devNull, STDIN_FILENO);
    ::dup2(fds.out >= 0 ? fds.out : devNull, STDOUT_FILENO);
    if (fds.err >= 0) {
      ::dup2(fds.err, STDERR_FILENO);
    } else if (fds.discardErrors) {
      ::dup2(devNull, STDERR_FILENO);
    }
    if (keepFd >= 0) {
      ::fcntl(keepFd, F_SETFD, 0);  // stays open across exec
    }
    ::execvp(program.c_str(), argv.data());
    ::_exit(127);
  }
  return pid;
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const Environment& environment, std::chrono::milliseconds timeout) {
  std::array<int, 2> outPipe{};
  std::array<int, 2> errPipe{};
  if (::pipe2(outPipe.data(), O_CLOEXEC) != 0 || ::pipe2(errPipe.data(), O_CLOEXEC) != 0) {
    throw std::runtime_error("pipe failed");
  }
  const pid_t child =
      Start(program, arguments, environment, {.out = outPipe[1], .err = errPipe[1]}, -1);
  if (child < 0) {
    throw std::runtime_error("fork failed");
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);

  ProcessResult result;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::array<pollfd, 2> fds{{{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}}};
  int open = 2;
  while (open > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.timedOut = true;
      ::kill(child, SIGKILL);
      break;
    }
    if (::poll(fds.data(), fds.size(), static_cast<int>(left.count())) < 0) {
      continue;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
        continue;
      }
      std::array<char, 4096> buffer{};
      const ssize_t got = ::read(fds[i].fd, buffer.data(), buffer.size());
      if (got > 0) {
        (i == 0 ? result.out : result.err).append(buffer.data(), static_cast<std::size_t>(got));
      } else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  for (pollfd& fd : fds) {
    if (fd.fd >= 0) {
      ::close(fd.fd);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const Environment& environment, int keepFd)
    : ChildProcess(program, arguments, environment, Streams{}, keepFd) {}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const Environment& environment, const Streams& streams, int keepFd) {
  ChildFds fds{.discardErrors = streams.discardErrors};
  if (!streams.inputFile.empty()) {
    fds.in = ::open(streams.inputFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fds.in < 0) {
      throw std::runtime_error("cannot open " + streams.inputFile);
    }
  }
  pid_ = Start(program, arguments, environment, fds, keepFd);
  if (fds.in >= 0) {
    ::close(fds.in);
  }
  if (pid_ < 0) {
    throw std::runtime_error("fork failed");
  }
}

ChildProcess::~ChildProcess() {
  // Asked to end first, so that a server can remove its sockets and locks.
  if (Running()) {
    ::kill(pid_, SIGTERM);
    if (!WaitForExit(std::chrono::seconds(3)) && Running()) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status_, 0);
    }
  }
}

bool ChildProcess::Running() {
  if (reaped_) {
    return false;
  }
  if (::waitpid(pid_, &status_, WNOHANG) == pid_) {
    reaped_ = true;
  }
  return !reaped_;
}

std::optional<int> ChildProcess::Wait() {
  if (!reaped_ && ::waitpid(pid_, &status_, 0) == pid_) {
    reaped_ = true;
  }
  if (!reaped_ || !WIFEXITED(status_)) {
    return std::nullopt;
  }
  return WEXITSTATUS(status_);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (Running() && std::chrono::steady_clock::now() < deadline) {
    ::usleep(10'000);
  }
  if (!reaped_ || !WIFEXITED(status_)) {
    return std::nullopt;
  }
  return WEXITSTATUS(status_);
}

}  // namespace capcode::test_support
