#include "tests/support/xvfb.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>

namespace capcode::test_support {

Xvfb::Xvfb(int width, int height, bool discardErrors) {
  std::array<int, 2> ready{};
  if (::pipe2(ready.data(), O_CLOEXEC) != 0) {
    return;
  }
  // -displayfd: the server picks a free display and writes its number there
  // once it accepts connections.
  server_ = std::make_unique<ChildProcess>(
      "/usr/bin/Xvfb",
      std::vector<std::string>{"-displayfd", std::to_string(ready[1]), "-screen", "0",
                               std::to_string(width) + "x" + std::to_string(height) + "x24",
                               "-nolisten", "tcp", "-noreset"},
      Environment{}, Streams{.discardErrors = discardErrors}, ready[1]);
  ::close(ready[1]);
  std::string number;
  pollfd fd{ready[0], POLLIN, 0};
  while (::poll(&fd, 1, 10'000) > 0) {
    char c = 0;
    if (::read(ready[0], &c, 1) != 1 || c == '\n') {
      break;
    }
    number.push_back(c);
  }
  ::close(ready[0]);
  if (!number.empty()) {
    display_ = ":" + number;
  }
}

}  // namespace capcode::test_support
