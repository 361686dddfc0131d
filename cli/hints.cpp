#include "cli/hints.hpp"

#include "decoding/letter_codes.hpp"
#include "decoding/marking.hpp"
#include "decoding/part_marking.hpp"
#include "decoding/value_reading.hpp"
#include "decoding/value_text.hpp"
#include "text/ascii.hpp"
#include "text/look_alike.hpp"
#include "text/terminal.hpp"

namespace capcode::cli {
namespace {

using text::IsDigit;
using text::IsLower;
using text::IsUpper;

// ASCII alone, whatever the locale.
char Upper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// A code or a maker code with a letter in lower case that only exists in
// upper case: the code letter (s4, Ks4; a, b, d, ... are codes of their own)
// or the maker letter (kA2), or both.
std::optional<std::string> CaseHint(std::string_view word, CodeReading reading) {
  if (word.size() != 2 && word.size() != 3) {
    return std::nullopt;
  }
  std::string fixed(word);
  const std::size_t letter = word.size() - 2;
  const bool maker = word.size() == 3 && IsLower(fixed[0]);
  const bool code = IsLower(fixed[letter]) && !FindLetter(fixed[letter]);
  if (maker) {
    fixed[0] = Upper(fixed[0]);
  }
  if (code) {
    fixed[letter] = Upper(fixed[letter]);
  }
  if ((!maker && !code) || !ReadMarking(fixed, reading).marking) {
    return std::nullopt;
  }
  std::string hint = maker ? "a maker letter is upper-case" : "";
  if (code) {
    // Appended piece by piece, as GCC 12 misreads "literal" + std::string&&
    // as an overlapping copy (-Wrestrict) in optimised builds.
    hint.append(maker ? ", and there is no lower-case " : "no lower-case ");
    hint.append(1, word[letter]).append(" code");
  }
  return hint + "; did you mean " + fixed + '?';
}

bool Reads(std::string_view words, CodeReading reading) {
  return !ReadPart(words, reading).readings.empty();
}

// The letters O and o for the digit 0 and l for 1, in a word that holds a
// digit: 1O4, 1l0.
std::optional<std::string> DigitLookAlike(std::string_view words, CodeReading reading) {
  bool digit = false;
  for (const char c : words) {
    digit = digit || IsDigit(c);
  }
  if (!digit) {
    return std::nullopt;
  }
  std::string fixed(words);
  std::optional<char> first;
  for (std::size_t k = 0; k < fixed.size(); ++k) {
    char& c = fixed[k];
    const bool byDigit =
        (k > 0 && IsDigit(fixed[k - 1])) || (k + 1 < fixed.size() && IsDigit(fixed[k + 1]));
    if ((c == 'O' || c == 'o' || c == 'l') && byDigit) {
      first = first.value_or(c);
      c = c == 'l' ? '1' : '0';
    }
  }
  if (!first || !Reads(fixed, reading)) {
    return std::nullopt;
  }
  return std::string(1, *first) +
         (*first == 'l' ? " is the letter l, not the digit 1"
                        : " is the letter O, not the digit 0") +
         "; did you mean " + fixed + '?';
}

// A unit letter in capitals between digits: 4N7, 2U2.
std::optional<std::string> UnitCase(std::string_view words, CodeReading reading) {
  for (std::size_t k = 1; k + 1 < words.size(); ++k) {
    const char c = words[k];
    if ((c == 'N' || c == 'U' || c == 'P') && IsDigit(words[k - 1]) && IsDigit(words[k + 1])) {
      std::string fixed(words);
      fixed[k] = static_cast<char>(c - 'A' + 'a');
      if (Reads(fixed, reading)) {
        return std::string("the unit letter between the digits is lower-case; did you mean ") +
               fixed + '?';
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::string WhatWasWrong(char32_t changed) {
  const std::string shown = text::EscapedPoint(changed);
  if (const std::optional<text::LookAlike> twin = text::FindLookAlike(changed)) {
    const bool letter = IsLower(twin->ascii) || IsUpper(twin->ascii);
    return shown + " is " + std::string(twin->what) + ", not the " +
           (letter ? "Latin " : "ASCII ") + twin->ascii;
  }
  return "it holds " + shown + ", " + std::string(text::InvisibleName(changed));
}

std::optional<std::string> CodeHint(std::string_view word, CodeReading reading) {
  if (const std::optional<text::PlainSpelling> plain = text::SpellPlainly(word);
      plain && ReadMarking(plain->text, reading).marking) {
    return WhatWasWrong(plain->first) + "; did you mean " + plain->text + '?';
  }
  return CaseHint(word, reading);
}

std::optional<std::string> ValueHint(std::string_view word, const DecimalSeparator& separator) {
  if (ReadPart(word, CodeReading::Chart).fault == PartFault::Millifarad) {
    return "mf and mfd mean microfarad on older parts and in older lists, but millifarad in SI; "
           "write u for microfarads (0.1u) or mF for millifarads";
  }
  if (const std::optional<text::PlainSpelling> plain = text::SpellPlainly(word);
      plain && ParseValue(plain->text, separator)) {
    return WhatWasWrong(plain->first) + "; did you mean \"" + plain->text + "\"?";
  }
  // A marking in place of a value: what it stands for, as a marking.
  if (const PartMarking part = ReadPart(word, CodeReading::Chart);
      !part.readings.empty() && part.readings.front().form != PartForm::DielectricOnly) {
    return "it is written as a marking, " + SiText(part.readings.front().value, separator) +
           (part.readings.size() > 1 ? " among its readings" : "") +
           "; without --value it is decoded as one";
  }
  return std::nullopt;
}

std::optional<std::string> PartHint(std::string_view words, CodeReading reading) {
  if (const std::optional<text::PlainSpelling> plain = text::SpellPlainly(words);
      plain && Reads(plain->text, reading)) {
    const std::string why = WhatWasWrong(plain->first);
    std::string meant = plain->text;
    while (!meant.empty() && meant.back() == ' ') {
      meant.pop_back();
    }
    while (!meant.empty() && meant.front() == ' ') {
      meant.erase(0, 1);
    }
    return why + "; did you mean " + meant + '?';
  }
  if (std::optional<std::string> digit = DigitLookAlike(words, reading)) {
    return digit;
  }
  return UnitCase(words, reading);
}

}  // namespace capcode::cli
