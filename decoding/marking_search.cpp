#include "decoding/marking_search.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"

namespace capcode {
namespace {

// Every code with its exact capacitance, in ascending order of capacitance
// (no two codes share one).
struct Entry {
  Picofarads value;
  Code code;
};

const std::vector<Entry>& CodesByValue() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> all;
    all.reserve(LetterCodes.size() * DigitFactor.size());
    for (const LetterCode& letter : LetterCodes) {
      for (const DigitRule& rule : DigitFactor) {
        const Code code{letter, rule.digit};
        all.push_back({Picofarads(CodePicofarads(code)), code});
      }
    }
    std::sort(all.begin(), all.end(),
              [](const Entry& a, const Entry& b) { return a.value < b.value; });
    return all;
  }();
  return entries;
}

}  // namespace

MarkingMatch FindMarking(const Picofarads& value) {
  const std::vector<Entry>& entries = CodesByValue();
  const auto next =
      std::lower_bound(entries.begin(), entries.end(), value,
                       [](const Entry& e, const Picofarads& v) { return e.value < v; });
  MarkingMatch match;
  if (next != entries.begin()) {
    match.below = std::prev(next)->code;
  }
  if (next == entries.end()) {
    return match;
  }
  if (next->value == value) {
    match.exact = next->code;
    if (std::next(next) != entries.end()) {
      match.above = std::next(next)->code;
    }
  } else {
    match.above = next->code;
  }
  return match;
}

}  // namespace capcode
