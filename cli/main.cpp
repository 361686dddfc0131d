#include "cli/cli.hpp"
#include "cli/console.hpp"
#include "platform/decimal_separator.hpp"

int main(int argc, char** argv) {
  capcode::cli::Console console(argc, argv);
  return capcode::cli::Run(console.Arguments(), capcode::platform::UserDecimalSeparator(),
                           console.In(), console.Out(), console.Err());
}
