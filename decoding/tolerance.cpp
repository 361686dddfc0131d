#include "decoding/tolerance.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace capcode {
namespace {

// A non-negative decimal for the range arithmetic: the integer digits
// (most significant first, leading zeros allowed) times 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal FromPicofarads(const Picofarads& value) {
  return {std::string(value.Digits()), value.Exponent()};
}

// A table decimal such as "0.25" or "10".
Decimal FromText(std::string_view text) {
  Decimal decimal;
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) {
    decimal.digits = std::string(text);
    return decimal;
  }
  decimal.digits = std::string(text.substr(0, point)) + std::string(text.substr(point + 1));
  decimal.exponent = -static_cast<int>(text.size() - point - 1);
  return decimal;
}

bool IsZero(const Decimal& d) { return d.digits.find_first_not_of('0') == std::string::npos; }

// The place of the leading digit above the units (1 for 4.7, -1 for 0.047),
// for a decimal that is not zero.
int Lead(const Decimal& d) {
  const std::size_t first = d.digits.find_first_not_of('0');
  return static_cast<int>(d.digits.size() - first) + d.exponent;
}

// a and b written with the same exponent, the smaller one, and the same
// number of digits.
void Align(Decimal& a, Decimal& b) {
  const int exponent = std::min(a.exponent, b.exponent);
  a.digits.append(static_cast<std::size_t>(a.exponent - exponent), '0');
  b.digits.append(static_cast<std::size_t>(b.exponent - exponent), '0');
  a.exponent = b.exponent = exponent;
  const std::size_t width = std::max(a.digits.size(), b.digits.size()) + 1;
  a.digits.insert(0, width - a.digits.size(), '0');
  b.digits.insert(0, width - b.digits.size(), '0');
}

Decimal Sum(Decimal a, Decimal b) {
  Align(a, b);
  int carry = 0;
  for (std::size_t i = a.digits.size(); i-- > 0;) {
    const int digit = (a.digits[i] - '0') + (b.digits[i] - '0') + carry;
    a.digits[i] = static_cast<char>('0' + digit % 10);
    carry = digit / 10;
  }
  return a;
}

// a - b, or zero where b is larger.
Decimal Difference(Decimal a, Decimal b) {
  Align(a, b);
  if (a.digits < b.digits) {  // same width: compares as numbers
    return {"0", 0};
  }
  int borrow = 0;
  for (std::size_t i = a.digits.size(); i-- > 0;) {
    int digit = (a.digits[i] - '0') - (b.digits[i] - '0') - borrow;
    borrow = digit < 0 ? 1 : 0;
    digit += 10 * borrow;
    a.digits[i] = static_cast<char>('0' + digit);
  }
  return a;
}

Decimal Product(const Decimal& a, const Decimal& b) {
  std::vector<int> places(a.digits.size() + b.digits.size(), 0);
  for (std::size_t i = 0; i < a.digits.size(); ++i) {
    for (std::size_t j = 0; j < b.digits.size(); ++j) {
      places[i + j + 1] += (a.digits[i] - '0') * (b.digits[j] - '0');
    }
  }
  for (std::size_t k = places.size(); k-- > 1;) {
    places[k - 1] += places[k] / 10;
    places[k] %= 10;
  }
  Decimal product;
  product.exponent = a.exponent + b.exponent;
  for (const int place : places) {
    product.digits.push_back(static_cast<char>('0' + place));
  }
  return product;
}

std::optional<Picofarads> ToPicofarads(const Decimal& d) {
  const std::size_t first = d.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    return Picofarads();
  }
  const std::size_t last = d.digits.find_last_not_of('0');
  if (last + 1 - first > kMaxPicofaradDigits) {
    return std::nullopt;
  }
  return Picofarads(std::string_view(d.digits).substr(first, last + 1 - first),
                    d.exponent + static_cast<int>(d.digits.size() - 1 - last));
}

// Whether a sum or difference of a and b can keep every digit: its digits
// reach from the leading place of the larger to the last place of either.
bool Fits(const Picofarads& a, const Decimal& b) {
  if (a.IsZero() || IsZero(b)) {
    return true;
  }
  const Decimal wide = FromPicofarads(a);
  const int top = std::max(Lead(wide), Lead(b)) + 1;
  const int bottom = std::min(a.Exponent(), b.exponent);
  return top - bottom <= static_cast<int>(kMaxPicofaradDigits);
}

}  // namespace

std::optional<ToleranceLetter> FindTolerance(char letter, const Picofarads& marked) {
  // Below 10 pF: fewer than two places in front of the point.
  if (marked.IsZero() || static_cast<int>(marked.Digits().size()) + marked.Exponent() <
                             static_cast<int>(std::to_string(kAbsoluteBelowPicofarads).size())) {
    for (const ToleranceLetter& row : SmallValueTolerances) {
      if (row.letter == letter) {
        return row;
      }
    }
  }
  return FindTolerance(letter);
}

std::optional<CapacitanceRange> ToleranceRange(const Picofarads& marked,
                                               const ToleranceLetter& tolerance) {
  const Decimal below = FromText(tolerance.below);
  const Decimal above = FromText(tolerance.above);
  const Decimal value = FromPicofarads(marked);
  std::optional<Picofarads> lowest;
  std::optional<Picofarads> highest;
  if (tolerance.unit == ToleranceLetter::Unit::Picofarads) {
    if (!Fits(marked, below) || !Fits(marked, above)) {
      return std::nullopt;
    }
    lowest = ToPicofarads(Difference(value, below));
    highest = ToPicofarads(Sum(value, above));
  } else {
    // value x (100 - below) / 100 and value x (100 + above) / 100
    const Decimal hundred{"100", 0};
    Decimal low = Product(value, Difference(hundred, below));
    Decimal high = Product(value, Sum(hundred, above));
    low.exponent -= 2;
    high.exponent -= 2;
    lowest = ToPicofarads(low);
    highest = ToPicofarads(high);
  }
  if (!lowest || !highest) {
    return std::nullopt;
  }
  return CapacitanceRange{*lowest, *highest};
}

}  // namespace capcode
