#pragma once

#include <string>
#include <string_view>

namespace capcode::text {

// Whether a character is shown escaped in a message rather than as itself:
// the C0 controls, DEL and the C1 controls, which a terminal may act on, and
// the characters that show as nothing or as a plain space (IsInvisible).
bool IsShownEscaped(char32_t point);

// The characters a reader cannot see or cannot tell from a space: every
// space but U+0020 (the no-break spaces among them), the line and paragraph
// separators, the format characters (zero-width ones, the byte-order mark,
// the bidirectional marks, embeddings, overrides and isolates) and the other
// characters Unicode leaves unshown (variation selectors, Hangul fillers,
// tags).
bool IsInvisible(char32_t point);

// What an invisible character is, in a few words for a message: "a no-break
// space", "a byte-order mark", ...; "an invisible character" for one with no
// name of its own here.
std::string_view InvisibleName(char32_t point);

// Which characters a message shows as themselves.
enum class Shown {
  Readable,   // every character but the controls and the invisible ones
  AsciiOnly,  // printable ASCII only: for text that is meant to be ASCII
};

// Text as it can be shown inside one line of a message on a terminal, in
// double quotes, so that no byte of it can disturb the terminal and what it
// holds reads back unambiguously: each byte of a control character, and
// every byte that is no part of a valid character, as \xNN (lower-case hex);
// an invisible character (and with Shown::AsciiOnly every non-ASCII one) as
// \uXXXX, or \UXXXXXXXX above U+FFFF (upper-case hex, as Unicode writes
// code points); a backslash or a double quote with a backslash in front.
std::string EscapeForTerminal(std::string_view text, Shown shown = Shown::Readable);

// A code point as a message names it: \u00A0, \U000E0001.
std::string EscapedPoint(char32_t point);

}  // namespace capcode::text
