#include "cli/console.hpp"

#include <iostream>

namespace capcode::cli {

Console::Console(int argc, char** argv) : in_(&std::cin), out_(&std::cout), err_(&std::cerr) {
  std::ios::sync_with_stdio(false);
  arguments_.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
}

Console::~Console() = default;

}  // namespace capcode::cli
