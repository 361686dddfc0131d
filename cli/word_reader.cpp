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
      atStart_ = false;
      if (inWord) {
        return Event::Word;  // the blank is read on the next call
      }
      bytes_.Advance();
      const bool crlf = c == '\n' && afterCr_;
      afterCr_ = c == '\r';
      if ((c == '\n' || c == '\r') && !crlf) {
        eventLine_ = line_++;
        lineOpen_ = false;
        return Event::LineEnd;
      }
      lineOpen_ = lineOpen_ || !crlf;
      continue;
    }
    afterCr_ = false;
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
    if (atStart_ && length_ == kByteOrderMark.size()) {
      atStart_ = false;
      if (Text() == kByteOrderMark) {
        kept_ = 0;
        length_ = 0;
        inWord = false;
        lineOpen_ = false;
      }
    }
  }
}

}  // namespace capcode::cli
