#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "decoding/decimal_separator.hpp"
#include "decoding/dielectric.hpp"
#include "decoding/marking.hpp"
#include "decoding/part_marking.hpp"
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
MarkedPart PartOf(const PartReading& reading);

// The capacitances a part of this reading may have: its tolerance's range,
// or its value alone (as MarkedRange has it for a marking).
CapacitanceRange ReadingRange(const PartReading& reading);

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

// A marking of several readings (ReadPart) checked against a parts list's
// value field: each reading is checked, and the verdict takes the likeliest
// one that matches, else the likeliest one.  readings holds at least one.
struct ReadingsCheck {
  std::size_t used = 0;  // the reading the verdict takes
  PartCheck check;       // its check
  MarkedPart part;
  std::optional<std::size_t> alsoMatches;  // another reading that matches too
};
ReadingsCheck CheckReadings(const std::vector<PartReading>& readings, const PartValue& listed);

// The verdict in words, as PartCheckText has it, naming the families of the
// reading taken where not every family reads the marking so ("matches as
// tantalum: 100 µF, 16 V", "differs in voltage: 107C as tantalum is 16 V,
// the list says 25 V"), and the other readings: "; the tantalum reading
// matches too", "; its other readings differ too".
std::string ReadingsCheckText(const ReadingsCheck& check, const std::vector<PartReading>& readings,
                              std::string_view marking, const PartValue& listed,
                              const DecimalSeparator& separator);

// The same for a measured value: the likeliest reading whose range holds it,
// else the likeliest; the verdict given as matches or differs, with the
// marking named for the reading taken ("107C as tantalum").
struct ReadingsMeasured {
  std::size_t used = 0;
  bool matches = false;
};
ReadingsMeasured MeasureReadings(const std::vector<PartReading>& readings,
                                 const Picofarads& measured);

// "107C as tantalum" for a reading not every family reads so, else the
// marking alone.
std::string MarkingAsRead(std::string_view marking, const PartReading& reading);

// The families that read a reading so, when not every one does: the word
// after "matches as".
std::optional<std::string> ReadingFamilies(const PartReading& reading);

}  // namespace capcode
