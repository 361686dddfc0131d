#include "decoding/decimal_text.hpp"

#include <algorithm>
#include <cstddef>

namespace capcode {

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

void AppendFixed2(std::string& out, std::string_view digits, int exponent,
                  const DecimalSeparator& separator) {
  // The number of hundredths, as decimal digits, made in place.
  const std::size_t start = out.size();
  const int shift = exponent + 2;
  if (shift >= 0) {
    out.append(digits);
    out.append(digits.empty() ? 0 : static_cast<std::size_t>(shift), '0');
  } else {
    const auto cut = static_cast<std::size_t>(-shift);
    const bool up = cut <= digits.size() && digits[digits.size() - cut] >= '5';
    out.append(digits.substr(0, digits.size() - std::min(cut, digits.size())));
    if (up) {
      std::size_t i = out.size();
      while (i > start && out[i - 1] == '9') {
        out[--i] = '0';
      }
      if (i == start) {
        out.insert(start, 1, '1');
      } else {
        ++out[i - 1];
      }
    }
  }
  if (out.size() - start < 3) {
    out.insert(start, 3 - (out.size() - start), '0');
  }
  out.insert(out.size() - 2, separator.Text());
}

}  // namespace capcode
