#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#include "cli/console.hpp"
#include "cli/line_buffer.hpp"

namespace capcode::cli {
namespace {

// Standard output in whole lines, written with write(2).  A pipe whose
// reader has gone ends the program through SIGPIPE, silently, as usual; a
// write refused for any other reason says why (and so does a closed pipe
// when SIGPIPE is ignored).
class DescriptorBuffer : public LineBuffer {
 public:
  explicit DescriptorBuffer(int descriptor) : descriptor_(descriptor) {}
  ~DescriptorBuffer() override { sync(); }
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

 protected:
  Written Write(std::string_view bytes) override {
    std::size_t& done = lastWritten_;
    done = 0;
    while (done < bytes.size()) {
      const ssize_t written = ::write(descriptor_, bytes.data() + done, bytes.size() - done);
      if (written < 0 && errno == EINTR) {
        continue;
      }
      if (written <= 0) {
        return {done, false, {written < 0 ? std::strerror(errno) : "nothing was written", false}};
      }
      done += static_cast<std::size_t>(written);
    }
    return {done, true, {}};
  }

  // A regular file is cut back to the end of its last whole line; a pipe or
  // a terminal cannot take anything back.  The kernel's count of what
  // arrived is exact, and the file offset lies right after it (also in a
  // file opened for appending).
  void KeepOnly(std::size_t bytes) override {
    struct stat status {};
    if (bytes >= lastWritten_ || ::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
      return;
    }
    const off_t end = ::lseek(descriptor_, 0, SEEK_CUR);
    const auto back = static_cast<off_t>(lastWritten_ - bytes);
    if (end < back || ::ftruncate(descriptor_, end - back) != 0) {
      return;
    }
    ::lseek(descriptor_, end - back, SEEK_SET);
  }

 private:
  int descriptor_;
  std::size_t lastWritten_ = 0;  // what the last write got out
};

}  // namespace

// Standard output through a whole-line buffer of its own; argv, standard
// input and standard error serve as they are.
struct Console::Platform {
  DescriptorBuffer outBuffer{STDOUT_FILENO};
  std::ostream out{&outBuffer};
};

Console::Console(int argc, char** argv)
    : platform_(std::make_unique<Platform>()),
      in_(&std::cin),
      out_(&platform_->out),
      err_(&std::cerr) {
  std::ios::sync_with_stdio(false);
  // At a file size limit the write fails with EFBIG, which is reported with
  // the output ending at a whole line, instead of the signal ending the
  // program in the middle of one.
  std::signal(SIGXFSZ, SIG_IGN);
  arguments_.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
}

Console::~Console() { platform_->out.flush(); }

}  // namespace capcode::cli
