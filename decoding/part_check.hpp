#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "decoding/decimal_separator.hpp"
#include "decoding/dielectric.hpp"
#include "decoding/marking.hpp"
#include "decoding/part_value.hpp"

namespace capcode {

// How one side of a part compares with what the parts list asks for.
enum class Verdict {
  Meets,      // the same value; a tolerance the same or tighter; a voltage at least that
  Differs,    // another value; a looser tolerance; a lower voltage; another dielectric
  NotMarked,  // the list asks for it, and the marking does not say it
  NotAsked,   // the list does not say it
};

// A marking checked, nominal against nominal, against a parts list's
// value field.  The pair matches when nothing differs: the marking's value
// is the list's exactly (104K is 100 nF, so 95n is another part), its
// tolerance is the list's or tighter, its rated voltage at least the
// list's, and its dielectric the list's or one that may replace it
// (MayReplace).  What the marking does not carry (a two-character code
// carries no tolerance, most ceramic chips no voltage) does not fail it.
struct PartCheck {
  Verdict value = Verdict::Meets;
  Verdict tolerance = Verdict::NotAsked;
  Verdict voltage = Verdict::NotAsked;
  Verdict dielectric = Verdict::NotAsked;

  bool Matches() const {
    return value != Verdict::Differs && tolerance != Verdict::Differs &&
           voltage != Verdict::Differs && dielectric != Verdict::Differs;
  }
};

// What a marking says of the four sides, as the check compares them.
struct MarkedPart {
  Picofarads value;
  std::optional<ToleranceLetter> tolerance;
  std::optional<RatedMillivolts> voltage;
  std::optional<Dielectric> dielectric;
};
MarkedPart PartOf(const Marking& marking);

PartCheck CheckPart(const MarkedPart& part, const PartValue& listed);

// The verdict in words, after the marking and the value: "matches: 100 nF
// ±10 %, 50 V", "matches: 47 nF; voltage not marked", "differs in value
// and voltage: 1C104 is 100 nF, 16 V; the list says 120 nF, 50 V".
// marking is the marking as given.
std::string PartCheckText(const PartCheck& check, std::string_view marking, const MarkedPart& part,
                          const PartValue& listed, const DecimalSeparator& separator);

// The check's members of a JSON object, each after a comma: the list's
// tolerance, voltage and dielectric where it gives them ("value_tolerance",
// "value_volts", "value_dielectric") and "checks" with a verdict for each
// side: "matches", "differs", "not marked" or "not asked".
std::string PartCheckJson(const PartCheck& check, const PartValue& listed);

}  // namespace capcode
