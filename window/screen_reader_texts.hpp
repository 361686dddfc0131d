#pragma once

#include <string>

#include "decoding/letter_codes.hpp"
#include "forms/controls.hpp"

// What a screen reader gives for the window, in the window's language: the
// pictures' names and the chart in words, the letters by case and value,
// and what each step says.  Written once for every backend.
namespace capcode {

// The drawn capacitor, named with the marking printed on it.
std::string CapacitorName(const std::string& marking);

// A letter of the code table as a reader says it, its case in words and its
// value with a decimal comma: "nagy B, 1,1", "kis b, 3,5".
std::string LetterSpoken(const LetterCode& row);

// The code chart in words, in the order a sighted user reads the picture:
// its title, the letters with their case and value column by column, the
// note on the maker's letter and the four worked examples, the powers of
// ten in words.
std::string ChartDescription();

// The chart's table for a reader to step through: a row per letter, in the
// order the chart shows them (column after column), the letter with its
// case and its value.  The note and the examples are in the description.
forms::AccessibleTable ChartTable();

// What a step says.  A letter: the letter chosen and what comes next.  A
// clear: that it cleared, and what comes next.  (A digit says the result
// line itself.)
std::string LetterChosenWords(const LetterCode& row);
std::string ClearedWords();

// Why a greyed character list is greyed and what to do, said when the user
// reaches it: the letter list while a letter or the whole code is chosen,
// the digit list before a letter or once the code is whole.
std::string LetterListGreyedReason(bool codeComplete);
std::string DigitListGreyedReason(bool codeComplete);

inline constexpr const char* kChartName = "Kódtáblázat";
inline constexpr const char* kMarkingName = "Jelölés";
inline constexpr const char* kResultName = "Eredmény";

}  // namespace capcode
