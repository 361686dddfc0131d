#include "decoding/code.hpp"

#include <cmath>

#include "decoding/code_reading.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/result_line.hpp"

namespace capcode {

std::optional<Code> ParseCode(std::string_view text) { return ParseCode(text, CodeReading::Chart); }

std::optional<Code> ParseMarking(std::string_view text) {
  return ParseMarking(text, CodeReading::Chart);
}

std::uint64_t CodePicofarads(const Code& code) {
  // The single-precision letter value is the nearest to a decimal with one
  // place, so ten times it rounds back to that decimal's tenths exactly.
  auto picofarads =
      static_cast<std::uint64_t>(std::lround(static_cast<double>(code.letter.value) * 10.0));
  for (int power = 1; power < code.digit; ++power) {
    picofarads *= 10;
  }
  return picofarads;
}

float CodeCapacitance(const Code& code) {
  // A parsed code always has a digit 1 to 9.
  return ApplyDigit(code.letter.value, code.digit).value_or(0.0f);
}

std::string DecodeLine(const Code& code, const DecimalSeparator& separator) {
  // Every code gives at least 10 pF, well above the smallest unit.
  return ResultLine(CodeCapacitance(code), separator).value_or(std::string{});
}

}  // namespace capcode
