#include "decoding/part_check.hpp"

#include <algorithm>
#include <array>
#include <compare>
#include <utility>
#include <variant>
#include <vector>

#include "decoding/marking_check.hpp"
#include "decoding/marking_line.hpp"
#include "decoding/value_text.hpp"

namespace capcode {
namespace {

std::string_view VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Meets:
      return "matches";
    case Verdict::Differs:
      return "differs";
    case Verdict::NotMarked:
      return "not marked";
    case Verdict::NotAsked:
      break;
  }
  return "not asked";
}

// "value", "value and voltage", "value, tolerance and voltage".
std::string Listed(const std::vector<std::string>& items, std::string_view last) {
  std::string text;
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) {
      text.append(k + 1 == items.size() ? last : ", ");
    }
    text.append(items[k]);
  }
  return text;
}

// Two table decimals ("0.25", "10") compared as numbers.
std::strong_ordering CompareDecimals(std::string_view a, std::string_view b) {
  const auto split = [](std::string_view text) {
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string_view whole = text.substr(0, point);
    while (whole.size() > 1 && whole[0] == '0') {
      whole.remove_prefix(1);
    }
    return std::pair{whole, text.substr(std::min(point + 1, text.size()))};
  };
  const auto [aWhole, aFraction] = split(a);
  const auto [bWhole, bFraction] = split(b);
  if (aWhole.size() != bWhole.size()) {
    return aWhole.size() <=> bWhole.size();
  }
  if (const auto order = aWhole.compare(bWhole); order != 0) {
    return order <=> 0;
  }
  for (std::size_t k = 0; k < std::max(aFraction.size(), bFraction.size()); ++k) {
    const char x = k < aFraction.size() ? aFraction[k] : '0';
    const char y = k < bFraction.size() ? bFraction[k] : '0';
    if (x != y) {
      return x <=> y;
    }
  }
  return std::strong_ordering::equal;
}

// Whether a part with the marked tolerance keeps within the asked one: in
// the same unit its limits are no wider; across units its range on the
// nominal value lies within the other's.
bool KeepsWithin(const Picofarads& nominal, const ToleranceLetter& marked,
                 const ToleranceLetter& asked) {
  if (marked.unit == asked.unit) {
    return std::is_lteq(CompareDecimals(marked.below, asked.below)) &&
           std::is_lteq(CompareDecimals(marked.above, asked.above));
  }
  const std::optional<CapacitanceRange> part = ToleranceRange(nominal, marked);
  const std::optional<CapacitanceRange> list = ToleranceRange(nominal, asked);
  return part && list && list->lowest <= part->lowest && part->highest <= list->highest;
}

}  // namespace

MarkedPart PartOf(const Marking& marking) {
  MarkedPart part{MarkingValue(marking), {}, {}, {}};
  if (const auto* digits = std::get_if<DigitMarking>(&marking)) {
    part.tolerance = digits->tolerance;
    if (digits->voltage) {
      part.voltage = MillivoltsOfTable(digits->voltage->volts);
    }
  }
  return part;
}

MarkedPart PartOf(const PartReading& reading) {
  MarkedPart part{reading.value, reading.tolerance, {}, reading.dielectric};
  if (reading.voltage) {
    part.voltage = MillivoltsOfTable(reading.voltage->volts);
  }
  return part;
}

CapacitanceRange ReadingRange(const PartReading& reading) {
  if (reading.tolerance) {
    if (const std::optional<CapacitanceRange> range =
            ToleranceRange(reading.value, *reading.tolerance)) {
      return *range;
    }
  }
  return {reading.value, reading.value};
}

PartCheck CheckPart(const MarkedPart& part, const PartValue& listed) {
  PartCheck check;
  check.value = part.value == listed.capacitance ? Verdict::Meets : Verdict::Differs;
  if (listed.tolerance) {
    if (!part.tolerance) {
      check.tolerance = Verdict::NotMarked;
    } else {
      check.tolerance = KeepsWithin(part.value, *part.tolerance, listed.tolerance->AsLetter())
                            ? Verdict::Meets
                            : Verdict::Differs;
    }
  }
  if (listed.voltage) {
    check.voltage = !part.voltage                      ? Verdict::NotMarked
                    : *part.voltage >= *listed.voltage ? Verdict::Meets
                                                       : Verdict::Differs;
  }
  if (listed.dielectric) {
    check.dielectric = !part.dielectric                                   ? Verdict::NotMarked
                       : MayReplace(*part.dielectric, *listed.dielectric) ? Verdict::Meets
                                                                          : Verdict::Differs;
  }
  return check;
}

std::string PartCheckText(const PartCheck& check, std::string_view marking, const MarkedPart& part,
                          const PartValue& listed, const DecimalSeparator& separator) {
  std::vector<std::string> notMarked;
  for (const auto& [verdict, name] :
       {std::pair{check.tolerance, "tolerance"}, std::pair{check.voltage, "voltage"},
        std::pair{check.dielectric, "dielectric"}}) {
    if (verdict == Verdict::NotMarked) {
      notMarked.emplace_back(name);
    }
  }
  const std::string notes =
      notMarked.empty() ? std::string() : "; " + Listed(notMarked, " and ") + " not marked";
  if (check.Matches()) {
    std::string text = "matches: " + SiText(part.value, separator);
    if (part.tolerance) {
      text.append(" ").append(ToleranceText(*part.tolerance, separator));
    }
    if (part.voltage) {
      text.append(", ").append(MillivoltsText(*part.voltage, separator));
    }
    if (part.dielectric) {
      text.append(", ").append(part.dielectric->code);
    }
    return text + notes;
  }
  std::vector<std::string> sides;
  std::vector<std::string> marked;
  std::vector<std::string> asked;
  if (check.value == Verdict::Differs) {
    sides.emplace_back("value");
    marked.push_back(SiText(part.value, separator));
    asked.push_back(SiText(listed.capacitance, separator));
  }
  if (check.tolerance == Verdict::Differs) {
    sides.emplace_back("tolerance");
    marked.push_back(ToleranceText(*part.tolerance, separator));
    asked.push_back(ToleranceText(listed.tolerance->AsLetter(), separator));
  }
  if (check.voltage == Verdict::Differs) {
    sides.emplace_back("voltage");
    marked.push_back(MillivoltsText(*part.voltage, separator));
    asked.push_back(MillivoltsText(*listed.voltage, separator));
  }
  if (check.dielectric == Verdict::Differs) {
    sides.emplace_back("dielectric");
    marked.push_back(part.dielectric->code);
    asked.push_back(listed.dielectric->code);
  }
  return "differs in " + Listed(sides, " and ") + ": " + std::string(marking) + " is " +
         Listed(marked, ", ") + (sides.size() > 1 ? "; " : ", ") + "the list says " +
         Listed(asked, ", ") + notes;
}

std::string PartCheckJson(const PartCheck& check, const PartValue& listed) {
  std::string json;
  if (listed.tolerance) {
    json += R"(,"value_tolerance":{"unit":)";
    json += listed.tolerance->unit == ToleranceLetter::Unit::Percent ? "\"%\"" : "\"pF\"";
    json += ",\"below\":" + listed.tolerance->below + ",\"above\":" + listed.tolerance->above + "}";
  }
  if (listed.voltage) {
    json += ",\"value_volts\":" + MillivoltsText(*listed.voltage, {});
    json.resize(json.size() - 2);  // without " V"
  }
  if (listed.dielectric) {
    json += R"(,"value_dielectric":")" + listed.dielectric->code + "\"";
  }
  json += R"(,"checks":{"value":")";
  json += VerdictName(check.value);
  json += R"(","tolerance":")";
  json += VerdictName(check.tolerance);
  json += R"(","voltage":")";
  json += VerdictName(check.voltage);
  json += R"(","dielectric":")";
  json += VerdictName(check.dielectric);
  json += "\"}";
  return json;
}

namespace {

// How many of the sides the list asks for a check leaves unmarked.
int Unmarked(const PartCheck& check) {
  return static_cast<int>(check.tolerance == Verdict::NotMarked) +
         static_cast<int>(check.voltage == Verdict::NotMarked) +
         static_cast<int>(check.dielectric == Verdict::NotMarked);
}

}  // namespace

ReadingsCheck CheckReadings(const std::vector<PartReading>& readings, const PartValue& listed) {
  // Of the readings that match, the one that marks the most of what the list
  // asks (476J against "47u ±5%" is the ±5 % part, not the tantalum one that
  // marks no tolerance), the likeliest of those.
  ReadingsCheck result;
  bool found = false;
  for (std::size_t k = 0; k < readings.size(); ++k) {
    MarkedPart part = PartOf(readings[k]);
    const PartCheck check = CheckPart(part, listed);
    const bool better = check.Matches() && (!found || Unmarked(check) < Unmarked(result.check));
    if (k == 0 || better) {
      if (found) {
        result.alsoMatches = result.used;
      }
      result.used = k;
      result.check = check;
      result.part = std::move(part);
      found = check.Matches();
    } else if (check.Matches() && !result.alsoMatches) {
      result.alsoMatches = k;
    }
  }
  return result;
}

std::optional<std::string> ReadingFamilies(const PartReading& reading) {
  if (reading.families == kEveryFamily) {
    return std::nullopt;
  }
  return FamiliesText(reading.families);
}

std::string MarkingAsRead(std::string_view marking, const PartReading& reading) {
  const std::optional<std::string> families = ReadingFamilies(reading);
  return families ? std::string(marking) + " as " + *families : std::string(marking);
}

std::string ReadingsCheckText(const ReadingsCheck& check, const std::vector<PartReading>& readings,
                              std::string_view marking, const PartValue& listed,
                              const DecimalSeparator& separator) {
  const PartReading& used = readings[check.used];
  if (!check.check.Matches()) {
    // Readings that all differ alike (104J against 90n: 100 nF either way)
    // are told as one.
    std::string plain = PartCheckText(check.check, marking, check.part, listed, separator);
    const bool alike = std::ranges::all_of(readings, [&](const PartReading& reading) {
      const MarkedPart part = PartOf(reading);
      return PartCheckText(CheckPart(part, listed), marking, part, listed, separator) == plain;
    });
    if (alike && readings.size() > 1) {
      return plain;
    }
    std::string text =
        PartCheckText(check.check, MarkingAsRead(marking, used), check.part, listed, separator);
    return readings.size() > 1 ? text + "; its other readings differ too" : text;
  }
  std::string text = PartCheckText(check.check, marking, check.part, listed, separator);
  if (const std::optional<std::string> families = ReadingFamilies(used)) {
    text.insert(std::string_view("matches").size(), " as " + *families);
  }
  if (check.alsoMatches) {
    const std::optional<std::string> other = ReadingFamilies(readings[*check.alsoMatches]);
    text += "; the " + other.value_or("other") + " reading matches too";
  }
  return text;
}

ReadingsMeasured MeasureReadings(const std::vector<PartReading>& readings,
                                 const Picofarads& measured) {
  for (std::size_t k = 0; k < readings.size(); ++k) {
    const CapacitanceRange range = ReadingRange(readings[k]);
    if (range.lowest <= measured && measured <= range.highest) {
      return {k, true};
    }
  }
  return {0, false};
}

}  // namespace capcode
