#pragma once

#include <string>
#include <string_view>

namespace capcode::text {

// Whether a character is shown escaped in a message rather than as itself:
// the C0 controls, DEL and the C1 controls, which a terminal may act on.
bool IsShownEscaped(char32_t point);

// Text as it can be shown inside one line of a message on a terminal, in
// double quotes: valid UTF-8 as it is, each byte of a character shown
// escaped and of every byte that is no part of a valid character as \xNN
// (lower-case hex), and a backslash or a double quote with a backslash in
// front, so that no byte of text can disturb the terminal and the message
// reads back unambiguously.
std::string EscapeForTerminal(std::string_view text);

}  // namespace capcode::text
