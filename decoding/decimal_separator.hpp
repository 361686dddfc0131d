#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace capcode {

// The character written between the whole part and the decimals of every
// shown number.  Always exactly one character (UTF-8 encoded); a full stop
// unless the user's regional settings give another usable one.
class DecimalSeparator {
 public:
  DecimalSeparator() = default;

  // Applies the rules for a raw regional setting: a setting that could not be
  // read, is empty, is not valid UTF-8 or holds more than one character gives
  // a full stop.  An empty setting is not honoured because writing no
  // separator would turn 47.00 into 4700, a hundred times the value.
  static DecimalSeparator FromSetting(std::optional<std::string_view> setting);

  const std::string& Text() const { return text_; }

  friend bool operator==(const DecimalSeparator&, const DecimalSeparator&) = default;

 private:
  explicit DecimalSeparator(std::string text) : text_(std::move(text)) {}
  std::string text_ = ".";
};

// The raw decimal-separator setting of the user's numeric regional settings:
// on POSIX systems the numeric locale the environment selects (LC_ALL,
// LC_NUMERIC, LANG), on Windows the user locale's decimal symbol.  Nothing
// when the setting cannot be read (for example a locale that is not installed).
std::optional<std::string> ReadDecimalSeparatorSetting();

// ReadDecimalSeparatorSetting() with the rules of DecimalSeparator::FromSetting.
DecimalSeparator UserDecimalSeparator();

}  // namespace capcode
