#include "decoding/marking_check.hpp"

#include <optional>
#include <variant>

namespace capcode {

CapacitanceRange MarkedRange(const Marking& marking) {
  const Picofarads value = MarkingValue(marking);
  if (const auto* digits = std::get_if<DigitMarking>(&marking);
      digits != nullptr && digits->tolerance) {
    // A range whose ends need more digits than a value holds is no use; the
    // value alone is then the nearest honest answer.
    if (const std::optional<CapacitanceRange> range = ToleranceRange(value, *digits->tolerance)) {
      return *range;
    }
  }
  return {value, value};
}

bool Holds(const CapacitanceRange& range, const Picofarads& capacitance) {
  return range.lowest <= capacitance && capacitance <= range.highest;
}

bool MayHave(const Marking& marking, const Picofarads& capacitance) {
  return Holds(MarkedRange(marking), capacitance);
}

}  // namespace capcode
