#pragma once

#include "decoding/marking.hpp"
#include "decoding/picofarads.hpp"
#include "decoding/tolerance.hpp"

namespace capcode {

// The capacitances a part with a marking may have, both ends included: the
// range its tolerance letter gives (104K: 90 nF to 110 nF), or its value
// alone for a marking without one (S4: 47 nF to 47 nF).
CapacitanceRange MarkedRange(const Marking& marking);

// Whether a capacitance lies in a range, both ends included.
bool Holds(const CapacitanceRange& range, const Picofarads& capacitance);

// Whether a part with the marking may have the capacitance a parts list
// gives for it: 104K may be 95 nF, 104J may not be 90 nF, S4 is 47 nF only.
bool MayHave(const Marking& marking, const Picofarads& capacitance);

}  // namespace capcode
