/*
 * Builds the help, the error messages and the check verdicts as strings; the functions write to no
 * stream and keep nothing between calls. A message about a word is put together from pieces:
 * Quoted makes the name, a function such as NotACode opens the sentence with it, and pieces that
 * begin with "; " are made to follow an explanation. OnLine and ErrorLine add the place and the
 * program name around the finished text. Parameters called quoted go in unchanged and must already
 * be escaped, while raw words such as part, carried and column are escaped here.
 */
#include "cli/messages.hpp"

#include <array>
#include <cstddef>
#include <vector>

#include "cli/word_reader.hpp"
#include "decoding/marking_line.hpp"
#include "decoding/value_text.hpp"
#include "text/utf8.hpp"

#ifndef CAPCODE_VERSION
// The macro must expand to a string literal with its quotes, because VersionText joins it to the
// literals on either side of it.
#define CAPCODE_VERSION "unknown"
#endif

namespace capcode::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: capcode-cli [OPTION]... MARKING...\n"
    "       capcode-cli [OPTION]... --value VALUE...\n"
    "       capcode-cli [OPTION]... --all\n"
    "       capcode-cli [OPTION]... --check MARKING VALUE...\n"
    "Decodes the capacitance marking of capacitors, finds the marking of a\n"
    "capacitance, or checks markings against the values a parts list gives.\n"
    "\n"
    "  MARKING    one of these, told apart by their form:\n"
    "             - a code of SMD ceramics: one code letter, then one digit 1 to 9\n"
    "               (S4); a maker letter A to Z may stand in front (KA2 reads as A2)\n"
    "             - a digit code in picofarads: two digits and a multiplier digit,\n"
    "               0 to 7 for 10^0 to 10^7, 8 for 0.01, 9 for 0.1 (104 = 100 nF,\n"
    "               479 = 4.7 pF), or two digits with R for the point (4R7, R47)\n"
    "             - a digit code and a tolerance letter (IEC 60062): below 10 pF\n"
    "               B, C, D, F, G for \u00b10.1, 0.25, 0.5, 1, 2 pF, from 10 pF for that\n"
    "               many %; H, J, K, M, N for \u00b13, 5, 10, 20, 30 %; P for +100/-0 %;\n"
    "               Z for +80/-20 % (104K)\n"
    "             - an EIA voltage code in front of either (2A474K: 100 V; 1H 50 V,\n"
    "               2J 630 V; man capcode-cli lists them all)\n"
    "             - a tantalum chip's digit code with its voltage letter after or\n"
    "               before it (107C, C107: 100 uF 16 V; e G J A C D E V H T)\n"
    "             - film and disc forms: a four-digit code (1202F), 4n7, n47, 2u2,\n"
    "               a bare decimal in uF, a tolerance letter, a voltage (.1K63,\n"
    "               474K630, '105K 330V')\n"
    "             - a value with its unit and voltage ('47\u00b5F 16V', 470uF/25V)\n"
    "             - a dielectric code, alone or beside a value (X7R, '104 C0G')\n"
    "             Where families read a marking differently, every reading is\n"
    "             given, the likeliest first, each naming its families (476J:\n"
    "             tantalum 6.3 V, or \u00b15 %).\n"
    "  --family=FAMILY\n"
    "             read markings as one family's makers mean them: ceramic,\n"
    "             tantalum, film (film and disc parts) or electrolytic\n"
    "  -          in place of the markings or values: read them from standard\n"
    "             input, separated by blanks or line ends; the words of one\n"
    "             part on a line are read together (104K 100V, 104 X7R)\n"
    "  --value    for each VALUE, the code that stands for it, a tab, and its\n"
    "             value.  A value is a number with an optional unit: p, n, u (or\n"
    "             \u00b5), m, each with or without F, or F alone; a number alone is in\n"
    "             picofarads, a comma may stand for the point, as may the locale's\n"
    "             own decimal separator, and a power of ten may follow the number.\n"
    "             A number such as 22,000 or 4.700 reads as a decimal and as\n"
    "             thousands alike and is refused; 1,000,000p is thousands.  4.7n,\n"
    "             4.7 nF, 4n7, 4700p, 4700, 0.0047u and 4.7e3p all give S3.\n"
    "  --digit-code\n"
    "             with --value: the digit code instead (4.7n gives 472, 4.7p gives\n"
    "             4R7, with R below 10 pF)\n"
    "  --tenths   read a code's digit 9 as a tenth and 0 as one, as some makers do\n"
    "             (S9 = 0.47 pF, A0 = 1 pF), for codes, --value, --all and --check\n"
    "  --all      every code in menu order: the code, a tab, its value\n"
    "  --check    for each pair of a MARKING and the VALUE a parts list gives for\n"
    "             it, the two, a tab after each, and \"matches:\" or \"differs in\"\n"
    "             with what differs: the marking's value must be the list's\n"
    "             exactly (104K is 100 nF, not 95n), and where the value field\n"
    "             names them (\"100 nF 10% 50V X7R\", \"0.1uF/50V\"), its tolerance\n"
    "             the same or tighter, its voltage at least that and its\n"
    "             dielectric that or a better one; what the marking does not\n"
    "             carry is said (\"voltage not marked\") and does not fail it.\n"
    "             The marking is read in every family's form, as above (107C,\n"
    "             '104 X7R', .1K63; --family as there); of its readings the one\n"
    "             that matches is named (\"matches as tantalum: 100 \u00b5F, 16 V\").\n"
    "             With - the pairs are the lines of standard input, a parts\n"
    "             list: CSV (with quotes as spreadsheets write them:\n"
    "             S3,\"4,7n\"), or fields separated by tabs, semicolons or\n"
    "             blanks.  The first two fields are the marking and the value,\n"
    "             further fields are ignored, a heading gives an empty line, and\n"
    "             a summary of the list goes to standard error.\n"
    "  --measured with --check: each VALUE is a measurement of the part, which\n"
    "             matches within the marking's tolerance range (104K is 90 nF\n"
    "             to 110 nF, so 95n matches)\n"
    "  --columns M,V[,C]\n"
    "             with --check: the marking is in column M and the value in V,\n"
    "             each a number from 1 or the name the heading gives it, and C,\n"
    "             if given, is written in front of each line (the designators):\n"
    "             --columns Marking,Value,Ref or --columns 2,3,1\n"
    "  --si       the value alone in SI form: 47 nF, 4.7 \u00b5F, 0.47 pF\n"
    "  --picofarads\n"
    "             the value alone as a number of picofarads: 47000, 0.47\n"
    "  --json     one JSON object per line (JSON Lines) in place of the text lines\n"
    "  -h, --help show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of the options: what follows is markings or values, also\n"
    "             when it starts with -\n"
    "\n"
    "Each result is printed on its own line, with the decimal separator of the\n"
    "numeric locale (LC_ALL, LC_NUMERIC, LANG).  A code's line is the one the\n"
    "capcode window shows; a digit code's is the same form, then, when the\n"
    "marking has them, a tab and the tolerance with its range and a tab and the\n"
    "rated voltage:\n"
    "  \u00c9rt\u00e9k: 470.00 nF <tab>\u00b110 % (423 nF to 517 nF)<tab>100 V\n"
    "An item that is not understood is reported on standard error, and the\n"
    "others are still decoded.  Rows stay in step: an argument not understood\n"
    "gives an empty line, and so does a line of standard input that gives no\n"
    "result (empty, a heading, a bad item), so a column with one item per line\n"
    "lines up with the output.  With --json every item is an object, one not\n"
    "understood with \"error\", and so is a line with no item.\n"
    "\n"
    "The digit 9 of a code is read as the code chart has it, 10^9 pF: S9 is\n"
    "4.7 mF.  Some makers' tables use 9 for a tenth of a picofarad instead\n"
    "(S9 = 0.47 pF), which --tenths reads; for a part below 10 pF, check the\n"
    "maker's data sheet.  In a digit code 9 is always a tenth.\n"
    "\n"
    "Exit status:\n"
    "  0  every item was decoded (with --check: every pair matches)\n"
    "  1  the input could not be read, the output could not be written, or\n"
    "     memory ran out\n"
    "  2  an option, a marking or a value was not understood (with --check: a\n"
    "     line of the list is no pair; a heading is none)\n"
    "  3  no marking stands for a value (the message names the nearest ones)\n"
    "  4  with --check: a marking does not match the value given for it (its\n"
    "     value, tolerance, voltage or dielectric differs)\n"
    "When several apply, the lowest of 1 to 4 is returned.\n";

// Of a word too long to be an item, this many bytes are shown.
constexpr std::size_t kShownBytes = 24;

// The code or digit code named with its value in a message: "S3 (4.7 nF)".
std::string Named(std::string_view marking, const Picofarads& value,
                  const DecimalSeparator& separator) {
  return std::string(marking) + " (" + SiText(value, separator) + ")";
}

// "the nearest are X below and Y above", or the one end there is.
template <class Found>
std::string Nearest(const std::optional<Found>& below, const std::optional<Found>& above,
                    std::string_view kind, const auto& name) {
  // Both neighbours are there when the value lies between two markings. With only above, nothing
  // lies below the value, so that neighbour is also the smallest there is; with only below it is
  // the largest, which is why kind is needed for these two sentences alone.
  if (below && above) {
    return "the nearest are " + name(*below) + " below and " + name(*above) + " above";
  }
  if (above) {
    return "the smallest " + std::string(kind) + " is " + name(*above);
  }
  if (below) {
    return "the largest " + std::string(kind) + " is " + name(*below);
  }
  return {};
}

// The value as a message names it, with how it was read unless that is how
// it was written.
std::string Stands(std::string_view quoted, std::string_view written, const Picofarads& value,
                   const DecimalSeparator& separator) {
  const std::string read = SiText(value, separator);
  // Compares with the bare word, not the quoted one, whose quotes would make the two differ each
  // time. Written as "4.7 nF" the value gets no addition; written as 4700p it is followed by "
  // (4.7 nF)". The closing ": " leads into the text of Nearest.
  return std::string(quoted) + (read == written ? std::string() : " (" + read + ")") + ": ";
}

}  // namespace

// The view refers to a literal, which lasts for the whole run, so a caller may keep it without
// copying.
std::string_view UsageText() { return kUsage; }

std::string_view VersionText() { return "capcode-cli " CAPCODE_VERSION "\n"; }

// Adds the only line end, so message comes without one. It is not escaped here; any input text in
// it must have been escaped before.
std::string ErrorLine(std::string_view message) {
  return "capcode-cli: " + std::string(message) + '\n';
}

std::string UsageErrorLines(std::string_view message) {
  return "capcode-cli: " + std::string(message) + "\nTry 'capcode-cli --help'.\n";
}

std::string OnLine(std::uint64_t line, std::string_view carried, std::string_view message) {
  if (line == 0) {
    return std::string(message);
  }
  std::string where = "standard input, line " + std::to_string(line);
  if (!carried.empty()) {
    where.append(" (").append(text::EscapeForTerminal(carried)).append(")");
  }
  return where + ": " + std::string(message);
}

std::string OutputFailed(std::string_view reason) {
  std::string message = "the output could not be written";
  if (!reason.empty()) {
    message.append(": ").append(reason);
  }
  return message;
}

// The reason is joined without a test for an empty one, unlike in OutputFailed: LineReader returns
// Failed only when its Error() holds text.
std::string InputFailed(std::string_view reason) {
  return "standard input could not be read: " + std::string(reason);
}

// The test uses length, not text.size(), since text may be only the kept beginning of a longer
// word. When length is within kMaxItemBytes, text has to be the whole word, because it is then
// shown without any mark of a cut.
std::string Quoted(std::string_view text, std::uint64_t length, text::Shown shown) {
  if (length <= kMaxItemBytes) {
    return '"' + text::EscapeForTerminal(text, shown) + '"';
  }
  // The cut comes before the escaping, so that no escape sequence is split; the limit therefore
  // counts bytes of the word, and the text shown may be longer. A word of 300 bytes gives its
  // beginning, "..." inside the quotes, and then "(300 bytes)".
  return '"' + text::EscapeForTerminal(text::CutBetweenCharacters(text, kShownBytes), shown) +
         "...\" (" + std::to_string(length) + " bytes)";
}

std::string NotACode(std::string_view quoted) { return std::string(quoted) + " is not a code: "; }

std::string WrittenAsValue(const Picofarads& value, const DecimalSeparator& separator) {
  return "it is written as a value, " + SiText(value, separator);
}

// What part holds depends on the fault: a supposed voltage code, a letter, or the whole run of
// characters whose length is wrong. The text has no subject of its own word; it is written to
// follow the opening that NotACode gives.
std::string FaultText(DigitCodeFault fault, std::string_view part) {
  const std::string shown = text::EscapeForTerminal(part);
  constexpr std::string_view kForms =
      "a digit code is two digits and a multiplier digit (104) or two digits with R for the "
      "point (4R7)";
  // Each case returns, so the empty string after the switch is reached only by a value that has no
  // case here. A new fault needs its own case, or its message would lack an explanation.
  switch (fault) {
    case DigitCodeFault::NotAVoltageCode:
      // The codes are spelled out by hand, so a change to the voltage codes that the decoder
      // accepts has to be repeated in this list.
      return shown +
             " is no voltage code; a voltage code in front of a digit code is one of 0E 0G 0L 0J "
             "1A "
             "1C 1D 1E 1V 1G 1H 1J 1K 2A 2Q 2B 2C 2Z 2D 2P 2E 2F 2V 2G 2W 2H 2J 3A, as in 2A474K";
    case DigitCodeFault::NoCodeAfterVoltageCode:
      return "the voltage code " + shown + " stands in front of a digit code, as in 2A474K";
    case DigitCodeFault::LowercasePoint:
      return "the decimal point is a capital R, as in 4R7";
    case DigitCodeFault::TwoPoints:
      return "R, the decimal point, stands in it more than once";
    case DigitCodeFault::LetterAmongDigits:
      return shown + " stands among its digits; " + std::string(kForms);
    case DigitCodeFault::TooShort:
    case DigitCodeFault::TooLong:
      // Counts part and not shown, since escaping can make the text longer than what was typed.
      // For the part 47 this reads "47 has 2 characters, where a digit code is ..."; a single one
      // takes the singular.
      return shown + " has " + std::to_string(part.size()) +
             (part.size() == 1 ? " character, where " : " characters, where ") +
             std::string(kForms) + ", three in all";
    case DigitCodeFault::LeadingZero:
      return "a digit code starts with a digit 1 to 9, and with 0 only before R, as in 0R5";
    case DigitCodeFault::Zero:
      return shown + " stands for no capacitance";
    case DigitCodeFault::NotAToleranceLetter:
      // These twelve letters also stand in the help text with their tolerances; the two lists have
      // to agree.
      return shown +
             " is no tolerance letter; a tolerance letter is one of B C D F G H J K M N P Z";
    case DigitCodeFault::AfterToleranceLetter:
      return shown + " follows the tolerance letter, which ends a marking";
  }
  return {};
}

std::string CodeForms() {
  return "it has the form of no marking (S4, KS4, 104K, 2A474K, 107C, 4n7, .1K63, 47\u00b5F 16V, "
         "X7R; see capcode-cli --help)";
}

// Names the value under the tenths reading whatever reading is in force, as a hint to add to
// another message. For the code S9 it gives "; with --tenths, S9 is 0.47 pF".
std::string TenthsReadingIs(const Code& code, const DecimalSeparator& separator) {
  return "; with --tenths, " + code.Text() + " is " +
         SiText(ExactPicofarads(code, CodeReading::Tenths), separator);
}

// In a check a value in the marking's place suggests that the pair is the wrong way round, so the
// order is explained; elsewhere the option that accepts values is named. Both texts are literals,
// so the returned view stays valid.
std::string_view ValueInPlaceOfMarking(bool checking) {
  return checking ? "; the marking comes first, then the value" : "; for a value, use --value";
}

// The limit is printed from kMaxValueBytes, so the message follows when the constant is changed.
std::string ValueTooLong(std::string_view quoted) {
  return std::string(quoted) + " is not a value: a value has at most " +
         std::to_string(kMaxValueBytes) + " characters";
}

// Gives both readings and, for each, a spelling that has only that meaning. For 4.700, a number in
// picofarads, the decimal reading is 4.7 pF and the grouped one 4.7 nF, a factor of 1000 apart,
// which is why neither is picked silently.
std::string Ambiguous(std::string_view quoted, const AmbiguousGrouping& ambiguous,
                      const DecimalSeparator& separator) {
  // Whatever is not a comma is called a point, so a further grouping mark would need a name of its
  // own here.
  const std::string_view mark = ambiguous.separator == ',' ? "comma" : "point";
  return std::string(quoted) + " is ambiguous: " + SiText(ambiguous.decimal, separator) +
         " if the " + std::string(mark) + " is a decimal " + std::string(mark) + " (write " +
         ambiguous.decimalText + "), " + SiText(ambiguous.grouped, separator) +
         " if it groups thousands (write " + ambiguous.groupedText + ")";
}

std::string Negative(std::string_view quoted) {
  return std::string(quoted) + " is not a value: a capacitance cannot be negative";
}

// A hint takes the place of the general advice instead of being added to it, so it must complete
// the sentence after the colon by itself.
std::string NotAValue(std::string_view quoted, const std::optional<std::string>& hint) {
  return std::string(quoted) + " is not a value: " +
         hint.value_or(
             "write a number with an optional unit p, n, u (or \u00b5), m, with or "
             "without F, or F alone, for example 4.7n, 4.7 nF, 4n7, 4.7e3p or 4700 "
             "(picofarads)");
}

std::string NoDigitCodeFor(std::string_view quoted, std::string_view written,
                           const Picofarads& value, const DigitCodeMatch& match,
                           const DecimalSeparator& separator) {
  // A digit code carries one fixed value, so Named can take c.Value() directly; NoCodeFor below
  // has to pass a reading as well.
  return "no digit code stands for " + Stands(quoted, written, value, separator) +
         Nearest(match.below, match.above, "digit code",
                 [&](const DigitCode& c) { return Named(c.Text(), c.Value(), separator); });
}

std::string NoCodeFor(std::string_view quoted, std::string_view written, const Picofarads& value,
                      const TwoCharacterMatch& match, CodeReading reading,
                      const DecimalSeparator& separator) {
  // The neighbours must be valued under the same reading as the search that found them. S9 is 4.7
  // mF by the chart but 0.47 pF with --tenths, so the wrong reading would print a neighbour that
  // is nowhere near the value.
  return "no code stands for " + Stands(quoted, written, value, separator) +
         Nearest(match.below, match.above, "code", [&](const Code& c) {
           return Named(c.Text(), ExactPicofarads(c, reading), separator);
         });
}

std::string TenthsCodeStandsFor(const Code& code) {
  return "; with --tenths, " + code.Text() + " stands for it";
}

// For the value 4.7n this adds "; its digit code is 472 (--digit-code)", pointing to the option
// that gives such codes.
std::string DigitCodeOfValue(const DigitCode& code) {
  return "; its digit code is " + std::string(code.Text()) + " (--digit-code)";
}

// Only words a decision already taken: matches comes from the caller, and listed is not compared
// with range here.
std::string Verdict(bool matches, std::string_view marking, const CapacitanceRange& range,
                    const Picofarads& listed, const DecimalSeparator& separator) {
  // Equal ends mean a single value, which is printed once. With a tolerance range, as for 104K
  // when measurements are checked, both ends are given: 90 nF to 110 nF.
  const std::string stands =
      range.lowest == range.highest ? SiText(range.lowest, separator) : RangeText(range, separator);
  if (matches) {
    return "matches: " + stands;
  }
  return "differs: " + std::string(marking) + " is " + stands + ", the list says " +
         SiText(listed, separator);
}

std::string_view MatchesUnderTenths() { return "; with --tenths it matches"; }

// The quoted text opens the message in each case but NoSuchColumn, where it follows "the heading".
// Only the two faults about a heading use column, so for the others it may be empty.
std::string PairFaultText(PairFault fault, std::string_view quoted, std::string_view column) {
  std::string line(quoted);
  switch (fault) {
    case PairFault::NoValue:
      return line + " holds no value after the marking";
    case PairFault::NoMarking:
      return line + " holds no marking before the value";
    // S3,4,7n can be read as the value 4,7n or as the value 4 followed by a field 7n. The message
    // offers three ways to write the line that settle it.
    case PairFault::CommaInValue:
      return line +
             ": a comma separates its fields, so a comma after the digits of the value leaves "
             "in doubt whether it is a decimal comma or the start of another field; put the "
             "value in double quotes (\"4,7n\"), separate the fields with a tab or a semicolon, "
             "or name the columns with --columns";
    case PairFault::OpenQuote:
      return line + " holds a double quote that is not closed";
    case PairFault::TextAfterQuote:
      return line + " holds text after a closing double quote, before the next field";
    // This fault and the next concern the whole list and not one line, so their text also says
    // that no line is checked.
    case PairFault::NoSuchColumn:
      return "the heading " + line + " names no column \"" + text::EscapeForTerminal(column) +
             "\" (--columns); no line of the list is checked";
    case PairFault::NoHeading:
      return line + " is no heading, and --columns names the column \"" +
             text::EscapeForTerminal(column) +
             "\" that a heading would give; no line of the list is checked";
  }
  return line;
}

std::string ZeroIsNoValue(std::string_view quoted) {
  return std::string(quoted) +
         " is not a value: 0 stands for no capacitance (an empty or placeholder cell)";
}

// Expects a reading that failed: read.fault is dereferenced without a test, and so is
// read.ambiguous when the fault is Ambiguous.
std::string PartValueFaultText(std::string_view quoted, const PartValueReading& read,
                               const DecimalSeparator& separator) {
  const std::string word = '"' + text::EscapeForTerminal(read.word) + '"';
  const std::string message = std::string(quoted) + " is not a value: ";
  switch (*read.fault) {
    case PartValueFault::NoCapacitance:
      return message + "it gives no capacitance, only a tolerance, a rated voltage or a dielectric";
    case PartValueFault::Twice: {
      // Indexed by the numeric value of read.side, so the names must stand in the order of its
      // enumerators, and a further side needs an entry here, or the index would run past the end.
      constexpr std::array<std::string_view, 4> kSides = {"capacitance", "tolerance",
                                                          "rated voltage", "dielectric"};
      return message + word + " is a second " +
             std::string(kSides[static_cast<std::size_t>(read.side)]);
    }
    case PartValueFault::Ambiguous:
      // The field is named first and then the word in it that is in doubt, since a field may hold
      // several: "4.700 50V" is not a value: "4.700" is ambiguous, and so on.
      return message + Ambiguous(word, *read.ambiguous, separator);
    // Leaves the switch for the general message below, which lists what a word of the field may
    // be.
    case PartValueFault::UnknownWord:
      break;
  }
  return message + word +
         " is no capacitance, tolerance (10%), rated voltage (50V) or dielectric (X7R); if it "
         "belongs to another column, separate the columns with a tab or a semicolon, or name "
         "them with --columns";
}

namespace {

// "2 differ (lines 4, 9)", with "..." after the first few.
std::string Counted(std::uint64_t count, std::string_view one, std::string_view many,
                    const std::vector<std::uint64_t>& lines) {
  std::string text = std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
  if (!lines.empty()) {
    text += lines.size() == 1 ? " (line " : " (lines ";
    for (std::size_t k = 0; k < lines.size(); ++k) {
      text += (k == 0 ? "" : ", ") + std::to_string(lines[k]);
    }
    // More counted than listed means that some lines were left out, which the dots show.
    text += count > lines.size() ? ", ...)" : ")";
  }
  return text;
}

}  // namespace

std::string ListSummary(std::uint64_t matched, std::uint64_t differed,
                        const std::vector<std::uint64_t>& differLines, std::uint64_t unread,
                        const std::vector<std::uint64_t>& unreadLines) {
  const std::uint64_t pairs = matched + differed + unread;
  return "standard input: " + std::to_string(pairs) + (pairs == 1 ? " pair: " : " pairs: ") +
         std::to_string(matched) + (matched == 1 ? " matches, " : " match, ") +
         Counted(differed, "differs", "differ", differLines) + ", " +
         Counted(unread, "could not be read", "could not be read", unreadLines);
}

std::string PairLineTooLong(std::string_view quoted) {
  return std::string(quoted) + " is too long for a marking and its value";
}

// part.part is the word at fault and words the whole text it came from. The text is needed only
// for NoSuchFamily, where family must be set because it is dereferenced.
std::string PartFaultText(const PartMarking& part, std::string_view words, CodeReading reading,
                          std::optional<Family> family) {
  const std::string shown = text::EscapeForTerminal(part.part);
  switch (part.fault) {
    // Refused because the two meanings are a factor of 1000 apart: 0.1 mfd on an old part is 0.1
    // uF, while 0.1 mF in SI is 100 uF.
    case PartFault::Millifarad:
      return "mf and mfd mean microfarad on older parts and in older lists, but millifarad in "
             "SI; write u for microfarads (0.1u) or mF for millifarads";
    case PartFault::TwoVoltages:
      return shown + " is another rated voltage than the marking's own";
    case PartFault::TwoDielectrics:
      return shown + " is a second dielectric for one part";
    case PartFault::TwoTolerances:
      return shown + " is another tolerance than the marking's own";
    case PartFault::NothingToAttach:
      return shown +
             " belongs beside a marking on the same line, as in 47µF 16V, 104K 100V or 104 X7R";
    case PartFault::LookalikeDielectric:
      // When a code that was probably meant can be named, the message asks about it; otherwise the
      // plain statement after this block is used.
      if (const std::optional<std::string> meant = DielectricLookalike(part.part)) {
        return "a dielectric code is written with the digit 0 and in capitals; did you mean " +
               *meant + '?';
      }
      return shown + " is no dielectric code";
    case PartFault::NoCeramicPart:
      return shown +
             " is a ceramic dielectric, but no ceramic chip or film or disc part is marked so";
    case PartFault::NoSuchFamily: {
      // Reads the same words again without a family, to find out whether they are a marking of
      // another one. The code reading is passed on unchanged, so that the family is the only
      // difference between the two attempts.
      const PartMarking any = ReadPart(words, reading);
      std::string text =
          "no " + FamiliesText(static_cast<Families>(*family)) + " part is marked so";
      if (!any.readings.empty()) {
        // Only the first reading is named, which by the order the help text promises is the
        // likeliest.
        text += "; it reads as " + FamiliesText(any.readings.front().families);
      }
      return text;
    }
    // Listed so that each fault has its case; a part without a fault gives an empty text.
    case PartFault::None:
      break;
  }
  return {};
}

}  // namespace capcode::cli
