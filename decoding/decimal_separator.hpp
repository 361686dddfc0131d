#pragma once

#include <string>
#include <utility>

namespace capcode {

// The character written between the whole part and the decimals of every
// shown number: a full stop unless made from another character.  The user's
// regional setting comes through platform::UserDecimalSeparator, which
// keeps to this.
class DecimalSeparator {
 public:
  DecimalSeparator() = default;
  // character: exactly one character, UTF-8 encoded.
  explicit DecimalSeparator(std::string character) : text_(std::move(character)) {}

  const std::string& Text() const { return text_; }

  friend bool operator==(const DecimalSeparator&, const DecimalSeparator&) = default;

 private:
  std::string text_ = ".";
};

}  // namespace capcode
