#include "cli/hints.hpp"

#include "decoding/letter_codes.hpp"
#include "decoding/marking.hpp"
#include "decoding/value_reading.hpp"
#include "text/ascii.hpp"
#include "text/look_alike.hpp"
#include "text/terminal.hpp"

namespace capcode::cli {
namespace {

using text::IsLower;
using text::IsUpper;

// Why a character that was changed to spell a word plainly was no good.
std::string WhatWasWrong(char32_t changed) {
  const std::string shown = text::EscapedPoint(changed);
  if (const std::optional<text::LookAlike> twin = text::FindLookAlike(changed)) {
    const bool letter = IsLower(twin->ascii) || IsUpper(twin->ascii);
    return shown + " is " + std::string(twin->what) + ", not the " +
           (letter ? "Latin " : "ASCII ") + twin->ascii;
  }
  return "it holds " + shown + ", " + std::string(text::InvisibleName(changed));
}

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

}  // namespace

std::optional<std::string> CodeHint(std::string_view word, CodeReading reading) {
  if (const std::optional<text::PlainSpelling> plain = text::SpellPlainly(word);
      plain && ReadMarking(plain->text, reading).marking) {
    return WhatWasWrong(plain->first) + "; did you mean " + plain->text + '?';
  }
  return CaseHint(word, reading);
}

std::optional<std::string> ValueHint(std::string_view word, const DecimalSeparator& separator) {
  if (const std::optional<text::PlainSpelling> plain = text::SpellPlainly(word);
      plain && ParseValue(plain->text, separator)) {
    return WhatWasWrong(plain->first) + "; did you mean \"" + plain->text + "\"?";
  }
  return std::nullopt;
}

}  // namespace capcode::cli
