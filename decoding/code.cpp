#include "decoding/code.hpp"

#include "decoding/code_reading.hpp"
#include "decoding/code_selection.hpp"

namespace capcode {

std::optional<Code> ParseCode(std::string_view text) { return ParseCode(text, CodeReading::Chart); }

std::optional<Code> ParseMarking(std::string_view text) {
  return ParseMarking(text, CodeReading::Chart);
}

std::string DecodeLine(const Code& code, const DecimalSeparator& separator) {
  CodeSelection selection(separator);
  if (!selection.ChooseLetter(code.letter.character) || !selection.ChooseDigit(code.digit)) {
    return {};
  }
  return selection.ResultText();
}

}  // namespace capcode
