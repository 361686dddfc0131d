#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "decoding/code.hpp"
#include "decoding/decimal_separator.hpp"

namespace capcode::cli {

// The longest item, a code or a value, that capcode-cli reads, in bytes.  A
// longer word is already no code and no sensible value; it is only reported.
inline constexpr std::size_t kMaxItemBytes = 64;

// An exact capacitance in picofarads: Digits() x 10^exponent, with no
// leading or trailing zero digit (zero has no digits).  Kept in decimal so
// that 4.7 nF equals 4700 pF exactly and 4.7000001 nF does not.
class Picofarads {
 public:
  Picofarads() = default;
  explicit Picofarads(std::uint64_t whole);
  // From decimal digits (leading and trailing zeros allowed, at most
  // kMaxItemBytes of them) times 10^exponent.
  Picofarads(std::string_view digits, int exponent);

  std::string_view Digits() const { return {digits_.data(), count_}; }
  int Exponent() const { return exponent_; }
  bool IsZero() const { return count_ == 0; }

  friend std::strong_ordering operator<=>(const Picofarads& a, const Picofarads& b);
  friend bool operator==(const Picofarads& a, const Picofarads& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }

 private:
  std::array<char, kMaxItemBytes> digits_{};
  std::size_t count_ = 0;
  int exponent_ = 0;
};

// A capacitance as people write it: a number with a decimal point or comma
// and an optional unit (p, n, u or µ, m with or without F, or F alone; a
// number alone is in picofarads), or the unit letter in place of the point
// (4n7, 4u7).  Blanks are allowed between the number and its unit only.
// Nothing for any other text and for text longer than kMaxItemBytes.
std::optional<Picofarads> ParseValue(std::string_view text);

// A word that ParseValue reads as a number without a unit ("4.7"), and a
// word that is a unit alone ("nF"): in a list, "4.7 nF" is one value.
bool IsBareNumber(std::string_view word);
bool IsUnit(std::string_view word);

// The code that stands for a capacitance, or the nearest codes below and
// above it (either missing past the ends of the code range).
struct MarkingMatch {
  std::optional<Code> exact;
  std::optional<Code> below;
  std::optional<Code> above;
};
MarkingMatch FindMarking(const Picofarads& value);

// The capacitance in the largest of pF, nF, uF, mF and F that keeps a digit
// in front of the separator, with every digit it has: "4.75 nF", "3 pF".
std::string FormatPicofarads(const Picofarads& value, const DecimalSeparator& separator);

}  // namespace capcode::cli
