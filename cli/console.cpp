#include "cli/console.hpp"

#include <iostream>

namespace capcode::cli {

Console::Console(int argc, char** argv) : out_(&std::cout), err_(&std::cerr) {
  std::ios::sync_with_stdio(false);
  arguments_.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
}

Console::~Console() = default;

std::istream& Console::In() { return std::cin; }

}  // namespace capcode::cli
