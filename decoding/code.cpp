#include "decoding/code.hpp"

#include "decoding/digit_factor.hpp"
#include "decoding/result_line.hpp"

namespace capcode {

std::optional<Code> ParseCode(std::string_view text) {
  if (text.size() != 2) {
    return std::nullopt;
  }
  const std::optional<LetterCode> letter = FindLetter(text[0]);
  const int digit = text[1] - '0';
  if (!letter || !IsCodeDigit(digit)) {
    return std::nullopt;
  }
  return Code{*letter, digit};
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
