#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "decoding/picofarads.hpp"

namespace capcode {

// In a table sorted by value (entries with .value and .code), the code whose
// value is the one asked for, and the codes just below and just above it.
template <typename Match, typename Entry>
Match NearestByValue(const std::vector<Entry>& entries, const Picofarads& value) {
  const auto next =
      std::lower_bound(entries.begin(), entries.end(), value,
                       [](const Entry& e, const Picofarads& v) { return e.value < v; });
  Match match;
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
