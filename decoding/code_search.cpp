#include "decoding/code_search.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "decoding/letter_codes.hpp"
#include "decoding/nearest_by_value.hpp"

namespace capcode {
namespace {

struct Entry {
  Picofarads value;
  Code code;
};

std::vector<Entry> SortedCodes(CodeReading reading) {
  std::vector<Entry> all;
  for (const LetterCode& letter : LetterCodes) {
    for (const int digit : CodeDigits(reading)) {
      const Code code{letter, digit};
      all.push_back({ExactPicofarads(code, reading), code});
    }
  }
  std::sort(all.begin(), all.end(),
            [](const Entry& a, const Entry& b) { return a.value < b.value; });
  return all;
}

// Every code of a reading with its exact capacitance, in ascending order of
// capacitance (no two codes of one reading share one).
const std::vector<Entry>& CodesByValue(CodeReading reading) {
  static const std::vector<Entry> chart = SortedCodes(CodeReading::Chart);
  static const std::vector<Entry> tenths = SortedCodes(CodeReading::Tenths);
  return reading == CodeReading::Chart ? chart : tenths;
}

}  // namespace

TwoCharacterMatch FindTwoCharacterCode(const Picofarads& value, CodeReading reading) {
  const std::vector<Entry>& entries = CodesByValue(reading);
  return NearestByValue<TwoCharacterMatch>(entries, value);
}

}  // namespace capcode
