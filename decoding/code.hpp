#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "decoding/decimal_separator.hpp"
#include "decoding/letter_codes.hpp"

namespace capcode {

// A complete two-character marking: a letter of the table and a digit 1 to 9.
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

// The capacitance of a code in microfarads.
float CodeCapacitance(const Code& code);

// The exact capacitance of a code in picofarads: the chart's decimal letter
// value (one decimal place) times 10^digit.  Whole for every code.
std::uint64_t CodePicofarads(const Code& code);

// The result line of a code, as the window shows it.
std::string DecodeLine(const Code& code, const DecimalSeparator& separator);

}  // namespace capcode
