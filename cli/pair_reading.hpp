#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace capcode::cli {

// A column of a parts list: its number, counted from 1, or the name its
// heading gives it (matched without regard to case or blanks around it).
struct Column {
  std::size_t number = 0;  // 0: found by name
  std::string name;
};

// The columns that --columns names: the marking's, the value's, and perhaps
// one carried onto each output line (the reference designators), so that a
// part that differs is found on the board.
struct Columns {
  Column marking;
  Column value;
  std::optional<Column> carried;
};

// The text of --columns: two or three columns separated by commas, each a
// number or a heading's name ("2,3", "Marking,Value,Ref", "2,3,1").  The
// message that says why not.
std::variant<Columns, std::string> ParseColumns(std::string_view text);

// How the fields of a line are separated.  A line is read by what it holds
// outside double quotes, after the empty fields at its end: a tab makes it
// tab-separated, else a semicolon semicolon-separated, else two commas, or
// one that ends the first field, comma-separated (CSV), else its fields
// are separated by blanks (and "S3 4,7 nF" has a decimal comma).
enum class FieldSeparator { Tab, Semicolon, Comma, Blanks };

// What keeps a line from being a pair.
enum class PairFault {
  NoValue,         // "S4": nothing in the value's place
  NoMarking,       // "\t47n", ";47n": nothing in the marking's place
  CommaInValue,    // "S3,4,7n": a decimal comma or a third field
  OpenQuote,       // "S4;\"47n": a double quote that is not closed
  TextAfterQuote,  // "S4;\"47n\" x": text between a closing quote and the next field
  NoSuchColumn,    // the heading names no column that --columns names
  NoHeading,       // --columns names a column by name and the list has no heading
};

// One line of a parts list, read.  The texts are views into the reader, good
// until the next line is read.
struct PairLine {
  enum class Kind {
    Empty,    // nothing in it: blanks, tabs, separators of empty cells
    Heading,  // the first line, naming columns
    Pair,     // marking, value and, with a carried column, carried
    Fault,    // fault says why it is no pair; column names a missing column
    Unread,   // the columns are not known (the heading lacked one): nothing is read
  };
  Kind kind = Kind::Empty;
  std::string_view marking{};
  std::string_view value{};
  std::string_view carried{};
  std::optional<PairFault> fault{};
  std::string_view column{};
};

// Splits a line into its fields as RFC 4180 defines them: a field may be in
// double quotes, which may hold the separator and "" for a quote; blanks
// around a field do not count, nor do empty fields at the end of a line.
// A line break inside quotes is not read: every line is a row.
class FieldReader {
 public:
  // The line's fields, or the fault of its quotes.
  std::optional<PairFault> Split(std::string_view line);

  FieldSeparator Separator() const { return separator_; }
  std::size_t Count() const { return fields_.size(); }
  // The field's text without its quotes; empty past the last field.
  std::string_view Field(std::size_t k) const;
  bool Quoted(std::size_t k) const { return k < fields_.size() && fields_[k].quoted; }
  // Of a line separated by blanks: the line after its first field, blanks
  // around it trimmed, as written.
  std::string_view Rest() const { return rest_; }

 private:
  struct Span {
    std::size_t start;
    std::size_t size;
    bool quoted;
  };
  std::string text_;  // the fields' texts, one after the other
  std::vector<Span> fields_;
  FieldSeparator separator_ = FieldSeparator::Blanks;
  std::string_view rest_;
};

// Reads the lines of a parts list one after the other.  Without columns the
// marking is the first field and the value the second, and further fields
// are ignored; in a line separated by blanks, the value is the rest of the
// line ("S4 4,7 nF", "S4 100 nF 10% 50V").  In a comma-separated line
// that quotes no field, whose second field ends in a digit and whose third
// starts with one ("S3,4,7n"), the comma may be a decimal comma: that line
// is refused.  With
// columns, each is taken from its column, and a line separated by blanks
// has a field per word.  The first line with anything in it is a heading
// when the fields in the marking's and the value's place hold letters and
// no digit ("Marking;Value"); with a column named, it must be one, and
// it must name every column named.
class PairReader {
 public:
  explicit PairReader(std::optional<Columns> columns = std::nullopt)
      : columns_(std::move(columns)) {}

  PairLine Read(std::string_view line);

 private:
  PairLine ReadHeading();
  std::string_view Taken(const Column& column) const { return fields_.Field(column.number - 1); }

  FieldReader fields_;
  std::optional<Columns> columns_;
  bool started_ = false;  // a line with anything in it has been read
  bool unknown_ = false;  // the heading lacked a column named
};

}  // namespace capcode::cli
