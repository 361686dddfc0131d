#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

#include "decoding/decimal_separator.hpp"

namespace capcode::cli {

// Exit statuses; when several apply, the lowest one above 0 is returned.
inline constexpr int kExitOk = 0;
inline constexpr int kExitInputFailed = 1;   // standard input could not be read
inline constexpr int kExitOutputFailed = 1;  // the output could not be written; also: out of memory
inline constexpr int kExitUsage = 2;         // an option, code or value not understood
inline constexpr int kExitNoMarking = 3;     // a value that no marking stands for
inline constexpr int kExitMismatch = 4;      // --check: a marking that does not match its value

// Runs capcode-cli on its arguments (without the program name).  Every line
// is written whole; an item that is not understood gets one line on err and
// the items around it are still decoded.  "-" as an item reads the items
// from in, a word at a time (with --check a line at a time).  Returns the
// process exit status.
int Run(std::span<const std::string_view> arguments, const DecimalSeparator& separator,
        std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace capcode::cli
