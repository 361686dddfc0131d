#include "decoding/code_reading.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "decoding/letter_codes.hpp"
#include "text/ascii.hpp"

namespace capcode {
namespace {

constexpr std::array<int, 9> kChartDigits = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr std::array<int, 10> kTenthsDigits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// The power of ten, in picofarads, of a digit applied to the letter's
// tenths (47 for S): digit 1 keeps them as they are, 10 x 4.7 pF.
int TenthsExponent(int digit, CodeReading reading) {
  if (reading == CodeReading::Tenths) {
    if (digit == 9) {
      return -2;
    }
    if (digit == 0) {
      return -1;
    }
  }
  return digit - 1;
}

}  // namespace

std::span<const int> CodeDigits(CodeReading reading) {
  if (reading == CodeReading::Chart) {
    return kChartDigits;
  }
  return kTenthsDigits;
}

bool IsCodeDigit(int digit, CodeReading reading) {
  return digit >= (reading == CodeReading::Tenths ? 0 : 1) && digit <= 9;
}

std::optional<Code> ParseCode(std::string_view text, CodeReading reading) {
  if (text.size() != 2) {
    return std::nullopt;
  }
  const std::optional<LetterCode> letter = FindLetter(text[0]);
  const int digit = text[1] - '0';
  if (!letter || !IsCodeDigit(digit, reading)) {
    return std::nullopt;
  }
  return Code{*letter, digit};
}

std::optional<Code> ParseMarking(std::string_view text, CodeReading reading) {
  if (text.size() == 3 && text::IsUpper(text[0])) {
    return ParseCode(text.substr(1), reading);
  }
  return ParseCode(text, reading);
}

std::string_view ReadingName(CodeReading reading) {
  return reading == CodeReading::Chart ? "chart" : "tenths";
}

Picofarads ExactPicofarads(const Code& code, CodeReading reading) {
  // The single-precision letter value is the nearest to a decimal with one
  // place, so ten times it rounds back to that decimal's tenths exactly.
  const long tenths = std::lround(static_cast<double>(code.letter.value) * 10.0);
  const std::string digits = std::to_string(tenths);
  return {digits, TenthsExponent(code.digit, reading)};
}

}  // namespace capcode
