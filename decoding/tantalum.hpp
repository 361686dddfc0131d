#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace capcode {

// The one-letter rated-voltage codes of tantalum chips, printed after or
// before the digit code ("107C", "C107": 100 µF, 16 V), in the makers'
// marking tables (AVX, KEMET, Vishay): e 2.5 V, G 4 V, J 6.3 V, A 10 V,
// C 16 V, D 20 V, E 25 V, V 35 V, and for 50 V H in some makers' tables and
// T in others; no table gives either letter another voltage.
struct TantalumVoltage {
  char letter;
  std::string_view volts;
};

inline constexpr std::array<TantalumVoltage, 10> TantalumVoltages{{
    {'e', "2.5"},
    {'G', "4"},
    {'J', "6.3"},
    {'A', "10"},
    {'C', "16"},
    {'D', "20"},
    {'E', "25"},
    {'V', "35"},
    {'H', "50"},
    {'T', "50"},
}};

// Exact, case-sensitive: "e" is 2.5 V, "E" 25 V.
constexpr std::optional<TantalumVoltage> FindTantalumVoltage(char letter) {
  for (const TantalumVoltage& row : TantalumVoltages) {
    if (row.letter == letter) {
      return row;
    }
  }
  return std::nullopt;
}

}  // namespace capcode
