#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "decoding/code.hpp"
#include "decoding/picofarads.hpp"

namespace capcode {

// How the digit of a two-character code is read.  The code chart reads
// digit d, 1 to 9, as the letter's value times 10^d pF (S4 = 4.7 x 10^4 pF).
// Some makers read 9 as a tenth and 0 as one instead (S9 = 0.47 pF,
// A0 = 1 pF), to mark parts below 10 pF; 1 to 8 mean the same in both
// readings.
enum class CodeReading { Chart, Tenths };

// The code digits of a reading in ascending order: 1 to 9 on the chart,
// 0 to 9 in the tenths reading.
std::span<const int> CodeDigits(CodeReading reading);

// Whether a digit is one of CodeDigits(reading).
bool IsCodeDigit(int digit, CodeReading reading);

// The code written as text, exactly two characters, under a reading ("A0"
// is a code in the tenths reading only).
std::optional<Code> ParseCode(std::string_view text, CodeReading reading);

// A code, or a maker letter A to Z and a code ("KA2"), under a reading.
std::optional<Code> ParseMarking(std::string_view text, CodeReading reading);

// How a reading is named in a JSON answer: "chart", "tenths".
std::string_view ReadingName(CodeReading reading);

// The exact capacitance of a code under a reading: the chart's decimal
// letter value times the digit's power of ten.
//
// A code has two values, and this is where a code crosses from the one to
// the other.  The window follows the chart's own rules, in single precision:
// the letter's value (LetterCode::value, a float) scaled by DigitFactor, and
// ResultLine's text of that float (CodeSelection, DecodeLine); its lines are
// the chart's, digit for digit, and stay so.  Everything else (finding the
// code of a value, a check against a parts list, JSON, --si, --tenths and
// the digit codes beside the codes) compares and writes values exactly, and
// takes a code's value from here alone.
Picofarads ExactPicofarads(const Code& code, CodeReading reading);

}  // namespace capcode
