/*
 * Builds each answer in line_, clearing it first, and hands that same string back. Text that
 * depends on a marking alone is made by Once() and stays in the slot vectors of Kept; a part's
 * text is kept by its words, and the input and its line number are written anew each time. A JSON
 * object is put together in pieces: AppendJsonInput() opens it, the members follow and the caller
 * closes it. A check goes through StartChecked(), the members and EndChecked(), but ends after the
 * first in the text forms.
 */
#include "decoding/answer.hpp"

#include <array>
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "decoding/letter_codes.hpp"
#include "decoding/marking_line.hpp"
#include "decoding/part_line.hpp"
#include "decoding/tolerance.hpp"
#include "decoding/value_text.hpp"
#include "decoding/voltage_code.hpp"
#include "text/json.hpp"

namespace capcode {
namespace {

using text::AppendJsonString;

// Every code has a place: its letter's row times ten digits (0 to 9, for the
// tenths reading), and every digit code one of its three characters, each a
// digit or R.
constexpr std::size_t kCodeKeys = LetterCodes.size() * 10;
constexpr std::size_t kDigitCodeKeys = std::size_t{11} * 11 * 11;

// Row 3 with digit 5 is slot 35. The digit must be 0 to 9 to stay within its row; a letter without
// a row counts as row 0, which keeps the key inside the table.
std::size_t CodeKey(const Code& code) {
  return LetterRow(code.letter.character).value_or(0) * 10 + static_cast<std::size_t>(code.digit);
}

// Reads the characters as a number in base 11 with R as 10: 104 gives (1 x 11 + 0) x 11 + 4 = 125,
// and 4R7 gives (4 x 11 + 10) x 11 + 7 = 601. Three characters give at most 1330, the last slot.
std::size_t DigitCodeKey(const DigitCode& code) {
  std::size_t key = 0;
  for (const char c : code.Text()) {
    key = key * 11 + (c == 'R' ? 10 : static_cast<std::size_t>(c - '0'));
  }
  return key;
}

// Only a match ends the loop, so the letter must be one that ToleranceLetters holds.
std::size_t ToleranceRow(const ToleranceLetter& tolerance) {
  std::size_t row = 0;
  while (ToleranceLetters[row].letter != tolerance.letter) {
    ++row;
  }
  return row;
}

// The code must be in VoltageCodes, for the same reason as in ToleranceRow().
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

// An exact value as a JSON number: its decimal digits, a full stop as the
// point, no exponent.
std::string JsonNumber(const Picofarads& value) { return PicofaradsText(value, {}); }

// AppendJsonMarking() writes the same two words inside its kept texts, so a change here has to be
// made there too.
std::string_view KindName(const Marking& marking) {
  return std::holds_alternative<CodeMarking>(marking) ? "code" : "digit code";
}

// A text made once: made by make the first time slot is asked for.
template <class Make>
const std::string& Once(std::vector<std::string>& slots, std::size_t size, std::size_t key,
                        Make make) {
  // The vector gets its full size at once, so later calls never move its strings and the
  // references handed out stay valid. This needs the same size at every call for one vector.
  if (slots.empty()) {
    slots.resize(size);
  }
  std::string& slot = slots[key];
  // An empty slot means not made yet; a make that returned an empty text would run again at each
  // call.
  if (slot.empty()) {
    slot = make();
  }
  return slot;
}

}  // namespace

// How many parts' texts are kept by their words: enough for a parts list's
// kinds of marking, bounded for an endless list of different ones.
constexpr std::size_t kKeptParts = 4096;

// Looks a part up by a view of its words, without making a string of them.
struct WordsHash {
  using is_transparent = void;
  // find() takes a view only because both this type and the map's std::equal_to<> are transparent.
  std::size_t operator()(std::string_view words) const {
    return std::hash<std::string_view>{}(words);
  }
};

// The keys leave out the form and the separator, because an Answers keeps the same ones for its
// whole life.
struct Answers::Kept {
  // A part's text (its JSON members in JSON) by its words.
  std::unordered_map<std::string, std::string, WordsHash, std::equal_to<>> parts;
  std::vector<std::string> codeValue;       // the value text of a code in the form
  std::vector<std::string> codeJson;        // a code's members of a JSON object
  std::vector<std::string> digitValue;      // the value text of a digit code
  std::vector<std::string> digitJson;       // its marking, kind and picofarads
  std::vector<std::string> toleranceField;  // by digit code and letter: "±10 % (...)"
  std::vector<std::string> toleranceJson;
  std::vector<std::string> voltageField;  // by voltage code: "100 V"
  std::vector<std::string> voltageJson;
};

Answers::Answers(AnswerForm form, CodeReading reading, DecimalSeparator separator)
    : form_(form),
      reading_(reading),
      separator_(std::move(separator)),
      kept_(std::make_unique<Kept>()) {}

// Defined here, where Kept is complete, because unique_ptr needs the whole type to delete it.
Answers::~Answers() = default;

// The form picks the function that writes the value, and the marking's kind picks the vector and
// the key. Line and Json share LineValue(), because the result in a JSON object is the text line.
const std::string& Answers::ValueText(const Marking& marking) {
  const auto make = [&]() -> std::string {
    switch (form_) {
      case AnswerForm::Si:
        return SiText(MarkingValue(marking), separator_);
      case AnswerForm::Picofarads:
        return PicofaradsText(MarkingValue(marking), separator_);
      case AnswerForm::Line:
      case AnswerForm::Json:
        break;
    }
    return LineValue(marking, separator_);
  };
  if (const auto* code = std::get_if<CodeMarking>(&marking)) {
    return Once(kept_->codeValue, kCodeKeys, CodeKey(code->code), make);
  }
  return Once(kept_->digitValue, kDigitCodeKeys, DigitCodeKey(std::get<DigitMarking>(marking).code),
              make);
}

// Appends without clearing, so that it serves both line_ and result_. The three views point into
// different vectors of Kept, so filling one leaves the others valid.
void Answers::AppendLine(std::string& out, const Marking& marking) {
  const std::string& value = ValueText(marking);
  const auto* digits = std::get_if<DigitMarking>(&marking);
  if (form_ == AnswerForm::Si || form_ == AnswerForm::Picofarads || digits == nullptr) {
    out.append(value);
    return;
  }
  std::string_view tolerance;
  std::string_view voltage;
  if (digits->tolerance) {
    // The tolerance text is made from the code's value as well as the letter, so each digit code
    // has a block of slots, one for each letter: with n letters, 104 and row 2 give 125 x n + 2.
    const std::size_t key =
        DigitCodeKey(digits->code) * ToleranceLetters.size() + ToleranceRow(*digits->tolerance);
    tolerance = Once(kept_->toleranceField, kDigitCodeKeys * ToleranceLetters.size(), key, [&] {
      return ToleranceField(digits->code.Value(), *digits->tolerance, separator_);
    });
  }
  if (digits->voltage) {
    voltage = Once(kept_->voltageField, VoltageCodes.size(), VoltageRow(*digits->voltage),
                   [&] { return VoltsText(*digits->voltage, separator_); });
  }
  AppendMarkingLine(out, {value, tolerance, voltage});
}

// Leaves the object open and with no comma at its end; the caller adds both the comma before
// further members and the closing brace.
void Answers::AppendJsonInput(const Input& input) {
  line_.append("{\"input\":");
  AppendJsonString(line_, input.text);
  if (input.line != 0) {
    line_.append(",\"input_line\":");
    line_.append(std::to_string(input.line));
  }
}

// Writes members only, with no brace and no comma at either end, so that callers can place them
// anywhere in an object. Used in the JSON form alone.
void Answers::AppendJsonMarking(const Marking& marking) {
  if (const auto* code = std::get_if<CodeMarking>(&marking)) {
    // The maker stays outside the kept text, since CodeKey() leaves it out and codes that differ
    // only in their maker share a slot.
    if (code->maker) {
      line_.append("\"maker\":");
      AppendJsonString(line_, std::string_view(&*code->maker, 1));
      line_.push_back(',');
    }
    // The kept text names the reading but its key does not, so the codes given to one Answers must
    // share one reading.
    line_.append(Once(kept_->codeJson, kCodeKeys, CodeKey(code->code), [&] {
      std::string members = R"("marking":)";
      AppendJsonString(members, code->code.Text());
      members += R"(,"kind":"code","reading":)";
      AppendJsonString(members, ReadingName(code->reading));
      members += ",\"picofarads\":" + JsonNumber(MarkingValue(marking)) + ",\"result\":";
      AppendJsonString(members, LineValue(marking, separator_));
      return members;
    }));
    return;
  }
  const auto& digits = std::get<DigitMarking>(marking);
  const std::size_t key = DigitCodeKey(digits.code);
  // Kept apart from the tolerance and the voltage, so that the same digit code with another letter
  // uses this text again.
  line_.append(Once(kept_->digitJson, kDigitCodeKeys, key, [&] {
    std::string members = R"("marking":)";
    AppendJsonString(members, digits.code.Text());
    members += R"(,"kind":"digit code","picofarads":)" + JsonNumber(digits.code.Value());
    return members;
  }));
  if (digits.tolerance) {
    const ToleranceLetter& tolerance = *digits.tolerance;
    line_.append(Once(kept_->toleranceJson, kDigitCodeKeys * ToleranceLetters.size(),
                      key * ToleranceLetters.size() + ToleranceRow(tolerance), [&] {
                        std::string members = R"(,"tolerance":{"letter":)";
                        AppendJsonString(members, std::string_view(&tolerance.letter, 1));
                        members += ",\"unit\":";
                        AppendJsonString(
                            members, tolerance.unit == ToleranceLetter::Unit::Percent ? "%" : "pF");
                        // These go in without quotes, as the volts do below, so the tables must
                        // hold them as valid JSON numbers.
                        members += ",\"below\":" + std::string(tolerance.below) +
                                   ",\"above\":" + std::string(tolerance.above);
                        // Without a range both limits are left out of the object.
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
    line_.append(Once(kept_->voltageJson, VoltageCodes.size(), VoltageRow(*digits.voltage), [&] {
      std::string members = R"(,"voltage":{"code":)";
      AppendJsonString(members, digits.voltage->code);
      members += ",\"volts\":" + std::string(digits.voltage->volts) + "}";
      return members;
    }));
  }
  // The result is the text line, joined from the kept parts.
  result_.clear();
  // Needs a buffer of its own, as line_ already holds the unfinished object.
  AppendLine(result_, marking);
  line_.append(",\"result\":");
  AppendJsonString(line_, result_);
}

const std::string& Answers::Decoded(const Input& input, const Marking& marking) {
  line_.clear();
  if (form_ == AnswerForm::Json) {
    AppendJsonInput(input);
    line_.push_back(',');
    AppendJsonMarking(marking);
    line_.push_back('}');
  } else {
    AppendLine(line_, marking);
  }
  line_.push_back('\n');
  return line_;
}

// Takes the first reading as the likeliest, so part.readings must not be empty. The text is made
// before the map is looked at, so asking KeptPart() first saves that work for words already kept.
const std::string& Answers::Part(const Input& input, const PartMarking& part) {
  const auto make = [&] {
    const PartReading& likeliest = part.readings.front();
    // A reading of this form counts as having no value, so Si and Picofarads give the part's whole
    // line for it.
    const bool valued = likeliest.form != PartForm::DielectricOnly;
    switch (form_) {
      case AnswerForm::Json:
        return PartJsonMembers(part, separator_);
      case AnswerForm::Si:
        return valued ? SiText(likeliest.value, separator_) : PartLine(part, separator_);
      case AnswerForm::Picofarads:
        return valued ? PicofaradsText(likeliest.value, separator_) : PartLine(part, separator_);
      case AnswerForm::Line:
        break;
    }
    return PartLine(part, separator_);
  };
  // Nothing is dropped to make room: once 4096 parts are kept, each further call makes its text
  // for that one answer. For words already in the map, emplace() leaves the old text in place.
  if (kept_->parts.size() < kKeptParts) {
    return PartAnswer(input, kept_->parts.emplace(std::string(input.text), make()).first->second);
  }
  // The temporary text lives until PartAnswer() has copied it into line_.
  return PartAnswer(input, make());
}

const std::string* Answers::KeptPart(const Input& input) {
  if (kept_->parts.empty()) {
    return nullptr;
  }
  const auto kept = kept_->parts.find(input.text);
  return kept == kept_->parts.end() ? nullptr : &PartAnswer(input, kept->second);
}

// The text is an object's members in JSON and a line without its line end in the other forms, just
// as make in Part() gives it.
const std::string& Answers::PartAnswer(const Input& input, const std::string& text) {
  line_.clear();
  if (form_ == AnswerForm::Json) {
    AppendJsonInput(input);
    line_.push_back(',');
    line_.append(text);
    line_.push_back('}');
  } else {
    line_.append(text);
  }
  line_.push_back('\n');
  return line_;
}

const std::string& Answers::Found(const Input& input, const Marking& marking) {
  line_.clear();
  if (form_ != AnswerForm::Json) {
    line_.append(MarkingText(marking));
    line_.push_back('\t');
    line_.append(ValueText(marking));
    line_.push_back('\n');
    return line_;
  }
  AppendJsonInput(input);
  line_.push_back(',');
  AppendJsonMarking(marking);
  line_.append(",\"markings\":[");
  // The comma goes in front of each entry but the first, so an empty list still gives a valid [].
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
  return line_;
}

const std::string& Answers::Listed(const Marking& marking) {
  line_.clear();
  if (form_ == AnswerForm::Json) {
    // There is no input here, so the brace that AppendJsonInput() would write is written by hand.
    line_.push_back('{');
    AppendJsonMarking(marking);
    line_.append("}\n");
  } else {
    line_.append(MarkingText(marking));
    line_.push_back('\t');
    line_.append(ValueText(marking));
    line_.push_back('\n');
  }
  return line_;
}

// Returns whether the caller has more to add. In text the line is finished here, for example C1,
// 104, 100nF and the verdict with tabs between them; in JSON it stops after a comma, ready for the
// marking's members.
bool Answers::StartChecked(const Input& input, std::string_view value,
                           std::optional<std::string_view> carried, std::string_view verdict) {
  line_.clear();
  if (form_ != AnswerForm::Json) {
    // A carried text that is present but empty still gets its tab, so the columns after it stay in
    // place.
    if (carried) {
      line_.append(*carried);
      line_.push_back('\t');
    }
    line_.append(input.text);
    line_.push_back('\t');
    line_.append(value);
    line_.push_back('\t');
    line_.append(verdict);
    line_.push_back('\n');
    return false;
  }
  AppendJsonInput(input);
  line_.push_back(',');
  return true;
}

// Closes the object that StartChecked() opened, so it may run only after that returned true and
// the members were added. The value goes in twice, as given and as an exact number.
const std::string& Answers::EndChecked(std::string_view value,
                                       std::optional<std::string_view> carried,
                                       const Picofarads& expected, bool matches,
                                       std::string_view verdict, std::string_view checkMembers) {
  line_.append(",\"value\":");
  AppendJsonString(line_, value);
  if (carried) {
    line_.append(",\"carried\":");
    AppendJsonString(line_, *carried);
  }
  line_.append(",\"value_picofarads\":");
  line_.append(JsonNumber(expected));
  line_.append(matches ? ",\"matches\":true" : ",\"matches\":false");
  // Goes in unchanged, so it must be empty or already valid JSON members.
  line_.append(checkMembers);
  line_.append(",\"verdict\":");
  AppendJsonString(line_, verdict);
  line_.append("}\n");
  return line_;
}

const std::string& Answers::Checked(const Input& input, std::string_view value,
                                    std::optional<std::string_view> carried, const Marking& marking,
                                    const Picofarads& expected, bool matches,
                                    std::string_view verdict, std::string_view checkMembers) {
  // In text the marking, expected, matches and checkMembers go unused: the verdict alone tells the
  // outcome.
  if (!StartChecked(input, value, carried, verdict)) {
    return line_;
  }
  AppendJsonMarking(marking);
  return EndChecked(value, carried, expected, matches, verdict, checkMembers);
}

// Differs from Checked() only in the members between start and end, so both kinds of check keep
// the same layout.
const std::string& Answers::CheckedPart(const Input& input, std::string_view value,
                                        std::optional<std::string_view> carried,
                                        const PartReading& reading, const Picofarads& expected,
                                        bool matches, std::string_view verdict,
                                        std::string_view checkMembers) {
  if (!StartChecked(input, value, carried, verdict)) {
    return line_;
  }
  line_.append(PartReadingJsonMembers(reading));
  return EndChecked(value, carried, expected, matches, verdict, checkMembers);
}

const std::string& Answers::Heading(const Input& input) {
  line_.clear();
  if (form_ == AnswerForm::Json) {
    AppendJsonInput(input);
    line_.append(",\"heading\":true}");
  }
  // Ends the JSON object's line, and in the other forms is the empty line itself.
  line_.push_back('\n');
  return line_;
}

// In text the result has not even a line end, so writing it adds no row.
const std::string& Answers::ReadFailed(std::string_view message) {
  line_.clear();
  if (form_ == AnswerForm::Json) {
    AppendJsonInput({"-", 0});
    line_.append(",\"error\":");
    AppendJsonString(line_, message);
    line_.append("}\n");
  }
  return line_;
}

const std::string& Answers::Refused(const Input& input, std::optional<std::string_view> value,
                                    std::optional<std::string_view> carried,
                                    std::string_view message) {
  line_.clear();
  if (form_ != AnswerForm::Json) {
    if (input.line == 0) {
      line_.push_back('\n');
    }
    return line_;
  }
  AppendJsonInput(input);
  // Value and carried are written only when given, so a reader can tell a missing one from an
  // empty one.
  if (value) {
    line_.append(",\"value\":");
    AppendJsonString(line_, *value);
  }
  if (carried) {
    line_.append(",\"carried\":");
    AppendJsonString(line_, *carried);
  }
  line_.append(",\"error\":");
  AppendJsonString(line_, message);
  line_.append("}\n");
  return line_;
}

const std::string& Answers::Empty(std::uint64_t line) {
  line_.clear();
  if (form_ == AnswerForm::Json) {
    AppendJsonInput({"", line});
    line_.push_back('}');
  }
  line_.push_back('\n');
  return line_;
}

}  // namespace capcode
