#pragma once

#include <string>
#include <string_view>

// The UTF-16 of the Windows API, to and from UTF-8.  Windows only: defined
// in utf16_windows.cpp, which is built for Windows alone.
namespace capcode::text {

// The UTF-16 of UTF-8 text; a byte that is no part of a valid character
// becomes U+FFFD.
std::wstring Widen(std::string_view text);

// The UTF-8 of UTF-16 text; a lone surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view text);

}  // namespace capcode::text
