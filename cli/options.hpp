#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/pair_reading.hpp"
#include "decoding/part_marking.hpp"

namespace capcode::cli {

// What the command line asks for, read in one place.
struct Options {
  enum class Mode {
    Codes,   // decode each item
    Values,  // --value: find the marking of each item
    All,     // --all: list every code
    Check,   // --check: check pairs of a marking and a value
    Help,    // --help, -h
    Version  // --version
  };
  Mode mode = Mode::Codes;
  // The output form: the window's line unless one of these is given.
  bool json = false;
  bool si = false;          // --si: the value alone in SI form
  bool picofarads = false;  // --picofarads: the bare number of picofarads
  bool tenths = false;      // --tenths: a code's 9 as a tenth and 0 as one
  bool digitCodes = false;  // --digit-code: --value finds digit codes
  // --family=NAME: read markings as that family's makers mean them.
  std::optional<Family> family;
  // --columns: where a list to check has its marking and value, and the
  // column carried onto each line.
  std::optional<Columns> columns;
  // --measured: with --check, each value is a reading of the part, matched
  // within its marking's tolerance range, instead of a nominal value.
  bool measured = false;
  // The operands in order: codes or values (with --check a marking and a
  // value for each part), "-" for standard input.
  std::vector<std::string_view> items;
};

// A command line that cannot be run: the one line that says why.
struct UsageError {
  std::string message;
};

// Reads the arguments (without the program name) the way the usual tools
// do: options and operands in any order; "--" ends the options, so every
// argument after it is an operand; "-" alone is an operand (standard
// input); and so is an argument that starts like a negative number ("-1",
// "-4.7n", "-.5"), which no option does.  --help and --version end the
// reading where they stand; an option not known before them is an error.
std::variant<Options, UsageError> ParseOptions(std::span<const std::string_view> arguments);

}  // namespace capcode::cli
