#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace capcode {

// How the unit of a microfarad is spelled: with the micro sign, as SI writes
// it (messages, --si, the verdicts of a check), or in ASCII as the window's
// result line does, which a line of that form keeps throughout.
enum class UnitSpelling { Si, Window };

// The units a capacitance is written in, each a thousand times the one
// before: the unit of index k is 10^(3k) pF.
struct CapacitanceUnit {
  std::string_view si;
  std::string_view window;
};

inline constexpr std::array<CapacitanceUnit, 5> CapacitanceUnits{{
    {"pF", "pF"},
    {"nF", "nF"},
    {"\u00b5F", "uF"},
    {"mF", "mF"},
    {"F", "F"},
}};

inline constexpr std::size_t kPicofarad = 0;
inline constexpr std::size_t kNanofarad = 1;
inline constexpr std::size_t kMicrofarad = 2;
inline constexpr std::size_t kMillifarad = 3;

constexpr std::string_view UnitName(std::size_t unit, UnitSpelling spelling) {
  const CapacitanceUnit& row = CapacitanceUnits[unit];
  return spelling == UnitSpelling::Si ? row.si : row.window;
}

// The result line's form, which the window's single-precision path and the
// exact one both write: "Érték: 47.00 nF ", and from a millifarad on the
// value in both units, "Érték: 4.70 mF = 4700.00 uF ".  appendIn(out, unit)
// appends the capacitance in that unit with two decimals.
template <class AppendIn>
void AppendResultLine(std::string& out, std::size_t unit, const AppendIn& appendIn) {
  out.append("\u00c9rt\u00e9k: ");  // "Érték: "
  appendIn(out, unit);
  out.push_back(' ');
  out.append(UnitName(unit, UnitSpelling::Window));
  if (unit == kMillifarad) {
    out.append(" = ");
    appendIn(out, kMicrofarad);
    out.push_back(' ');
    out.append(UnitName(kMicrofarad, UnitSpelling::Window));
  }
  out.push_back(' ');
}

}  // namespace capcode
