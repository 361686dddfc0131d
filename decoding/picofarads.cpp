#include "decoding/picofarads.hpp"

#include <algorithm>

namespace capcode {

Picofarads::Picofarads(std::uint64_t whole) {
  std::array<char, 20> text{};
  std::size_t length = 0;
  do {
    text[length++] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  std::reverse(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
  *this = Picofarads(std::string_view(text.data(), length), 0);
}

Picofarads::Picofarads(std::string_view digits, int exponent) {
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) {
    return;  // zero
  }
  const std::size_t last = digits.find_last_not_of('0');
  exponent_ = exponent + static_cast<int>(digits.size() - 1 - last);
  digits = digits.substr(first, last + 1 - first);
  count_ = std::min(digits.size(), digits_.size());
  std::copy_n(digits.begin(), count_, digits_.begin());
}

std::strong_ordering operator<=>(const Picofarads& a, const Picofarads& b) {
  if (a.IsZero() || b.IsZero()) {
    // Zero lies below every other value.
    const int aAboveZero = a.IsZero() ? 0 : 1;
    const int bAboveZero = b.IsZero() ? 0 : 1;
    return aAboveZero <=> bAboveZero;
  }
  // The place of the leading digit decides, unless it is the same place;
  // then the digits do, one by one from the leading one.
  const int leadA = static_cast<int>(a.count_) + a.exponent_;
  const int leadB = static_cast<int>(b.count_) + b.exponent_;
  if (leadA != leadB) {
    return leadA <=> leadB;
  }
  const std::size_t length = std::max(a.count_, b.count_);
  for (std::size_t k = 0; k < length; ++k) {
    const char digitA = k < a.count_ ? a.digits_[k] : '0';
    const char digitB = k < b.count_ ? b.digits_[k] : '0';
    if (digitA != digitB) {
      return digitA <=> digitB;
    }
  }
  return std::strong_ordering::equal;
}

}  // namespace capcode
