#pragma once

#include <optional>
#include <string>

#include "decoding/decimal_separator.hpp"

namespace capcode {

// The line shown under the capacitor for a capacitance in microfarads, in
// pF, nF, uF, or mF together with uF, each number with two decimals after
// the widened value is rounded to 18 significant digits.  Nothing for a
// capacitance below 1 pF (or not a number, or infinite): then there is no
// new line to show.
std::optional<std::string> ResultLine(float capacitance, const DecimalSeparator& separator);

}  // namespace capcode
