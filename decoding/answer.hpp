#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "decoding/code_reading.hpp"
#include "decoding/decimal_separator.hpp"
#include "decoding/marking.hpp"
#include "decoding/part_marking.hpp"
#include "decoding/picofarads.hpp"

namespace capcode {

// How an answer is written: the window's line (and for a digit code what
// else its marking says), the value alone in SI form ("47 nF") or as a bare
// number of picofarads ("47000"), or one JSON object.
enum class AnswerForm { Line, Si, Picofarads, Json };

// An item as given, for a JSON object: its text and its line of a list (0
// for an item given on its own, which then has no "input_line").
struct Input {
  std::string_view text;
  std::uint64_t line = 0;
};

// Every answer of a program in one form, each a whole line with its line
// end, byte for byte what capcode-cli writes; platform-free, so that every
// program that answers (capcode-cli, the browser build) gives the same
// bytes.  What a line holds of its marking alone is made once per marking
// and kept, so that a long list costs little more than the reading of its
// words.  Each answer is valid until the next one is asked for.
class Answers {
 public:
  Answers(AnswerForm form, CodeReading reading, DecimalSeparator separator);
  ~Answers();
  Answers(const Answers&) = delete;
  Answers& operator=(const Answers&) = delete;

  AnswerForm Form() const { return form_; }

  // A marking decoded from an item.
  const std::string& Decoded(const Input& input, const Marking& marking);
  // The marking found for a value: the marking, a tab and its value, or the
  // JSON object with every marking that stands for the value.
  const std::string& Found(const Input& input, const Marking& marking);
  // One code of the list of all codes, like a marking found.
  const std::string& Listed(const Marking& marking);
  // A marking checked against the value a parts list gives for it: in text
  // the marking and the value as given, each with a tab after it, then the
  // verdict; in JSON the marking's object with the value as given, its
  // picofarads and whether the part may have it.  Every form but JSON
  // writes the text line.
  // A carried column's text (the designators) comes first, with a tab
  // after it; in JSON it is "carried", and checkMembers, the check's own
  // members, each after a comma, follow "matches".
  const std::string& Checked(const Input& input, std::string_view value,
                             std::optional<std::string_view> carried, const Marking& marking,
                             const Picofarads& expected, bool matches, std::string_view verdict,
                             std::string_view checkMembers);
  // The same for a marking read as a part's words (ReadPart): in JSON the
  // members of the reading the check took in place of the marking's.
  const std::string& CheckedPart(const Input& input, std::string_view value,
                                 std::optional<std::string_view> carried,
                                 const PartReading& reading, const Picofarads& expected,
                                 bool matches, std::string_view verdict,
                                 std::string_view checkMembers);
  // A heading of a list to check: an empty line, or its object with
  // "heading".
  const std::string& Heading(const Input& input);
  // Standard input could not be read: under JSON an object with "-" as its
  // input and the message; nothing in text.
  const std::string& ReadFailed(std::string_view message);
  // The readings of one part's words (decoding/part_line.hpp): its line, or
  // the likeliest reading's value alone, or its JSON object.  What it holds
  // of the part alone is kept by its words, for the first few thousand.
  const std::string& Part(const Input& input, const PartMarking& part);
  // The answer for these words if it was made before and is kept.
  const std::string* KeptPart(const Input& input);
  // An item that gives no answer, with the value given with it in a pair
  // and the carried column's text: in JSON an object with the input, the
  // value, "carried" and the message; in text an empty line for an item
  // given on its own and nothing for one of a list, whose line ends with
  // Empty() if nothing else answered it.
  const std::string& Refused(const Input& input, std::optional<std::string_view> value,
                             std::optional<std::string_view> carried, std::string_view message);
  // The row of a line of a list that gave no answer (in JSON, that held no
  // item): an empty line, or an object with the line's number alone.
  const std::string& Empty(std::uint64_t line);

 private:
  struct Kept;

  const std::string& ValueText(const Marking& marking);
  void AppendLine(std::string& out, const Marking& marking);
  void AppendJsonInput(const Input& input);
  void AppendJsonMarking(const Marking& marking);
  const std::string& PartAnswer(const Input& input, const std::string& text);
  // A check's text line, or in JSON its start up to the marking's members.
  bool StartChecked(const Input& input, std::string_view value,
                    std::optional<std::string_view> carried, std::string_view verdict);
  const std::string& EndChecked(std::string_view value, std::optional<std::string_view> carried,
                                const Picofarads& expected, bool matches, std::string_view verdict,
                                std::string_view checkMembers);

  AnswerForm form_;
  CodeReading reading_;
  DecimalSeparator separator_;
  std::unique_ptr<Kept> kept_;
  // The line being made and a digit code's text line inside a JSON line,
  // kept for their capacity.
  std::string line_;
  std::string result_;
};

}  // namespace capcode
