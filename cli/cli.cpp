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
#include "cli/messages.hpp"
#include "cli/options.hpp"
#include "cli/output.hpp"
#include "cli/pair_reading.hpp"
#include "cli/word_reader.hpp"
#include "decoding/code.hpp"
#include "decoding/code_reading.hpp"
#include "decoding/code_search.hpp"
#include "decoding/dielectric.hpp"
#include "decoding/digit_code.hpp"
#include "decoding/letter_codes.hpp"
#include "decoding/marking.hpp"
#include "decoding/marking_check.hpp"
#include "decoding/part_check.hpp"
#include "decoding/part_marking.hpp"
#include "decoding/part_value.hpp"
#include "decoding/picofarads.hpp"
#include "decoding/value_reading.hpp"
#include "text/terminal.hpp"

namespace capcode::cli {
namespace {

// A value is always kept whole, so that it is read as written.
static_assert(kMaxItemBytes >= kMaxValueBytes);

// Says on err that out could not be written, and why when its buffer knows;
// nothing when the reader of a pipe closed it, which ends the program as
// quietly as SIGPIPE does on POSIX systems.  Returns the exit status.
int ReportOutputFailure(const std::ostream& out, std::ostream& err) {
  const auto* buffer = dynamic_cast<const LineBuffer*>(out.rdbuf());
  if (buffer == nullptr || !buffer->Failure().closedPipe) {
    WriteText(err, ErrorLine(OutputFailed(buffer != nullptr ? buffer->Failure().reason : "")));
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
  // Of a pair in a list with a carried column, that column's text, which
  // a message names to find the part by.
  std::string_view carried{};

  bool Whole() const { return length == text.size(); }
};

// The item in quotes as a message names it.
std::string Quoted(const Item& item, text::Shown shown = text::Shown::Readable) {
  return cli::Quoted(item.text, item.length, shown);
}

// A value with a minus sign (or the Unicode minus sign) in front.
bool IsNegative(std::string_view text, const DecimalSeparator& separator) {
  constexpr std::array<std::string_view, 2> kMinusSigns = {"-", "\u2212"};
  return std::ranges::any_of(kMinusSigns, [&](std::string_view minus) {
    return text.starts_with(minus) && ParseValue(text.substr(minus.size()), separator).has_value();
  });
}

// What a list to check gave: how many pairs match, differ and could not
// be read, with the first lines of those that differ and of those not read.
class ListTally {
 public:
  void AddMatching() { ++matched_; }
  void AddDiffering(std::uint64_t line) { Add(differed_, differLines_, line); }
  void AddUnread(std::uint64_t line) { Add(unread_, unreadLines_, line); }
  std::string Summary() const {
    return ListSummary(matched_, differed_, differLines_, unread_, unreadLines_);
  }

 private:
  static constexpr std::size_t kLinesNamed = 5;

  static void Add(std::uint64_t& count, std::vector<std::uint64_t>& lines, std::uint64_t line) {
    ++count;
    if (lines.size() < kLinesNamed) {
      lines.push_back(line);
    }
  }

  std::uint64_t matched_ = 0;
  std::uint64_t differed_ = 0;
  std::uint64_t unread_ = 0;
  std::vector<std::uint64_t> differLines_;
  std::vector<std::uint64_t> unreadLines_;
};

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
    const Input input{item.text, item.line};
    if (item.Whole() && !options_.family && item.text.find(' ') == std::string_view::npos) {
      // The marking as the code reader has it, where every family reads it
      // so; a dielectric code is never a code (NP0 under --tenths).
      const MarkingReading read = ReadMarking(item.text, reading_);
      if (read.marking && IsCodeReadAlike(item, *read.marking)) {
        output_.Decoded(input, *read.marking);
        ++resultsOnLine_;
        return;
      }
    }
    if (item.Whole() && output_.KeptPart(input)) {
      ++resultsOnLine_;
      return;
    }
    if (item.Whole()) {
      const PartMarking part = ReadPart(item.text, reading_, options_.family);
      if (!part.readings.empty()) {
        output_.Part(input, part);
        ++resultsOnLine_;
        return;
      }
      if (part.fault != PartFault::None) {
        Refuse(item,
               NotACode(Quoted(item)) + PartFaultText(part, item.text, reading_, options_.family),
               kExitUsage);
        return;
      }
    }
    const MarkingReading read = ReadMarkingItem(item);
    if (!read.marking) {
      Refuse(item, NoMarkingMessage(item, read, false), kExitUsage);
      return;
    }
    output_.Decoded(input, *read.marking);
    ++resultsOnLine_;
  }

  // The words of an argument, gathered into parts as those of a line are;
  // one that holds no part is reported whole.
  void DecodeArgument(std::string_view text) {
    const std::vector<std::string> parts = PartsOf(text);
    const bool anyPart = std::ranges::any_of(parts, [&](const std::string& part) {
      return !ReadPart(part, reading_, options_.family).readings.empty();
    });
    if (parts.size() < 2 || !anyPart) {
      DecodeCode({parts.size() == 1 && anyPart ? std::string_view(parts[0]) : text,
                  parts.size() == 1 && anyPart ? parts[0].size() : text.size(), 0});
      return;
    }
    for (const std::string& part : parts) {
      DecodeCode({part, part.size(), 0});
    }
  }

  // The words of a text with blanks, gathered into parts, each joined by
  // single blanks; nothing for a text without blanks.
  static std::vector<std::string> PartsOf(std::string_view text) {
    std::vector<std::string> parts;
    PartGroup group;
    std::size_t start = 0;
    while (start <= text.size() && text.find(' ') != std::string_view::npos) {
      const std::size_t end = std::min(text.find(' ', start), text.size());
      const std::string_view word = text.substr(start, end - start);
      start = end + 1;
      if (word.empty()) {
        continue;
      }
      // A word too long to be an item stands alone, as on a line of input.
      if (word.size() > kMaxItemBytes) {
        if (!group.Empty()) {
          parts.emplace_back(group.Text());
          group.Clear();
        }
        parts.emplace_back(word);
        continue;
      }
      const PartWord kind = ClassifyPartWord(word);
      if (!group.Joins(kind)) {
        parts.emplace_back(group.Text());
        group.Clear();
      }
      group.Add(word, kind);
    }
    if (!group.Empty()) {
      parts.emplace_back(group.Text());
    }
    return parts;
  }

  // The marking an item stands for, if any.  The message that says why it
  // stands for none is made apart, only when it is needed.
  MarkingReading ReadMarkingItem(const Item& item) const {
    return item.Whole() ? ReadMarking(item.text, reading_) : MarkingReading{};
  }

  // Why an item stands for no marking.  In a pair to check, a value in the
  // marking's place is told that the marking comes first.
  std::string NoMarkingMessage(const Item& item, const MarkingReading& read, bool checking) const {
    std::string message = NotACode(Quoted(item, text::Shown::AsciiOnly));
    if (const std::optional<std::string> hint =
            item.Whole() && !read.fault ? CodeHint(item.text, reading_) : std::nullopt) {
      return message + *hint;
    }
    if (const std::optional<std::string> hint =
            item.Whole() ? PartHint(item.text, reading_) : std::nullopt) {
      return message + *hint;
    }
    const std::optional<Picofarads> value =
        item.Whole() ? ParseValue(item.text) : std::optional<Picofarads>{};
    if (value && read.fault &&
        (read.fault == DigitCodeFault::LetterAmongDigits ||
         item.text.find_first_not_of("0123456789") != std::string_view::npos)) {
      // 4.7n, 4n7, 47nF, 1e-9F: written as a value, not as any marking (a
      // number alone, 1044, is told what a digit code is).
      message += WrittenAsValue(*value, separator_);
    } else if (read.fault) {
      message += FaultText(*read.fault, read.part);
    } else {
      message += CodeForms();
    }
    if (item.Whole() && reading_ == CodeReading::Chart) {
      if (const std::optional<Code> code = ParseMarking(item.text, CodeReading::Tenths)) {
        message += TenthsReadingIs(*code, separator_);
      }
    }
    if (value) {
      message += ValueInPlaceOfMarking(checking);
    }
    return message;
  }

  // The capacitance an item is written as, or the message that says why it
  // is none.
  std::variant<Picofarads, std::string> ReadValueItem(const Item& item) const {
    if (item.length > kMaxValueBytes) {
      return ValueTooLong(Quoted(item));
    }
    const ValueReading written = ReadValue(item.text, separator_);
    if (written.value && written.value->IsZero()) {
      return ZeroIsNoValue(Quoted(item));
    }
    if (written.value) {
      return *written.value;
    }
    if (written.ambiguous) {
      return Ambiguous(Quoted(item), *written.ambiguous, separator_);
    }
    if (IsNegative(item.text, separator_)) {
      return Negative(Quoted(item));
    }
    return NotAValue(Quoted(item), ValueHint(item.text, separator_));
  }

  void FindValue(const Item& item) {
    const std::variant<Picofarads, std::string> written = ReadValueItem(item);
    if (const auto* message = std::get_if<std::string>(&written)) {
      Refuse(item, *message, kExitUsage);
      return;
    }
    const std::optional<Picofarads> value = std::get<Picofarads>(written);
    const Input input{item.text, item.line};
    if (options_.digitCodes) {
      const DigitCodeMatch match = FindDigitCode(*value);
      if (match.exact) {
        output_.Found(input, DigitMarking{*match.exact, std::nullopt, std::nullopt});
        ++resultsOnLine_;
        return;
      }
      Refuse(item, NoDigitCodeFor(Quoted(item), item.text, *value, match, separator_),
             kExitNoMarking);
      return;
    }
    const TwoCharacterMatch match = FindTwoCharacterCode(*value, reading_);
    if (match.exact) {
      output_.Found(input, CodeMarking{*match.exact, std::nullopt, reading_});
      ++resultsOnLine_;
      return;
    }
    if (const std::optional<DigitCode> digits = FindDigitCode(*value).exact; digits && json_) {
      // JSON lists every marking of every kind: with no code, the digit
      // codes (4.7p: 4R7 and 479).
      output_.Found(input, DigitMarking{*digits, std::nullopt, std::nullopt});
      ++resultsOnLine_;
      return;
    }
    std::string message = NoCodeFor(Quoted(item), item.text, *value, match, reading_, separator_);
    if (reading_ == CodeReading::Chart) {
      if (const std::optional<Code> tenths =
              FindTwoCharacterCode(*value, CodeReading::Tenths).exact) {
        message += TenthsCodeStandsFor(*tenths);
      }
    }
    if (const std::optional<DigitCode> digits = FindDigitCode(*value).exact) {
      message += DigitCodeOfValue(*digits);
    }
    Refuse(item, message, kExitNoMarking);
  }

  enum class Outcome { Matches, Differs, Unread };

  // A marking checked against the value a parts list gives for it: its
  // nominal value, tolerance, voltage and dielectric, or with --measured a
  // reading of the part against the marking's tolerance range.
  Outcome CheckPair(const Item& marking, const Item& value,
                    std::optional<std::string_view> carried = std::nullopt) {
    const MarkingReading read = ReadMarkingItem(marking);
    if (!read.marking || !IsCodeReadAlike(marking, *read.marking)) {
      // A marking of several words is one part's words (104 X7R), never two
      // parts.
      const std::vector<std::string> words =
          marking.Whole() ? PartsOf(marking.text) : std::vector<std::string>{};
      if (marking.Whole() && words.size() <= 1) {
        PartMarking part =
            ReadPart(words.empty() ? marking.text : words[0], reading_, options_.family);
        std::erase_if(part.readings, [](const PartReading& reading) {
          return reading.form == PartForm::DielectricOnly;  // no value to check
        });
        if (!part.readings.empty()) {
          return CheckPartPair(marking, value, carried, part.readings);
        }
        if (part.fault != PartFault::None) {
          return RefusePair(marking, value, carried,
                            NotACode(Quoted(marking)) +
                                PartFaultText(part, marking.text, reading_, options_.family));
        }
      }
      if (!read.marking) {
        return RefusePair(marking, value, carried, NoMarkingMessage(marking, read, true));
      }
    }
    const Marking& part = *read.marking;
    if (options_.measured) {
      return CheckMeasured(marking, value, carried, part);
    }
    const std::variant<PartValue, std::string> listed = ReadPartValueItem(value);
    if (const auto* message = std::get_if<std::string>(&listed)) {
      return RefusePair(marking, value, carried, *message);
    }
    const auto& asked = std::get<PartValue>(listed);
    const MarkedPart marked = PartOf(part);
    const PartCheck check = CheckPart(marked, asked);
    std::string verdict = PartCheckText(check, marking.text, marked, asked, separator_);
    if (check.value == Verdict::Differs) {
      verdict += TenthsHint(
          part, [&](const Marking& tenths) { return MarkingValue(tenths) == asked.capacitance; });
    }
    return Checked(marking, value, carried, part, asked.capacitance, check.Matches(), verdict,
                   json_ ? PartCheckJson(check, asked) : std::string());
  }

  // Whether a marking the code reader read is read so by every family, as
  // the plain decoding takes it (a dielectric code is never a code).
  bool IsCodeReadAlike(const Item& item, const Marking& marking) const {
    return !options_.family && item.text.find(' ') == std::string_view::npos &&
           IsReadAlike(marking) && (!MayBeDielectric(item.text) || !ParseDielectric(item.text));
  }

  // A marking read as a part's words checked, each reading against the
  // value, the verdict naming the reading it takes.
  Outcome CheckPartPair(const Item& marking, const Item& value,
                        std::optional<std::string_view> carried,
                        const std::vector<PartReading>& readings) {
    const Input input{marking.text, marking.line};
    if (options_.measured) {
      const std::variant<Picofarads, std::string> written = ReadValueItem(value);
      if (const auto* message = std::get_if<std::string>(&written)) {
        return RefusePair(marking, value, carried, *message);
      }
      const auto& measured = std::get<Picofarads>(written);
      const ReadingsMeasured result = MeasureReadings(readings, measured);
      const PartReading& used = readings[result.used];
      std::string verdict = cli::Verdict(result.matches, MarkingAsRead(marking.text, used),
                                         ReadingRange(used), measured, separator_);
      if (const std::optional<std::string> families = ReadingFamilies(used);
          result.matches && families) {
        verdict.insert(std::string_view("matches").size(), " as " + *families);
      }
      if (!result.matches && readings.size() > 1) {
        verdict += "; its other readings differ too";
      }
      return CheckedReading(input, value, carried, used, measured, result.matches, verdict, {});
    }
    const std::variant<PartValue, std::string> listed = ReadPartValueItem(value);
    if (const auto* message = std::get_if<std::string>(&listed)) {
      // A value in the marking's place (47n S4) is told that the marking
      // comes first.
      return RefusePair(marking, value, carried,
                        ParseValue(marking.text)
                            ? NoMarkingMessage(marking, ReadMarkingItem(marking), true)
                            : *message);
    }
    const auto& asked = std::get<PartValue>(listed);
    const ReadingsCheck check = CheckReadings(readings, asked);
    const std::string verdict = ReadingsCheckText(check, readings, marking.text, asked, separator_);
    return CheckedReading(input, value, carried, readings[check.used], asked.capacitance,
                          check.check.Matches(), verdict,
                          json_ ? PartCheckJson(check.check, asked) : std::string());
  }

  Outcome CheckedReading(const Input& input, const Item& value,
                         std::optional<std::string_view> carried, const PartReading& reading,
                         const Picofarads& expected, bool matches, const std::string& verdict,
                         std::string_view checkMembers) {
    if (!matches) {
      Raise(kExitMismatch);
    }
    output_.CheckedPart(input, value.text, carried, reading, expected, matches, verdict,
                        checkMembers);
    ++resultsOnLine_;
    return matches ? Outcome::Matches : Outcome::Differs;
  }

  Outcome CheckMeasured(const Item& marking, const Item& value,
                        std::optional<std::string_view> carried, const Marking& part) {
    const std::variant<Picofarads, std::string> written = ReadValueItem(value);
    if (const auto* message = std::get_if<std::string>(&written)) {
      return RefusePair(marking, value, carried, *message);
    }
    const auto& measured = std::get<Picofarads>(written);
    const CapacitanceRange range = MarkedRange(part);
    const bool matches = Holds(range, measured);
    std::string verdict = cli::Verdict(matches, marking.text, range, measured, separator_);
    if (!matches) {
      verdict += TenthsHint(part, [&](const Marking& tenths) { return MayHave(tenths, measured); });
    }
    return Checked(marking, value, carried, part, measured, matches, verdict, {});
  }

  // "; with --tenths it matches" for a code that would under that reading.
  template <class Matches>
  std::string TenthsHint(const Marking& part, Matches matches) const {
    if (const auto* code = std::get_if<CodeMarking>(&part);
        code != nullptr && reading_ == CodeReading::Chart) {
      CodeMarking tenths = *code;
      tenths.reading = CodeReading::Tenths;
      if (ParseMarking(code->code.Text(), CodeReading::Tenths) && matches(Marking(tenths))) {
        return std::string(MatchesUnderTenths());
      }
    }
    return {};
  }

  Outcome Checked(const Item& marking, const Item& value, std::optional<std::string_view> carried,
                  const Marking& part, const Picofarads& expected, bool matches,
                  const std::string& verdict, std::string_view checkMembers) {
    if (!matches) {
      Raise(kExitMismatch);
    }
    output_.Checked({marking.text, marking.line}, value.text, carried, part, expected, matches,
                    verdict, checkMembers);
    ++resultsOnLine_;
    return matches ? Outcome::Matches : Outcome::Differs;
  }

  // A parts list's value field read, or the message that says why it is
  // none.  A field of one word is told what ReadValueItem tells it.
  std::variant<PartValue, std::string> ReadPartValueItem(const Item& item) const {
    if (item.length > kMaxValueBytes) {
      return std::get<std::string>(ReadValueItem(item));  // says how long a value may be
    }
    PartValueReading read = ReadPartValue(item.text, separator_);
    if (read.value && read.value->capacitance.IsZero()) {
      return ZeroIsNoValue(Quoted(item));
    }
    if (read.value) {
      return *std::move(read.value);
    }
    if ((read.fault == PartValueFault::UnknownWord || read.fault == PartValueFault::Ambiguous) &&
        read.word == item.text) {
      if (auto single = ReadValueItem(item); std::holds_alternative<std::string>(single)) {
        return std::get<std::string>(single);
      }
    }
    return PartValueFaultText(Quoted(item), read, separator_);
  }

  // The pairs of in, a line each: one output line for every line, empty
  // (and under --json an object with the error) for one that is no pair,
  // and at the end the summary on standard error.
  void ReadPairs(std::istream& in) {
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr) {
      return;
    }
    LineReader reader(*buffer);
    PairReader pairs(options_.columns);
    const bool carries = options_.columns && options_.columns->carried;
    ListTally tally;
    resultsOnLine_ = 0;
    while (out_) {
      if (reader.NeedsInput()) {
        out_.flush();  // answer a list typed at a terminal line by line
      }
      const LineReader::Event event = reader.Next();
      if (event == LineReader::Event::End) {
        break;
      }
      if (event == LineReader::Event::Failed) {
        ReadFailed(reader.Error());
        break;
      }
      const Item line{reader.Text(), reader.Length(), reader.Number()};
      resultsOnLine_ = 0;
      const PairLine read = line.Whole() ? pairs.Read(line.text) : PairLine{PairLine::Kind::Fault};
      switch (read.kind) {
        case PairLine::Kind::Pair: {
          const Outcome outcome =
              CheckPair({read.marking, read.marking.size(), line.line, read.carried},
                        {read.value, read.value.size(), line.line, read.carried},
                        carries ? std::optional(read.carried) : std::nullopt);
          if (outcome == Outcome::Matches) {
            tally.AddMatching();
          } else if (outcome == Outcome::Differs) {
            tally.AddDiffering(line.line);
          } else {
            tally.AddUnread(line.line);
          }
          break;
        }
        case PairLine::Kind::Fault:
          Refuse(line,
                 read.fault ? PairFaultText(*read.fault, Quoted(line), read.column)
                            : PairLineTooLong(Quoted(line)),
                 kExitUsage);
          tally.AddUnread(line.line);
          break;
        case PairLine::Kind::Unread:
          tally.AddUnread(line.line);
          EmptyRow(line.line);
          break;
        case PairLine::Kind::Heading:
          output_.Heading({line.text, line.line});
          break;
        case PairLine::Kind::Empty:
          if (json_) {
            EmptyRow(line.line);
          }
          break;
      }
      if (!json_ && resultsOnLine_ == 0 && read.kind != PairLine::Kind::Unread &&
          read.kind != PairLine::Kind::Heading) {
        EmptyRow(line.line);
      }
    }
    if (out_) {  // when the output failed, that is the news
      ReportLine(tally.Summary());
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
    PartGroup group;  // the words of one part, for markings
    std::uint64_t groupLine = 0;
    const auto settleGroup = [&] {
      if (!group.Empty()) {
        DecodeCode({group.Text(), group.Text().size(), groupLine});
        group.Clear();
      }
    };
    resultsOnLine_ = 0;  // an argument's result belongs to no line of the list
    while (out_) {
      if (reader.NeedsInput()) {
        out_.flush();  // answer a list typed at a terminal line by line
      }
      const WordReader::Event event = reader.Next();
      if (event == WordReader::Event::Word) {
        lineHasItems = true;
        const Item item{reader.Text(), reader.Length(), reader.Line()};
        if (!values) {
          if (!item.Whole()) {
            settleGroup();
            DecodeCode(item);
            continue;
          }
          const PartWord kind = ClassifyPartWord(item.text);
          if (!group.Joins(kind)) {
            settleGroup();
          }
          group.Add(item.text, kind);
          groupLine = item.line;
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
        settleGroup();
        if (json_ ? !lineHasItems : resultsOnLine_ == 0) {
          EmptyRow(reader.Line());
        }
        lineHasItems = false;
        resultsOnLine_ = 0;
      } else {
        settle();
        settleGroup();
        if (event == WordReader::Event::Failed) {
          ReadFailed(reader.Error());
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
  // An item that gives no result: the message on standard error, and under
  // --json an object with the input and the message.  In text, an argument
  // gets an empty line; a line of standard input gets one at its end if it
  // gave no result.
  void Refuse(const Item& item, const std::string& message, int status) {
    Report(item, message);
    output_.Refused({item.text, item.line}, std::nullopt, std::nullopt, message);
    Raise(status);
  }

  // A pair that could not be checked, refused so; under --json its object
  // also has the value as given and the carried column's text.
  Outcome RefusePair(const Item& marking, const Item& value,
                     std::optional<std::string_view> carried, const std::string& message) {
    Report(marking, message);
    output_.Refused({marking.text, marking.line}, value.text, carried, message);
    Raise(kExitUsage);
    return Outcome::Unread;
  }

  // The row of a line of standard input that gave no result (in JSON, that
  // held no item).
  void EmptyRow(std::uint64_t line) { output_.Empty(line); }

  // Standard input could not be read: the message, also as an object
  // under --json.
  void ReadFailed(const std::string& reason) {
    const std::string message = InputFailed(reason);
    ReportLine(message);
    output_.ReadFailed(message);
    Raise(kExitInputFailed);
  }

  void Report(const Item& item, const std::string& message) {
    ReportLine(OnLine(item.line, item.carried, message));
  }

  void ReportLine(const std::string& message) {
    // Keep stdout and stderr in their order when both go to one terminal.
    out_.flush();
    WriteText(err_, ErrorLine(message));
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
    WriteText(err, UsageErrorLines(usage->message));
    err.flush();
    return kExitUsage;
  }
  const auto& options = std::get<Options>(parsed);
  switch (options.mode) {
    case Options::Mode::Help:
      return WriteWhole(UsageText(), out, err);
    case Options::Mode::Version:
      return WriteWhole(VersionText(), out, err);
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
      session.DecodeArgument(item);
    }
  }
  return session.Finish();
}

}  // namespace capcode::cli
