#pragma once

#include <optional>
#include <string>

#include "decoding/decimal_separator.hpp"

namespace capcode {

// Fixed-point text of value with exactly two decimals, at least one digit
// before the separator and no thousands separator.  Rounded in two stages:
// first to the nearest decimal of 18 significant digits, then cut after the
// second decimal place, an exact half going away from zero.
std::string FormatFixed2(double value, const DecimalSeparator& separator);

// FormatFixed2, appended to out.
void AppendFixed2(std::string& out, double value, const DecimalSeparator& separator);

// The line shown under the capacitor for a capacitance in microfarads, in
// pF, nF, uF, or mF together with uF.  Nothing for a capacitance below
// 1 pF (or not a number): then there is no new line to show.
std::optional<std::string> ResultLine(float capacitance, const DecimalSeparator& separator);

}  // namespace capcode
