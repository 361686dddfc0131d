#pragma once

#include <string>
#include <string_view>

namespace capcode::text {

// Appends text as a JSON string, in double quotes: a quote and a backslash
// with a backslash in front, the controls U+0000 to U+001F escaped (\t, \n,
// \r, \b, \f by name, the others as \u00XX in lower-case hex), every other
// character as it is.  Bytes that are no part of a valid character become
// U+FFFD, one for each longest run that begins a character and is cut short
// by the next byte or the end (E2 82 41 gives U+FFFD and A), and one for
// each byte that begins none: the output is always valid UTF-8.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace capcode::text
