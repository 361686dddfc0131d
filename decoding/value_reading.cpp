#include "decoding/value_reading.hpp"

#include <algorithm>
#include <array>

namespace capcode {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A unit prefix at the start of text: its power of ten in picofarads and
// its length in bytes.  M is left out: it means milli to some and mega or
// micro ("MFD") to others.
struct Prefix {
  int exponent;
  std::size_t length;
};

std::optional<Prefix> ReadPrefix(std::string_view text) {
  if (text.empty()) {
    return std::nullopt;
  }
  switch (text[0]) {
    case 'p':
    case 'P':
      return Prefix{0, 1};
    case 'n':
    case 'N':
      return Prefix{3, 1};
    case 'u':
    case 'U':
      return Prefix{6, 1};
    case 'm':
      return Prefix{9, 1};
    default:
      break;
  }
  // The micro sign U+00B5 and the Greek small letter mu U+03BC.
  if (text.starts_with("\u00b5") || text.starts_with("\u03bc")) {
    return Prefix{6, 2};
  }
  return std::nullopt;
}

// The power of ten of a whole unit (prefix and farad sign, or F alone) that
// is exactly text, or nothing.  After a prefix the farad sign may be
// lowercase ("nf"); alone it may not, where f could be taken for femto.
std::optional<int> UnitExponent(std::string_view text) {
  if (text == "F") {
    return 12;
  }
  const std::optional<Prefix> prefix = ReadPrefix(text);
  if (!prefix) {
    return std::nullopt;
  }
  const std::string_view rest = text.substr(prefix->length);
  if (rest.empty() || rest == "F" || rest == "f") {
    return prefix->exponent;
  }
  return std::nullopt;
}

// What may follow a number: nothing, or blanks and then a whole unit, whose
// power of ten goes into exponent.  False for anything else, blanks alone
// included.
bool TrailingUnit(std::string_view rest, int& exponent) {
  const std::size_t blanks = std::min(rest.find_first_not_of(' '), rest.size());
  rest.remove_prefix(blanks);
  if (rest.empty()) {
    return blanks == 0;
  }
  const std::optional<int> unit = UnitExponent(rest);
  if (unit) {
    exponent = *unit;
  }
  return unit.has_value();
}

std::size_t DigitRun(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsDigit(text[end])) {
    ++end;
  }
  return end - from;
}

// The power of ten written after a number ("e-9", "E3", "e+12") at the
// start of text: its value and its length in bytes; nothing when text does
// not start with one or its value lies beyond kMaxWrittenExponent.
struct WrittenExponent {
  int value;
  std::size_t length;
};

std::optional<WrittenExponent> ReadExponent(std::string_view text) {
  if (text.empty() || (text[0] != 'e' && text[0] != 'E')) {
    return std::nullopt;
  }
  std::size_t at = 1;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    ++at;
  }
  const std::size_t length = DigitRun(text, at);
  if (length == 0) {
    return std::nullopt;
  }
  int value = 0;
  for (const char c : text.substr(at, length)) {
    value = value * 10 + (c - '0');
    if (value > kMaxWrittenExponent) {
      return std::nullopt;
    }
  }
  return WrittenExponent{negative ? -value : value, at + length};
}

}  // namespace

std::optional<Picofarads> ParseValue(std::string_view text) {
  if (text.size() > kMaxValueBytes) {
    return std::nullopt;
  }
  const std::size_t wholeLength = DigitRun(text, 0);
  const std::string_view whole = text.substr(0, wholeLength);
  std::string_view rest = text.substr(wholeLength);
  std::string_view fraction;
  int exponent = 0;

  const bool pointed = !rest.empty() && (rest[0] == '.' || rest[0] == ',');
  if (pointed) {
    fraction = rest.substr(1, DigitRun(rest, 1));
    rest.remove_prefix(1 + fraction.size());
  }
  const std::optional<WrittenExponent> written = ReadExponent(rest);
  if (written) {
    rest.remove_prefix(written->length);
  }
  if (pointed || written) {
    if (!TrailingUnit(rest, exponent)) {
      return std::nullopt;
    }
    exponent += written ? written->value : 0;
  } else if (const std::optional<Prefix> prefix = ReadPrefix(rest)) {
    // The unit letter as the decimal point: 4n7, n47, or a unit right
    // after a whole number: 4n, 4nF.
    fraction = rest.substr(prefix->length, DigitRun(rest, prefix->length));
    rest.remove_prefix(prefix->length + fraction.size());
    if (!rest.empty() && rest != "F" && rest != "f") {
      return std::nullopt;
    }
    exponent = prefix->exponent;
  } else if (!TrailingUnit(rest, exponent)) {
    return std::nullopt;
  }
  if (whole.empty() && fraction.empty()) {
    return std::nullopt;
  }

  std::array<char, kMaxValueBytes> digits{};
  std::copy(whole.begin(), whole.end(), digits.begin());
  std::copy(fraction.begin(), fraction.end(),
            digits.begin() + static_cast<std::ptrdiff_t>(whole.size()));
  return Picofarads(std::string_view(digits.data(), whole.size() + fraction.size()),
                    exponent - static_cast<int>(fraction.size()));
}

bool IsBareNumber(std::string_view word) {
  const std::size_t wholeLength = DigitRun(word, 0);
  std::size_t length = wholeLength;
  std::size_t fractionLength = 0;
  if (length < word.size() && (word[length] == '.' || word[length] == ',')) {
    fractionLength = DigitRun(word, length + 1);
    length += 1 + fractionLength;
  }
  if (wholeLength + fractionLength == 0) {
    return false;
  }
  if (const std::optional<WrittenExponent> written = ReadExponent(word.substr(length))) {
    length += written->length;
  }
  return length == word.size();
}

bool IsUnit(std::string_view word) { return UnitExponent(word).has_value(); }

}  // namespace capcode
