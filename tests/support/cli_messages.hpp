#pragma once

#include <string>

namespace capcode::test_support {

// What capcode-cli says after naming an item that is not a code, written
// out here in full rather than taken from the program.
inline const std::string kNotACodeReason =
    " is not a code: a code is one of the letters A a B b C D d E e F f G H J K L M m N n P Q R "
    "S T t U V W X Y y Z followed by one digit 1 to 9, for example S4, with or without a maker "
    "letter A to Z in front, as in KS4, or a digit code such as 104, 4R7, 104K or 2A474K";
inline const std::string kNotACode = kNotACodeReason + "\n";

}  // namespace capcode::test_support
