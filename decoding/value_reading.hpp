#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "decoding/decimal_separator.hpp"
#include "decoding/picofarads.hpp"

namespace capcode {

// The longest written value that is read, in bytes.  A longer text is
// already no sensible value.
inline constexpr std::size_t kMaxValueBytes = kMaxPicofaradDigits;

// The largest power of ten written after a number (1e-99 to 1e99): far past
// any capacitance, and it keeps every value's text short.
inline constexpr int kMaxWrittenExponent = 99;

// A number whose only separator stands between a whole part of one to three
// digits, not starting with 0, and exactly three digits ("22,000", "4.700",
// "1,000u"): it reads as a decimal and as a thousands grouping alike, and
// both readings are common, so it is read as neither.  Each reading, and
// how to write it without doubt ("22pF", "22000pF"; "1,2340" where the
// three digits end in no zero).
struct AmbiguousGrouping {
  char separator;  // ',' or '.'
  Picofarads decimal;
  Picofarads grouped;
  std::string decimalText;
  std::string groupedText;
};

// A written value: its capacitance, or for an ambiguous grouping both
// readings; neither for text that is no value.
struct ValueReading {
  std::optional<Picofarads> value;
  std::optional<AmbiguousGrouping> ambiguous;
};

// A capacitance as people write it: a number, perhaps with a power of ten
// (4.7e3, 1E-9), and an optional unit (p, n, u or µ, m with or without F, or
// F alone; a number alone is in picofarads), or the unit letter in place of
// the point (4n7, 4u7).  Blanks are allowed
// between the number and its unit only.  The number has a decimal point or
// comma (or the user's own decimal separator, local, where it is another
// character, such as the Arabic decimal separator); a point or a comma that
// comes more than once after a whole part of one to three digits, each time
// before three digits, groups thousands (1,000,000p, 4.700.000), with no
// decimals after it.  "0,047u" and "4,7n" are decimals.  Nothing for any
// other text and for text longer than kMaxValueBytes.
ValueReading ReadValue(std::string_view text, const DecimalSeparator& local = {});

// ReadValue's capacitance alone.
std::optional<Picofarads> ParseValue(std::string_view text, const DecimalSeparator& local = {});

// A word that ReadValue reads as a number without a unit ("4.7", "1e-9",
// and an ambiguous "22,000" too), and a word that is a unit alone ("nF"): in a
// list, "4.7 nF" is one value.
bool IsBareNumber(std::string_view word, const DecimalSeparator& local = {});
bool IsUnit(std::string_view word);

}  // namespace capcode
