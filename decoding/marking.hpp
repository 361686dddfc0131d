#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "decoding/code.hpp"
#include "decoding/code_reading.hpp"
#include "decoding/code_search.hpp"
#include "decoding/digit_code.hpp"
#include "decoding/picofarads.hpp"
#include "decoding/tolerance.hpp"
#include "decoding/voltage_code.hpp"

namespace capcode {

// A two-character code as printed, with the maker letter in front of it if
// there is one ("KA2"), and the reading its digit was read in.
struct CodeMarking {
  Code code;
  std::optional<char> maker;
  CodeReading reading = CodeReading::Chart;
};

// A digit code as printed, with its tolerance letter after it and its
// voltage code in front of it if they are there ("2A474K").
struct DigitMarking {
  DigitCode code;
  std::optional<ToleranceLetter> tolerance;
  std::optional<VoltageCode> voltage;
};

using Marking = std::variant<CodeMarking, DigitMarking>;

// The capacitance a marking stands for.
Picofarads MarkingValue(const Marking& marking);

// What is wrong with a word that starts like a digit code (with a digit, or
// with R and a digit) and is none, in the order the reader looks for it.
enum class DigitCodeFault {
  NotAVoltageCode,         // "2X474": a digit and a letter in front, but no voltage code
  NoCodeAfterVoltageCode,  // "2A", "2AK"
  LowercasePoint,          // "4r7": the point is an uppercase R
  TwoPoints,               // "7R7R", "4RR7"
  LetterAmongDigits,       // "10A4"
  TooShort,                // "47", "4R"
  TooLong,                 // "1044", "4R77"
  LeadingZero,             // "047", "07R": 1 to 9 first, 0 only before R ("0R5")
  Zero,                    // "R00", "0R0": no capacitance
  NotAToleranceLetter,     // "104X", "104k"
  AfterToleranceLetter,    // "104KJ"
};

// A word read as a marking.  Either marking is set, or fault is set for a
// word that looks like a digit code, with the part of the word it is about
// (a view into the word), or neither for a word that is no marking at all.
struct MarkingReading {
  std::optional<Marking> marking;
  std::optional<DigitCodeFault> fault;
  std::string_view part;
};

// Tells the kinds of marking apart, case-sensitively: a two-character code
// ("S4"), a maker letter and a code ("KS4"), a digit code ("104", "4R7"),
// with a tolerance letter ("104K"), with a voltage code in front
// ("2A474K").  The reading applies to the two-character codes only.
MarkingReading ReadMarking(std::string_view word, CodeReading reading);

// Every marking that stands for a capacitance: the code under the reading,
// if there is one, then the digit codes, the usual one first.
std::vector<Marking> MarkingsFor(const Picofarads& value, CodeReading reading);

}  // namespace capcode
