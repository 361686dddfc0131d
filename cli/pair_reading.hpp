#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace capcode::cli {

// A line of a parts list to check: a marking and the value the list gives
// for it, as written (a quoted field without its quotes).
struct Pair {
  std::string marking;
  std::string value;
};

// What keeps a line from being a pair.
enum class PairFault {
  NoValue,       // "S4": nothing after the marking
  NoMarking,     // "\t47n", ";47n": nothing before the value
  ExtraFields,   // "S4;47n;C3": more than two fields
  CommaInValue,  // "S4,4,7n": a comma between the fields and in the value
  OpenQuote,     // "S4;\"47n": a double quote that is not closed
};

// A line split into its pair, or what keeps it from being one; neither for a
// line with nothing in it (blanks, tabs, separators of empty cells).
struct PairSplit {
  std::optional<Pair> pair;
  std::optional<PairFault> fault;
};

// The marking is the first field: it ends at the first blank, tab,
// semicolon or comma, none of which a marking holds.  What follows it, after
// any blanks, tells how the fields are separated:
// - a tab or a semicolon: the value is the next field, up to the next tab or
//   semicolon; a comma in it is a decimal comma ("S4;4,7n");
// - a comma: the value is the rest of the line, which may then hold no other
//   comma, as that would leave a decimal comma in doubt ("S4,4,7n" is
//   refused; "S4,47n" and "S4,\"4,7n\"" are not);
// - anything else: the fields are separated by the blanks, and the value is
//   the rest of the line, blanks inside included ("S4 4,7 nF").
// A field may be in double quotes, as spreadsheets write them ("" for a
// quote inside); blanks around the fields, and empty fields after the value
// (a tab or a separator at the end), do not count.
PairSplit SplitPair(std::string_view line);

}  // namespace capcode::cli
