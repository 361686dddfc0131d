#include "decoding/code_reading.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "decoding/letter_codes.hpp"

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

struct Entry {
  Picofarads value;
  Code code;
};

std::vector<Entry> SortedCodes(CodeReading reading) {
  std::vector<Entry> all;
  for (const LetterCode& letter : LetterCodes) {
    for (const int digit : CodeDigits(reading)) {
      const Code code{letter, digit};
      all.push_back({CodeValue(code, reading), code});
    }
  }
  std::sort(all.begin(), all.end(),
            [](const Entry& a, const Entry& b) { return a.value < b.value; });
  return all;
}

// Every code of a reading in ascending order of capacitance; no two codes of
// one reading share a capacitance.
const std::vector<Entry>& CodesByValue(CodeReading reading) {
  static const std::vector<Entry> chart = SortedCodes(CodeReading::Chart);
  static const std::vector<Entry> tenths = SortedCodes(CodeReading::Tenths);
  return reading == CodeReading::Chart ? chart : tenths;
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
  if (text.size() == 3 && text[0] >= 'A' && text[0] <= 'Z') {
    return ParseCode(text.substr(1), reading);
  }
  return ParseCode(text, reading);
}

Picofarads CodeValue(const Code& code, CodeReading reading) {
  // The single-precision letter value is the nearest to a decimal with one
  // place, so ten times it rounds back to that decimal's tenths exactly.
  const long tenths = std::lround(static_cast<double>(code.letter.value) * 10.0);
  const std::string digits = std::to_string(tenths);
  return Picofarads(digits, TenthsExponent(code.digit, reading));
}

CodeMatch FindCode(const Picofarads& value, CodeReading reading) {
  const std::vector<Entry>& entries = CodesByValue(reading);
  const auto next =
      std::lower_bound(entries.begin(), entries.end(), value,
                       [](const Entry& e, const Picofarads& v) { return e.value < v; });
  CodeMatch match;
  if (next != entries.begin()) {
    match.below = std::prev(next)->code;
  }
  if (next == entries.end()) {
    return match;
  }
  if (next->value == value) {
    match.exact = next->code;
    if (std::next(next) != entries.end()) {
      match.above = std::next(next)->code;
    }
  } else {
    match.above = next->code;
  }
  return match;
}

}  // namespace capcode
