#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "decoding/answer.hpp"
#include "decoding/code_reading.hpp"
#include "decoding/decimal_separator.hpp"
#include "decoding/marking.hpp"
#include "decoding/picofarads.hpp"

namespace capcode::cli {

// Writes every byte of standard output: the answers, made in one form by
// Answers (see decoding/answer.hpp for what each holds), and the texts of
// --help and --version.
class Output {
 public:
  Output(AnswerForm form, CodeReading reading, const DecimalSeparator& separator, std::ostream& out)
      : answers_(form, reading, separator), out_(out) {}

  void Decoded(const Input& input, const Marking& marking) {
    Write(answers_.Decoded(input, marking));
  }
  void Found(const Input& input, const Marking& marking) { Write(answers_.Found(input, marking)); }
  void Listed(const Marking& marking) { Write(answers_.Listed(marking)); }
  void Checked(const Input& input, std::string_view value, std::optional<std::string_view> carried,
               const Marking& marking, const Picofarads& expected, bool matches,
               std::string_view verdict, std::string_view checkMembers) {
    Write(
        answers_.Checked(input, value, carried, marking, expected, matches, verdict, checkMembers));
  }
  void CheckedPart(const Input& input, std::string_view value,
                   std::optional<std::string_view> carried, const PartReading& reading,
                   const Picofarads& expected, bool matches, std::string_view verdict,
                   std::string_view checkMembers) {
    Write(answers_.CheckedPart(input, value, carried, reading, expected, matches, verdict,
                               checkMembers));
  }
  void Heading(const Input& input) { Write(answers_.Heading(input)); }
  void ReadFailed(std::string_view message) { Write(answers_.ReadFailed(message)); }
  void Refused(const Input& input, std::optional<std::string_view> value,
               std::optional<std::string_view> carried, std::string_view message) {
    Write(answers_.Refused(input, value, carried, message));
  }
  void Empty(std::uint64_t line) { Write(answers_.Empty(line)); }
  void Part(const Input& input, const PartMarking& part) { Write(answers_.Part(input, part)); }
  // Writes the answer for these words if it was made before and is kept.
  bool KeptPart(const Input& input) {
    const std::string* kept = answers_.KeptPart(input);
    if (kept != nullptr) {
      Write(*kept);
    }
    return kept != nullptr;
  }

 private:
  void Write(std::string_view text);

  Answers answers_;
  std::ostream& out_;
};

// Writes text as it is, to standard output or standard error.
void WriteText(std::ostream& stream, std::string_view text);

}  // namespace capcode::cli
