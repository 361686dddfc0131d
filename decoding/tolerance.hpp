#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "decoding/picofarads.hpp"

namespace capcode {

// A tolerance letter after a digit code: how far the capacitance may lie
// below and above the marked value, in picofarads or in percent of it, each
// written as an exact decimal.  Asymmetric for P (+100/-0 %) and Z
// (+80/-20 %).
struct ToleranceLetter {
  enum class Unit { Picofarads, Percent };
  char letter;
  Unit unit;
  std::string_view below;
  std::string_view above;
};

// The letters as IEC 60062 reads them from 10 pF up, all in percent, with
// the others the capacitor tables agree on (H, N, P, Z).
inline constexpr std::array<ToleranceLetter, 12> ToleranceLetters{{
    {'B', ToleranceLetter::Unit::Percent, "0.1", "0.1"},
    {'C', ToleranceLetter::Unit::Percent, "0.25", "0.25"},
    {'D', ToleranceLetter::Unit::Percent, "0.5", "0.5"},
    {'F', ToleranceLetter::Unit::Percent, "1", "1"},
    {'G', ToleranceLetter::Unit::Percent, "2", "2"},
    {'H', ToleranceLetter::Unit::Percent, "3", "3"},
    {'J', ToleranceLetter::Unit::Percent, "5", "5"},
    {'K', ToleranceLetter::Unit::Percent, "10", "10"},
    {'M', ToleranceLetter::Unit::Percent, "20", "20"},
    {'N', ToleranceLetter::Unit::Percent, "30", "30"},
    {'P', ToleranceLetter::Unit::Percent, "0", "100"},
    {'Z', ToleranceLetter::Unit::Percent, "20", "80"},
}};

// Below 10 pF (kAbsoluteBelowPicofarads), IEC 60062 reads B C D F G as
// picofarads.
inline constexpr std::uint64_t kAbsoluteBelowPicofarads = 10;
inline constexpr std::array<ToleranceLetter, 5> SmallValueTolerances{{
    {'B', ToleranceLetter::Unit::Picofarads, "0.1", "0.1"},
    {'C', ToleranceLetter::Unit::Picofarads, "0.25", "0.25"},
    {'D', ToleranceLetter::Unit::Picofarads, "0.5", "0.5"},
    {'F', ToleranceLetter::Unit::Picofarads, "1", "1"},
    {'G', ToleranceLetter::Unit::Picofarads, "2", "2"},
}};

// The letter's row from 10 pF up; exact and case-sensitive: "k" is no
// tolerance letter.
constexpr std::optional<ToleranceLetter> FindTolerance(char letter) {
  for (const ToleranceLetter& row : ToleranceLetters) {
    if (row.letter == letter) {
      return row;
    }
  }
  return std::nullopt;
}

// The letter as it reads on a part of this value (IEC 60062): 4R7C is
// ±0.25 pF, 104C ±0.25 %.
std::optional<ToleranceLetter> FindTolerance(char letter, const Picofarads& marked);

// The capacitances a part marked with a value and a tolerance letter may
// have, both ends included and exact in decimal.  An absolute tolerance
// larger than the value itself (0.47 pF with D, +-0.5 pF) starts the range
// at 0 pF.  Nothing when an end would need more digits than Picofarads holds.
struct CapacitanceRange {
  Picofarads lowest;
  Picofarads highest;
};
std::optional<CapacitanceRange> ToleranceRange(const Picofarads& marked,
                                               const ToleranceLetter& tolerance);

}  // namespace capcode
