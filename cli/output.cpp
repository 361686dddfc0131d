#include "cli/output.hpp"

#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "decoding/letter_codes.hpp"
#include "decoding/marking_line.hpp"
#include "decoding/tolerance.hpp"
#include "decoding/value_text.hpp"
#include "decoding/voltage_code.hpp"

namespace capcode::cli {
namespace {

// Every code has a place: its letter's row times ten digits (0 to 9, for the
// tenths reading), and every digit code one of its three characters, each a
// digit or R.
constexpr std::size_t kCodeKeys = LetterCodes.size() * 10;
constexpr std::size_t kDigitCodeKeys = std::size_t{11} * 11 * 11;

constexpr std::array<std::size_t, 128> kLetterRows = [] {
  std::array<std::size_t, 128> rows{};
  for (std::size_t i = 0; i < LetterCodes.size(); ++i) {
    rows[static_cast<unsigned char>(LetterCodes[i].character)] = i;
  }
  return rows;
}();

std::size_t CodeKey(const Code& code) {
  return kLetterRows[static_cast<unsigned char>(code.letter.character) & 0x7F] * 10 +
         static_cast<std::size_t>(code.digit);
}

std::size_t DigitCodeKey(const DigitCode& code) {
  std::size_t key = 0;
  for (const char c : code.Text()) {
    key = key * 11 + (c == 'R' ? 10 : static_cast<std::size_t>(c - '0'));
  }
  return key;
}

std::size_t ToleranceRow(const ToleranceLetter& tolerance) {
  std::size_t row = 0;
  while (ToleranceLetters[row].letter != tolerance.letter) {
    ++row;
  }
  return row;
}

std::size_t VoltageRow(const VoltageCode& voltage) {
  std::size_t row = 0;
  while (VoltageCodes[row].code != voltage.code) {
    ++row;
  }
  return row;
}

std::string MarkingText(const Marking& marking) {
  if (const auto* code = std::get_if<CodeMarking>(&marking)) {
    return code->code.Text();
  }
  return std::string(std::get<DigitMarking>(marking).code.Text());
}

// A JSON string of our own text, which is valid UTF-8: the characters JSON
// must escape escaped, the others as they are.
void AppendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (c == '\t') {
      out.append("\\t");
    } else if (static_cast<unsigned char>(c) < 0x20) {
      constexpr std::string_view hex = "0123456789abcdef";
      out.append("\\u00");
      out.push_back(hex[static_cast<unsigned char>(c) >> 4]);
      out.push_back(hex[static_cast<unsigned char>(c) & 0x0F]);
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

// An exact value as a JSON number: its decimal digits, a full stop as the
// point, no exponent.
std::string JsonNumber(const Picofarads& value) { return PicofaradsText(value, {}); }

std::string_view KindName(const Marking& marking) {
  return std::holds_alternative<CodeMarking>(marking) ? "code" : "digit code";
}

// A text made once: made by make the first time slot is asked for.
template <class Make>
const std::string& Kept(std::vector<std::string>& slots, std::size_t size, std::size_t key,
                        Make make) {
  if (slots.empty()) {
    slots.resize(size);
  }
  std::string& slot = slots[key];
  if (slot.empty()) {
    slot = make();
  }
  return slot;
}

}  // namespace

struct Output::Cache {
  std::vector<std::string> codeValue;       // the value text of a code in the form
  std::vector<std::string> codeJson;        // a code's members of a JSON object
  std::vector<std::string> digitValue;      // the value text of a digit code
  std::vector<std::string> digitJson;       // its marking, kind and picofarads
  std::vector<std::string> toleranceField;  // by digit code and letter: "±10 % (...)"
  std::vector<std::string> toleranceJson;
  std::vector<std::string> voltageField;  // by voltage code: "100 V"
  std::vector<std::string> voltageJson;
};

Output::Output(OutputForm form, CodeReading reading, const DecimalSeparator& separator,
               std::ostream& out)
    : form_(form),
      reading_(reading),
      separator_(separator),
      out_(out),
      cache_(std::make_unique<Cache>()) {}

Output::~Output() = default;

void Output::Write(std::string_view text) {
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
}

const std::string& Output::ValueText(const Marking& marking) {
  const auto make = [&]() -> std::string {
    const Picofarads value = MarkingValue(marking);
    switch (form_) {
      case OutputForm::Si:
        return SiText(value, separator_);
      case OutputForm::Picofarads:
        return PicofaradsText(value, separator_);
      case OutputForm::Line:
      case OutputForm::Json:
        break;
    }
    if (const auto* code = std::get_if<CodeMarking>(&marking)) {
      return MarkingLine(*code, separator_);
    }
    return ValueLine(value, separator_);
  };
  if (const auto* code = std::get_if<CodeMarking>(&marking)) {
    return Kept(cache_->codeValue, kCodeKeys, CodeKey(code->code), make);
  }
  return Kept(cache_->digitValue, kDigitCodeKeys,
              DigitCodeKey(std::get<DigitMarking>(marking).code), make);
}

void Output::AppendDecodedLine(std::string& out, const Marking& marking) {
  out.append(ValueText(marking));
  const auto* digits = std::get_if<DigitMarking>(&marking);
  if (form_ == OutputForm::Si || form_ == OutputForm::Picofarads || digits == nullptr ||
      (!digits->tolerance && !digits->voltage)) {
    return;
  }
  out.push_back('\t');
  if (digits->tolerance) {
    const std::size_t key =
        DigitCodeKey(digits->code) * ToleranceLetters.size() + ToleranceRow(*digits->tolerance);
    out.append(Kept(cache_->toleranceField, kDigitCodeKeys * ToleranceLetters.size(), key, [&] {
      std::string field = ToleranceText(*digits->tolerance, separator_);
      if (const std::optional<CapacitanceRange> range =
              ToleranceRange(digits->code.Value(), *digits->tolerance)) {
        field += " (" + RangeText(*range, separator_) + ")";
      }
      return field;
    }));
  }
  if (digits->voltage) {
    out.push_back('\t');
    out.append(Kept(cache_->voltageField, VoltageCodes.size(), VoltageRow(*digits->voltage),
                    [&] { return VoltsText(*digits->voltage, separator_); }));
  }
}

void Output::AppendJsonStart(const Input* input) {
  line_.push_back('{');
  if (input == nullptr) {
    return;
  }
  line_.append("\"input\":");
  line_.append(nlohmann::json(std::string(input->text))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (input->line != 0) {
    line_.append(",\"input_line\":");
    line_.append(std::to_string(input->line));
  }
  line_.push_back(',');
}

void Output::AppendJsonMarking(const Marking& marking) {
  if (const auto* code = std::get_if<CodeMarking>(&marking)) {
    if (code->maker) {
      line_.append("\"maker\":");
      AppendJsonString(line_, std::string_view(&*code->maker, 1));
      line_.push_back(',');
    }
    line_.append(Kept(cache_->codeJson, kCodeKeys, CodeKey(code->code), [&] {
      std::string members = R"("marking":)";
      AppendJsonString(members, code->code.Text());
      members += R"(,"kind":"code","reading":)";
      members += code->reading == CodeReading::Chart ? R"("chart")" : R"("tenths")";
      members += ",\"picofarads\":" + JsonNumber(MarkingValue(marking)) + ",\"result\":";
      AppendJsonString(members, MarkingLine(marking, separator_));
      return members;
    }));
    return;
  }
  const auto& digits = std::get<DigitMarking>(marking);
  const std::size_t key = DigitCodeKey(digits.code);
  line_.append(Kept(cache_->digitJson, kDigitCodeKeys, key, [&] {
    std::string members = R"("marking":)";
    AppendJsonString(members, digits.code.Text());
    members += R"(,"kind":"digit code","picofarads":)" + JsonNumber(digits.code.Value());
    return members;
  }));
  if (digits.tolerance) {
    const ToleranceLetter& tolerance = *digits.tolerance;
    line_.append(Kept(cache_->toleranceJson, kDigitCodeKeys * ToleranceLetters.size(),
                      key * ToleranceLetters.size() + ToleranceRow(tolerance), [&] {
                        std::string members = R"(,"tolerance":{"letter":)";
                        AppendJsonString(members, std::string_view(&tolerance.letter, 1));
                        members += ",\"unit\":";
                        members +=
                            tolerance.unit == ToleranceLetter::Unit::Percent ? "\"%\"" : "\"pF\"";
                        members += ",\"below\":" + std::string(tolerance.below) +
                                   ",\"above\":" + std::string(tolerance.above);
                        if (const std::optional<CapacitanceRange> range =
                                ToleranceRange(digits.code.Value(), tolerance)) {
                          members += ",\"lowest_picofarads\":" + JsonNumber(range->lowest) +
                                     ",\"highest_picofarads\":" + JsonNumber(range->highest);
                        }
                        members.push_back('}');
                        return members;
                      }));
  }
  if (digits.voltage) {
    line_.append(Kept(cache_->voltageJson, VoltageCodes.size(), VoltageRow(*digits.voltage), [&] {
      std::string members = R"(,"voltage":{"code":)";
      AppendJsonString(members, digits.voltage->code);
      members += ",\"volts\":" + std::string(digits.voltage->volts) + "}";
      return members;
    }));
  }
  // The result is the text line, made of the kept pieces.
  result_.clear();
  AppendDecodedLine(result_, marking);
  line_.append(",\"result\":");
  AppendJsonString(line_, result_);
}

void Output::Decoded(const Input& input, const Marking& marking) {
  line_.clear();
  if (form_ == OutputForm::Json) {
    AppendJsonStart(&input);
    AppendJsonMarking(marking);
    line_.append("}\n");
  } else {
    AppendDecodedLine(line_, marking);
    line_.push_back('\n');
  }
  Write(line_);
}

void Output::Found(const Input& input, const Marking& marking) {
  line_.clear();
  if (form_ != OutputForm::Json) {
    line_.append(MarkingText(marking));
    line_.push_back('\t');
    line_.append(ValueText(marking));
    line_.push_back('\n');
    Write(line_);
    return;
  }
  AppendJsonStart(&input);
  AppendJsonMarking(marking);
  line_.append(",\"markings\":[");
  bool first = true;
  for (const Marking& other : MarkingsFor(MarkingValue(marking), reading_)) {
    line_.append(first ? "{\"marking\":" : ",{\"marking\":");
    first = false;
    AppendJsonString(line_, MarkingText(other));
    line_.append(",\"kind\":");
    AppendJsonString(line_, KindName(other));
    line_.push_back('}');
  }
  line_.append("]}\n");
  Write(line_);
}

void Output::Listed(const Marking& marking) {
  line_.clear();
  if (form_ == OutputForm::Json) {
    AppendJsonStart(nullptr);
    AppendJsonMarking(marking);
    line_.append("}\n");
  } else {
    line_.append(MarkingText(marking));
    line_.push_back('\t');
    line_.append(ValueText(marking));
    line_.push_back('\n');
  }
  Write(line_);
}

void Output::Checked(const Input& input, std::string_view value, const Marking& marking,
                     const Picofarads& expected, bool matches, std::string_view verdict) {
  line_.clear();
  if (form_ != OutputForm::Json) {
    line_.append(input.text);
    line_.push_back('\t');
    line_.append(value);
    line_.push_back('\t');
    line_.append(verdict);
    line_.push_back('\n');
    Write(line_);
    return;
  }
  AppendJsonStart(&input);
  AppendJsonMarking(marking);
  line_.append(",\"value\":");
  line_.append(nlohmann::json(std::string(value))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  line_.append(",\"value_picofarads\":");
  line_.append(JsonNumber(expected));
  line_.append(matches ? ",\"matches\":true," : ",\"matches\":false,");
  line_.append("\"verdict\":");
  AppendJsonString(line_, verdict);
  line_.append("}\n");
  Write(line_);
}

}  // namespace capcode::cli
