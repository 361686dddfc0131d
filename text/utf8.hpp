#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// UTF-8 as the whole program reads it: the well-formed byte sequences of the
// Unicode standard and nothing else.  Overlong forms (C0 AF for "/"),
// surrogates (ED A0 80) and code points above U+10FFFF (F4 90 80 80) are no
// characters, so a text holding them is not valid UTF-8.
namespace capcode::text {

// What the bytes at the start of a text are.
struct Utf8Sequence {
  enum class Kind {
    Character,  // a whole, valid character: point and length tell it
    CutOff,     // the start of a valid character that the text ends inside;
                // length is the bytes the text has of it (all of them)
    Invalid,    // a byte that begins no valid character here; length is 1
  };
  Kind kind = Kind::Invalid;
  char32_t point = 0;  // the code point of a Character, else 0
  std::size_t length = 1;
};

// The sequence at the start of text, which must not be empty.
Utf8Sequence DecodeFirst(std::string_view text);

// The number of characters in text, or nothing when text is not valid UTF-8.
std::optional<std::size_t> CountCharacters(std::string_view text);

// Appends the UTF-8 bytes of a code point, which must be a Unicode scalar
// value (at most U+10FFFF and no surrogate).
void AppendUtf8(std::string& out, char32_t point);

// The longest start of text of at most limit bytes that ends between two
// characters: a valid character is kept whole or left out; a byte that is
// no part of a valid character counts as a character of its own.
std::string_view CutBetweenCharacters(std::string_view text, std::size_t limit);

}  // namespace capcode::text
