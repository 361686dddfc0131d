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

// The same for a word that is no value: a look-alike or invisible character
// in it (it holds \u00A0, a no-break space; did you mean "4.7 nF"?).
std::optional<std::string> ValueHint(std::string_view word, const DecimalSeparator& separator);

}  // namespace capcode::cli
