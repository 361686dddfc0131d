#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace capcode {

// An EIA voltage code, a digit and an uppercase letter in front of a digit
// code ("2A474K": 100 V), and the rated DC voltage it stands for, in volts
// as an exact decimal.  Only codes on which the published tables agree:
// 0E (2.5 V), 1D (20 V), 1V (35 V) and 1G (40 V) are missing from some
// tables but given the same by all that have them; codes that the tables
// give differently or rarely (2T, those above 1000 V) are left out rather
// than guessed.
struct VoltageCode {
  std::string_view code;
  std::string_view volts;
};

inline constexpr std::array<VoltageCode, 28> VoltageCodes{{
    {"0E", "2.5"}, {"0G", "4"},   {"0L", "5.5"}, {"0J", "6.3"},  {"1A", "10"},  {"1C", "16"},
    {"1D", "20"},  {"1E", "25"},  {"1V", "35"},  {"1G", "40"},   {"1H", "50"},  {"1J", "63"},
    {"1K", "80"},  {"2A", "100"}, {"2Q", "110"}, {"2B", "125"},  {"2C", "160"}, {"2Z", "180"},
    {"2D", "200"}, {"2P", "220"}, {"2E", "250"}, {"2F", "315"},  {"2V", "350"}, {"2G", "400"},
    {"2W", "450"}, {"2H", "500"}, {"2J", "630"}, {"3A", "1000"},
}};

// Exact, case-sensitive lookup of a two-character code.
constexpr std::optional<VoltageCode> FindVoltageCode(std::string_view code) {
  for (const VoltageCode& row : VoltageCodes) {
    if (row.code == code) {
      return row;
    }
  }
  return std::nullopt;
}

}  // namespace capcode
