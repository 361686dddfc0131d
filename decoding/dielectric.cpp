#include "decoding/dielectric.hpp"

#include <algorithm>
#include <cstddef>

#include "text/ascii.hpp"

namespace capcode {
namespace {

struct CharValue {
  char character;
  int value;
};

constexpr std::array<CharValue, 3> kLowest{{{'X', -55}, {'Y', -30}, {'Z', 10}}};
constexpr std::array<CharValue, 6> kHighest{
    {{'2', 45}, {'4', 65}, {'5', 85}, {'6', 105}, {'7', 125}, {'8', 150}}};

struct Change {
  char character;
  int below_tenths;
  int above_tenths;
};
constexpr std::array<Change, 12> kChanges{{{'A', 10, 10},
                                           {'B', 15, 15},
                                           {'C', 22, 22},
                                           {'D', 33, 33},
                                           {'E', 47, 47},
                                           {'F', 75, 75},
                                           {'P', 100, 100},
                                           {'R', 150, 150},
                                           {'S', 220, 220},
                                           {'T', 330, 220},
                                           {'U', 560, 220},
                                           {'V', 820, 220}}};

// Class 1: the significant figure in tenths, the multiplier, the tolerance.
constexpr std::array<CharValue, 11> kSignificantTenths{{{'C', 0},
                                                        {'B', 3},
                                                        {'L', 8},
                                                        {'A', 9},
                                                        {'M', 10},
                                                        {'P', 15},
                                                        {'R', 22},
                                                        {'S', 33},
                                                        {'T', 47},
                                                        {'V', 56},
                                                        {'U', 75}}};
constexpr std::array<CharValue, 7> kMultiplier{
    {{'0', -1}, {'1', -10}, {'2', -100}, {'3', -1000}, {'6', 10}, {'7', 100}, {'8', 1000}}};
constexpr std::array<CharValue, 7> kCoefficientTolerance{
    {{'G', 30}, {'H', 60}, {'J', 120}, {'K', 250}, {'L', 500}, {'M', 1000}, {'N', 2500}}};

struct IndustryName {
  std::string_view name;
  int coefficient_ppm;
  std::optional<int> tolerance_ppm;
};
constexpr std::array<IndustryName, 11> kIndustryNames{{{"NP0", 0, 30},
                                                       {"P100", 100, std::nullopt},
                                                       {"N030", -30, std::nullopt},
                                                       {"N075", -75, std::nullopt},
                                                       {"N150", -150, std::nullopt},
                                                       {"N220", -220, std::nullopt},
                                                       {"N330", -330, std::nullopt},
                                                       {"N470", -470, std::nullopt},
                                                       {"N750", -750, std::nullopt},
                                                       {"N1500", -1500, std::nullopt},
                                                       {"N2200", -2200, std::nullopt}}};

template <std::size_t N>
constexpr std::optional<int> Find(const std::array<CharValue, N>& table, char c) {
  for (const CharValue& row : table) {
    if (row.character == c) {
      return row.value;
    }
  }
  return std::nullopt;
}

std::optional<Dielectric> ClassTwo(std::string_view text) {
  const std::optional<int> lowest = Find(kLowest, text[0]);
  const std::optional<int> highest = Find(kHighest, text[1]);
  std::optional<Change> change;
  for (const Change& row : kChanges) {
    if (row.character == text[2]) {
      change = row;
    }
  }
  if (!lowest || !highest || !change) {
    return std::nullopt;
  }
  Dielectric d;
  d.dielectric_class = Dielectric::Class::Two;
  d.code = std::string(text);
  d.lowest_celsius = *lowest;
  d.highest_celsius = *highest;
  d.change_below_tenths = change->below_tenths;
  d.change_above_tenths = change->above_tenths;
  return d;
}

std::optional<Dielectric> ClassOne(std::string_view text) {
  const std::optional<int> significant = Find(kSignificantTenths, text[0]);
  const std::optional<int> multiplier = Find(kMultiplier, text[1]);
  const std::optional<int> tolerance = Find(kCoefficientTolerance, text[2]);
  if (!significant || !multiplier || !tolerance) {
    return std::nullopt;
  }
  Dielectric d;
  d.dielectric_class = Dielectric::Class::One;
  d.code = std::string(text);
  d.coefficient_tenths_ppm = *significant * *multiplier;
  d.tolerance_ppm = *tolerance;
  return d;
}

// The lowest and highest coefficient a class 1 part may have, in tenths of
// a ppm/K.
struct Span {
  long long low;
  long long high;
};
Span CoefficientSpan(const Dielectric& d) {
  const long long tolerance = 10LL * d.tolerance_ppm.value_or(0);
  return {d.coefficient_tenths_ppm - tolerance, d.coefficient_tenths_ppm + tolerance};
}

bool ClassOneForClassTwo(const Dielectric& fitted, const Dielectric& listed) {
  if (listed.lowest_celsius < kClassOneLowestCelsius ||
      listed.highest_celsius > kClassOneHighestCelsius) {
    return false;
  }
  // The change alpha x (T - 25 °C) at the ends of the range and of the
  // coefficient, in units of 1e-7 (tenths of a ppm), against the listed
  // change in tenths of a percent (units of 1e-3).
  const Span span = CoefficientSpan(fitted);
  long long rise = 0;
  long long fall = 0;
  for (const long long alpha : {span.low, span.high}) {
    for (const int celsius : {listed.lowest_celsius, listed.highest_celsius}) {
      const long long change = alpha * (celsius - 25);
      rise = std::max(rise, change);
      fall = std::max(fall, -change);
    }
  }
  return rise <= 10000LL * listed.change_above_tenths &&
         fall <= 10000LL * listed.change_below_tenths;
}

bool ClassOneForClassOne(const Dielectric& fitted, const Dielectric& listed) {
  if (!listed.tolerance_ppm) {
    return fitted.coefficient_tenths_ppm == listed.coefficient_tenths_ppm;
  }
  if (!fitted.tolerance_ppm) {
    return false;
  }
  const Span f = CoefficientSpan(fitted);
  const Span l = CoefficientSpan(listed);
  return f.low >= l.low && f.high <= l.high;
}

void AppendTenths(std::string& out, long long tenths) {
  out += std::to_string(tenths / 10);
  if (tenths % 10 != 0) {
    out += '.';
    out += static_cast<char>('0' + tenths % 10);
  }
}

void AppendSigned(std::string& out, long long tenths) {
  if (tenths < 0) {
    out += "\u2212";
  } else if (tenths > 0) {
    out += '+';
  }
  AppendTenths(out, tenths < 0 ? -tenths : tenths);
}

void AppendCelsius(std::string& out, int celsius) {
  AppendSigned(out, 10LL * celsius);
  out += " \u00B0C";
}

}  // namespace

std::optional<Dielectric> ParseDielectric(std::string_view text) {
  for (const IndustryName& row : kIndustryNames) {
    if (row.name == text) {
      Dielectric d;
      d.dielectric_class = Dielectric::Class::One;
      d.code = std::string(text);
      d.coefficient_tenths_ppm = 10 * row.coefficient_ppm;
      d.tolerance_ppm = row.tolerance_ppm;
      return d;
    }
  }
  if (text.size() != 3) {
    return std::nullopt;
  }
  if (std::optional<Dielectric> two = ClassTwo(text)) {
    return two;
  }
  return ClassOne(text);
}

bool MayReplace(const Dielectric& fitted, const Dielectric& listed) {
  using Class = Dielectric::Class;
  if (fitted.dielectric_class == Class::Two) {
    return listed.dielectric_class == Class::Two &&
           fitted.lowest_celsius <= listed.lowest_celsius &&
           fitted.highest_celsius >= listed.highest_celsius &&
           fitted.change_below_tenths <= listed.change_below_tenths &&
           fitted.change_above_tenths <= listed.change_above_tenths;
  }
  return listed.dielectric_class == Class::Two ? ClassOneForClassTwo(fitted, listed)
                                               : ClassOneForClassOne(fitted, listed);
}

std::string DielectricText(const Dielectric& d) {
  std::string out = d.code + ": ";
  if (d.dielectric_class == Dielectric::Class::Two) {
    AppendCelsius(out, d.lowest_celsius);
    out += " to ";
    AppendCelsius(out, d.highest_celsius);
    out += ", ";
    if (d.change_below_tenths == d.change_above_tenths) {
      out += "\u00B1";
      AppendTenths(out, d.change_above_tenths);
    } else {
      AppendSigned(out, d.change_above_tenths);
      out += '/';
      AppendSigned(out, -d.change_below_tenths);
    }
    out += " %";
    return out;
  }
  if (d.coefficient_tenths_ppm == 0) {
    out += '0';
  } else {
    AppendSigned(out, d.coefficient_tenths_ppm);
  }
  if (d.tolerance_ppm) {
    out += " \u00B1" + std::to_string(*d.tolerance_ppm);
  }
  out += " ppm/K";
  return out;
}

std::optional<std::string> DielectricLookalike(std::string_view word) {
  if (word.empty() || word.size() > 5 || ParseDielectric(word)) {
    return std::nullopt;
  }
  std::string fixed(word);
  for (std::size_t i = 0; i < fixed.size(); ++i) {
    char& c = fixed[i];
    if (text::IsLower(c)) {
      c = static_cast<char>(c - 'a' + 'A');
    }
    // O stands for 0 after the first character (C0G, NP0, N030).
    if (c == 'O' && i > 0) {
      c = '0';
    }
  }
  if (ParseDielectric(fixed)) {
    return fixed;
  }
  return std::nullopt;
}

}  // namespace capcode
