#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "decoding/code_reading.hpp"
#include "decoding/decimal_separator.hpp"
#include "decoding/marking.hpp"
#include "decoding/picofarads.hpp"

namespace capcode::cli {

// How capcode-cli writes a result: the window's line (and for a digit code
// what else its marking says), the value alone in SI form ("47 nF") or as a
// bare number of picofarads ("47000"), or one JSON object.
enum class OutputForm { Line, Si, Picofarads, Json };

// An item as given, for a JSON object: its text and its line of standard
// input (0 for an argument).
struct Input {
  std::string_view text;
  std::uint64_t line = 0;
};

// Writes whole result lines in one form.  What a line holds of its marking
// alone is made once per marking and kept, so that a long list costs little
// more than the reading of its words.
class Output {
 public:
  Output(OutputForm form, CodeReading reading, const DecimalSeparator& separator,
         std::ostream& out);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // A marking decoded from an item.
  void Decoded(const Input& input, const Marking& marking);
  // The marking found for a value: the marking, a tab and its value, or the
  // JSON object with every marking that stands for the value.
  void Found(const Input& input, const Marking& marking);
  // One code of the list of all codes, like a marking found.
  void Listed(const Marking& marking);
  // A marking checked against the value a parts list gives for it: in text
  // the marking and the value as given, each with a tab after it, then the
  // verdict; in JSON the marking's object with the value as given, its
  // picofarads and whether the part may have it.  Every form but JSON
  // writes the text line.
  void Checked(const Input& input, std::string_view value, const Marking& marking,
               const Picofarads& expected, bool matches, std::string_view verdict);

 private:
  struct Cache;

  void Write(std::string_view text);
  const std::string& ValueText(const Marking& marking);
  void AppendDecodedLine(std::string& out, const Marking& marking);
  void AppendJsonStart(const Input* input);
  void AppendJsonMarking(const Marking& marking);

  OutputForm form_;
  CodeReading reading_;
  const DecimalSeparator& separator_;
  std::ostream& out_;
  std::unique_ptr<Cache> cache_;
  // The line being made and a digit code's text line inside a JSON line,
  // kept for their capacity.
  std::string line_;
  std::string result_;
};

}  // namespace capcode::cli
