#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "decoding/decimal_separator.hpp"
#include "decoding/letter_codes.hpp"

namespace capcode {

// A complete two-character marking: a letter of the table and a digit, 1 to
// 9 on the code chart and 0 to 9 under the tenths reading (CodeReading).
struct Code {
  LetterCode letter;
  int digit;

  std::string Text() const { return {letter.character, static_cast<char>('0' + digit)}; }
};

// The marking written as text, exactly two characters, or nothing when the
// text is no code ("s4", "I3", "A0", "A", "A12", ...).
std::optional<Code> ParseCode(std::string_view text);

// A marking as printed on a part: a code, or a maker letter (any uppercase
// letter A to Z) followed by a code, as in "KA2", whose value is that of "A2".
// Nothing when what follows the maker letter is no code ("A12", "Z10").
std::optional<Code> ParseMarking(std::string_view text);

// The result line of a code as the window shows it, made by the window's own
// single-precision path (CodeSelection): what it shows once the code's letter
// and digit are chosen.  Empty for digit 0, which the window has not.
std::string DecodeLine(const Code& code, const DecimalSeparator& separator);

}  // namespace capcode
