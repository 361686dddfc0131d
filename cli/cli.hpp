#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "decoding/decimal_separator.hpp"

namespace capcode::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitOutputFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs capcode-cli on its arguments (without the program name).  Every line
// is written whole; a code that is no code gets one line on err and the codes
// around it are still decoded.  Returns the process exit status.
int Run(std::span<const std::string_view> arguments, const DecimalSeparator& separator,
        std::ostream& out, std::ostream& err);

}  // namespace capcode::cli
