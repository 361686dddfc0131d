#pragma once
// The range algorithms of C++20 that the code uses and that emscripten's
// libc++ (version 13) lacks, in their place in std::ranges.  Only this
// build includes it (before every file); with a libc++ that has them, it
// adds nothing.

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std::ranges {
namespace capcode_compat {

template <bool WhenFound, bool Default>
struct Quantifier {
  template <class Range, class Predicate>
  constexpr bool operator()(Range&& range, Predicate predicate) const {
    for (auto&& element : range) {
      if (static_cast<bool>(std::invoke(predicate, element)) == WhenFound) {
        return !Default;
      }
    }
    return Default;
  }
  template <class Iterator, class Sentinel, class Predicate>
  constexpr bool operator()(Iterator first, Sentinel last, Predicate predicate) const {
    for (; first != last; ++first) {
      if (static_cast<bool>(std::invoke(predicate, *first)) == WhenFound) {
        return !Default;
      }
    }
    return Default;
  }
};

}  // namespace capcode_compat

inline constexpr capcode_compat::Quantifier<true, false> any_of{};
inline constexpr capcode_compat::Quantifier<false, true> all_of{};
inline constexpr capcode_compat::Quantifier<true, true> none_of{};

}  // namespace std::ranges

#endif
