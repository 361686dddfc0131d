#pragma once

#include <memory>
#include <string>

#include "tests/support/process.hpp"

namespace capcode::test_support {

// A virtual X server of the test's own, on a display number it picks itself;
// stopped when the object goes.  Its messages go to standard error unless
// discardErrors is set.
class Xvfb {
 public:
  explicit Xvfb(int width = 1024, int height = 768, bool discardErrors = false);
  // The DISPLAY value, or empty when the server could not start.
  const std::string& Display() const { return display_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_;
};

}  // namespace capcode::test_support
