#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "decoding/picofarads.hpp"

namespace capcode {

// The longest written value that is read, in bytes.  A longer text is
// already no sensible value.
inline constexpr std::size_t kMaxValueBytes = kMaxPicofaradDigits;

// The largest power of ten written after a number (1e-99 to 1e99): far past
// any capacitance, and it keeps every value's text short.
inline constexpr int kMaxWrittenExponent = 99;

// A capacitance as people write it: a number with a decimal point or comma,
// perhaps with a power of ten (4.7e3, 1E-9), and an optional unit (p, n, u
// or µ, m with or without F, or F alone; a number alone is in picofarads),
// or the unit letter in place of the point (4n7, 4u7).  Blanks are allowed
// between the number and its unit only.  Nothing for any other text and for
// text longer than kMaxValueBytes.
std::optional<Picofarads> ParseValue(std::string_view text);

// A word that ParseValue reads as a number without a unit ("4.7", "1e-9"), and a
// word that is a unit alone ("nF"): in a list, "4.7 nF" is one value.
bool IsBareNumber(std::string_view word);
bool IsUnit(std::string_view word);

}  // namespace capcode
