#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace capcode {

// The most digits a Picofarads keeps: as many as the longest written value
// that is read has (kMaxValueBytes).
inline constexpr std::size_t kMaxPicofaradDigits = 64;

// An exact capacitance in picofarads: Digits() x 10^exponent, with no
// leading or trailing zero digit (zero has no digits).  Kept in decimal so
// that 4.7 nF equals 4700 pF exactly and 4.7000001 nF does not.
class Picofarads {
 public:
  Picofarads() = default;
  explicit Picofarads(std::uint64_t whole);
  // From decimal digits (leading and trailing zeros allowed, at most
  // kMaxPicofaradDigits of them) times 10^exponent.
  Picofarads(std::string_view digits, int exponent);

  std::string_view Digits() const { return {digits_.data(), count_}; }
  int Exponent() const { return exponent_; }
  bool IsZero() const { return count_ == 0; }

  friend std::strong_ordering operator<=>(const Picofarads& a, const Picofarads& b);
  friend bool operator==(const Picofarads& a, const Picofarads& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }

 private:
  std::array<char, kMaxPicofaradDigits> digits_{};
  std::size_t count_ = 0;
  int exponent_ = 0;
};

}  // namespace capcode
