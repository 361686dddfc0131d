#pragma once

#include <string>
#include <string_view>

#include "decoding/decimal_separator.hpp"
#include "decoding/part_marking.hpp"

namespace capcode {

// The text line of a part's readings, without a line end.
//
// One reading: the value's line (a two-character code's is the window's),
// then, when the marking says more, a tab and the tolerance with its range,
// a tab and the rated voltage, and a tab and the dielectric, a field left
// empty where a later one follows ("Érték: 100.00 nF \t\t\tX7R: ...").  A
// dielectric alone is its words ("X5R: −55 °C to +85 °C, ±15 %").
//
// Several readings: the likeliest one's value line, then a tab and each
// reading in words after its families: "tantalum: 47 µF, 6.3 V".
std::string PartLine(const PartMarking& part, const DecimalSeparator& separator);

// The kind of a reading's form as JSON names it: "code", "digit code",
// "tantalum code", "four-digit code", "picofarads", "letter-point",
// "decimal", "value", "dielectric".
std::string_view PartFormName(PartForm form);

// The members of a part's JSON object after its input, without braces:
// the likeliest reading's marking, kind, families, picofarads, tolerance,
// voltage and dielectric, the text line as "result", and "readings", the
// list of every reading with the same members, likeliest first.
std::string PartJsonMembers(const PartMarking& part, const DecimalSeparator& separator);

// The members of one reading alone, as "readings" lists them.
std::string PartReadingJsonMembers(const PartReading& reading);

}  // namespace capcode
