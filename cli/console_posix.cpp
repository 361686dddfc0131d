#include <iostream>

#include "cli/console.hpp"

namespace capcode::cli {

// argv and the standard streams serve as they are: nothing of its own.
struct Console::Platform {};

Console::Console(int argc, char** argv) : in_(&std::cin), out_(&std::cout), err_(&std::cerr) {
  std::ios::sync_with_stdio(false);
  arguments_.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
}

Console::~Console() = default;

}  // namespace capcode::cli
