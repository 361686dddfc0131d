/*
 * Turns the bytes of a ByteSource into one event for each call of Next(): a word, a line end, the
 * end of the input or a failure. The line number and the open-line flag carry over between calls,
 * while the word's counts start again.
 */
#include "cli/word_reader.hpp"

namespace capcode::cli {
namespace {

constexpr bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

WordReader::Event WordReader::Next() {
  kept_ = 0;
  length_ = 0;
  bool inWord = false;
  for (;;) {
    if (!bytes_.Has()) {
      if (!bytes_.Error().empty()) {
        return Event::Failed;
      }
      // Input "4n7" without a line end gives Word, then LineEnd, then End.
      if (inWord) {
        return Event::Word;
      }
      if (lineOpen_) {
        lineOpen_ = false;
        eventLine_ = line_;
        return Event::LineEnd;
      }
      return Event::End;
    }
    const char c = bytes_.Current();
    if (IsSpace(c)) {
      if (inWord) {
        return Event::Word;  // the blank is read on the next call
      }
      bytes_.Advance();
      if (c == '\n') {
        eventLine_ = line_++;
        lineOpen_ = false;
        return Event::LineEnd;
      }
      lineOpen_ = true;
      continue;
    }
    lineOpen_ = true;
    if (!inWord) {
      inWord = true;
      eventLine_ = line_;
    }
    if (kept_ < word_.size()) {
      word_[kept_++] = c;
    }
    ++length_;
    bytes_.Advance();
  }
}

}  // namespace capcode::cli
