/*
 * Turns the decoded readings of a part into one line of text or into JSON members. PartLine lays a
 * single reading out in tab-separated fields; with several, it leads with the first reading's
 * value and describes the readings in words. PartJsonMembers writes the first reading, then that
 * same line as the result, then the list of readings, using AppendReading for both so their
 * members agree. The order of readings is taken as given, likeliest first. Both functions take the
 * front reading, so the caller must pass at least one.
 */
#include "decoding/part_line.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "decoding/marking_line.hpp"
#include "decoding/value_text.hpp"
#include "text/json.hpp"

namespace capcode {
namespace {

// A reading that carries a two-character or digit marking gets that marking's own line; the
// others, such as tantalum codes and decimals, have only a value to print.
std::string ValueField(const PartReading& reading, const DecimalSeparator& separator) {
  if (reading.code) {
    return LineValue(*reading.code, separator);
  }
  return ValueLine(reading.value, separator);
}

// The stored volts use a point, which is swapped for the reader's separator here: "6.3" becomes
// "6,3 V" with a comma. JSON output takes the stored text directly instead.
std::string VoltsField(const RatedVoltage& voltage, const DecimalSeparator& separator) {
  std::string text;
  for (const char c : voltage.volts) {
    if (c == '.') {
      text.append(separator.Text());
    } else {
      text.push_back(c);
    }
  }
  return text + " V";
}

// The line's fields, joined as a digit code's line is, then the dielectric
// as a fourth field.
std::string OneReading(const PartReading& reading, const DecimalSeparator& separator) {
  // This form carries no capacitance, so it must leave before the value is formatted. The
  // dereference relies on the form being set together with its dielectric.
  if (reading.form == PartForm::DielectricOnly) {
    return DielectricText(*reading.dielectric);
  }
  const std::string value = ValueField(reading, separator);
  const std::string tolerance =
      reading.tolerance ? ToleranceField(reading.value, *reading.tolerance, separator) : "";
  const std::string volts = reading.voltage ? VoltsField(*reading.voltage, separator) : "";
  std::string line;
  AppendMarkingLine(line, LineParts{value, tolerance, volts});
  if (reading.dielectric) {
    // Pads so that the dielectric lands in the fourth field. With a value alone no tab has been
    // written yet, so three are needed; a tolerance has used one, leaving two; a voltage has used
    // two even when the tolerance is empty, leaving one. A change in how AppendMarkingLine places
    // tabs must be matched here.
    line.append(!reading.tolerance && !reading.voltage ? "\t\t\t"
                : reading.voltage                      ? "\t"
                                                       : "\t\t");
    line.append(DielectricText(*reading.dielectric));
  }
  return line;
}

// The form is named when families alone do not tell readings apart: 4700 is 4700 pF as picofarads
// but 470 pF as a four-digit code, both film or disc.
std::string InWords(const PartReading& reading, bool named, const DecimalSeparator& separator) {
  std::string text = FamiliesText(reading.families);
  if (named) {
    text += reading.form == PartForm::Picofarads
                ? ", as picofarads"
                : ", as a " + std::string(PartFormName(reading.form));
  }
  text += ": " + SiText(reading.value, separator, UnitSpelling::Window);
  if (reading.tolerance) {
    text += ' ' + ToleranceField(reading.value, *reading.tolerance, separator);
  }
  if (reading.voltage) {
    text += ", " + VoltsField(*reading.voltage, separator);
  }
  if (reading.dielectric) {
    text += ", " + DielectricText(*reading.dielectric);
  }
  return text;
}

void AppendString(std::string& out, std::string_view text) { text::AppendJsonString(out, text); }

// Takes the default separator, not the caller's, since a decimal comma would break a JSON number.
std::string Number(const Picofarads& value) { return PicofaradsText(value, {}); }

// Tenths as a JSON number: 15 for 1.5.
std::string Tenths(int tenths) {
  // The sign is written first because integer division drops it: -5 / 10 is 0, yet the result must
  // be "-0.5".
  std::string text = tenths < 0 ? "-" : "";
  const int whole = tenths < 0 ? -tenths : tenths;
  text += std::to_string(whole / 10);
  if (whole % 10 != 0) {
    text += '.';
    text += static_cast<char>('0' + whole % 10);
  }
  return text;
}

void AppendFamilies(std::string& out, Families families) {
  out += "\"family\":[";
  bool first = true;
  for (const Family family :
       {Family::CeramicChip, Family::Tantalum, Family::FilmOrDisc, Family::Electrolytic}) {
    if (Has(families, family)) {
      out += first ? "" : ",";
      first = false;
      // Casting one family to a set makes FamiliesText return its name alone, with no "or".
      AppendString(out, FamiliesText(static_cast<Families>(family)));
    }
  }
  out += ']';
}

// Writes no braces and no leading comma, so callers can place the members at the top level or
// inside a list entry.
void AppendReading(std::string& out, const PartReading& reading) {
  out += "\"marking\":";
  AppendString(out, reading.marking);
  out += ",\"kind\":";
  AppendString(out, PartFormName(reading.form));
  out += ',';
  AppendFamilies(out, reading.families);
  if (reading.form != PartForm::DielectricOnly) {
    out += ",\"picofarads\":" + Number(reading.value);
  }
  if (reading.tolerance) {
    const ToleranceLetter& t = *reading.tolerance;
    out += R"(,"tolerance":{"letter":)";
    AppendString(out, std::string_view(&t.letter, 1));
    out += t.unit == ToleranceLetter::Unit::Percent ? R"(,"unit":"%")" : R"(,"unit":"pF")";
    // Both limits go out unquoted, so the table's texts must be valid JSON numbers.
    out += ",\"below\":" + std::string(t.below) + ",\"above\":" + std::string(t.above);
    // Without a range the two limits are left out, and the letter and its percentages or
    // picofarads still stand.
    if (const std::optional<CapacitanceRange> range = ToleranceRange(reading.value, t)) {
      out += ",\"lowest_picofarads\":" + Number(range->lowest) +
             ",\"highest_picofarads\":" + Number(range->highest);
    }
    out += '}';
  }
  if (reading.voltage) {
    out += R"(,"voltage":{)";
    // The code is empty when the voltage was written as a number, such as 25V, rather than as a
    // code.
    if (!reading.voltage->code.empty()) {
      out += "\"code\":";
      AppendString(out, reading.voltage->code);
      out += ',';
    }
    out += "\"volts\":" + reading.voltage->volts + '}';
  }
  if (reading.dielectric) {
    const Dielectric& d = *reading.dielectric;
    out += R"(,"dielectric":{"code":)";
    AppendString(out, d.code);
    if (d.dielectric_class == Dielectric::Class::Two) {
      out += R"(,"class":2,"lowest_celsius":)" + std::to_string(d.lowest_celsius) +
             ",\"highest_celsius\":" + std::to_string(d.highest_celsius) +
             ",\"change_below_percent\":" + Tenths(d.change_below_tenths) +
             ",\"change_above_percent\":" + Tenths(d.change_above_tenths);
    } else {
      out += R"(,"class":1,"ppm_per_kelvin":)" + Tenths(d.coefficient_tenths_ppm);
      // An absent tolerance leaves the member out instead of writing zero.
      if (d.tolerance_ppm) {
        out += ",\"tolerance_ppm_per_kelvin\":" + std::to_string(*d.tolerance_ppm);
      }
    }
    out += '}';
  }
}

}  // namespace

std::string PartLine(const PartMarking& part, const DecimalSeparator& separator) {
  if (part.readings.size() == 1) {
    return OneReading(part.readings.front(), separator);
  }
  std::string line = ValueField(part.readings.front(), separator);
  for (const PartReading& reading : part.readings) {
    // Readings of the same families are told apart by their forms.
    const bool named =
        std::count_if(part.readings.begin(), part.readings.end(), [&](const PartReading& other) {
          // The count includes the reading itself, so more than one means another has exactly the
          // same set; sets that merely overlap do not count.
          return other.families == reading.families;
        }) > 1;
    line.push_back('\t');
    line.append(InWords(reading, named, separator));
  }
  return line;
}

// These words serve both as the JSON kind and after "as a" in the text line, so rewording one
// changes both.
std::string_view PartFormName(PartForm form) {
  switch (form) {
    case PartForm::Code:
      return "code";
    case PartForm::DigitCode:
      return "digit code";
    case PartForm::TantalumCode:
      return "tantalum code";
    case PartForm::FourDigitCode:
      return "four-digit code";
    case PartForm::Picofarads:
      return "picofarads";
    case PartForm::LetterPoint:
      return "letter-point";
    case PartForm::Decimal:
      return "decimal";
    case PartForm::Value:
      return "value";
    case PartForm::DielectricOnly:
      return "dielectric";
  }
  // Reached only by a value outside the enumerators. Having no default label lets compilers warn
  // when a new form lacks a name.
  return {};
}

std::string PartJsonMembers(const PartMarking& part, const DecimalSeparator& separator) {
  std::string out;
  AppendReading(out, part.readings.front());
  out += ",\"result\":";
  AppendString(out, PartLine(part, separator));
  out += ",\"readings\":[";
  bool first = true;
  for (const PartReading& reading : part.readings) {
    out += first ? "{" : ",{";
    first = false;
    AppendReading(out, reading);
    out += '}';
  }
  out += ']';
  return out;
}

std::string PartReadingJsonMembers(const PartReading& reading) {
  std::string out;
  AppendReading(out, reading);
  return out;
}

}  // namespace capcode
