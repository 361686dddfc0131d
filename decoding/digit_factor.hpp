#pragma once

#include <array>
#include <optional>

namespace capcode {

// The second character is the power of ten, in picofarads, by which the
// letter value is multiplied.  Capacitances are kept in microfarads, so digit
// d scales the letter value by 10^(d-6).
struct DigitRule {
  enum class Operation { Divide, Copy, Multiply };
  int digit;
  Operation operation;
  double power;  // an exact power of ten; unused for Copy
};

inline constexpr std::array<DigitRule, 9> DigitFactor{{
    {1, DigitRule::Operation::Divide, 100000.0},
    {2, DigitRule::Operation::Divide, 10000.0},
    {3, DigitRule::Operation::Divide, 1000.0},
    {4, DigitRule::Operation::Divide, 100.0},
    {5, DigitRule::Operation::Divide, 10.0},
    {6, DigitRule::Operation::Copy, 1.0},
    {7, DigitRule::Operation::Multiply, 10.0},
    {8, DigitRule::Operation::Multiply, 100.0},
    {9, DigitRule::Operation::Multiply, 1000.0},
}};

// A digit of the code chart, 1 to 9: the window's digits (the tenths reading
// has its own, IsCodeDigit in code_reading.hpp).
constexpr bool IsChartDigit(int digit) { return digit >= 1 && digit <= 9; }

// The capacitance in microfarads for a letter value and a digit 1 to 9, or
// nothing for any other digit.  The small digits divide by the exact power of
// ten instead of multiplying by 0.1, 0.01, ...: those multipliers are not
// exact and could change the last bit.  The quotient or product is formed in
// double precision and rounded to single precision once.
constexpr std::optional<float> ApplyDigit(float letterValue, int digit) {
  if (!IsChartDigit(digit)) {
    return std::nullopt;
  }
  const DigitRule& rule = DigitFactor[static_cast<std::size_t>(digit - 1)];
  const double wide = letterValue;
  switch (rule.operation) {
    case DigitRule::Operation::Divide:
      return static_cast<float>(wide / rule.power);
    case DigitRule::Operation::Multiply:
      return static_cast<float>(wide * rule.power);
    case DigitRule::Operation::Copy:
      break;
  }
  return letterValue;
}

}  // namespace capcode
