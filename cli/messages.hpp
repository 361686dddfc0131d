#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/pair_reading.hpp"
#include "decoding/code.hpp"
#include "decoding/code_reading.hpp"
#include "decoding/code_search.hpp"
#include "decoding/decimal_separator.hpp"
#include "decoding/digit_code.hpp"
#include "decoding/marking.hpp"
#include "decoding/part_marking.hpp"
#include "decoding/part_value.hpp"
#include "decoding/picofarads.hpp"
#include "decoding/tolerance.hpp"
#include "decoding/value_reading.hpp"
#include "text/terminal.hpp"

// The wording of everything capcode-cli says but its answers: the help and
// version texts, the messages on standard error and the verdicts of a check.
// Beside them, hints.hpp says what most likely went wrong with a word.
namespace capcode::cli {

std::string_view UsageText();
std::string_view VersionText();

// A line of standard error: "capcode-cli: " and the message.
std::string ErrorLine(std::string_view message);
// An option not understood, with the pointer to --help.
std::string UsageErrorLines(std::string_view message);
// A message about a line of standard input (line 1 and up) names the line,
// and the text of the column carried onto it where there is one.
std::string OnLine(std::uint64_t line, std::string_view carried, std::string_view message);

// The output could not be written; reason is empty when nothing says why.
std::string OutputFailed(std::string_view reason);
std::string InputFailed(std::string_view reason);

// An item in quotes as a message names it, with its invisible characters
// escaped (a code, which is ASCII, with every other character escaped too);
// a word longer than any item (length is its whole length, text what is
// kept of it) is cut, without splitting a UTF-8 character, and its length
// added.
std::string Quoted(std::string_view text, std::uint64_t length,
                   text::Shown shown = text::Shown::Readable);

// Why a word is no marking: "\"s4\" is not a code: " and then one of the
// explanations below, and the additions after it.
std::string NotACode(std::string_view quoted);
std::string WrittenAsValue(const Picofarads& value, const DecimalSeparator& separator);
std::string FaultText(DigitCodeFault fault, std::string_view part);
std::string CodeForms();
std::string TenthsReadingIs(const Code& code, const DecimalSeparator& separator);
// Why the words of a part hold no marking, for a part whose fault is set.
std::string PartFaultText(const PartMarking& part, std::string_view words, CodeReading reading,
                          std::optional<Family> family);
std::string_view ValueInPlaceOfMarking(bool checking);

// Why a word is no value.
std::string ValueTooLong(std::string_view quoted);
std::string Ambiguous(std::string_view quoted, const AmbiguousGrouping& ambiguous,
                      const DecimalSeparator& separator);
std::string Negative(std::string_view quoted);
std::string NotAValue(std::string_view quoted, const std::optional<std::string>& hint);

// No marking stands for a value: quoted is the value as given, shown with
// how it was read unless that is how it was written.
std::string NoDigitCodeFor(std::string_view quoted, std::string_view written,
                           const Picofarads& value, const DigitCodeMatch& match,
                           const DecimalSeparator& separator);
std::string NoCodeFor(std::string_view quoted, std::string_view written, const Picofarads& value,
                      const TwoCharacterMatch& match, CodeReading reading,
                      const DecimalSeparator& separator);
std::string TenthsCodeStandsFor(const Code& code);
std::string DigitCodeOfValue(const DigitCode& code);

// The verdict of a check: what the marking stands for (its value, or its
// range), and when it differs what the list says.
std::string Verdict(bool matches, std::string_view marking, const CapacitanceRange& range,
                    const Picofarads& listed, const DecimalSeparator& separator);
std::string_view MatchesUnderTenths();

// Why a line of a parts list is no pair of a marking and its value; column
// is the column --columns names that the heading lacks.
std::string PairFaultText(PairFault fault, std::string_view quoted, std::string_view column);
std::string PairLineTooLong(std::string_view quoted);

// Why a parts list's value field is no value: 0, or a word in it.
std::string ZeroIsNoValue(std::string_view quoted);
std::string PartValueFaultText(std::string_view quoted, const PartValueReading& read,
                               const DecimalSeparator& separator);

// The summary at the end of a list to check: how many pairs match, differ
// and could not be read, with the lines of the first few of each.
std::string ListSummary(std::uint64_t matched, std::uint64_t differed,
                        const std::vector<std::uint64_t>& differLines, std::uint64_t unread,
                        const std::vector<std::uint64_t>& unreadLines);

// The one line that memory running out gives, with its line end.
inline constexpr const char* kOutOfMemoryLine = "capcode-cli: out of memory\n";

}  // namespace capcode::cli
