#pragma once

#include <string>

namespace capcode::test_support {

// What capcode-cli says after naming an item that is not a code, written
// out here in full rather than taken from the program.
inline const std::string kNotACodeReason =
    " is not a code: it has the form of no marking (S4, KS4, 104K, 2A474K, 107C, 4n7, .1K63, "
    "47\u00b5F 16V, X7R; see capcode-cli --help)";
inline const std::string kNotACode = kNotACodeReason + "\n";

}  // namespace capcode::test_support
