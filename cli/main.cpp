#include "cli/cli.hpp"
#include "cli/console.hpp"

int main(int argc, char** argv) {
  capcode::cli::Console console(argc, argv);
  return capcode::cli::Run(console.Arguments(), capcode::UserDecimalSeparator(), console.In(),
                           console.Out(), console.Err());
}
