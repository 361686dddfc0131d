#include "decoding/code_selection.hpp"

#include <optional>

#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"
#include "decoding/result_line.hpp"

namespace capcode {

bool CodeSelection::ChooseLetter(char character) {
  const std::optional<LetterCode> row = FindLetter(character);
  if (!row || !letterMenuEnabled_) {
    return false;
  }
  letterMenuEnabled_ = false;
  digitMenuEnabled_ = true;
  letterValue_ = row->value;
  marking_.push_back(row->character);
  return true;
}

bool CodeSelection::ChooseDigit(int digit) {
  if (!IsChartDigit(digit) || !digitMenuEnabled_) {
    return false;
  }
  digitMenuEnabled_ = false;
  capacitance_ = ApplyDigit(letterValue_, digit).value_or(capacitance_);
  marking_.push_back(static_cast<char>('0' + digit));
  // Below the smallest unit there is no new line and the old one stays.
  if (std::optional<std::string> line = ResultLine(capacitance_, separator_)) {
    resultText_ = std::move(*line);
  }
  return true;
}

void CodeSelection::ClearSelection() {
  letterMenuEnabled_ = true;
  digitMenuEnabled_ = false;
  letterValue_ = 0.0f;
  capacitance_ = 0.0f;
  resultText_.clear();
  marking_.clear();
}

}  // namespace capcode
