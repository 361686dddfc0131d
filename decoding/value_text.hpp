#pragma once

#include <string>

#include "decoding/decimal_separator.hpp"
#include "decoding/picofarads.hpp"
#include "decoding/units.hpp"

namespace capcode {

// The result line's form for any exact capacitance, "Érték: 47.00 nF ":
// the unit chosen as the window chooses it, and pF below 1 pF too
// ("Érték: 0.47 pF "), two decimals, an exact half rounded away from zero.
std::string ValueLine(const Picofarads& value, const DecimalSeparator& separator);

// The capacitance in SI form with every digit it has, in the largest of pF,
// nF, µF, mF and F that keeps a digit in front of the separator: "47 nF",
// "4.7 µF", "0.47 pF", "0 pF"; with UnitSpelling::Window "4.7 uF".
std::string SiText(const Picofarads& value, const DecimalSeparator& separator,
                   UnitSpelling spelling = UnitSpelling::Si);

// The bare number of picofarads with every digit it has: "47000", "0.47".
std::string PicofaradsText(const Picofarads& value, const DecimalSeparator& separator);

}  // namespace capcode
