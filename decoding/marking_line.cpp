#include "decoding/marking_line.hpp"

#include <string_view>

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

std::string RangeText(const CapacitanceRange& range, const DecimalSeparator& separator) {
  return SiText(range.lowest, separator) + " to " + SiText(range.highest, separator);
}

std::string VoltsText(const VoltageCode& voltage, const DecimalSeparator& separator) {
  return TableDecimal(voltage.volts, separator) + " V";
}

std::string MarkingLine(const Marking& marking, const DecimalSeparator& separator) {
  if (const auto* code = std::get_if<CodeMarking>(&marking)) {
    if (code->reading == CodeReading::Chart) {
      return DecodeLine(code->code, separator);
    }
    return ValueLine(CodeValue(code->code, code->reading), separator);
  }
  const auto& digits = std::get<DigitMarking>(marking);
  const Picofarads value = digits.code.Value();
  std::string line = ValueLine(value, separator);
  if (!digits.tolerance && !digits.voltage) {
    return line;
  }
  line.push_back('\t');
  if (digits.tolerance) {
    line.append(ToleranceText(*digits.tolerance, separator));
    if (const std::optional<CapacitanceRange> range = ToleranceRange(value, *digits.tolerance)) {
      line.append(" (" + RangeText(*range, separator) + ")");
    }
  }
  if (digits.voltage) {
    line.push_back('\t');
    line.append(VoltsText(*digits.voltage, separator));
  }
  return line;
}

}  // namespace capcode
