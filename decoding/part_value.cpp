/*
 * Turns a value field into a capacitance with optional tolerance, voltage and dielectric, or into
 * a fault with the text it concerns. A field without blanks, slashes or percent signs is first
 * offered whole to ReadValue. Otherwise, or if that yields nothing, Words splits it, and at each
 * position ReadPartValue takes the longest run of up to three words that ReadPiece recognises.
 * ReadPiece picks a reader by signs and letters, with capacitance as the last resort. Voltages end
 * as whole millivolts, without floating point. Words are views into the caller's field, so a
 * fault's word lives only as long as that text.
 */
#include "decoding/part_value.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <variant>

namespace capcode {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// In UTF-8 both signs take more than one byte, so they are matched as string prefixes, never as
// single characters.
constexpr std::string_view kMinus = "\u2212";
constexpr std::string_view kPlusMinus = "\u00b1";

// An unsigned decimal written with a point or a comma ("10", "0,25", ".5"),
// as a table decimal with a point and a digit before it, and its count of
// decimals; nothing for anything else.
struct Decimal {
  std::string text;
  std::size_t decimals = 0;
};

// One separator at most is accepted, so a comma is always a decimal comma here and never groups
// thousands: "1,000" becomes "1.000" with three decimals.
std::optional<Decimal> ReadDecimal(std::string_view text) {
  Decimal decimal;
  bool point = false;
  bool digit = false;
  for (const char c : text) {
    if (IsDigit(c)) {
      digit = true;
      decimal.text.push_back(c);
      decimal.decimals += point ? 1 : 0;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
      // ".5" gets its leading zero here and becomes "0.5".
      if (decimal.text.empty()) {
        decimal.text.push_back('0');
      }
      decimal.text.push_back('.');
    } else {
      return std::nullopt;
    }
  }
  // The digit test comes first because it also covers empty text, on which back() must not be
  // called. A trailing separator, as in "10.", is refused.
  if (!digit || decimal.text.back() == '.') {
    return std::nullopt;
  }
  return decimal;
}

// A decimal's value in thousandths, when it has at most three decimals.
std::optional<std::uint64_t> Thousandths(const Decimal& decimal, int power) {
  // The length counts the point too. More than three decimals is refused rather than rounded, so a
  // result is always exact.
  if (decimal.decimals > 3 || decimal.text.size() > 15) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  for (const char c : decimal.text) {
    if (c != '.') {
      value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
  }
  // Pads to three decimals: "6.3" has given 63 and one decimal, so two more factors of ten make
  // 6300.
  for (std::size_t k = decimal.decimals; k < 3; ++k) {
    value *= 10;
  }
  // Each power is a further factor of 1000: "2.5" with power 1 goes from 2500 to 2500000, which is
  // 2.5 kV in millivolts.
  for (int k = 0; k < power; ++k) {
    value *= 1000;
  }
  return value;
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c != ' ') {
      out.push_back(c);
    }
  }
  return out;
}

// "50V", "6.3V", "1kV", "50VDC", "6V3" (V for the point).
std::optional<RatedMillivolts> ReadVoltage(std::string_view text) {
  constexpr std::array<std::string_view, 6> kVolts = {"VDC", "Vdc", "WVDC", "WV", "V", "v"};
  constexpr std::array<std::string_view, 3> kKilovolts = {"kVDC", "kV", "KV"};
  // Kilovolts must be tried before volts: "1kV" also ends in "V", and would then leave "1k", which
  // is no number.
  for (const std::string_view unit : kKilovolts) {
    if (text.size() > unit.size() && text.ends_with(unit)) {
      const std::optional<Decimal> number = ReadDecimal(text.substr(0, text.size() - unit.size()));
      if (const std::optional<std::uint64_t> mv = number ? Thousandths(*number, 1) : std::nullopt) {
        return RatedMillivolts{*mv};
      }
      return std::nullopt;
    }
  }
  for (const std::string_view unit : kVolts) {
    if (text.size() > unit.size() && text.ends_with(unit)) {
      const std::optional<Decimal> number = ReadDecimal(text.substr(0, text.size() - unit.size()));
      if (const std::optional<std::uint64_t> mv = number ? Thousandths(*number, 0) : std::nullopt) {
        return RatedMillivolts{*mv};
      }
      return std::nullopt;
    }
  }
  // With no unit at the end, the V may stand for the point: "6V3" is put together as "6.3" and
  // gives 6300. Digits are required on both sides.
  const std::size_t v = text.find('V');
  if (v != std::string_view::npos && v > 0 && v + 1 < text.size()) {
    const std::string_view whole = text.substr(0, v);
    const std::string_view tenths = text.substr(v + 1);
    if (std::ranges::all_of(whole, IsDigit) && std::ranges::all_of(tenths, IsDigit)) {
      const std::optional<Decimal> number =
          ReadDecimal(std::string(whole) + "." + std::string(tenths));
      if (const std::optional<std::uint64_t> mv = number ? Thousandths(*number, 0) : std::nullopt) {
        return RatedMillivolts{*mv};
      }
    }
  }
  return std::nullopt;
}

// The text changes only on a match, so calls can be chained with || to try one spelling after
// another on the same text.
bool EatSign(std::string_view& text, std::string_view sign) {
  if (text.starts_with(sign)) {
    text.remove_prefix(sign.size());
    return true;
  }
  return false;
}

bool EatMinus(std::string_view& text) { return EatSign(text, "-") || EatSign(text, kMinus); }

// A number and its unit, "%" or "pF" (or "p"): the unit in unit.
std::optional<Decimal> ReadAmount(std::string_view text,
                                  std::optional<ToleranceLetter::Unit>& unit) {
  if (text.ends_with("%")) {
    unit = ToleranceLetter::Unit::Percent;
    text.remove_suffix(1);
  } else if (text.ends_with("pF") || text.ends_with("pf")) {
    unit = ToleranceLetter::Unit::Picofarads;
    text.remove_suffix(2);
  } else if (text.ends_with("p")) {
    unit = ToleranceLetter::Unit::Picofarads;
    text.remove_suffix(1);
  }
  // Without a suffix the unit is left as the caller passed it, which lets ReadTolerance see that
  // the first half of "+80/-20%" has none.
  return ReadDecimal(text);
}

std::optional<ListedTolerance> ReadTolerance(std::string_view text) {
  std::optional<ToleranceLetter::Unit> unit;
  // The two-sided spellings are tried before a lone "+" is considered, since "+/-10%" would
  // otherwise be taken for a pair split at its slash.
  const bool symmetric = EatSign(text, kPlusMinus) || EatSign(text, "+/-") || EatSign(text, "+-") ||
                         EatSign(text, "+\u2212");
  if (symmetric || !(text.starts_with("+") || text.starts_with("-") || text.starts_with(kMinus))) {
    const std::optional<Decimal> amount = ReadAmount(text, unit);
    // Without a sign only a percentage: "0.25pF" alone is a capacitance.
    if (!amount || !unit || (!symmetric && unit != ToleranceLetter::Unit::Percent)) {
      return std::nullopt;
    }
    return ListedTolerance{*unit, amount->text, amount->text};
  }
  // "+80/-20%", "+80%/-20%", "-20/+80%".
  const std::size_t slash = text.find('/');
  // A single signed amount such as "-20%" has no slash and is no tolerance: both limits must be
  // given.
  if (slash == std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view first = text.substr(0, slash);
  std::string_view second = text.substr(slash + 1);
  std::optional<ToleranceLetter::Unit> firstUnit;
  const bool firstAbove = EatSign(first, "+");
  if (!firstAbove && !EatMinus(first)) {
    return std::nullopt;
  }
  const bool secondAbove = EatSign(second, "+");
  // The two halves must have opposite signs, in either order; "+80/+20%" is refused.
  if ((!secondAbove && !EatMinus(second)) || firstAbove == secondAbove) {
    return std::nullopt;
  }
  const std::optional<Decimal> a = ReadAmount(first, firstUnit);
  const std::optional<Decimal> b = ReadAmount(second, unit);
  // The unit must stand on the second half. The first may omit it, but if present it must agree,
  // so "+80%/-20%" is read and a mix of percent and picofarads is not.
  if (!a || !b || !unit || (firstUnit && firstUnit != unit)) {
    return std::nullopt;
  }
  // The result is ordered below, then above, whatever the printed order: "+80/-20%" and "-20/+80%"
  // both give 20 below and 80 above.
  return firstAbove ? ListedTolerance{*unit, b->text, a->text}
                    : ListedTolerance{*unit, a->text, b->text};
}

std::optional<Dielectric> ReadDielectric(std::string_view text) {
  if (std::optional<Dielectric> dielectric = ParseDielectric(text)) {
    return dielectric;
  }
  if (const std::optional<std::string> meant = DielectricLookalike(text)) {
    // The look-alike is replaced by the code it stands for, so the caller gets the proper
    // dielectric.
    return ParseDielectric(*meant);
  }
  return std::nullopt;
}

// What one piece of a field is.
using Piece = std::variant<std::monostate, Picofarads, AmbiguousGrouping, ListedTolerance,
                           RatedMillivolts, Dielectric>;

// Each kind is told by its form first, so that a word is read once: a
// tolerance by its sign or "%", a voltage by its V, a dielectric by its
// leading letter, a capacitance by anything else.
Piece ReadPiece(std::string_view text, const DecimalSeparator& local) {
  // Owns the text that solid may view, so it has to outlive every use of solid.
  std::string joined;
  std::string_view solid = text;
  if (text.find(' ') != std::string_view::npos) {
    joined = WithoutBlanks(text);
    solid = joined;
  }
  const bool signed_ = solid.starts_with("+") || solid.starts_with("-") ||
                       solid.starts_with(kMinus) || solid.starts_with(kPlusMinus);
  // A sign or "%" settles the kind: if the tolerance cannot be read, nothing else is tried, so
  // "+5V" is not taken as a voltage.
  if (signed_ || solid.ends_with("%")) {
    if (std::optional<ListedTolerance> tolerance = ReadTolerance(solid)) {
      return *std::move(tolerance);
    }
    return std::monostate{};
  }
  // A failed voltage falls through on purpose: "Y5V" contains a V but is a dielectric code, and
  // "Y5" is no number.
  if (solid.find_first_of("Vv") != std::string_view::npos) {
    if (const std::optional<RatedMillivolts> voltage = ReadVoltage(solid)) {
      return *voltage;
    }
  }
  if (!solid.empty() && !IsDigit(solid[0]) && solid[0] != '.' && solid[0] != ',') {
    if (solid.size() == text.size()) {  // a dielectric is one word
      if (std::optional<Dielectric> dielectric = ReadDielectric(text)) {
        return *std::move(dielectric);
      }
    }
  }
  ValueReading value = ReadValue(text, local);
  if (value.value) {
    return *value.value;
  }
  if (value.ambiguous) {
    return *std::move(value.ambiguous);
  }
  return std::monostate{};
}

// The most words a field is read in; a field of more is no value.
constexpr std::size_t kMostWords = 16;

struct FieldWords {
  std::array<std::string_view, kMostWords> words;
  std::size_t count = 0;
  bool tooMany = false;
};

// The words of a field: split at blanks, at "/" unless a sign follows it,
// and at a comma unless it stands between two digits.
FieldWords Words(std::string_view field) {
  FieldWords split;
  std::size_t start = 0;
  const auto cut = [&](std::size_t end) {
    // Empty stretches are dropped, so leading, trailing and repeated separators, as in "0.1uF,
    // 50V", make no empty words.
    if (end > start) {
      if (split.count == kMostWords) {
        split.tooMany = true;
      } else {
        split.words[split.count++] = field.substr(start, end - start);
      }
    }
    start = end + 1;
  };
  for (std::size_t k = 0; k < field.size(); ++k) {
    const char c = field[k];
    const std::string_view after = field.substr(k + 1);
    const bool slash = c == '/' && !(after.starts_with("+") || after.starts_with("-") ||
                                     after.starts_with(kMinus));
    // "4,7n" keeps its comma, while "100n,50V" is split because the character before the comma is
    // no digit.
    const bool comma =
        c == ',' && !(k > 0 && IsDigit(field[k - 1]) && !after.empty() && IsDigit(after[0]));
    if (c == ' ' || c == '\t' || slash || comma) {
      cut(k);
    }
  }
  cut(field.size());
  return split;
}

// Whether a word may end a piece begun by the words before it: a unit or
// a sign's number ("100 nF", "50 V", "10 %", "± 10 %").
bool Continues(std::string_view before, std::string_view word) {
  const bool sign = before == kPlusMinus || before == "+/-" || before == "+-";
  // A dielectric without digits, such as "COG", passes this test too; ReadPartValue copes by
  // trying shorter runs as well.
  return sign || std::ranges::none_of(word, IsDigit);
}

}  // namespace

RatedMillivolts MillivoltsOfTable(std::string_view volts) {
  const std::optional<Decimal> number = ReadDecimal(volts);
  // Text that is no decimal, or that Thousandths refuses, gives 0 rather than an error.
  return RatedMillivolts{number ? Thousandths(*number, 0).value_or(0) : 0};
}

std::string MillivoltsText(const RatedMillivolts& voltage, const DecimalSeparator& separator) {
  std::string text = std::to_string(voltage.millivolts / 1000);
  std::uint64_t fraction = voltage.millivolts % 1000;
  if (fraction != 0) {
    // Adding 1000 keeps the leading zeros: a fraction of 50 becomes "1050", then "050", and is
    // trimmed to "05". As the fraction is not zero, the trimming stops before the string is empty.
    std::string decimals = std::to_string(1000 + fraction).substr(1);
    while (decimals.back() == '0') {
      decimals.pop_back();
    }
    text.append(separator.Text()).append(decimals);
  }
  return text + " V";
}

PartValueReading ReadPartValue(std::string_view field, const DecimalSeparator& local) {
  // A field of one word, most often a value alone, is read at once.
  if (field.find_first_of(" \t/%") == std::string_view::npos) {
    ValueReading whole = ReadValue(field, local);
    if (whole.value) {
      return {PartValue{*whole.value, {}, {}, {}}, {}, {}, {}};
    }
    if (whole.ambiguous) {
      return {{}, PartValueFault::Ambiguous, field, std::move(whole.ambiguous)};
    }
  }
  const FieldWords split = Words(field);
  if (split.tooMany) {
    return {{}, PartValueFault::UnknownWord, field, {}};
  }
  const std::span<const std::string_view> words(split.words.data(), split.count);
  // Kept apart from value because PartValue's capacitance is not optional: this tells a missing or
  // second capacitance from a first one.
  std::optional<Picofarads> capacitance;
  PartValue value;
  for (std::size_t k = 0; k < words.size();) {
    // The most words that make one piece, as "100 nF", "± 10 %", "50 V".
    std::size_t most = 1;
    while (most < 3 && k + most < words.size() && Continues(words[k + most - 1], words[k + most])) {
      ++most;
    }
    Piece piece;
    std::size_t taken = 0;
    // Longest run first, so "100 nF" is not cut to "100". In "100 nF COG" all three words are
    // tried, then the first two.
    for (std::size_t count = most; count > 0; --count) {
      const std::string_view first = words[k];
      const std::string_view last = words[k + count - 1];
      // Spans the original field from the first word to the last, which works because all words
      // are views into that one buffer.
      const std::string_view text(
          first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data()));
      bool blanksBetween = true;  // pieces are words joined by blanks only
      for (std::size_t j = k; j + 1 < k + count; ++j) {
        const char* end = words[j].data() + words[j].size();
        const std::string_view gap(end, static_cast<std::size_t>(words[j + 1].data() - end));
        blanksBetween = blanksBetween && gap.find_first_not_of(" \t") == std::string_view::npos;
      }
      // Words parted by a slash or comma are never joined. A single word has no gaps, so it always
      // gets its turn.
      if (!blanksBetween) {
        continue;
      }
      piece = ReadPiece(text, local);
      if (!std::holds_alternative<std::monostate>(piece)) {
        taken = count;
        break;
      }
    }
    const std::string_view word = words[k];
    if (taken == 0) {
      return {{}, PartValueFault::UnknownWord, word, {}};
    }
    k += taken;
    bool twice = false;
    PartSide side = PartSide::Capacitance;
    if (auto* c = std::get_if<Picofarads>(&piece)) {
      twice = capacitance.has_value();
      capacitance = *c;
    } else if (auto* a = std::get_if<AmbiguousGrouping>(&piece)) {
      return {{}, PartValueFault::Ambiguous, word, std::move(*a)};
    } else if (auto* t = std::get_if<ListedTolerance>(&piece)) {
      side = PartSide::Tolerance;
      twice = value.tolerance.has_value();
      value.tolerance = std::move(*t);
    } else if (auto* v = std::get_if<RatedMillivolts>(&piece)) {
      side = PartSide::Voltage;
      twice = value.voltage.has_value();
      value.voltage = *v;
    } else if (auto* d = std::get_if<Dielectric>(&piece)) {
      side = PartSide::Dielectric;
      twice = value.dielectric.has_value();
      value.dielectric = std::move(*d);
    }
    // The value has already been overwritten, which does not matter because it is discarded with
    // this return.
    if (twice) {
      return {{}, PartValueFault::Twice, word, {}, side};
    }
  }
  // A field of blanks or separators alone has no words, skips the loop and ends here too.
  if (!capacitance) {
    return {{}, PartValueFault::NoCapacitance, field, {}};
  }
  value.capacitance = *capacitance;
  return {std::move(value), {}, {}, {}};
}

}  // namespace capcode
