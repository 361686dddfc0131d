#include "decoding/value_text.hpp"

#include <cstddef>
#include <string_view>

#include "decoding/decimal_text.hpp"

namespace capcode {
namespace {

// The largest unit, up to the last one given, that keeps a digit of the
// value in front of the separator.
std::size_t UnitOf(const Picofarads& value, std::size_t last) {
  // The place of the leading digit above the units: 2 for 47, -1 for 0.047.
  const int lead = value.IsZero() ? 0 : static_cast<int>(value.Digits().size()) + value.Exponent();
  std::size_t unit = kPicofarad;
  while (unit < last && lead > 3 * static_cast<int>(unit + 1)) {
    ++unit;
  }
  return unit;
}

int PowerOf(std::size_t unit) { return 3 * static_cast<int>(unit); }

}  // namespace

std::string ValueLine(const Picofarads& value, const DecimalSeparator& separator) {
  std::string line;
  AppendResultLine(line, UnitOf(value, kMillifarad), [&](std::string& out, std::size_t unit) {
    AppendFixed2(out, value.Digits(), value.Exponent() - PowerOf(unit), separator);
  });
  return line;
}

std::string SiText(const Picofarads& value, const DecimalSeparator& separator,
                   UnitSpelling spelling) {
  const std::size_t unit = UnitOf(value, CapacitanceUnits.size() - 1);
  std::string text;
  AppendDecimal(text, value.Digits(), value.Exponent() - PowerOf(unit), separator);
  text.push_back(' ');
  text.append(UnitName(unit, spelling));
  return text;
}

std::string PicofaradsText(const Picofarads& value, const DecimalSeparator& separator) {
  std::string text;
  AppendDecimal(text, value.Digits(), value.Exponent(), separator);
  return text;
}

}  // namespace capcode
