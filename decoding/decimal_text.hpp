#pragma once

#include <string>
#include <string_view>

#include "decoding/decimal_separator.hpp"

namespace capcode {

// The decimal digits × 10^exponent with every digit, at least one in front
// of the separator: "0.047", "4700"; "0" for no digits.
void AppendDecimal(std::string& out, std::string_view digits, int exponent,
                   const DecimalSeparator& separator);

// The decimal digits × 10^exponent with exactly two decimals, cut after the
// second one with an exact half rounded away from zero, at least one digit
// in front of the separator and no thousands separator: "0.13" for
// 125 × 10^-3, "100.00" for 99996 × 10^-3.  Every written form with two
// decimals goes through it.
void AppendFixed2(std::string& out, std::string_view digits, int exponent,
                  const DecimalSeparator& separator);

}  // namespace capcode
