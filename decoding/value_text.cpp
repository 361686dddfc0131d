#include "decoding/value_text.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace capcode {
namespace {

constexpr std::string_view kValuePrefix = "\u00c9rt\u00e9k: ";  // "Érték: "

// digits x 10^exponent with every digit, at least one in front of the
// separator: "0.047", "4700".
void AppendDecimal(std::string& out, std::string_view digits, int exponent,
                   const DecimalSeparator& separator) {
  if (digits.empty()) {
    out.push_back('0');
    return;
  }
  const int front = static_cast<int>(digits.size()) + exponent;
  if (exponent >= 0) {
    out.append(digits);
    out.append(static_cast<std::size_t>(exponent), '0');
  } else if (front > 0) {
    out.append(digits.substr(0, static_cast<std::size_t>(front)));
    out.append(separator.Text());
    out.append(digits.substr(static_cast<std::size_t>(front)));
  } else {
    out.push_back('0');
    out.append(separator.Text());
    out.append(static_cast<std::size_t>(-front), '0');
    out.append(digits);
  }
}

// digits x 10^exponent with exactly two decimals, an exact half rounded
// away from zero.
void AppendFixed2(std::string& out, std::string_view digits, int exponent,
                  const DecimalSeparator& separator) {
  // The number of hundredths, as decimal digits.
  std::string hundredths;
  const int shift = exponent + 2;
  if (shift >= 0) {
    hundredths.append(digits);
    hundredths.append(digits.empty() ? 0 : static_cast<std::size_t>(shift), '0');
  } else {
    const auto cut = static_cast<std::size_t>(-shift);
    const bool up = cut <= digits.size() && digits[digits.size() - cut] >= '5';
    hundredths.append(digits.substr(0, digits.size() - std::min(cut, digits.size())));
    if (up) {
      std::size_t i = hundredths.size();
      while (i > 0 && hundredths[i - 1] == '9') {
        hundredths[--i] = '0';
      }
      if (i == 0) {
        hundredths.insert(0, 1, '1');
      } else {
        ++hundredths[i - 1];
      }
    }
  }
  if (hundredths.size() < 3) {
    hundredths.insert(0, 3 - hundredths.size(), '0');
  }
  out.append(std::string_view(hundredths).substr(0, hundredths.size() - 2));
  out.append(separator.Text());
  out.append(std::string_view(hundredths).substr(hundredths.size() - 2));
}

// The place of the leading digit above the units: 2 for 47, -1 for 0.047.
int Lead(const Picofarads& value) {
  return static_cast<int>(value.Digits().size()) + value.Exponent();
}

}  // namespace

std::string ValueLine(const Picofarads& value, const DecimalSeparator& separator) {
  const std::string_view digits = value.Digits();
  const int exponent = value.Exponent();
  const int lead = value.IsZero() ? 0 : Lead(value);
  std::string line(kValuePrefix);
  if (lead > 9) {  // 1000 uF and up
    AppendFixed2(line, digits, exponent - 9, separator);
    line.append(" mF = ");
    AppendFixed2(line, digits, exponent - 6, separator);
    line.append(" uF ");
  } else if (lead > 6) {
    AppendFixed2(line, digits, exponent - 6, separator);
    line.append(" uF ");
  } else if (lead > 3) {
    AppendFixed2(line, digits, exponent - 3, separator);
    line.append(" nF ");
  } else {
    AppendFixed2(line, digits, exponent, separator);
    line.append(" pF ");
  }
  return line;
}

std::string SiText(const Picofarads& value, const DecimalSeparator& separator) {
  static constexpr std::array<std::string_view, 5> kUnits = {" pF", " nF", " \u00b5F", " mF", " F"};
  std::size_t unit = 0;
  const int lead = value.IsZero() ? 0 : Lead(value);
  while (unit + 1 < kUnits.size() && lead > 3 * static_cast<int>(unit + 1)) {
    ++unit;
  }
  std::string text;
  AppendDecimal(text, value.Digits(), value.Exponent() - 3 * static_cast<int>(unit), separator);
  text.append(kUnits[unit]);
  return text;
}

std::string PicofaradsText(const Picofarads& value, const DecimalSeparator& separator) {
  std::string text;
  AppendDecimal(text, value.Digits(), value.Exponent(), separator);
  return text;
}

}  // namespace capcode
