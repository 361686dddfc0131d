#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace capcode::text {

// A character of another script that looks like a printable ASCII one (the
// Cyrillic С and the Latin C), the ASCII character it is taken for, and what
// it is, for a message ("a Cyrillic letter").
struct LookAlike {
  char32_t point;
  char ascii;
  std::string_view what;
};

// The look-alike row of a character, or nothing for a character that is not
// one (every ASCII character among them).
std::optional<LookAlike> FindLookAlike(char32_t point);

// Text as its writer most likely meant it: each look-alike character as its
// ASCII twin, each invisible space (the no-break ones) as a plain space, and
// every other invisible character left out; the rest, invalid bytes too, as
// it is.  first is the first character that was changed.  Nothing when no
// character was changed.
struct PlainSpelling {
  std::string text;
  char32_t first;
};
std::optional<PlainSpelling> SpellPlainly(std::string_view text);

}  // namespace capcode::text
