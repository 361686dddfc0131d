#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "decoding/code_reading.hpp"
#include "decoding/decimal_separator.hpp"

namespace capcode::cli {

// What most likely went wrong with a word that is no marking, as a short
// explanation for the message in place of the general one, when there is a
// likely answer: a look-alike letter of another script or an invisible
// character in it (\u0421 is a Cyrillic letter, not the Latin C; did you
// mean C4?), a letter of a code in the wrong case (no lower-case s code; did
// you mean S4?).  Nothing when there is none.
std::optional<std::string> CodeHint(std::string_view word, CodeReading reading);

// Why a character that was changed to spell a word plainly was no good:
// "\u0421 is a Cyrillic letter, not the Latin C", "it holds \u00A0, a
// no-break space".
std::string WhatWasWrong(char32_t changed);

// The same for a word that is no value: a look-alike or invisible character
// in it (it holds \u00A0, a no-break space; did you mean "4.7 nF"?).
std::optional<std::string> ValueHint(std::string_view word, const DecimalSeparator& separator);

// What most likely went wrong with words that hold no marking of any form,
// when there is a likely answer: a look-alike letter of another script, a
// full-width character or an invisible character anywhere in them (104К:
// \u041A is a Cyrillic letter, not the Latin K; did you mean 104K?), the
// letter O or l among digits (1O4: did you mean 104?), a unit letter in the
// wrong case (4N7: did you mean 4n7?).
std::optional<std::string> PartHint(std::string_view words, CodeReading reading);

}  // namespace capcode::cli
