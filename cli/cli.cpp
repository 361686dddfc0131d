#include "cli/cli.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cli/line_buffer.hpp"
#include "cli/options.hpp"
#include "cli/word_reader.hpp"
#include "decoding/code.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"
#include "decoding/marking_search.hpp"
#include "decoding/picofarads.hpp"
#include "decoding/value_reading.hpp"
#include "text/terminal.hpp"
#include "text/utf8.hpp"

#ifndef CAPCODE_VERSION
#define CAPCODE_VERSION "unknown"
#endif

namespace capcode::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: capcode-cli [--json] CODE...\n"
    "       capcode-cli [--json] --value VALUE...\n"
    "       capcode-cli [--json] --all\n"
    "Decodes the capacitance marking of SMD ceramic capacitors, or finds the\n"
    "marking of a capacitance.\n"
    "\n"
    "  CODE       a marking: one code letter, then one digit 1 to 9 (S4); a maker\n"
    "             letter A to Z may stand in front of it (KA2 reads as A2)\n"
    "  -          in place of the codes or values: read them from standard input,\n"
    "             separated by blanks or line ends\n"
    "  --value    for each VALUE, the marking that stands for it, a tab, and its\n"
    "             value.  A value is a number with an optional unit: p, n, u (or\n"
    "             \u00b5), m, each with or without F, or F alone; a number alone is in\n"
    "             picofarads, and a comma may stand for the point.  4.7n, 4.7 nF,\n"
    "             4n7, 4700p, 4700 and 0.0047u all give S3.\n"
    "  --all      every code in menu order: the code, a tab, its value\n"
    "  --json     one JSON object per line (JSON Lines) in place of the text lines\n"
    "  -h, --help show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of the options: what follows is codes or values, also when\n"
    "             it starts with -\n"
    "\n"
    "Each result is printed on its own line, with the decimal separator of the\n"
    "numeric locale (LC_ALL, LC_NUMERIC, LANG).  An item that is not understood\n"
    "is reported on standard error, and the others are still decoded.  Rows stay\n"
    "in step: an argument not understood gives an empty line, and so does a line\n"
    "of standard input that gives no result (empty, a heading, a bad item), so a\n"
    "column with one item per line lines up with the output.  With --json every\n"
    "item is an object, one not understood with \"error\", and so is a line with\n"
    "no item.\n"
    "\n"
    "The digit 9 is read as the code chart has it, 10^9 pF: S9 is 4.7 mF.  Some\n"
    "makers' tables use 9 for a tenth of a picofarad instead (S9 = 0.47 pF); for\n"
    "a part below 10 pF, check the maker's data sheet.\n"
    "\n"
    "Exit status:\n"
    "  0  every item was decoded\n"
    "  1  the input could not be read or the output could not be written\n"
    "  2  an option, a code or a value was not understood\n"
    "  3  no marking stands for a value (the message names the nearest ones)\n"
    "When several apply, the lowest of 1, 2 and 3 is returned.\n";

// A value is always kept whole, so that it is read as written.
static_assert(kMaxItemBytes >= kMaxValueBytes);

constexpr std::size_t kCodeCount = LetterCodes.size() * DigitFactor.size();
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

void Emit(std::ostream& stream, std::string_view line) {
  stream.write(line.data(), static_cast<std::streamsize>(line.size()));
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
    Emit(err, message + '\n');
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

// The item in quotes as a message names it; a word longer than any item is
// cut, without splitting a UTF-8 character, and its length added.
std::string Quoted(const Item& item) {
  if (item.length <= kMaxItemBytes) {
    return '"' + text::EscapeForTerminal(item.text) + '"';
  }
  return '"' + text::EscapeForTerminal(text::CutBetweenCharacters(item.text, kShownBytes)) +
         "...\" (" + std::to_string(item.length) + " bytes)";
}

// A value with a minus sign (or the Unicode minus sign) in front.
bool IsNegative(std::string_view text) {
  for (const std::string_view minus : {std::string_view("-"), std::string_view("\u2212")}) {
    if (text.starts_with(minus) && ParseValue(text.substr(minus.size()))) {
      return true;
    }
  }
  return false;
}

std::size_t CodeIndex(const Code& code) {
  const auto* row = std::find_if(LetterCodes.begin(), LetterCodes.end(), [&](const LetterCode& l) {
    return l.character == code.letter.character;
  });
  return static_cast<std::size_t>(row - LetterCodes.begin()) * DigitFactor.size() +
         static_cast<std::size_t>(code.digit - 1);
}

// The work of one run: writes the results, reports what is not understood,
// and keeps the exit status.
class Session {
 public:
  Session(bool json, const DecimalSeparator& separator, std::ostream& out, std::ostream& err)
      : json_(json), separator_(separator), out_(out), err_(err) {}

  void DecodeCode(const Item& item) {
    const std::optional<Code> code = item.Whole() ? ParseMarking(item.text) : std::optional<Code>{};
    if (!code) {
      Refuse(item,
             Quoted(item) + " is not a code: a code is one of the letters " + CodeLetters() +
                 " followed by one digit 1 to 9, for example S4, with or without a maker "
                 "letter A to Z in front, as in KS4",
             kExitUsage);
      return;
    }
    if (json_) {
      const std::optional<char> maker =
          item.text.size() == 3 ? std::optional<char>(item.text[0]) : std::nullopt;
      WriteJson(&item, *code, maker);
    } else {
      Emit(out_, CodeLine(*code));
    }
    ++resultsOnLine_;
  }

  void FindValue(const Item& item) {
    if (item.length > kMaxValueBytes) {
      Refuse(item,
             Quoted(item) + " is not a value: a value has at most " +
                 std::to_string(kMaxValueBytes) + " characters",
             kExitUsage);
      return;
    }
    const std::optional<Picofarads> value = ParseValue(item.text);
    if (!value && IsNegative(item.text)) {
      Refuse(item, Quoted(item) + " is not a value: a capacitance cannot be negative", kExitUsage);
      return;
    }
    if (!value) {
      Refuse(item,
             Quoted(item) +
                 " is not a value: write a number with an optional unit p, n, u (or "
                 "\u00b5), m, with or without F, or F alone, for example 4.7n, 4.7 nF, 4n7 "
                 "or 4700 (picofarads)",
             kExitUsage);
      return;
    }
    const MarkingMatch match = FindMarking(*value);
    if (match.exact) {
      if (json_) {
        WriteJson(&item, *match.exact, std::nullopt);
      } else {
        Emit(out_, ListedLine(*match.exact));
      }
      ++resultsOnLine_;
      return;
    }
    // How the value was read, unless that is how it was written.
    const std::string read = FormatPicofarads(*value, separator_);
    std::string message = "no marking stands for " + Quoted(item) +
                          (read == item.text ? std::string() : " (" + read + ")") + ": ";
    if (match.below && match.above) {
      message +=
          "the nearest are " + Named(*match.below) + " below and " + Named(*match.above) + " above";
    } else if (match.above) {
      message += "the smallest marking is " + Named(*match.above);
    } else if (match.below) {
      message += "the largest marking is " + Named(*match.below);
    }
    Refuse(item, message, kExitNoMarking);
  }

  void All() {
    for (const LetterCode& letter : LetterCodes) {
      for (const DigitRule& rule : DigitFactor) {
        const Code code{letter, rule.digit};
        if (json_) {
          WriteJson(nullptr, code, std::nullopt);
        } else {
          Emit(out_, ListedLine(code));
        }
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
        if (item.Whole() && IsBareNumber(item.text)) {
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
          Raise(kExitOutputFailed);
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
  // The text lines of a code, each made when it is first needed: the result
  // line alone, and the code, a tab and the result line.
  const std::string& CodeLine(const Code& code) { return Line(code, false); }
  const std::string& ListedLine(const Code& code) { return Line(code, true); }

  const std::string& Line(const Code& code, bool listed) {
    if (!lines_) {
      lines_ = std::make_unique<std::array<std::string, 2 * kCodeCount>>();
    }
    std::string& line = (*lines_)[CodeIndex(code) * 2 + (listed ? 1 : 0)];
    if (line.empty()) {
      line = (listed ? code.Text() + '\t' : std::string()) + DecodeLine(code, separator_) + '\n';
    }
    return line;
  }

  // A JSON line: the item as given, where it was, and the maker letter, then
  // what depends on the code alone, which is made once per code.
  void WriteJson(const Item* item, const Code& code, std::optional<char> maker) {
    std::string text = item != nullptr ? JsonInput(*item) : std::string("{");
    if (maker) {
      text += "\"maker\":";
      text += nlohmann::json(std::string(1, *maker)).dump();
      text.push_back(',');
    }
    text += JsonTail(code);
    Emit(out_, text);
  }

  // The marking, its value and its result line, and the end of the object.
  const std::string& JsonTail(const Code& code) {
    if (!jsonTails_) {
      jsonTails_ = std::make_unique<std::array<std::string, kCodeCount>>();
    }
    std::string& tail = (*jsonTails_)[CodeIndex(code)];
    if (tail.empty()) {
      nlohmann::ordered_json object;
      object["marking"] = code.Text();
      object["picofarads"] = CodePicofarads(code);
      const std::string& line = CodeLine(code);
      object["result"] = std::string_view(line).substr(0, line.size() - 1);  // without its '\n'
      tail = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(1);
      tail.push_back('\n');
    }
    return tail;
  }

  // The start of an item's object: its input and the line it came from,
  // each followed by a comma (no line for an argument).
  static std::string JsonInput(const Item& item) {
    std::string text = "{\"input\":" + JsonString(item.text);
    if (item.line != 0) {
      text += ",\"input_line\":";
      text += std::to_string(item.line);
    }
    text.push_back(',');
    return text;
  }

  // Text as a JSON string; a byte that is no part of a valid character
  // becomes U+FFFD.
  static std::string JsonString(std::string_view text) {
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  std::string Named(const Code& code) const {
    return code.Text() + " (" + FormatPicofarads(Picofarads(CodePicofarads(code)), separator_) +
           ")";
  }

  // An item that gives no result: the message on standard error, and under
  // --json an object with the input and the message.  In text, an argument
  // gets an empty line; a line of standard input gets one at its end if it
  // gave no result.
  void Refuse(const Item& item, const std::string& message, int status) {
    Report(item, message);
    if (json_) {
      std::string text = JsonInput(item);
      text += "\"error\":";
      text += JsonString(message);
      text += "}\n";
      Emit(out_, text);
    } else if (item.line == 0) {
      Emit(out_, "\n");
    }
    Raise(status);
  }

  // The row of a line of standard input that gave no result (in JSON, that
  // held no item).
  void EmptyRow(std::uint64_t line) {
    if (json_) {
      std::string text = JsonInput({"", 0, line});
      text.back() = '}';  // in place of the comma after the input
      text.push_back('\n');
      Emit(out_, text);
    } else {
      Emit(out_, "\n");
    }
  }

  void Report(const Item& item, const std::string& message) {
    ReportLine(item.line == 0
                   ? message
                   : "standard input, line " + std::to_string(item.line) + ": " + message);
  }

  void ReportLine(const std::string& message) {
    // Keep stdout and stderr in their order when both go to one terminal.
    out_.flush();
    Emit(err_, "capcode-cli: " + message + '\n');
    err_.flush();
  }

  void Raise(int status) {
    if (status_ == kExitOk || status < status_) {
      status_ = status;
    }
  }

  bool json_;
  const DecimalSeparator& separator_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<std::array<std::string, 2 * kCodeCount>> lines_;
  std::unique_ptr<std::array<std::string, kCodeCount>> jsonTails_;
  int status_ = kExitOk;
  std::uint64_t resultsOnLine_ = 0;  // of the line of standard input being read
};

// Writes text that ends at a line end, as --help and --version do.
int WriteText(std::string_view text, std::ostream& out, std::ostream& err) {
  Emit(out, text);
  out.flush();
  return out ? kExitOk : ReportOutputFailure(out, err);
}

}  // namespace

int Run(std::span<const std::string_view> arguments, const DecimalSeparator& separator,
        std::istream& in, std::ostream& out, std::ostream& err) {
  const std::variant<Options, UsageError> parsed = ParseOptions(arguments);
  if (const auto* usage = std::get_if<UsageError>(&parsed)) {
    Emit(err, "capcode-cli: " + usage->message + "\nTry 'capcode-cli --help'.\n");
    err.flush();
    return kExitUsage;
  }
  const Options& options = std::get<Options>(parsed);
  switch (options.mode) {
    case Options::Mode::Help:
      return WriteText(kUsage, out, err);
    case Options::Mode::Version:
      return WriteText("capcode-cli " CAPCODE_VERSION "\n", out, err);
    default:
      break;
  }

  Session session(options.json, separator, out, err);
  if (options.mode == Options::Mode::All) {
    session.All();
  }
  const bool values = options.mode == Options::Mode::Values;
  for (const std::string_view item : options.items) {
    if (!out) {
      break;
    }
    if (item == "-") {
      session.ReadList(in, values);
    } else if (values) {
      session.FindValue({item, item.size(), 0});
    } else {
      session.DecodeCode({item, item.size(), 0});
    }
  }
  return session.Finish();
}

}  // namespace capcode::cli
