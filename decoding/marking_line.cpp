#include "decoding/marking_line.hpp"

#include <optional>

#include "decoding/code.hpp"
#include "decoding/value_text.hpp"

namespace capcode {
namespace {

// A table decimal ("6.3", "0.25") with the separator in place of the point.
std::string TableDecimal(std::string_view text, const DecimalSeparator& separator) {
  std::string out;
  for (const char c : text) {
    if (c == '.') {
      out.append(separator.Text());
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::string LineValue(const Marking& marking, const DecimalSeparator& separator) {
  if (const auto* code = std::get_if<CodeMarking>(&marking);
      code != nullptr && code->reading == CodeReading::Chart) {
    return DecodeLine(code->code, separator);
  }
  return ValueLine(MarkingValue(marking), separator);
}

std::string ToleranceText(const ToleranceLetter& tolerance, const DecimalSeparator& separator) {
  const std::string_view unit = tolerance.unit == ToleranceLetter::Unit::Percent ? " %" : " pF";
  // Appended piece by piece: GCC 12 misreads "literal" + std::string&& as
  // an overlapping copy (-Wrestrict) in optimised builds.
  std::string text;
  if (tolerance.below == tolerance.above) {
    text.append("\u00b1").append(TableDecimal(tolerance.above, separator));
  } else {
    text.append("+").append(TableDecimal(tolerance.above, separator));
    text.append("/-").append(TableDecimal(tolerance.below, separator));
  }
  text.append(unit);
  return text;
}

std::string RangeText(const CapacitanceRange& range, const DecimalSeparator& separator,
                      UnitSpelling spelling) {
  return SiText(range.lowest, separator, spelling) + " to " +
         SiText(range.highest, separator, spelling);
}

std::string ToleranceField(const Picofarads& marked, const ToleranceLetter& tolerance,
                           const DecimalSeparator& separator) {
  std::string field = ToleranceText(tolerance, separator);
  if (const std::optional<CapacitanceRange> range = ToleranceRange(marked, tolerance)) {
    field.append(" (").append(RangeText(*range, separator, UnitSpelling::Window)).append(")");
  }
  return field;
}

std::string VoltsText(const VoltageCode& voltage, const DecimalSeparator& separator) {
  return TableDecimal(voltage.volts, separator) + " V";
}

void AppendMarkingLine(std::string& out, const LineParts& parts) {
  out.append(parts.value);
  if (parts.tolerance.empty() && parts.voltage.empty()) {
    return;
  }
  out.push_back('\t');
  out.append(parts.tolerance);
  if (!parts.voltage.empty()) {
    out.push_back('\t');
    out.append(parts.voltage);
  }
}

std::string MarkingLine(const Marking& marking, const DecimalSeparator& separator) {
  const std::string value = LineValue(marking, separator);
  std::string tolerance;
  std::string voltage;
  if (const auto* digits = std::get_if<DigitMarking>(&marking)) {
    if (digits->tolerance) {
      tolerance = ToleranceField(digits->code.Value(), *digits->tolerance, separator);
    }
    if (digits->voltage) {
      voltage = VoltsText(*digits->voltage, separator);
    }
  }
  std::string line;
  AppendMarkingLine(line, {value, tolerance, voltage});
  return line;
}

}  // namespace capcode
