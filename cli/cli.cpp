#include "cli/cli.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/hints.hpp"
#include "cli/line_buffer.hpp"
#include "cli/line_reader.hpp"
#include "cli/options.hpp"
#include "cli/output.hpp"
#include "cli/pair_reading.hpp"
#include "cli/word_reader.hpp"
#include "decoding/code.hpp"
#include "decoding/code_reading.hpp"
#include "decoding/digit_code.hpp"
#include "decoding/letter_codes.hpp"
#include "decoding/marking.hpp"
#include "decoding/marking_check.hpp"
#include "decoding/marking_line.hpp"
#include "decoding/marking_search.hpp"
#include "decoding/picofarads.hpp"
#include "decoding/value_reading.hpp"
#include "decoding/value_text.hpp"
#include "text/terminal.hpp"
#include "text/utf8.hpp"

#ifndef CAPCODE_VERSION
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
    "             - a digit code and a tolerance letter: B, C, D for \u00b10.1, 0.25,\n"
    "               0.5 pF; F, G, H, J, K, M for \u00b11, 2, 3, 5, 10, 20 %; P for\n"
    "               +100/-0 %; Z for +80/-20 % (104K)\n"
    "             - an EIA voltage code in front of either (2A474K: 100 V; 1H 50 V,\n"
    "               2J 630 V; man capcode-cli lists them all)\n"
    "  -          in place of the markings or values: read them from standard\n"
    "             input, separated by blanks or line ends\n"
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
    "             it, the two, a tab after each, and \"matches:\" or \"differs:\"\n"
    "             with what the marking stands for; its tolerance counts (104K is\n"
    "             90 nF to 110 nF).  With - the pairs are the lines of standard\n"
    "             input, the two fields separated by blanks, a tab or a semicolon,\n"
    "             or by a comma when the value holds none (S3,\"4,7n\" quotes one).\n"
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
    "  0  every item was decoded (with --check: every marking matches)\n"
    "  1  standard input could not be read, or the output could not be written\n"
    "  2  an option, a marking or a value was not understood\n"
    "  3  no marking stands for a value (the message names the nearest ones)\n"
    "  4  with --check: a marking does not match the value given for it\n"
    "When several apply, the lowest of 1 to 4 is returned.\n";

// A value is always kept whole, so that it is read as written.
static_assert(kMaxItemBytes >= kMaxValueBytes);

// Of a word too long to be an item, this many bytes are shown.
constexpr std::size_t kShownBytes = 24;

std::string CodeLetters() {
  std::string letters;
  for (const LetterCode& row : LetterCodes) {
    if (!letters.empty()) {
      letters.push_back(' ');
    }
    letters.push_back(row.character);
  }
  return letters;
}

// Says on err that out could not be written, and why when its buffer knows;
// nothing when the reader of a pipe closed it, which ends the program as
// quietly as SIGPIPE does on POSIX systems.  Returns the exit status.
int ReportOutputFailure(const std::ostream& out, std::ostream& err) {
  const auto* buffer = dynamic_cast<const LineBuffer*>(out.rdbuf());
  if (buffer == nullptr || !buffer->Failure().closedPipe) {
    std::string message = "capcode-cli: the output could not be written";
    if (buffer != nullptr && !buffer->Failure().reason.empty()) {
      message += ": " + buffer->Failure().reason;
    }
    WriteText(err, message + '\n');
    err.flush();
  }
  return kExitOutputFailed;
}

// One code or value to work on: its text (of a very long word only the
// start), its whole length, and the line of standard input it came from
// (0 for an argument).
struct Item {
  std::string_view text;
  std::uint64_t length = 0;
  std::uint64_t line = 0;

  bool Whole() const { return length == text.size(); }
};

// The item in quotes as a message names it, with its invisible characters
// escaped (a code, which is ASCII, with every other character escaped too);
// a word longer than any item is cut, without splitting a UTF-8 character,
// and its length added.
std::string Quoted(const Item& item, text::Shown shown = text::Shown::Readable) {
  if (item.length <= kMaxItemBytes) {
    return '"' + text::EscapeForTerminal(item.text, shown) + '"';
  }
  return '"' + text::EscapeForTerminal(text::CutBetweenCharacters(item.text, kShownBytes), shown) +
         "...\" (" + std::to_string(item.length) + " bytes)";
}

// A value with a minus sign (or the Unicode minus sign) in front.
bool IsNegative(std::string_view text, const DecimalSeparator& separator) {
  constexpr std::array<std::string_view, 2> kMinusSigns = {"-", "\u2212"};
  return std::ranges::any_of(kMinusSigns, [&](std::string_view minus) {
    return text.starts_with(minus) && ParseValue(text.substr(minus.size()), separator).has_value();
  });
}

// What is wrong with a word that looks like a digit code, after its name.
std::string FaultText(DigitCodeFault fault, std::string_view part) {
  const std::string shown = text::EscapeForTerminal(part);
  constexpr std::string_view kForms =
      "a digit code is two digits and a multiplier digit (104) or two digits with R for the "
      "point (4R7)";
  switch (fault) {
    case DigitCodeFault::NotAVoltageCode:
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
      return shown + " has " + std::to_string(part.size()) +
             (part.size() == 1 ? " character, where " : " characters, where ") +
             std::string(kForms) + ", three in all";
    case DigitCodeFault::LeadingZero:
      return "a digit code starts with a digit 1 to 9, and with 0 only before R, as in 0R5";
    case DigitCodeFault::Zero:
      return shown + " stands for no capacitance";
    case DigitCodeFault::NotAToleranceLetter:
      return shown +
             " is no tolerance letter; a tolerance letter is one of B C D F G H J K M N P Z";
    case DigitCodeFault::AfterToleranceLetter:
      return shown + " follows the tolerance letter, which ends a marking";
  }
  return {};
}

// The code or digit code named with its value in a message: "S3 (4.7 nF)".
std::string Named(std::string_view marking, const Picofarads& value,
                  const DecimalSeparator& separator) {
  return std::string(marking) + " (" + SiText(value, separator) + ")";
}

// "the nearest are X below and Y above", or the one end there is.
template <class Found>
std::string Nearest(const std::optional<Found>& below, const std::optional<Found>& above,
                    std::string_view kind, const auto& name) {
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

// Why a line of a parts list is no pair of a marking and its value.
std::string PairFaultText(PairFault fault, const std::string& line) {
  switch (fault) {
    case PairFault::NoValue:
      return line + " holds no value after the marking";
    case PairFault::NoMarking:
      return line + " holds no marking before the value";
    case PairFault::ExtraFields:
      return line + " holds more than a marking and its value";
    case PairFault::CommaInValue:
      return line +
             ": a comma separates the marking from the value, so a comma in the value would "
             "leave in doubt where the value ends; put the value in double quotes (\"4,7n\"), "
             "or separate the two with a tab or a semicolon";
    case PairFault::OpenQuote:
      return line + " holds a double quote that is not closed";
  }
  return line;
}

// The work of one run: writes the results, reports what is not understood,
// and keeps the exit status.
class Session {
 public:
  Session(const Options& options, const DecimalSeparator& separator, std::ostream& out,
          std::ostream& err)
      : options_(options),
        json_(options.json),
        reading_(options.tenths ? CodeReading::Tenths : CodeReading::Chart),
        separator_(separator),
        out_(out),
        err_(err),
        output_(options.json         ? AnswerForm::Json
                : options.si         ? AnswerForm::Si
                : options.picofarads ? AnswerForm::Picofarads
                                     : AnswerForm::Line,
                reading_, separator, out) {}

  void DecodeCode(const Item& item) {
    std::variant<Marking, std::string> read = ReadMarkingItem(item, false);
    if (auto* message = std::get_if<std::string>(&read)) {
      Refuse(item, *message, kExitUsage);
      return;
    }
    output_.Decoded({item.text, item.line}, std::get<Marking>(read));
    ++resultsOnLine_;
  }

  // The marking an item stands for, or the message that says why it stands
  // for none.  In a pair to check, a value in the marking's place is told
  // that the marking comes first.
  std::variant<Marking, std::string> ReadMarkingItem(const Item& item, bool checking) const {
    const MarkingReading read = item.Whole() ? ReadMarking(item.text, reading_) : MarkingReading{};
    if (read.marking) {
      return *read.marking;
    }
    std::string message = Quoted(item, text::Shown::AsciiOnly) + " is not a code: ";
    if (const std::optional<std::string> hint =
            item.Whole() && !read.fault ? CodeHint(item.text, reading_) : std::nullopt) {
      return message + *hint;
    }
    const std::optional<Picofarads> value =
        item.Whole() ? ParseValue(item.text) : std::optional<Picofarads>{};
    if (value && read.fault &&
        (read.fault == DigitCodeFault::LetterAmongDigits ||
         item.text.find_first_not_of("0123456789") != std::string_view::npos)) {
      // 4.7n, 4n7, 47nF, 1e-9F: written as a value, not as any marking (a
      // number alone, 1044, is told what a digit code is).
      message += "it is written as a value, " + SiText(*value, separator_);
    } else if (read.fault) {
      message += FaultText(*read.fault, read.part);
    } else {
      message += "a code is one of the letters " + CodeLetters() + " followed by one digit " +
                 (reading_ == CodeReading::Tenths ? "0" : "1") +
                 " to 9, for example S4, with or without a maker letter A to Z in front, as in "
                 "KS4, or a digit code such as 104, 4R7, 104K or 2A474K";
    }
    if (item.Whole() && reading_ == CodeReading::Chart) {
      if (const std::optional<Code> code = ParseMarking(item.text, CodeReading::Tenths)) {
        message += "; with --tenths, " + code->Text() + " is " +
                   SiText(ExactPicofarads(*code, CodeReading::Tenths), separator_);
      }
    }
    if (value) {
      message +=
          checking ? "; the marking comes first, then the value" : "; for a value, use --value";
    }
    return message;
  }

  // The capacitance an item is written as, or the message that says why it
  // is none.
  std::variant<Picofarads, std::string> ReadValueItem(const Item& item) const {
    if (item.length > kMaxValueBytes) {
      return Quoted(item) + " is not a value: a value has at most " +
             std::to_string(kMaxValueBytes) + " characters";
    }
    const ValueReading written = ReadValue(item.text, separator_);
    if (written.value) {
      return *written.value;
    }
    if (written.ambiguous) {
      return Quoted(item) + " is ambiguous: " + Readings(*written.ambiguous);
    }
    if (IsNegative(item.text, separator_)) {
      return Quoted(item) + " is not a value: a capacitance cannot be negative";
    }
    return Quoted(item) + " is not a value: " +
           ValueHint(item.text, separator_)
               .value_or(
                   "write a number with an optional unit p, n, u (or \u00b5), m, with or "
                   "without F, or F alone, for example 4.7n, 4.7 nF, 4n7, 4.7e3p or 4700 "
                   "(picofarads)");
  }

  void FindValue(const Item& item) {
    const std::variant<Picofarads, std::string> written = ReadValueItem(item);
    if (const auto* message = std::get_if<std::string>(&written)) {
      Refuse(item, *message, kExitUsage);
      return;
    }
    const std::optional<Picofarads> value = std::get<Picofarads>(written);
    const Input input{item.text, item.line};
    // The value as a message names it, with how it was read unless that is
    // how it was written; made only for a message.
    const auto stands = [&] {
      const std::string read = SiText(*value, separator_);
      return Quoted(item) + (read == item.text ? std::string() : " (" + read + ")") + ": ";
    };
    if (options_.digitCodes) {
      const DigitCodeMatch match = FindDigitCode(*value);
      if (match.exact) {
        output_.Found(input, DigitMarking{*match.exact, std::nullopt, std::nullopt});
        ++resultsOnLine_;
        return;
      }
      Refuse(
          item,
          "no digit code stands for " + stands() +
              Nearest(match.below, match.above, "digit code",
                      [&](const DigitCode& c) { return Named(c.Text(), c.Value(), separator_); }),
          kExitNoMarking);
      return;
    }
    const MarkingMatch match = FindMarking(*value, reading_);
    if (match.exact) {
      output_.Found(input, CodeMarking{*match.exact, std::nullopt, reading_});
      ++resultsOnLine_;
      return;
    }
    std::string message = "no code stands for " + stands() +
                          Nearest(match.below, match.above, "code", [&](const Code& c) {
                            return Named(c.Text(), ExactPicofarads(c, reading_), separator_);
                          });
    if (reading_ == CodeReading::Chart) {
      if (const std::optional<Code> tenths = FindMarking(*value, CodeReading::Tenths).exact) {
        message += "; with --tenths, " + tenths->Text() + " stands for it";
      }
    }
    if (const std::optional<DigitCode> digits = FindDigitCode(*value).exact) {
      message += "; its digit code is " + std::string(digits->Text()) + " (--digit-code)";
    }
    Refuse(item, message, kExitNoMarking);
  }

  // A marking checked against the value a parts list gives for it.
  void CheckPair(const Item& marking, const Item& value) {
    std::variant<Marking, std::string> read = ReadMarkingItem(marking, true);
    if (const auto* message = std::get_if<std::string>(&read)) {
      Refuse(marking, *message, kExitUsage, value.text);
      return;
    }
    const std::variant<Picofarads, std::string> written = ReadValueItem(value);
    if (const auto* message = std::get_if<std::string>(&written)) {
      Refuse(marking, *message, kExitUsage, value.text);
      return;
    }
    const auto& part = std::get<Marking>(read);
    const auto& expected = std::get<Picofarads>(written);
    const CapacitanceRange range = MarkedRange(part);
    const bool matches = Holds(range, expected);
    const std::string stands = range.lowest == range.highest ? SiText(range.lowest, separator_)
                                                             : RangeText(range, separator_);
    std::string verdict;
    if (matches) {
      verdict = "matches: " + stands;
    } else {
      verdict = "differs: " + std::string(marking.text) + " is " + stands + ", the list says " +
                SiText(expected, separator_);
      if (const auto* code = std::get_if<CodeMarking>(&part);
          code != nullptr && reading_ == CodeReading::Chart) {
        CodeMarking tenths = *code;
        tenths.reading = CodeReading::Tenths;
        if (ParseMarking(code->code.Text(), CodeReading::Tenths) && MayHave(tenths, expected)) {
          verdict += "; with --tenths it matches";
        }
      }
      Raise(kExitMismatch);
    }
    output_.Checked({marking.text, marking.line}, value.text, part, expected, matches, verdict);
    ++resultsOnLine_;
  }

  // The pairs of in, a line each: one output line for every line, empty
  // (and under --json an object with the error) for one that is no pair.
  void ReadPairs(std::istream& in) {
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) {
      return;
    }
    LineReader reader(*buffer);
    while (out_) {
      if (reader.NeedsInput()) {
        out_.flush();  // answer a list typed at a terminal line by line
      }
      const LineReader::Event event = reader.Next();
      if (event == LineReader::Event::End) {
        return;
      }
      if (event == LineReader::Event::Failed) {
        ReportLine("standard input could not be read: " + reader.Error());
        Raise(kExitInputFailed);
        return;
      }
      const Item line{reader.Text(), reader.Length(), reader.Number()};
      resultsOnLine_ = 0;
      if (!line.Whole()) {
        Refuse(line, Quoted(line) + " is too long for a marking and its value", kExitUsage);
      } else if (const PairSplit split = SplitPair(line.text); split.pair) {
        const Pair& pair = *split.pair;
        CheckPair({pair.marking, pair.marking.size(), line.line},
                  {pair.value, pair.value.size(), line.line});
      } else if (split.fault) {
        Refuse(line, PairFaultText(*split.fault, Quoted(line)), kExitUsage);
      } else if (json_) {
        EmptyRow(line.line);
      }
      if (!json_ && resultsOnLine_ == 0) {
        EmptyRow(line.line);
      }
    }
  }

  void All() {
    for (const LetterCode& letter : LetterCodes) {
      for (const int digit : CodeDigits(reading_)) {
        output_.Listed(CodeMarking{Code{letter, digit}, std::nullopt, reading_});
      }
    }
  }

  // The items of in, one word after the other, each result on a line of its
  // own, and a line of input that gives none (an empty line, a heading, an
  // item not understood) giving an empty line, so that a column with one
  // item per line lines up with what comes out.  Under --json every item is
  // an object and so is a line that holds none.  In a list of values, a unit
  // standing alone after a number on the same line belongs to it, so that
  // "4.7 nF" is one value there as on the command line.
  void ReadList(std::istream& in, bool values) {
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) {
      return;
    }
    WordReader reader(*buffer);
    std::array<char, kMaxItemBytes> number{};
    std::optional<Item> pending;  // a bare number, its text in number
    const auto settle = [&] {
      if (pending) {
        FindValue(*pending);
        pending.reset();
      }
    };
    bool lineHasItems = false;
    while (out_) {
      if (reader.NeedsInput()) {
        out_.flush();  // answer a list typed at a terminal line by line
      }
      const WordReader::Event event = reader.Next();
      if (event == WordReader::Event::Word) {
        lineHasItems = true;
        const Item item{reader.Text(), reader.Length(), reader.Line()};
        if (!values) {
          DecodeCode(item);
          continue;
        }
        if (pending && IsUnit(item.text)) {
          const std::string joined = std::string(pending->text) + ' ' + std::string(item.text);
          FindValue({joined, joined.size(), pending->line});
          pending.reset();
          continue;
        }
        settle();
        if (item.Whole() && IsBareNumber(item.text, separator_)) {
          std::copy(item.text.begin(), item.text.end(), number.begin());
          pending = Item{std::string_view(number.data(), item.text.size()), item.length, item.line};
          continue;
        }
        FindValue(item);
      } else if (event == WordReader::Event::LineEnd) {
        settle();
        if (json_ ? !lineHasItems : resultsOnLine_ == 0) {
          EmptyRow(reader.Line());
        }
        lineHasItems = false;
        resultsOnLine_ = 0;
      } else {
        settle();
        if (event == WordReader::Event::Failed) {
          ReportLine("standard input could not be read: " + reader.Error());
          Raise(kExitInputFailed);
        }
        return;
      }
    }
  }

  int Finish() {
    out_.flush();
    if (!out_) {
      Raise(ReportOutputFailure(out_, err_));
    }
    return status_;
  }

 private:
  // Both readings of an ambiguous grouping, and how to write each.
  std::string Readings(const AmbiguousGrouping& ambiguous) const {
    const std::string_view mark = ambiguous.separator == ',' ? "comma" : "point";
    return SiText(ambiguous.decimal, separator_) + " if the " + std::string(mark) +
           " is a decimal " + std::string(mark) + " (write " + ambiguous.decimalText + "), " +
           SiText(ambiguous.grouped, separator_) + " if it groups thousands (write " +
           ambiguous.groupedText + ")";
  }

  // An item that gives no result: the message on standard error, and under
  // --json an object with the input and the message.  In text, an argument
  // gets an empty line; a line of standard input gets one at its end if it
  // gave no result.
  void Refuse(const Item& item, const std::string& message, int status,
              std::optional<std::string_view> value = std::nullopt) {
    Report(item, message);
    output_.Refused({item.text, item.line}, value, message);
    Raise(status);
  }

  // The row of a line of standard input that gave no result (in JSON, that
  // held no item).
  void EmptyRow(std::uint64_t line) { output_.Empty(line); }

  void Report(const Item& item, const std::string& message) {
    ReportLine(item.line == 0
                   ? message
                   : "standard input, line " + std::to_string(item.line) + ": " + message);
  }

  void ReportLine(const std::string& message) {
    // Keep stdout and stderr in their order when both go to one terminal.
    out_.flush();
    WriteText(err_, "capcode-cli: " + message + '\n');
    err_.flush();
  }

  void Raise(int status) {
    if (status_ == kExitOk || status < status_) {
      status_ = status;
    }
  }

  const Options& options_;
  bool json_;
  CodeReading reading_;
  const DecimalSeparator& separator_;
  std::ostream& out_;
  std::ostream& err_;
  Output output_;
  int status_ = kExitOk;
  std::uint64_t resultsOnLine_ = 0;  // of the line of standard input being read
};

// Writes text that ends at a line end, as --help and --version do.
int WriteWhole(std::string_view text, std::ostream& out, std::ostream& err) {
  WriteText(out, text);
  out.flush();
  return out ? kExitOk : ReportOutputFailure(out, err);
}

}  // namespace

int Run(std::span<const std::string_view> arguments, const DecimalSeparator& separator,
        std::istream& in, std::ostream& out, std::ostream& err) {
  const std::variant<Options, UsageError> parsed = ParseOptions(arguments);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    WriteText(err, "capcode-cli: " + usage->message + "\nTry 'capcode-cli --help'.\n");
    err.flush();
    return kExitUsage;
  }
  const auto& options = std::get<Options>(parsed);
  switch (options.mode) {
    case Options::Mode::Help:
      return WriteWhole(kUsage, out, err);
    case Options::Mode::Version:
      return WriteWhole("capcode-cli " CAPCODE_VERSION "\n", out, err);
    default:
      break;
  }

  Session session(options, separator, out, err);
  if (options.mode == Options::Mode::All) {
    session.All();
  }
  const bool values = options.mode == Options::Mode::Values;
  const bool check = options.mode == Options::Mode::Check;
  for (std::size_t k = 0; k < options.items.size() && out; ++k) {
    const std::string_view item = options.items[k];
    if (item == "-" && check) {
      session.ReadPairs(in);
    } else if (item == "-") {
      session.ReadList(in, values);
    } else if (check) {
      // The options' reading made sure that a value follows.
      const std::string_view value = options.items[++k];
      session.CheckPair({item, item.size(), 0}, {value, value.size(), 0});
    } else if (values) {
      session.FindValue({item, item.size(), 0});
    } else {
      session.DecodeCode({item, item.size(), 0});
    }
  }
  return session.Finish();
}

}  // namespace capcode::cli
