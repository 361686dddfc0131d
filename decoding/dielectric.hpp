#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace capcode {

// The ceramic dielectric codes printed on parts and in parts lists.
//
// Class 2 (EIA RS-198, three characters such as X7R): the lowest working
// temperature (X -55 °C, Y -30 °C, Z +10 °C), the highest (2 +45 °C,
// 4 +65 °C, 5 +85 °C, 6 +105 °C, 7 +125 °C, 8 +150 °C) and the largest change
// of capacitance within that range against +25 °C (A ±1 %, B ±1.5 %,
// C ±2.2 %, D ±3.3 %, E ±4.7 %, F ±7.5 %, P ±10 %, R ±15 %, S ±22 %,
// T +22/-33 %, U +22/-56 %, V +22/-82 %).  9 for the highest temperature is
// left out: the common tables stop at 8.
//
// Class 1 (EIA, three characters such as C0G): the temperature coefficient,
// a significant figure (C 0.0, B 0.3, L 0.8, A 0.9, M 1.0, P 1.5, R 2.2,
// S 3.3, T 4.7, V 5.6, U 7.5) times a multiplier (0 -1, 1 -10, 2 -100,
// 3 -1000, 6 +10, 7 +100, 8 +1000) in ppm/K, and its tolerance (G ±30,
// H ±60, J ±120, K ±250, L ±500, M ±1000, N ±2500 ppm/K).  The multiplier
// digits 4, 5 and 9 are left out: some tables give 4 as +1, others as
// -10000 with 5 as +1.  Also the industry names that give the coefficient
// alone: NP0 (0 ±30 ppm/K, the same as C0G in every table), P100 and N030 to
// N2200, whose tolerance the name does not state.
struct Dielectric {
  enum class Class { One, Two };
  Class dielectric_class = Class::Two;
  std::string code;  // as printed: "X7R", "C0G", "N750"

  // Class 2: the working range in °C and the change in tenths of a percent.
  int lowest_celsius = 0;
  int highest_celsius = 0;
  int change_below_tenths = 0;  // the capacitance may fall this far
  int change_above_tenths = 0;  // and rise this far

  // Class 1: the coefficient in tenths of a ppm/K (C0G 0, U2J -7500), and its
  // tolerance in ppm/K when the code states it.
  int coefficient_tenths_ppm = 0;
  std::optional<int> tolerance_ppm;

  friend bool operator==(const Dielectric&, const Dielectric&) = default;
};

// Exact, case-sensitive: "x7r" and "C0g" are no dielectric codes, and
// neither is "COG" (the letter O).
std::optional<Dielectric> ParseDielectric(std::string_view text);

// The working range that the class 1 parts are rated for when replacing a
// class 2 part is compared: -55 °C to +125 °C, as the makers' data sheets
// give for C0G.
inline constexpr int kClassOneLowestCelsius = -55;
inline constexpr int kClassOneHighestCelsius = 125;

// Whether a part of dielectric `fitted` may stand where a parts list asks
// for `listed`, in temperature behaviour.  The rule, a partial order:
//  - class 2 for class 2: `fitted` works over at least `listed`'s range and
//    changes no more in either direction (X7R for X5R, X5R for Y5V, X7R for
//    X6S, but not X5R for X7R nor X7S for X7R);
//  - class 1 for class 2: the change the coefficient and its tolerance allow
//    over `listed`'s range lies within `listed`'s change, and that range
//    lies within -55 °C to +125 °C (C0G for X7R; not P3K for X7R, whose
//    -1500 ±250 ppm/K falls to -17.5 % at +125 °C; nothing class 1 for X8R);
//  - class 1 for class 1: `fitted`'s coefficient with its tolerance lies
//    within `listed`'s (C0G for C0H, not C0H for C0G; C0G not for U2J, whose
//    circuit counts on the -750 ppm/K).  Where `listed` states no tolerance
//    (N750), the coefficient must be the same; where only `fitted` states
//    none, it stands for nothing narrower than its name;
//  - class 2 never stands for class 1.
// Every code stands for itself.  So C0G stands for X7R, X7R for X5R, X5R
// for Y5V, and none of them the other way round.
bool MayReplace(const Dielectric& fitted, const Dielectric& listed);

// Better: may replace and may not be replaced by.
inline bool IsBetter(const Dielectric& a, const Dielectric& b) {
  return MayReplace(a, b) && !MayReplace(b, a);
}

// In words for a result line: "X7R: -55 °C to +125 °C, ±15 %",
// "Z5U: +10 °C to +85 °C, +22/-56 %", "C0G: 0 ±30 ppm/K",
// "N750: -750 ppm/K" (with true minus signs).
std::string DielectricText(const Dielectric& dielectric);

// A printed word that is a dielectric code once look-alike letters are
// read as what they look like: "COG" and "NPO" (the letter O for the digit
// 0), "x7r" (the wrong case).  Nothing when the word is a code already or
// would not become one.
std::optional<std::string> DielectricLookalike(std::string_view word);

}  // namespace capcode
