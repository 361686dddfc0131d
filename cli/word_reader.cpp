#include "cli/word_reader.hpp"

#include <algorithm>
#include <ios>

namespace capcode::cli {
namespace {

constexpr bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool WordReader::Fill() {
  if (ended_) {
    return false;
  }
  try {
    if (std::streambuf::traits_type::eq_int_type(input_.sgetc(),
                                                 std::streambuf::traits_type::eof())) {
      ended_ = true;
      return false;
    }
    // Only what has arrived: asking for more would wait for it, and a
    // list typed at a terminal would get no answer line by line.
    const std::streamsize wanted = std::clamp<std::streamsize>(
        input_.in_avail(), 1, static_cast<std::streamsize>(buffer_.size()));
    const std::streamsize got = input_.sgetn(buffer_.data(), wanted);
    if (got <= 0) {
      ended_ = true;
      return false;
    }
    next_ = 0;
    end_ = static_cast<std::size_t>(got);
    return true;
  } catch (const std::ios_base::failure& failure) {
    // A file stream buffer reports a failed read by throwing.
    error_ = failure.code() ? failure.code().message() : failure.what();
  } catch (const std::exception& failure) {
    error_ = failure.what();
  }
  ended_ = true;
  return false;
}

WordReader::Event WordReader::Next() {
  kept_ = 0;
  length_ = 0;
  bool inWord = false;
  for (;;) {
    if (next_ == end_ && !Fill()) {
      if (!error_.empty()) {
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
    const char c = buffer_[next_];
    if (IsSpace(c)) {
      atStart_ = false;
      if (inWord) {
        return Event::Word;  // the blank is read on the next call
      }
      ++next_;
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
    ++next_;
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
