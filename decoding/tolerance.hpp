#pragma once

#include <array>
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

inline constexpr std::array<ToleranceLetter, 11> ToleranceLetters{{
    {'B', ToleranceLetter::Unit::Picofarads, "0.1", "0.1"},
    {'C', ToleranceLetter::Unit::Picofarads, "0.25", "0.25"},
    {'D', ToleranceLetter::Unit::Picofarads, "0.5", "0.5"},
    {'F', ToleranceLetter::Unit::Percent, "1", "1"},
    {'G', ToleranceLetter::Unit::Percent, "2", "2"},
    {'H', ToleranceLetter::Unit::Percent, "3", "3"},
    {'J', ToleranceLetter::Unit::Percent, "5", "5"},
    {'K', ToleranceLetter::Unit::Percent, "10", "10"},
    {'M', ToleranceLetter::Unit::Percent, "20", "20"},
    {'P', ToleranceLetter::Unit::Percent, "0", "100"},
    {'Z', ToleranceLetter::Unit::Percent, "20", "80"},
}};

// Exact, case-sensitive lookup: "k" is no tolerance letter.
constexpr std::optional<ToleranceLetter> FindTolerance(char letter) {
  for (const ToleranceLetter& row : ToleranceLetters) {
    if (row.letter == letter) {
      return row;
    }
  }
  return std::nullopt;
}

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
