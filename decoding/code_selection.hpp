#pragma once

#include <string>

#include "decoding/decimal_separator.hpp"

namespace capcode {

// The state of one decoding: first a letter is chosen, then a digit, and the
// selection can be cleared at any time.  It holds everything the window
// shows: the marking, the result line and which character menu can open.
//
//   Ready          letter menu on,  digit menu off, marking and line empty
//   Letter chosen  letter menu off, digit menu on,  marking is the letter
//   Decoded        both menus off,  marking letter+digit, line shows the value
class CodeSelection {
 public:
  explicit CodeSelection(DecimalSeparator separator = {}) : separator_(std::move(separator)) {}

  // A letter of the code table was chosen.  Ignored (returns false) for a
  // character that is no code or while the letter menu is closed.
  bool ChooseLetter(char character);

  // A digit 1 to 9 was chosen.  Ignored (returns false) for any other digit
  // or while the digit menu is closed.
  bool ChooseDigit(int digit);

  // Back to the start; allowed in every state.
  void ClearSelection();

  // Used for result lines produced from now on.
  void SetDecimalSeparator(DecimalSeparator separator) { separator_ = std::move(separator); }

  float LetterValue() const { return letterValue_; }
  float Capacitance() const { return capacitance_; }
  const std::string& Marking() const { return marking_; }
  const std::string& ResultText() const { return resultText_; }
  bool LetterMenuEnabled() const { return letterMenuEnabled_; }
  bool DigitMenuEnabled() const { return digitMenuEnabled_; }
  const DecimalSeparator& Separator() const { return separator_; }

 private:
  DecimalSeparator separator_;
  float letterValue_ = 0.0f;
  float capacitance_ = 0.0f;
  std::string marking_;
  std::string resultText_;
  bool letterMenuEnabled_ = true;
  bool digitMenuEnabled_ = false;
};

}  // namespace capcode
