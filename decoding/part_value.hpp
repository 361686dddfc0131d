#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "decoding/decimal_separator.hpp"
#include "decoding/dielectric.hpp"
#include "decoding/picofarads.hpp"
#include "decoding/tolerance.hpp"
#include "decoding/value_reading.hpp"

namespace capcode {

// A tolerance as a parts list writes it ("±10%", "10 %", "+80/-20%",
// "±0.25pF"): how far below and above the nominal value, in percent or in
// picofarads, each an exact decimal with a point ("10", "0.25").
struct ListedTolerance {
  ToleranceLetter::Unit unit = ToleranceLetter::Unit::Percent;
  std::string below;
  std::string above;

  // The same as the tolerance letters are kept, for their range and text;
  // it refers to this tolerance's texts.
  ToleranceLetter AsLetter() const { return {'\0', unit, below, above}; }
};

// A rated voltage in millivolts: exact for every voltage parts are rated
// for (6.3 V, 2.5 kV).
struct RatedMillivolts {
  std::uint64_t millivolts = 0;
  friend bool operator<(const RatedMillivolts& a, const RatedMillivolts& b) {
    return a.millivolts < b.millivolts;
  }
  friend bool operator>=(const RatedMillivolts& a, const RatedMillivolts& b) { return !(a < b); }
};

// A voltage code's or a letter's rated voltage from its table text ("6.3").
RatedMillivolts MillivoltsOfTable(std::string_view volts);

// "50 V", "6.3 V", with the separator in place of the point.
std::string MillivoltsText(const RatedMillivolts& voltage, const DecimalSeparator& separator);

// What a parts list's value field gives: the nominal capacitance, and the
// tolerance, rated voltage and dielectric where it names them.
struct PartValue {
  Picofarads capacitance;
  std::optional<ListedTolerance> tolerance;
  std::optional<RatedMillivolts> voltage;
  std::optional<Dielectric> dielectric;
};

// Why a value field is no part value; word is the part of it that is meant.
enum class PartValueFault {
  NoCapacitance,  // "50V X7R": a tolerance, voltage or dielectric, but no value
  Twice,          // "100n 50V 16V": a second capacitance, tolerance, voltage or dielectric
  UnknownWord,    // "100n C3": a word that is none of them
  Ambiguous,      // "22,000pF 50V": ambiguous holds both readings of the word
};

// The four things a value field may say.
enum class PartSide { Capacitance, Tolerance, Voltage, Dielectric };

struct PartValueReading {
  std::optional<PartValue> value;
  std::optional<PartValueFault> fault;
  std::string_view word;  // a view into the field
  std::optional<AmbiguousGrouping> ambiguous;
  PartSide side = PartSide::Capacitance;  // of Twice: what it says twice
};

// A value field as parts lists write it: a capacitance as ReadValue reads
// it, and in any order a tolerance, a rated voltage ("50V", "50 V", "1kV",
// "50VDC", "6V3") and a dielectric (X7R, C0G, NP0; COG and NPO with the
// letter O too), separated by blanks, "/" or commas ("100 nF ±10% 50V",
// "0.1uF/50V/X7R", "10µ 16V", "0.1uF, 10%, 50V").  A comma between two
// digits is a decimal comma ("4,7n 50V"), and a "/" before a sign belongs
// to the tolerance ("+80/-20%", "+/-10%").  A percentage needs no sign; a
// tolerance in picofarads does ("±0.25pF", which alone would be a value).
PartValueReading ReadPartValue(std::string_view field, const DecimalSeparator& local = {});

}  // namespace capcode
