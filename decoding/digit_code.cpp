#include "decoding/digit_code.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

#include "decoding/nearest_by_value.hpp"
#include "text/ascii.hpp"

namespace capcode {
namespace {

using text::IsDigit;

struct Entry {
  Picofarads value;
  DigitCode code;
};

// The usual digit code of every capacitance that has one, in ascending
// order: R01 to R09, R11 to R99 (0R1, 0R2, ... where the hundredths are
// 0), 1R0 to 9R9, then 100 to 997.
std::vector<Entry> UsualCodes() {
  std::vector<std::string> texts;
  for (char b = '1'; b <= '9'; ++b) {
    texts.push_back(std::string("R0") + b);
  }
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = '0'; b <= '9'; ++b) {
      texts.push_back(b == '0' ? std::string("0R") + a : std::string("R") + a + b);
    }
  }
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = '0'; b <= '9'; ++b) {
      texts.push_back(std::string{a, 'R', b});
    }
  }
  for (char m = '0'; m <= '7'; ++m) {
    for (char a = '1'; a <= '9'; ++a) {
      for (char b = '0'; b <= '9'; ++b) {
        texts.push_back(std::string{a, b, m});
      }
    }
  }
  std::vector<Entry> entries;
  for (const std::string& text : texts) {
    const std::optional<DigitCode> code = DigitCode::Parse(text);
    entries.push_back({code->Value(), *code});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.value < b.value; });
  return entries;
}

const std::vector<Entry>& UsualCodesByValue() {
  static const std::vector<Entry> entries = UsualCodes();
  return entries;
}

}  // namespace

DigitCode::DigitCode(std::string_view text) { std::copy_n(text.begin(), 3, text_.begin()); }

std::optional<DigitCode> DigitCode::Parse(std::string_view text) {
  if (text.size() != 3) {
    return std::nullopt;
  }
  const std::size_t point = text.find('R');
  std::size_t digits = 0;
  for (const char c : text) {
    digits += IsDigit(c) ? 1U : 0U;
  }
  const bool multiplier = point == std::string_view::npos && digits == 3;
  const bool pointed = point != std::string_view::npos && digits == 2;
  if (!multiplier && !pointed) {
    return std::nullopt;
  }
  // Digits alone, or two digits before the point, start with 1 to 9: 047 and
  // 07R would be written 47R and 7R0.
  if ((multiplier || point == 2) && text[0] == '0') {
    return std::nullopt;
  }
  // Zero when every digit is.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == 'R'; })) {
    return std::nullopt;
  }
  return DigitCode(text);
}

Picofarads DigitCode::Value() const {
  const std::size_t point = Text().find('R');
  if (point == std::string_view::npos) {
    return {Text().substr(0, 2), kDigitCodeMultiplier[static_cast<std::size_t>(text_[2] - '0')]};
  }
  const std::array<char, 2> digits = point == 0   ? std::array<char, 2>{text_[1], text_[2]}
                                     : point == 1 ? std::array<char, 2>{text_[0], text_[2]}
                                                  : std::array<char, 2>{text_[0], text_[1]};
  return {std::string_view(digits.data(), digits.size()), static_cast<int>(point) - 2};
}

DigitCodeMatch FindDigitCode(const Picofarads& value) {
  const std::vector<Entry>& entries = UsualCodesByValue();
  return NearestByValue<DigitCodeMatch>(entries, value);
}

std::vector<DigitCode> DigitCodesFor(const Picofarads& value) {
  std::vector<DigitCode> codes;
  const std::string_view digits = value.Digits();
  if (digits.empty() || digits.size() > 2) {
    return codes;
  }
  // The value as two digits ab (a not 0) times 10^e, and where it has one
  // digit d, also as 0d times 10^(e + 1).
  const std::string two = digits.size() == 2 ? std::string(digits) : std::string(digits) + '0';
  const int exponent = digits.size() == 2 ? value.Exponent() : value.Exponent() - 1;
  std::vector<std::string> texts;
  for (std::size_t m = 0; m < kDigitCodeMultiplier.size(); ++m) {
    if (kDigitCodeMultiplier[m] == exponent) {
      texts.push_back(two + static_cast<char>('0' + m));
    }
  }
  const auto pointed = [&texts](const std::string& pair, int at) {
    // at: the power of ten of the pair's last digit, -2 to 0
    if (at >= -2 && at <= 0) {
      std::string text = pair;
      text.insert(text.begin() + 2 + at, 'R');
      texts.push_back(text);
    }
  };
  pointed(two, exponent);
  if (digits.size() == 1) {
    pointed(std::string("0") + digits[0], value.Exponent());
  }
  for (const std::string& text : texts) {
    if (const std::optional<DigitCode> code = DigitCode::Parse(text)) {
      codes.push_back(*code);
    }
  }
  const DigitCodeMatch usual = FindDigitCode(value);
  const auto first = std::find(codes.begin(), codes.end(), usual.exact);
  if (first != codes.end()) {
    std::rotate(codes.begin(), first, first + 1);
  }
  return codes;
}

}  // namespace capcode
