#pragma once

#include <string>

#include "decoding/decimal_separator.hpp"
#include "decoding/marking.hpp"
#include "decoding/tolerance.hpp"
#include "decoding/voltage_code.hpp"

namespace capcode {

// A tolerance as people write it: "±10 %", "+80/-20 %", "±0.25 pF".
std::string ToleranceText(const ToleranceLetter& tolerance, const DecimalSeparator& separator);

// Both ends of a range in SI form: "90 nF to 110 nF".
std::string RangeText(const CapacitanceRange& range, const DecimalSeparator& separator);

// A voltage code's rated voltage: "100 V", "6.3 V".
std::string VoltsText(const VoltageCode& voltage, const DecimalSeparator& separator);

// The text line of a marking, without a line end.  A two-character code has
// the window's result line (under the tenths reading, the same form for its
// value).  A digit code has the same form for its value, then, when it has a
// tolerance letter or a voltage code, a tab and the tolerance with its range
// ("±10 % (90 nF to 110 nF)", empty without a letter), and a tab and the
// voltage when there is one: fields that a script splits at the tabs.
std::string MarkingLine(const Marking& marking, const DecimalSeparator& separator);

}  // namespace capcode
