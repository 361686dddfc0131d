#pragma once

namespace capcode::text {

// ASCII classes of a byte, whatever the locale: a marking or a value is
// read the same in every language.
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsLower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace capcode::text
