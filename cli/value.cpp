#include "cli/value.hpp"

#include <algorithm>
#include <vector>

#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"

namespace capcode::cli {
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

// Every code with its exact capacitance, in ascending order of capacitance
// (no two codes share one).
struct Entry {
  Picofarads value;
  Code code;
};

const std::vector<Entry>& CodesByValue() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> all;
    all.reserve(LetterCodes.size() * DigitFactor.size());
    for (const LetterCode& letter : LetterCodes) {
      for (const DigitRule& rule : DigitFactor) {
        const Code code{letter, rule.digit};
        all.push_back({Picofarads(CodePicofarads(code)), code});
      }
    }
    std::sort(all.begin(), all.end(),
              [](const Entry& a, const Entry& b) { return a.value < b.value; });
    return all;
  }();
  return entries;
}

}  // namespace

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

std::optional<Picofarads> ParseValue(std::string_view text) {
  if (text.size() > kMaxItemBytes) {
    return std::nullopt;
  }
  const std::size_t wholeLength = DigitRun(text, 0);
  const std::string_view whole = text.substr(0, wholeLength);
  std::string_view rest = text.substr(wholeLength);
  std::string_view fraction;
  int exponent = 0;

  if (!rest.empty() && (rest[0] == '.' || rest[0] == ',')) {
    fraction = rest.substr(1, DigitRun(rest, 1));
    rest.remove_prefix(1 + fraction.size());
    if (!TrailingUnit(rest, exponent)) {
      return std::nullopt;
    }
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

  std::array<char, kMaxItemBytes> digits{};
  std::copy(whole.begin(), whole.end(), digits.begin());
  std::copy(fraction.begin(), fraction.end(),
            digits.begin() + static_cast<std::ptrdiff_t>(whole.size()));
  return Picofarads(std::string_view(digits.data(), whole.size() + fraction.size()),
                    exponent - static_cast<int>(fraction.size()));
}

bool IsBareNumber(std::string_view word) {
  const std::size_t wholeLength = DigitRun(word, 0);
  if (wholeLength == word.size()) {
    return wholeLength > 0;
  }
  if (word[wholeLength] != '.' && word[wholeLength] != ',') {
    return false;
  }
  const std::size_t fractionLength = DigitRun(word, wholeLength + 1);
  return wholeLength + 1 + fractionLength == word.size() && wholeLength + fractionLength > 0;
}

bool IsUnit(std::string_view word) { return UnitExponent(word).has_value(); }

MarkingMatch FindMarking(const Picofarads& value) {
  const std::vector<Entry>& entries = CodesByValue();
  const auto next =
      std::lower_bound(entries.begin(), entries.end(), value,
                       [](const Entry& e, const Picofarads& v) { return e.value < v; });
  MarkingMatch match;
  if (next != entries.begin()) {
    match.below = std::prev(next)->code;
  }
  if (next == entries.end()) {
    return match;
  }
  if (next->value == value) {
    match.exact = next->code;
    if (std::next(next) != entries.end()) {
      match.above = std::next(next)->code;
    }
  } else {
    match.above = next->code;
  }
  return match;
}

std::string FormatPicofarads(const Picofarads& value, const DecimalSeparator& separator) {
  static constexpr std::array<std::string_view, 5> kUnits = {" pF", " nF", " uF", " mF", " F"};
  if (value.IsZero()) {
    return "0 pF";
  }
  const std::string_view digits = value.Digits();
  const int lead = static_cast<int>(digits.size()) + value.Exponent();  // digits before the point
  std::size_t unit = 0;
  while (unit + 1 < kUnits.size() && lead > 3 * static_cast<int>(unit + 1)) {
    ++unit;
  }
  const int exponent = value.Exponent() - 3 * static_cast<int>(unit);
  const int front = static_cast<int>(digits.size()) + exponent;
  std::string text;
  if (exponent >= 0) {
    text.append(digits);
    text.append(static_cast<std::size_t>(exponent), '0');
  } else if (front > 0) {
    text.append(digits.substr(0, static_cast<std::size_t>(front)));
    text.append(separator.Text());
    text.append(digits.substr(static_cast<std::size_t>(front)));
  } else {
    text.append("0");
    text.append(separator.Text());
    text.append(static_cast<std::size_t>(-front), '0');
    text.append(digits);
  }
  text.append(kUnits[unit]);
  return text;
}

}  // namespace capcode::cli
