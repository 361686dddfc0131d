#include "cli/pair_reading.hpp"

#include <algorithm>
#include <charconv>

namespace capcode::cli {
namespace {

constexpr std::string_view kSeparators = "\t;,";

bool IsBlank(char c) { return c == ' '; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  return text;
}

// Letters and no digit: a column's name, never a marking or a value.
bool IsName(std::string_view field) {
  return std::ranges::any_of(field, IsLetter) && std::ranges::none_of(field, IsDigit);
}

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  const std::string_view x = TrimBlanks(a);
  const std::string_view y = TrimBlanks(b);
  return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                    [&](char c, char d) { return lower(c) == lower(d); });
}

// The separator of a line's fields, looked for outside quotes only, in a
// line without the empty fields at its end.  A comma separates when there
// are two or when it ends the first field; else, after a blank, it is
// taken for a decimal comma ("S3 4,7 nF").
FieldSeparator SeparatorOf(std::string_view content) {
  bool quoted = false;
  bool semicolon = false;
  int commas = 0;
  for (const char c : content) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == '\t') {
      return FieldSeparator::Tab;
    } else if (!quoted) {
      semicolon = semicolon || c == ';';
      commas += c == ',' ? 1 : 0;
    }
  }
  if (semicolon) {
    return FieldSeparator::Semicolon;
  }
  if (commas >= 2) {
    return FieldSeparator::Comma;
  }
  if (commas == 0) {
    return FieldSeparator::Blanks;
  }
  // The first field's end: after its closing quote, or at a blank or comma.
  std::size_t at = content.find_first_not_of(' ');
  if (at != std::string_view::npos && content[at] == '"') {
    at = content.find('"', at + 1);
    at = at == std::string_view::npos ? content.size() : at + 1;
  } else {
    at = std::min(content.find_first_of(" ,", at), content.size());
  }
  at = std::min(content.find_first_not_of(' ', at), content.size());
  return at < content.size() && content[at] == ',' ? FieldSeparator::Comma : FieldSeparator::Blanks;
}

char SeparatorCharacter(FieldSeparator separator) {
  switch (separator) {
    case FieldSeparator::Tab:
      return '\t';
    case FieldSeparator::Semicolon:
      return ';';
    case FieldSeparator::Comma:
      return ',';
    case FieldSeparator::Blanks:
      break;
  }
  return ' ';
}

std::optional<Column> ParseColumn(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) {
    return std::nullopt;
  }
  if (std::ranges::all_of(text, IsDigit)) {
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number == 0) {
      return std::nullopt;
    }
    return Column{number, {}};
  }
  return Column{0, std::string(text)};
}

}  // namespace

std::variant<Columns, std::string> ParseColumns(std::string_view text) {
  std::vector<Column> columns;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::optional<Column> column = ParseColumn(text.substr(start, comma - start));
    if (!column) {
      return std::string(
          "a column is a number from 1 or the name its heading gives it, as in 2,3 or "
          "Marking,Value,Ref");
    }
    columns.push_back(*column);
    if (comma == text.size()) {
      break;
    }
    start = comma + 1;
  }
  if (columns.size() < 2 || columns.size() > 3) {
    return std::string(
        "give the marking's column, the value's and perhaps one to carry onto each line, as in "
        "2,3 or Marking,Value,Ref");
  }
  return Columns{columns[0], columns[1],
                 columns.size() == 3 ? std::optional<Column>(columns[2]) : std::nullopt};
}

std::string_view FieldReader::Field(std::size_t k) const {
  if (k >= fields_.size()) {
    return {};
  }
  return std::string_view(text_).substr(fields_[k].start, fields_[k].size);
}

std::optional<PairFault> FieldReader::Split(std::string_view line) {
  text_.clear();
  fields_.clear();
  rest_ = {};
  // Empty fields at the end do not count: "S4\t47n\t" is two fields, and
  // "S4 47n\t" is separated by blanks.
  std::string_view content = line;
  while (!content.empty() &&
         (IsBlank(content.back()) || kSeparators.find(content.back()) != std::string_view::npos)) {
    content.remove_suffix(1);
  }
  separator_ = SeparatorOf(content);
  const char separator = SeparatorCharacter(separator_);
  std::size_t at = 0;
  while (at < content.size()) {
    while (at < content.size() && IsBlank(content[at]) && separator != ' ') {
      ++at;
    }
    if (separator == ' ') {
      while (at < content.size() && IsBlank(content[at])) {
        ++at;
      }
    }
    if (separator_ == FieldSeparator::Blanks && fields_.size() == 1) {
      rest_ = content.substr(at);
    }
    Span span{text_.size(), 0, false};
    if (at < content.size() && content[at] == '"') {
      span.quoted = true;
      bool closed = false;
      for (++at; at < content.size(); ++at) {
        if (content[at] != '"') {
          text_.push_back(content[at]);
        } else if (at + 1 < content.size() && content[at + 1] == '"') {
          text_.push_back('"');
          ++at;
        } else {
          closed = true;
          ++at;
          break;
        }
      }
      if (!closed) {
        return PairFault::OpenQuote;
      }
      while (at < content.size() && IsBlank(content[at]) && separator != ' ') {
        ++at;
      }
      if (at < content.size() && content[at] != separator) {
        return PairFault::TextAfterQuote;
      }
    } else {
      const std::size_t end = std::min(content.find(separator, at), content.size());
      text_.append(TrimBlanks(content.substr(at, end - at)));
      at = end;
    }
    span.size = text_.size() - span.start;
    fields_.push_back(span);
    if (at < content.size()) {
      ++at;  // the separator
      if (at == content.size()) {
        fields_.push_back({text_.size(), 0, false});  // an empty field after it
      }
    }
  }
  return std::nullopt;
}

PairLine PairReader::ReadHeading() {
  PairLine heading{PairLine::Kind::Heading};
  if (!columns_) {
    const bool named =
        IsName(fields_.Field(0)) &&
        (fields_.Count() < 2 || fields_.Field(1).empty() || IsName(fields_.Field(1)));
    return named ? heading : PairLine{PairLine::Kind::Pair};
  }
  const bool byName = columns_->marking.number == 0 || columns_->value.number == 0 ||
                      (columns_->carried && columns_->carried->number == 0);
  if (!byName) {
    const bool named = IsName(Taken(columns_->marking)) &&
                       (Taken(columns_->value).empty() || IsName(Taken(columns_->value)));
    return named ? heading : PairLine{PairLine::Kind::Pair};
  }
  for (Column* column :
       {&columns_->marking, &columns_->value, columns_->carried ? &*columns_->carried : nullptr}) {
    if (column == nullptr || column->number != 0) {
      continue;
    }
    for (std::size_t k = 0; k < fields_.Count() && column->number == 0; ++k) {
      if (SameName(fields_.Field(k), column->name)) {
        column->number = k + 1;
      }
    }
    if (column->number == 0) {
      unknown_ = true;
      PairLine fault{PairLine::Kind::Fault};
      bool named = false;
      for (std::size_t k = 0; k < fields_.Count() && !named; ++k) {
        named = IsName(fields_.Field(k));
      }
      fault.fault = named ? PairFault::NoSuchColumn : PairFault::NoHeading;
      fault.column = column->name;
      return fault;
    }
  }
  return heading;
}

PairLine PairReader::Read(std::string_view line) {
  const std::optional<PairFault> fault = fields_.Split(line);
  bool empty = !fault;
  for (std::size_t k = 0; k < fields_.Count() && empty; ++k) {
    empty = fields_.Field(k).empty();
  }
  if (empty) {
    return {PairLine::Kind::Empty};
  }
  if (unknown_) {
    return {PairLine::Kind::Unread};
  }
  if (fault) {
    started_ = true;
    return {PairLine::Kind::Fault, {}, {}, {}, fault};
  }
  if (!started_) {
    started_ = true;
    PairLine heading = ReadHeading();
    if (heading.kind != PairLine::Kind::Pair) {
      return heading;
    }
  }
  PairLine pair{PairLine::Kind::Pair};
  if (columns_) {
    pair.marking = Taken(columns_->marking);
    pair.value = Taken(columns_->value);
    if (columns_->carried) {
      pair.carried = Taken(*columns_->carried);
    }
  } else {
    pair.marking = fields_.Field(0);
    if (fields_.Separator() == FieldSeparator::Blanks && !fields_.Quoted(1)) {
      pair.value = fields_.Rest();
    } else {
      pair.value = fields_.Field(1);
    }
    // A line that quotes any field would have quoted a value with a comma.
    bool quotes = false;
    for (std::size_t k = 0; k < fields_.Count(); ++k) {
      quotes = quotes || fields_.Quoted(k);
    }
    if (fields_.Separator() == FieldSeparator::Comma && fields_.Count() >= 3 && !quotes &&
        !pair.value.empty() && IsDigit(pair.value.back()) && !fields_.Field(2).empty() &&
        IsDigit(fields_.Field(2)[0])) {
      return {PairLine::Kind::Fault, {}, {}, {}, PairFault::CommaInValue};
    }
  }
  if (pair.marking.empty()) {
    return {PairLine::Kind::Fault, {}, {}, {}, PairFault::NoMarking};
  }
  if (pair.value.empty()) {
    return {PairLine::Kind::Fault, {}, {}, {}, PairFault::NoValue};
  }
  return pair;
}

}  // namespace capcode::cli
