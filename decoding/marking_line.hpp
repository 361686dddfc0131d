#pragma once

#include <string>
#include <string_view>

#include "decoding/decimal_separator.hpp"
#include "decoding/marking.hpp"
#include "decoding/tolerance.hpp"
#include "decoding/units.hpp"
#include "decoding/voltage_code.hpp"

namespace capcode {

// The parts of a marking's text line, each made here once; AppendMarkingLine
// joins them.

// The value: a two-character code's result line as the window shows it (under
// the tenths reading, the same form for its exact value); a digit code's
// value in the same form.
std::string LineValue(const Marking& marking, const DecimalSeparator& separator);

// A tolerance as people write it: "±10 %", "+80/-20 %", "±0.25 pF".
std::string ToleranceText(const ToleranceLetter& tolerance, const DecimalSeparator& separator);

// Both ends of a range: "90 nF to 110 nF"; in the window's spelling
// "90 uF to 110 uF".
std::string RangeText(const CapacitanceRange& range, const DecimalSeparator& separator,
                      UnitSpelling spelling = UnitSpelling::Si);

// A tolerance with the range it gives a marked value, in the line's
// spelling: "±10 % (90 nF to 110 nF)", "±10 % (90 uF to 110 uF)"; the
// tolerance alone when the range has more digits than a value holds.
std::string ToleranceField(const Picofarads& marked, const ToleranceLetter& tolerance,
                           const DecimalSeparator& separator);

// A voltage code's rated voltage: "100 V", "6.3 V".
std::string VoltsText(const VoltageCode& voltage, const DecimalSeparator& separator);

// The parts of one line; tolerance and voltage are empty when the marking
// has none.
struct LineParts {
  std::string_view value;
  std::string_view tolerance;
  std::string_view voltage;
};

// The text line of a marking, without a line end: the value, then, when the
// marking has a tolerance letter or a voltage code, a tab and the tolerance
// field (empty without a letter), and a tab and the voltage when there is
// one: fields that a script splits at the tabs.  Every line of this form,
// in every program, is joined here.
void AppendMarkingLine(std::string& out, const LineParts& parts);

// The parts of a marking made and joined.
std::string MarkingLine(const Marking& marking, const DecimalSeparator& separator);

}  // namespace capcode
