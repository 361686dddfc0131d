// The WebAssembly module's entry points: what the page asks of capcode's
// core.  Each answer is capcode-cli's own, run in memory on the options the
// page chooses and the text the user typed, so it is byte for byte what
// `capcode-cli --json` prints; the window's two-step choice is the window's
// own CodeSelection.  Texts cross as NUL-terminated UTF-8; a returned text
// stays valid until the next call of the same function.
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.hpp"
#include "decoding/code_selection.hpp"
#include "decoding/decimal_separator.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"

#ifndef CAPCODE_VERSION
#define CAPCODE_VERSION "unknown"
#endif

namespace {

capcode::DecimalSeparator separator;
capcode::CodeSelection selection;

struct Answer {
  std::string out;
  std::string err;
  int status = 0;
};
Answer answer;

// The lines of text, each an argument; empty lines are none.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end != 0) {
      lines.push_back(text.substr(0, end));
    }
    if (end == std::string_view::npos) {
      break;
    }
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

extern "C" {

// capcode-cli run on the options (one a line, such as "--json\n--value"),
// then "--" and the operands that are given (first, second), with input as
// its standard input.  Returns standard output; capcode_errors and
// capcode_status give the rest of the run.
const char* capcode_answer(const char* options, const char* first, const char* second,
                           const char* input) {
  std::vector<std::string_view> arguments = Lines(options == nullptr ? "" : options);
  arguments.emplace_back("--");
  for (const char* operand : {first, second}) {
    if (operand != nullptr) {
      arguments.emplace_back(operand);
    }
  }
  std::istringstream in(input == nullptr ? "" : input);
  std::ostringstream out;
  std::ostringstream err;
  answer.status = capcode::cli::Run(arguments, separator, in, out, err);
  answer.out = std::move(out).str();
  answer.err = std::move(err).str();
  return answer.out.c_str();
}

const char* capcode_errors() { return answer.err.c_str(); }

int capcode_status() { return answer.status; }

// The decimal separator of the user's language, one character, for every
// answer and result line from now on.
void capcode_set_separator(const char* character) {
  separator = capcode::DecimalSeparator(character);
  selection.SetDecimalSeparator(separator);
}

// The first characters of the codes in menu order, and the second ones.
const char* capcode_letters() {
  static const std::string letters = [] {
    std::string text;
    for (const capcode::LetterCode& row : capcode::LetterCodes) {
      text.push_back(row.character);
    }
    return text;
  }();
  return letters.c_str();
}

const char* capcode_digits() {
  static const std::string digits = [] {
    std::string text;
    for (const capcode::DigitRule& rule : capcode::DigitFactor) {
      text.push_back(static_cast<char>('0' + rule.digit));
    }
    return text;
  }();
  return digits.c_str();
}

// A letter's value as the code chart prints it, with one decimal ("4.7"),
// or nothing for a character that is no code letter.
const char* capcode_letter_value(int character) {
  static std::string text;
  text.clear();
  if (const auto row = capcode::FindLetter(static_cast<char>(character))) {
    std::array<char, 16> number{};
    std::snprintf(number.data(), number.size(), "%.1f", static_cast<double>(row->value));
    text = number.data();
  }
  return text.c_str();
}

// The window's selection: a letter, then a digit, and clear; each returns
// whether it was taken.
int capcode_choose_letter(int character) {
  return selection.ChooseLetter(static_cast<char>(character)) ? 1 : 0;
}

int capcode_choose_digit(int digit) { return selection.ChooseDigit(digit) ? 1 : 0; }

void capcode_clear() { selection.ClearSelection(); }

const char* capcode_marking() { return selection.Marking().c_str(); }

const char* capcode_result() { return selection.ResultText().c_str(); }

int capcode_letter_menu() { return selection.LetterMenuEnabled() ? 1 : 0; }

int capcode_digit_menu() { return selection.DigitMenuEnabled() ? 1 : 0; }

const char* capcode_version() { return CAPCODE_VERSION; }

}  // extern "C"
