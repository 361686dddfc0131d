#include "cli/pair_reading.hpp"

#include <algorithm>

namespace capcode::cli {
namespace {

constexpr std::string_view kFieldEnds = " \t;,";

bool IsBlank(char c) { return c == ' '; }

void SkipBlanks(std::string_view line, std::size_t& at) {
  while (at < line.size() && IsBlank(line[at])) {
    ++at;
  }
}

// A field in double quotes starting at at: its text, and at moved past the
// closing quote; nothing when the quote is not closed.
std::optional<std::string> QuotedField(std::string_view line, std::size_t& at) {
  std::string text;
  for (std::size_t k = at + 1; k < line.size(); ++k) {
    if (line[k] != '"') {
      text.push_back(line[k]);
    } else if (k + 1 < line.size() && line[k + 1] == '"') {
      text.push_back('"');
      ++k;
    } else {
      at = k + 1;
      return text;
    }
  }
  return std::nullopt;
}

// Whether what is left holds nothing but blanks and separators: empty
// fields after the value.
bool OnlyEmptyFields(std::string_view rest, char separator) {
  return std::ranges::all_of(rest, [&](char c) { return IsBlank(c) || c == separator; });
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

}  // namespace

PairSplit SplitPair(std::string_view line) {
  if (line.find_first_not_of(kFieldEnds) == std::string_view::npos) {
    return {};
  }
  std::size_t at = 0;
  SkipBlanks(line, at);
  Pair pair;
  if (at < line.size() && line[at] == '"') {
    std::optional<std::string> quoted = QuotedField(line, at);
    if (!quoted) {
      return {std::nullopt, PairFault::OpenQuote};
    }
    pair.marking = std::move(*quoted);
  } else {
    const std::size_t end = std::min(line.find_first_of(kFieldEnds, at), line.size());
    pair.marking = std::string(line.substr(at, end - at));
    at = end;
  }
  if (pair.marking.empty()) {
    return {std::nullopt, PairFault::NoMarking};
  }
  SkipBlanks(line, at);
  if (at == line.size()) {
    return {std::nullopt, PairFault::NoValue};
  }
  char separator = ' ';
  if (line[at] == '\t' || line[at] == ';' || line[at] == ',') {
    separator = line[at++];
    SkipBlanks(line, at);
  }
  std::string_view rest = line.substr(at);
  if (!rest.empty() && rest[0] == '"') {
    std::size_t end = 0;
    std::optional<std::string> quoted = QuotedField(rest, end);
    if (!quoted) {
      return {std::nullopt, PairFault::OpenQuote};
    }
    pair.value = std::move(*quoted);
    rest.remove_prefix(end);
    if (!OnlyEmptyFields(rest, separator == ' ' ? '\t' : separator)) {
      return {std::nullopt, PairFault::ExtraFields};
    }
  } else if (separator == ' ' || separator == ',') {
    // The rest of the line; after a comma, a comma in it is only an empty
    // field at the end.
    const std::size_t comma = separator == ',' ? rest.find(',') : std::string_view::npos;
    if (comma != std::string_view::npos) {
      if (!OnlyEmptyFields(rest.substr(comma), ',')) {
        return {std::nullopt, PairFault::CommaInValue};
      }
      rest = rest.substr(0, comma);
    }
    pair.value = std::string(TrimBlanks(rest));
  } else {
    const std::size_t end = std::min(rest.find(separator), rest.size());
    if (!OnlyEmptyFields(rest.substr(end), separator)) {
      return {std::nullopt, PairFault::ExtraFields};
    }
    pair.value = std::string(TrimBlanks(rest.substr(0, end)));
  }
  if (pair.value.empty()) {
    return {std::nullopt, PairFault::NoValue};
  }
  return {std::move(pair), std::nullopt};
}

}  // namespace capcode::cli
