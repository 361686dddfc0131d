#include "decoding/value_reading.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "text/ascii.hpp"

namespace capcode {
namespace {

using text::IsDigit;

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
  // "mf" is refused as "MF" is: on older parts and in older lists it means
  // microfarad, and only "mF" is millifarad alone.
  if (rest.empty() || rest == "F" || (rest == "f" && text[0] != 'm')) {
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

// A number at the start of text: its digits (the groups of a grouped whole
// part joined) and how many of them follow the decimal separator, how many
// bytes it takes, whether it has a separator at all, and for an ambiguous
// grouping where its three digits start.  Nothing when the separators make
// no number (4.7.1, 1,00,000).
struct Number {
  std::array<char, kMaxValueBytes> digits{};
  std::size_t count = 0;
  std::size_t fraction = 0;
  std::size_t length = 0;
  bool separated = false;
  std::optional<std::size_t> ambiguousAt;  // in the text

  void Append(std::string_view more) {
    std::copy(more.begin(), more.end(), digits.begin() + static_cast<std::ptrdiff_t>(count));
    count += more.size();
  }
  std::string_view Digits() const { return {digits.data(), count}; }
};

// The separator at the start of text: '.', ',' or the local one; its length
// in bytes, or 0.
std::size_t SeparatorLength(std::string_view text, const DecimalSeparator& local) {
  if (!text.empty() && (text[0] == '.' || text[0] == ',')) {
    return 1;
  }
  const std::string& own = local.Text();
  return own != "." && own != "," && text.starts_with(own) ? own.size() : 0;
}

std::optional<Number> ScanNumber(std::string_view text, const DecimalSeparator& local) {
  if (text.size() > kMaxValueBytes) {
    return std::nullopt;
  }
  Number number;
  const std::size_t wholeLength = DigitRun(text, 0);
  const std::string_view whole = text.substr(0, wholeLength);
  number.Append(whole);
  // A point or a comma that may group thousands: after one to three digits
  // not starting with 0, and before three digits.
  const bool groupable = !whole.empty() && whole.size() <= 3 && whole[0] != '0';
  std::string_view first;  // the first separator
  std::size_t count = 0;
  bool grouped = true;  // every separator so far groups thousands alike
  std::size_t at = wholeLength;
  for (;;) {
    const std::size_t length = SeparatorLength(text.substr(at), local);
    if (length == 0) {
      break;
    }
    const std::string_view separator = text.substr(at, length);
    const std::size_t digits = DigitRun(text, at + length);
    if (count == 0) {
      first = separator;
    }
    grouped = grouped && groupable && separator == first && digits == 3 &&
              (separator == "." || separator == ",");
    ++count;
    // More than one separator: each must group thousands, and a grouped
    // number has no decimals (4,700.5 is no value, as a slip of either mark
    // would read otherwise).
    if (count > 1 && !grouped) {
      return std::nullopt;
    }
    number.Append(text.substr(at + length, digits));
    if (count == 1) {
      number.fraction = digits;
    }
    at += length + digits;
  }
  number.length = at;
  number.separated = count > 0;
  if (count == 1 && grouped) {
    number.ambiguousAt = wholeLength + 1;
  }
  if (count > 1) {
    number.fraction = 0;
  }
  return number;
}

// The three digits of an ambiguous grouping as decimals: without their
// trailing zeros, and with a fourth digit when they have none.
std::string DecimalSpelling(std::string_view whole, char separator, std::string_view three,
                            std::string_view rest) {
  const std::size_t last = three.find_last_not_of('0');
  std::string text(whole);
  if (last == std::string_view::npos) {
    return text.append(rest);
  }
  text.push_back(separator);
  text.append(three.substr(0, last + 1));
  if (last == 2) {
    text.push_back('0');
  }
  return text.append(rest);
}

}  // namespace

ValueReading ReadValue(std::string_view text, const DecimalSeparator& local) {
  if (text.size() > kMaxValueBytes) {
    return {};
  }
  const std::optional<Number> number = ScanNumber(text, local);
  if (!number) {
    return {};
  }
  std::string_view rest = text.substr(number->length);
  std::size_t fraction = number->fraction;
  std::array<char, kMaxValueBytes> digits = number->digits;
  std::size_t count = number->count;
  int exponent = 0;

  const std::optional<WrittenExponent> written = ReadExponent(rest);
  if (written) {
    rest.remove_prefix(written->length);
  }
  if (number->separated || written) {
    if (!TrailingUnit(rest, exponent)) {
      return {};
    }
    exponent += written ? written->value : 0;
  } else if (const std::optional<Prefix> prefix = ReadPrefix(rest)) {
    // The unit letter as the decimal point: 4n7, n47, or a unit right
    // after a whole number: 4n, 4nF.
    const std::string_view after = rest.substr(prefix->length, DigitRun(rest, prefix->length));
    rest.remove_prefix(prefix->length + after.size());
    if (!rest.empty() && rest != "F" && (rest != "f" || prefix->exponent == 9)) {
      return {};
    }
    std::copy(after.begin(), after.end(), digits.begin() + static_cast<std::ptrdiff_t>(count));
    count += after.size();
    fraction = after.size();
    exponent = prefix->exponent;
  } else if (!TrailingUnit(rest, exponent)) {
    return {};
  }
  if (count == 0) {
    return {};
  }
  const Picofarads value(std::string_view(digits.data(), count),
                         exponent - static_cast<int>(fraction));
  if (!number->ambiguousAt) {
    return {value, std::nullopt};
  }
  const std::size_t at = *number->ambiguousAt;
  const std::string_view whole = text.substr(0, at - 1);
  const std::string_view three = text.substr(at, 3);
  const std::string_view after = text.substr(at + 3);
  AmbiguousGrouping ambiguous{text[at - 1], value,
                              Picofarads(std::string_view(digits.data(), count), exponent),
                              DecimalSpelling(whole, text[at - 1], three, after),
                              std::string(whole).append(three).append(after)};
  return {std::nullopt, std::move(ambiguous)};
}

std::optional<Picofarads> ParseValue(std::string_view text, const DecimalSeparator& local) {
  return ReadValue(text, local).value;
}

bool IsBareNumber(std::string_view word, const DecimalSeparator& local) {
  const std::optional<Number> number = ScanNumber(word, local);
  if (!number || number->count == 0) {
    return false;
  }
  std::size_t length = number->length;
  if (const std::optional<WrittenExponent> written = ReadExponent(word.substr(length))) {
    length += written->length;
  }
  return length == word.size();
}

bool IsUnit(std::string_view word) { return UnitExponent(word).has_value(); }

}  // namespace capcode
