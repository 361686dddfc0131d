#include "decoding/marking.hpp"

#include <algorithm>
#include <cstddef>

#include "text/ascii.hpp"

namespace capcode {
namespace {

using text::IsDigit;
using text::IsUpper;

constexpr bool IsPoint(char c) { return c == 'R' || c == 'r'; }

// A word starts like a digit code when it starts with a digit, or with the
// point and then the point again or a digit and a digit or point ("R47",
// "r47", "RR47"): "R5", "RR5" and "RS4" are codes, read before this, and
// "R5x" is a code with something after it, no digit code.
bool StartsLikeDigitCode(std::string_view word) {
  if (word.empty()) {
    return false;
  }
  if (IsDigit(word[0])) {
    return true;
  }
  if (!IsPoint(word[0]) || word.size() < 3) {
    return false;
  }
  return IsPoint(word[1]) || (IsDigit(word[1]) && (IsDigit(word[2]) || IsPoint(word[2])));
}

MarkingReading Fault(DigitCodeFault fault, std::string_view part) {
  return MarkingReading{std::nullopt, fault, part};
}

MarkingReading ReadDigitMarking(std::string_view word) {
  std::optional<VoltageCode> voltage;
  std::size_t at = 0;
  if (word.size() >= 2 && IsDigit(word[0]) && IsUpper(word[1]) && word[1] != 'R') {
    const std::string_view code = word.substr(0, 2);
    voltage = FindVoltageCode(code);
    if (!voltage) {
      // "4S" alone is no more like a digit code than like a code.
      return word.size() == 2 ? MarkingReading{} : Fault(DigitCodeFault::NotAVoltageCode, code);
    }
    at = 2;
  }
  std::size_t end = at;
  while (end < word.size() && (IsDigit(word[end]) || IsPoint(word[end]))) {
    ++end;
  }
  const std::string_view body = word.substr(at, end - at);
  const std::string_view rest = word.substr(end);
  if (body.empty()) {
    return Fault(DigitCodeFault::NoCodeAfterVoltageCode, word.substr(0, 2));
  }
  if (const std::size_t lower = body.find('r'); lower != std::string_view::npos) {
    return Fault(DigitCodeFault::LowercasePoint, body.substr(lower, 1));
  }
  if (std::count(body.begin(), body.end(), 'R') > 1) {
    return Fault(DigitCodeFault::TwoPoints, body);
  }
  if (!rest.empty()) {
    const std::size_t next = std::min(rest.find_first_of("0123456789Rr", 1), rest.size());
    if (next < rest.size()) {
      return Fault(DigitCodeFault::LetterAmongDigits, rest.substr(0, next));
    }
  }
  if (body.size() < 3) {
    return Fault(DigitCodeFault::TooShort, body);
  }
  if (body.size() > 3) {
    return Fault(DigitCodeFault::TooLong, body);
  }
  const std::optional<DigitCode> code = DigitCode::Parse(body);
  if (!code) {
    // Three characters, at most one R, all others digits: what Parse
    // refuses then is a leading zero or a zero value.
    const std::size_t point = body.find('R');
    const bool leadingZero = body[0] == '0' && (point == std::string_view::npos || point == 2);
    return Fault(leadingZero ? DigitCodeFault::LeadingZero : DigitCodeFault::Zero, body);
  }
  std::optional<ToleranceLetter> tolerance;
  if (!rest.empty()) {
    tolerance = FindTolerance(rest[0], code->Value());
    if (!tolerance) {
      return Fault(DigitCodeFault::NotAToleranceLetter, rest);
    }
    if (rest.size() > 1) {
      return Fault(DigitCodeFault::AfterToleranceLetter, rest.substr(1));
    }
  }
  return MarkingReading{Marking(DigitMarking{*code, tolerance, voltage}), std::nullopt, {}};
}

}  // namespace

Picofarads MarkingValue(const Marking& marking) {
  if (const auto* code = std::get_if<CodeMarking>(&marking)) {
    return ExactPicofarads(code->code, code->reading);
  }
  return std::get<DigitMarking>(marking).code.Value();
}

MarkingReading ReadMarking(std::string_view word, CodeReading reading) {
  if (const std::optional<Code> code = ParseMarking(word, reading)) {
    CodeMarking marking{*code, std::nullopt, reading};
    if (word.size() == 3) {
      marking.maker = word[0];
    }
    return MarkingReading{Marking(marking), std::nullopt, {}};
  }
  if (!StartsLikeDigitCode(word)) {
    return MarkingReading{};
  }
  return ReadDigitMarking(word);
}

std::vector<Marking> MarkingsFor(const Picofarads& value, CodeReading reading) {
  std::vector<Marking> markings;
  if (const std::optional<Code> code = FindTwoCharacterCode(value, reading).exact) {
    markings.emplace_back(CodeMarking{*code, std::nullopt, reading});
  }
  for (const DigitCode& code : DigitCodesFor(value)) {
    markings.emplace_back(DigitMarking{code, std::nullopt, std::nullopt});
  }
  return markings;
}

}  // namespace capcode
