#include <cstdio>
#include <cstdlib>
#include <new>
#include <ostream>

#include "cli/cli.hpp"
#include "cli/console.hpp"
#include "cli/messages.hpp"
#include "platform/decimal_separator.hpp"

namespace {

std::ostream* output = nullptr;

// Memory ran out: the whole lines written so far go out, then the one line
// that says so.  Called in place of throwing, which itself may need memory.
[[noreturn]] void OutOfMemory() {
  if (output != nullptr) {
    output->flush();
  }
  std::fputs(capcode::cli::kOutOfMemoryLine, stderr);
  std::_Exit(capcode::cli::kExitOutputFailed);
}

}  // namespace

int main(int argc, char** argv) {
  std::set_new_handler(OutOfMemory);
  capcode::cli::Console console(argc, argv);
  output = &console.Out();
  return capcode::cli::Run(console.Arguments(), capcode::platform::UserDecimalSeparator(),
                           console.In(), console.Out(), console.Err());
}
