#pragma once

#include <string>

// What a screen reader gives for the window's pictures, in the window's
// language.
namespace capcode {

// The drawn capacitor, named with the marking printed on it.
std::string CapacitorName(const std::string& marking);

// The code chart in words, in the order a sighted user reads the picture:
// its title, the letters with their values column by column, the note on
// the maker's letter and the four worked examples.
std::string ChartDescription();

inline constexpr const char* kChartName = "Kódtáblázat";
inline constexpr const char* kMarkingName = "Jelölés";

}  // namespace capcode
