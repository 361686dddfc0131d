#include "decoding/part_marking.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "decoding/digit_code.hpp"
#include "decoding/tantalum.hpp"
#include "decoding/value_reading.hpp"
#include "decoding/value_text.hpp"
#include "decoding/voltage_code.hpp"
#include "text/ascii.hpp"

namespace capcode {
namespace {

using text::IsDigit;
using text::IsUpper;

constexpr Families Of(Family a) { return static_cast<Families>(a); }
constexpr Families Of(Family a, Family b) { return Of(a) | Of(b); }

struct FamilyName {
  Family family;
  std::string_view option;
  std::string_view words;
};
constexpr std::array<FamilyName, 4> kFamilyNames{{
    {Family::CeramicChip, "ceramic", "ceramic chip"},
    {Family::Tantalum, "tantalum", "tantalum"},
    {Family::FilmOrDisc, "film", "film or disc"},
    {Family::Electrolytic, "electrolytic", "electrolytic"},
}};

// Tantalum chips are made from 0.1 µF to 1500 µF; a voltage letter on
// another value is no tantalum marking.  A digit code of digits alone is
// 10 pF to 990 µF for multipliers 0 to 7, so from 0.1 µF its multiplier is 4
// to 7.
bool IsTantalumCode(const DigitCode& code) {
  const std::string_view text = code.Text();
  return text.find('R') == std::string_view::npos && text[2] >= '4' && text[2] <= '7';
}

// A tolerance closer than ±5 % is sold on film and class 1 ceramic parts,
// which stop near 10 µF: on a larger value it is no part a maker sells.
bool IsSoldTolerance(const ToleranceLetter& tolerance, const Picofarads& value) {
  if (tolerance.unit == ToleranceLetter::Unit::Picofarads) {
    return true;
  }
  const bool close = tolerance.below == tolerance.above &&
                     std::string_view("BCDFGH").find(tolerance.letter) != std::string_view::npos;
  return !close || value <= Picofarads(10000000);
}

PartReading FromMarking(const Marking& marking) {
  PartReading reading;
  reading.code = marking;
  reading.value = MarkingValue(marking);
  if (const auto* code = std::get_if<CodeMarking>(&marking)) {
    reading.form = PartForm::Code;
    reading.families = Of(Family::CeramicChip);
    reading.marking = code->code.Text();
    return reading;
  }
  const auto& digits = std::get<DigitMarking>(marking);
  reading.form = PartForm::DigitCode;
  reading.marking = std::string(digits.code.Text());
  reading.tolerance = digits.tolerance;
  if (digits.tolerance) {
    reading.families = Of(Family::CeramicChip, Family::FilmOrDisc);
  }
  if (digits.voltage) {
    reading.voltage =
        RatedVoltage{std::string(digits.voltage->code), std::string(digits.voltage->volts)};
  }
  return reading;
}

PartReading Tantalum(const DigitCode& code, const TantalumVoltage& voltage) {
  PartReading reading;
  reading.families = Of(Family::Tantalum);
  reading.form = PartForm::TantalumCode;
  reading.marking = std::string(code.Text());
  reading.value = code.Value();
  reading.voltage = RatedVoltage{std::string(1, voltage.letter), std::string(voltage.volts)};
  return reading;
}

// A digit code with a letter after it that is a tantalum voltage letter:
// the tantalum reading and the tolerance reading where both can be, the
// tantalum one first from 1 µF up.
std::vector<PartReading> DigitReadings(const Marking& marking, std::string_view word) {
  std::vector<PartReading> readings{FromMarking(marking)};
  const auto* digits = std::get_if<DigitMarking>(&marking);
  if (digits == nullptr || !digits->tolerance || digits->voltage || word.size() != 4) {
    return readings;
  }
  const std::optional<TantalumVoltage> letter = FindTantalumVoltage(digits->tolerance->letter);
  const Picofarads value = digits->code.Value();
  if (!letter || !IsTantalumCode(digits->code)) {
    return readings;
  }
  PartReading tantalum = Tantalum(digits->code, *letter);
  if (!IsSoldTolerance(*digits->tolerance, value)) {
    return {tantalum};
  }
  if (value >= Picofarads(1000000)) {
    readings.insert(readings.begin(), tantalum);
  } else {
    readings.push_back(tantalum);
  }
  return readings;
}

// "107C" refused for its letter, "C107", "106A", "226E", "475V": a voltage
// letter after or before three digits.
std::optional<PartReading> TantalumOnly(std::string_view word) {
  if (word.size() != 4) {
    return std::nullopt;
  }
  const bool before = !IsDigit(word[0]);
  const std::string_view digits = before ? word.substr(1) : word.substr(0, 3);
  const char letter = before ? word[0] : word[3];
  const std::optional<DigitCode> code = DigitCode::Parse(digits);
  const std::optional<TantalumVoltage> voltage = FindTantalumVoltage(letter);
  if (!code || !voltage || !IsTantalumCode(*code)) {
    return std::nullopt;
  }
  return Tantalum(*code, *voltage);
}

// The significant part of a four-digit word: three digits and a multiplier
// 0 to 6 ("1202" is 120 x 10^2 pF).
std::optional<Picofarads> FourDigitValue(std::string_view digits) {
  if (digits.size() != 4 || digits[0] == '0' || digits[3] > '6') {
    return std::nullopt;
  }
  for (const char c : digits) {
    if (!IsDigit(c)) {
      return std::nullopt;
    }
  }
  return Picofarads(digits.substr(0, 3), digits[3] - '0');
}

std::size_t Significant(std::string_view digits) {
  const std::size_t last = digits.find_last_not_of('0');
  return last == std::string_view::npos ? 0 : last + 1;
}

bool IsUnitLetter(std::string_view text, std::size_t at) {
  const char c = text[at];
  return c == 'p' || c == 'n' || c == 'u' || c == 'm' || text.substr(at).starts_with("\u00b5") ||
         text.substr(at).starts_with("\u03bc");
}

std::size_t UnitLetterLength(std::string_view text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) >= 0x80 ? 2 : 1;
}

// "mf", "mfd", "MFD" and the like after a number: microfarad on older parts
// and in older lists, millifarad to SI; only "mF" is SI alone.
bool IsMicrofaradOfOld(std::string_view unit) {
  if (unit == "mF" || (unit.size() != 2 && unit.size() != 3)) {
    return false;
  }
  const auto lower = [](char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; };
  std::string folded;
  for (const char c : unit) {
    folded.push_back(lower(c));
  }
  return folded == "mf" || folded == "mfd";
}

// Whether a digit follows the unit letter at `at`: 4n7, not 4.7n.
bool IsDigitAfterUnit(std::string_view word, std::size_t at) {
  const std::size_t next = at + UnitLetterLength(word, at);
  return next < word.size() && IsDigit(word[next]);
}

// The value at the start of a word of the film, disc, electrolytic and
// letter-point forms, its form, and where it ends.
struct LeadingValue {
  std::vector<PartReading> readings;
  std::size_t end = 0;
  PartFault fault = PartFault::None;
};

LeadingValue ReadLeadingValue(std::string_view word) {
  LeadingValue lead;
  std::size_t at = 0;
  bool unit = false;
  bool point = false;
  bool unitAtEnd = false;
  while (at < word.size()) {
    if (IsDigit(word[at])) {
      unitAtEnd = false;
      ++at;
    } else if ((word[at] == '.' || word[at] == ',') && !point && !unit) {
      point = true;
      ++at;
    } else if (!unit && IsUnitLetter(word, at) && (!point || !IsDigitAfterUnit(word, at))) {
      unit = true;
      unitAtEnd = true;
      at += UnitLetterLength(word, at);
    } else {
      break;
    }
  }
  std::string_view text = word.substr(0, at);
  if (text.empty()) {
    return lead;
  }
  if (IsMicrofaradOfOld(word.substr(at)) ||
      (unit && unitAtEnd && text.back() == 'm' && IsMicrofaradOfOld(word.substr(at - 1)))) {
    lead.fault = PartFault::Millifarad;
    return lead;
  }
  PartReading reading;
  reading.marking = std::string(text);
  if (unit) {
    // The farad sign after a unit letter that ends the value ("47nF",
    // "47µF"); after a letter-point form a capital F is the tolerance letter
    // (4n7F, ±1 %).
    const bool farad = unitAtEnd && at < word.size() && word[at] == 'F';
    const std::string written = std::string(text) + (farad ? "F" : "");
    const std::optional<Picofarads> value = ParseValue(written);
    if (!value || value->IsZero()) {
      return lead;
    }
    reading.marking = written;
    reading.value = *value;
    reading.form = farad ? PartForm::Value : PartForm::LetterPoint;
    reading.families = farad ? kEveryFamily : Of(Family::CeramicChip, Family::FilmOrDisc);
    lead.end = at + (farad ? 1 : 0);
    lead.readings.push_back(reading);
    return lead;
  }
  lead.end = at;
  if (point) {
    // A bare decimal on a part is microfarads (.1, 0.047, 2.2).
    const std::optional<Picofarads> value = ParseValue(std::string(text) + "u");
    if (!value || value->IsZero() || !IsDigit(text.back())) {
      return lead;
    }
    reading.form = PartForm::Decimal;
    reading.families = Of(Family::FilmOrDisc);
    reading.value = *value;
    lead.readings.push_back(reading);
    return lead;
  }
  if (text.size() == 3) {
    if (const std::optional<DigitCode> code = DigitCode::Parse(text)) {
      reading.form = PartForm::DigitCode;
      reading.families = Of(Family::CeramicChip, Family::FilmOrDisc);
      reading.value = code->Value();
      reading.code = Marking(DigitMarking{*code, std::nullopt, std::nullopt});
      lead.readings.push_back(reading);
    }
    return lead;
  }
  if (const std::optional<Picofarads> coded = FourDigitValue(text)) {
    reading.form = PartForm::FourDigitCode;
    reading.families = Of(Family::FilmOrDisc);
    reading.value = *coded;
    // A round number of picofarads (4700, 1500) is printed on old discs;
    // one of three or four figures (1202) is no value a maker sells.
    PartReading number = reading;
    number.form = PartForm::Picofarads;
    number.value = Picofarads(text, 0);
    if (Significant(text) <= 2) {
      lead.readings.push_back(number);
    }
    lead.readings.push_back(reading);
  }
  return lead;
}

void Retain(std::vector<PartReading>& readings, const auto& keep) {
  std::erase_if(readings, [&](const PartReading& r) { return !keep(r); });
}

// The readings of the word that holds the marking, with what is written
// after its value in the same word.
PartMarking ReadMarkingWord(std::string_view word, CodeReading reading) {
  PartMarking part;
  if (const std::optional<Dielectric> dielectric = ParseDielectric(word)) {
    PartReading only;
    only.form = PartForm::DielectricOnly;
    only.families = Of(Family::CeramicChip, Family::FilmOrDisc);
    only.marking = std::string(word);
    only.dielectric = dielectric;
    part.readings.push_back(only);
    return part;
  }
  if (DielectricLookalike(word)) {
    part.fault = PartFault::LookalikeDielectric;
    part.part = std::string(word);
    return part;
  }
  if (const std::size_t slash = word.find('/');
      slash != std::string_view::npos && slash > 0 && slash + 1 < word.size()) {
    // "470uF/25V": a value and its voltage.
    const std::optional<RatedVoltage> volts = ReadVoltageNumber(word.substr(slash + 1), false);
    part = ReadMarkingWord(word.substr(0, slash), reading);
    if (!volts) {
      return PartMarking{};
    }
    Retain(part.readings, [&](const PartReading& r) {
      return r.value != Picofarads() && (!r.voltage || r.voltage->volts == volts->volts);
    });
    for (PartReading& r : part.readings) {
      r.voltage = volts;
    }
    return part;
  }
  const MarkingReading read = ReadMarking(word, reading);
  if (read.marking) {
    part.readings = DigitReadings(*read.marking, word);
    return part;
  }
  if (std::optional<PartReading> tantalum = TantalumOnly(word)) {
    part.readings.push_back(*tantalum);
    return part;
  }
  LeadingValue lead = ReadLeadingValue(word);
  if (lead.fault != PartFault::None) {
    part.fault = lead.fault;
    part.part = std::string(word);
    return part;
  }
  if (lead.readings.empty()) {
    return part;
  }
  std::string_view rest = word.substr(lead.end);
  std::optional<char> letter;
  if (!rest.empty() && IsUpper(rest[0]) && FindTolerance(rest[0])) {
    letter = rest[0];
    rest.remove_prefix(1);
  }
  std::optional<RatedVoltage> volts;
  if (!rest.empty()) {
    // After a tolerance letter a number is the voltage (.1K63, 474K630);
    // right after the value it needs its V (47µF16V).
    volts = ReadVoltageNumber(rest, letter.has_value());
    if (!volts) {
      return part;
    }
  }
  for (PartReading& r : lead.readings) {
    if (letter) {
      r.tolerance = FindTolerance(*letter, r.value);
    }
    r.voltage = volts;
  }
  part.readings = std::move(lead.readings);
  return part;
}

std::optional<ToleranceLetter> ReadToleranceWord(std::string_view word) {
  if (word.starts_with("\u00b1")) {
    word.remove_prefix(2);
  }
  if (!word.ends_with('%')) {
    return std::nullopt;
  }
  word.remove_suffix(1);
  for (const ToleranceLetter& row : ToleranceLetters) {
    if (row.below == row.above && row.above == word) {
      return row;
    }
  }
  return std::nullopt;
}

// Splits at single blanks.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) {
      words.push_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return words;
}

}  // namespace

std::optional<Family> ParseFamily(std::string_view name) {
  for (const FamilyName& row : kFamilyNames) {
    if (row.option == name) {
      return row.family;
    }
  }
  return std::nullopt;
}

std::string FamiliesText(Families families) {
  std::string text;
  for (const FamilyName& row : kFamilyNames) {
    if (Has(families, row.family)) {
      text.append(text.empty() ? "" : " or ").append(row.words);
    }
  }
  return text;
}

std::optional<RatedVoltage> ReadVoltageNumber(std::string_view text, bool bare) {
  std::size_t end = 0;
  bool point = false;
  while (end < text.size() && (IsDigit(text[end]) || (text[end] == '.' && !point))) {
    point = point || text[end] == '.';
    ++end;
  }
  std::string_view number = text.substr(0, end);
  const std::string_view unit = text.substr(end);
  // Up to 999999 V with up to three decimals: a rated voltage, not any
  // number.
  const std::size_t whole = std::min(number.find('.'), number.size());
  if (number.empty() || number.front() == '.' || number.back() == '.' ||
      (number.size() > 1 && number[0] == '0' && number[1] != '.') || whole > 6 ||
      number.size() - whole > 4) {
    return std::nullopt;
  }
  std::string volts(number);
  if (unit == "kV" || unit == "KV") {
    // 1kV, 2KV on discs: whole kilovolts or a decimal of them.
    const std::optional<Picofarads> kilo = ParseValue(number);
    if (!kilo) {
      return std::nullopt;
    }
    volts = PicofaradsText(Picofarads(kilo->Digits(), kilo->Exponent() + 3), {});
  } else if (!(unit == "V" || unit == "v" || unit == "VDC" || unit == "WV" ||
               (bare && unit.empty()))) {
    return std::nullopt;
  }
  if (volts.find_first_not_of("0.") == std::string::npos) {
    return std::nullopt;
  }
  return RatedVoltage{"", volts};
}

PartWord ClassifyPartWord(std::string_view word) {
  if (word.empty()) {
    return PartWord::Marking;
  }
  // Each kind is looked for only where its first or last character allows
  // it, so that the usual markings (S4, KA2, 104K) cost a few comparisons.
  const char first = word.front();
  const char last = word.back();
  if (word == "/") {
    return PartWord::Slash;
  }
  if (word.size() <= 3 && !IsDigit(first) && IsUnit(word)) {
    return PartWord::Unit;
  }
  if (word.size() >= 3 && word.size() <= 5 &&
      std::string_view("XYZCBLAMPRSTVUNxyzcblamprstvun").find(first) != std::string_view::npos &&
      (ParseDielectric(word) || DielectricLookalike(word))) {
    return PartWord::Dielectric;
  }
  if (last == '%' && ReadToleranceWord(word)) {
    return PartWord::Tolerance;
  }
  if (IsDigit(first) && (last == 'V' || last == 'v' || last == 'C') &&
      ReadVoltageNumber(word, false)) {
    return PartWord::Voltage;
  }
  return PartWord::Marking;
}

bool MayBeDielectric(std::string_view word) {
  return word.size() >= 3 && word.size() <= 5 &&
         std::string_view("XYZCBLAMPRSTVUNxyzcblamprstvun").find(word.front()) !=
             std::string_view::npos;
}

bool PartGroup::Joins(PartWord kind) const {
  return text_.empty() || !hasMarking_ || kind != PartWord::Marking;
}

void PartGroup::Add(std::string_view word, PartWord kind) {
  if (!text_.empty()) {
    text_.push_back(' ');
  }
  text_.append(word);
  hasMarking_ = hasMarking_ || kind == PartWord::Marking;
}

bool IsReadAlike(const Marking& marking) {
  const auto* digits = std::get_if<DigitMarking>(&marking);
  return digits == nullptr || !digits->tolerance || digits->voltage ||
         !FindTantalumVoltage(digits->tolerance->letter) || !IsTantalumCode(digits->code);
}

void PartGroup::Clear() {
  text_.clear();
  hasMarking_ = false;
}

PartMarking ReadPart(std::string_view words, CodeReading reading, std::optional<Family> family) {
  const std::vector<std::string_view> list = Words(words);
  std::optional<std::string_view> marking;
  std::string joined;  // a number and its unit written apart ("47 µF")
  std::vector<std::string_view> added;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const PartWord kind = ClassifyPartWord(list[k]);
    if (kind == PartWord::Marking && !marking) {
      if (k + 1 < list.size() && IsBareNumber(list[k]) && IsUnit(list[k + 1])) {
        joined = std::string(list[k]) + std::string(list[k + 1]);
        marking = joined;
        ++k;
        continue;
      }
      marking = list[k];
    } else if (kind != PartWord::Slash) {
      added.push_back(list[k]);
    }
  }
  PartMarking part;
  if (list.empty()) {
    return part;
  }
  if (!marking) {
    // A dielectric alone is a marking, and so is a word alone that reads as
    // a voltage too (475V: 4.7 µF, 35 V); a voltage alone or a tolerance is
    // none.
    if (list.size() == 1) {
      part = ReadMarkingWord(list[0], reading);
      if (!part.readings.empty() || part.fault != PartFault::None) {
        return part;
      }
    }
    part.fault = PartFault::NothingToAttach;
    part.part = list.empty() ? std::string() : std::string(list[0]);
    return part;
  }
  part = ReadMarkingWord(*marking, reading);
  for (const std::string_view word : added) {
    if (part.readings.empty()) {
      break;
    }
    const PartWord kind = ClassifyPartWord(word);
    const auto fail = [&](PartFault fault) {
      part.readings.clear();
      part.fault = fault;
      part.part = std::string(word);
    };
    if (kind == PartWord::Voltage) {
      const RatedVoltage volts = *ReadVoltageNumber(word, false);
      Retain(part.readings,
             [&](const PartReading& r) { return !r.voltage || r.voltage->volts == volts.volts; });
      if (part.readings.empty()) {
        fail(PartFault::TwoVoltages);
      }
      for (PartReading& r : part.readings) {
        r.voltage = r.voltage ? r.voltage : volts;
      }
    } else if (kind == PartWord::Dielectric) {
      const std::optional<Dielectric> dielectric = ParseDielectric(word);
      // Tantalum and electrolytic parts have no ceramic dielectric.
      Retain(part.readings, [](const PartReading& r) {
        return Has(r.families, Family::CeramicChip) || Has(r.families, Family::FilmOrDisc);
      });
      if (part.readings.empty()) {
        fail(PartFault::NoCeramicPart);
      } else if (!dielectric) {
        fail(PartFault::LookalikeDielectric);
      } else if (part.readings.front().dielectric) {
        fail(PartFault::TwoDielectrics);
      }
      for (PartReading& r : part.readings) {
        r.dielectric = dielectric;
        r.families &= Of(Family::CeramicChip, Family::FilmOrDisc);
      }
    } else if (kind == PartWord::Unit) {
      fail(PartFault::NothingToAttach);
    } else if (kind == PartWord::Tolerance) {
      const ToleranceLetter tolerance = *ReadToleranceWord(word);
      Retain(part.readings, [&](const PartReading& r) {
        return !r.tolerance || r.tolerance->letter == tolerance.letter;
      });
      if (part.readings.empty()) {
        fail(PartFault::TwoTolerances);
      }
      for (PartReading& r : part.readings) {
        r.tolerance = r.tolerance ? r.tolerance : tolerance;
      }
    }
  }
  if (family && !part.readings.empty()) {
    Retain(part.readings, [&](const PartReading& r) { return Has(r.families, *family); });
    if (part.readings.empty()) {
      part.fault = PartFault::NoSuchFamily;
      part.part = std::string(*marking);
    }
  }
  return part;
}

}  // namespace capcode
