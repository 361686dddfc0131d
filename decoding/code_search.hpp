#pragma once

#include <optional>

#include "decoding/code.hpp"
#include "decoding/code_reading.hpp"
#include "decoding/picofarads.hpp"

namespace capcode {

// The two-character code that stands for a capacitance under a reading, or
// the nearest codes below and above it (either missing past the ends of the
// code range).  Digit codes are found by DigitCodesFor (decoding/digit_code.hpp).
struct TwoCharacterMatch {
  std::optional<Code> exact;
  std::optional<Code> below;
  std::optional<Code> above;
};
TwoCharacterMatch FindTwoCharacterCode(const Picofarads& value,
                                       CodeReading reading = CodeReading::Chart);

}  // namespace capcode
