#include "window/screen_reader_texts.hpp"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace capcode {
namespace {

bool IsUpper(char character) { return std::isupper(static_cast<unsigned char>(character)) != 0; }

// A value with one decimal, as the chart prints it; `separator` between the
// units and the tenths.
std::string OneDecimal(float value, char separator) {
  const long tenths = std::lround(static_cast<double>(value) * 10.0);
  return std::to_string(tenths / 10) + separator + std::to_string(tenths % 10);
}

// Letters joined by semicolons (a comma is the decimal separator), a column
// of the chart after another.
std::string Columns(const std::vector<LetterCode>& rows) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      text += "; ";
    }
    text += LetterSpoken(rows[i]);
  }
  return text;
}

constexpr const char* kClearHint = "Új jelöléshez töröljön: Alt+M, T.";

// The letters as the chart shows them: the uppercase ones, then the
// lowercase extras.
std::pair<std::vector<LetterCode>, std::vector<LetterCode>> ChartColumns() {
  std::vector<LetterCode> upper;
  std::vector<LetterCode> lower;
  for (const LetterCode& row : LetterCodes) {
    (IsUpper(row.character) ? upper : lower).push_back(row);
  }
  return {upper, lower};
}

std::string CaseAndLetter(char character) {
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
  return std::string(IsUpper(character) ? "nagy " : "kis ") + letter;
}

}  // namespace

std::string CapacitorName(const std::string& marking) {
  return marking.empty() ? std::string("Kondenzátor, jelölés nélkül")
                         : "Kondenzátor, jelölése " + marking;
}

std::string LetterSpoken(const LetterCode& row) {
  return CaseAndLetter(row.character) + ", " + OneDecimal(row.value, ',');
}

forms::AccessibleTable ChartTable() {
  forms::AccessibleTable table{{"Betű", "Érték"}, {}};
  const auto [upper, lower] = ChartColumns();
  for (const auto* column : {&upper, &lower}) {
    for (const LetterCode& row : *column) {
      table.rows.push_back({CaseAndLetter(row.character), OneDecimal(row.value, ',')});
    }
  }
  return table;
}

// The chart holds the uppercase letters in three columns of eight and the
// lowercase extras in a fourth, the last of them (y) on the note's row.
std::string ChartDescription() {
  const auto [upper, lower] = ChartColumns();
  return "Velmaroth /Kemet etc/ kódtáblázat. Az első karakter betűi és értékük: " + Columns(upper) +
         "; " + Columns(lower) +
         ". Megjegyzés: Digit 3[1]= K= Kemet etc, vagyis a háromkarakteres jelölés első betűje "
         "a gyártó jele, K a Kemet. Példák: K-A-2, vagyis A2: 1,0 szor 10 a másodikon pikofarád, "
         "1 szor 100 pikofarád, 100 pikofarád. A2: 1,0 szor 10 a másodikon pikofarád, 1 szor 100 "
         "pikofarád, 100 pikofarád. J1: 2,2 szor 10 az elsőn pikofarád, 2,2 szor 10 pikofarád, "
         "22 pikofarád. S4: 4,7 szor 10 a negyediken pikofarád, 4,7 szor 10000 pikofarád, "
         "47 nanofarád.";
}

std::string LetterChosenWords(const LetterCode& row) {
  return "Első karakter: " + LetterSpoken(row) + ". Most válasszon számjegyet: Alt+2.";
}

std::string ClearedWords() { return "Törölve. Válasszon betűt: Alt+1."; }

std::string LetterListGreyedReason(bool codeComplete) {
  return codeComplete ? std::string("Az 1.karakter nem választható: a jelölés kész. ") + kClearHint
                      : std::string(
                            "Az 1.karakter nem választható: a betű már megvan. "
                            "Válasszon számjegyet: Alt+2, vagy töröljön: Alt+M, T.");
}

std::string DigitListGreyedReason(bool codeComplete) {
  return codeComplete ? std::string("A 2.karakter nem választható: a jelölés kész. ") + kClearHint
                      : std::string("A 2.karakter nem választható. Előbb válasszon betűt: Alt+1.");
}

}  // namespace capcode
