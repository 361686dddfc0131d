#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "decoding/picofarads.hpp"

namespace capcode {

// The power of ten, in picofarads, that the multiplier digit of a digit code
// stands for: 0 to 7 as written, 8 and 9 for a hundredth and a tenth.
inline constexpr std::array<int, 10> kDigitCodeMultiplier = {0, 1, 2, 3, 4, 5, 6, 7, -2, -1};

// A digit code as printed on larger chips, tantalum, disc and film parts,
// in picofarads: two significant digits and a multiplier digit ("104" is
// 10 x 10^4 pF, "479" is 47 x 0.1 pF), or two digits with R for the decimal
// point ("4R7" 4.7 pF, "R47" 0.47 pF, "47R" 47 pF).  A code of digits alone
// starts with 1 to 9; a zero capacitance ("R00") is no code.
class DigitCode {
 public:
  // Exactly three characters of one of those forms, case-sensitive: "4r7"
  // is no code.
  static std::optional<DigitCode> Parse(std::string_view text);

  std::string_view Text() const { return {text_.data(), text_.size()}; }
  Picofarads Value() const;

  friend bool operator==(const DigitCode&, const DigitCode&) = default;

 private:
  explicit DigitCode(std::string_view text);
  std::array<char, 3> text_{};
};

// The digit code that stands for a capacitance, or the nearest digit codes
// below and above it.  Codes are written the usual way: with R below 10 pF
// (4R7, R47, 0R5), with a multiplier from 10 pF up (100, 472).
struct DigitCodeMatch {
  std::optional<DigitCode> exact;
  std::optional<DigitCode> below;
  std::optional<DigitCode> above;
};
DigitCodeMatch FindDigitCode(const Picofarads& value);

// Every digit code that stands for a capacitance, the usual one first
// (4.7 pF: 4R7 and 479; 0.5 pF: 0R5, R50 and 508; 47 pF: 470 and 47R).
std::vector<DigitCode> DigitCodesFor(const Picofarads& value);

}  // namespace capcode
