#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms::backend {

// The keyboard mark placed before the character that opens or chooses an
// item; a doubled mark stands for the mark character itself.
inline constexpr char kAccessKeyMark = '&';

// Gives the items of one menu list (or of the menu bar) their access keys,
// returning the new captions.  Keys are the digits and the letters A to Z
// (matched without regard to case).  A key already marked stays unless an
// earlier item holds it; the other items get keys in passes, each taking the
// first character of its caption whose key is still free, and the pass that
// serves the most items wins.  Separators ("-") and empty captions are
// skipped.  Captions are UTF-8.
std::vector<std::string> AssignAccessKeys(const std::vector<std::string>& captions);

// The key a caption's mark gives it, as the upper-case letter or the digit;
// nothing where it carries no mark or marks a character that is no key.
std::optional<char> AccessKeyOf(std::string_view caption);

}  // namespace forms::backend
