#include "window/screen_reader_texts.hpp"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <vector>

#include "decoding/letter_codes.hpp"

namespace capcode {
namespace {

// A value as the chart prints it: one decimal, with a point.
std::string ChartValue(float value) {
  const long tenths = std::lround(static_cast<double>(value) * 10.0);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string Pair(const LetterCode& row) {
  return std::string(1, row.character) + " " + ChartValue(row.value);
}

// Pairs joined by commas, a column of the chart after another.
std::string Columns(const std::vector<LetterCode>& rows, std::size_t columnLength) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      text += i % columnLength == 0 ? "; " : ", ";
    }
    text += Pair(rows[i]);
  }
  return text;
}

}  // namespace

std::string CapacitorName(const std::string& marking) {
  return marking.empty() ? std::string("Kondenzátor, jelölés nélkül")
                         : "Kondenzátor, jelölése " + marking;
}

// The chart holds the uppercase letters in three columns of eight and the
// lowercase extras in a fourth, the last of them (y) on the note's row.
std::string ChartDescription() {
  std::vector<LetterCode> upper;
  std::vector<LetterCode> lower;
  for (const LetterCode& row : LetterCodes) {
    (std::isupper(static_cast<unsigned char>(row.character)) != 0 ? upper : lower).push_back(row);
  }
  return "Velmaroth /Kemet etc/ kódtáblázat. Az első karakter betűi és értékük: " +
         Columns(upper, 8) + "; " + Columns(lower, lower.size()) +
         ". Megjegyzés: Digit 3[1]= K= Kemet etc, vagyis a háromkarakteres jelölés első betűje "
         "a gyártó jele, K a Kemet. Példák: K-A-2 = A2 = 1.0*10^2pf = 1*100pF = 100pF; "
         "A2 = 1.0*10^2pf = 1*100pF = 100pF; J1 = 2.2*10^1pf = 2.2*10pF = 22pF; "
         "S4 = 4.7*10^4pf = 4.7*10000pF = 47nF.";
}

}  // namespace capcode
