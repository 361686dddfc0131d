#include "cli/byte_source.hpp"

#include <algorithm>
#include <cstring>
#include <ios>

namespace capcode::cli {
namespace {

// The UTF-8 byte-order mark, which is skipped at the very start of a list.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool ByteSource::Fill() {
  try {
    while (!ended_) {
      next_ = 0;
      end_ = 0;
      if (!Read(0)) {
        ended_ = true;
        return false;
      }
      if (atStart_) {
        SkipByteOrderMark();
      }
      EndLinesWithLineFeeds();
      if (next_ != end_) {
        return true;
      }
      // The chunk held only the mark, or only the line feed of a CRLF.
    }
    return false;
  } catch (const std::ios_base::failure& failure) {
    // A file stream buffer reports a failed read by throwing.
    error_ = failure.code() ? failure.code().message() : failure.what();
  } catch (const std::exception& failure) {
    error_ = failure.what();
  }
  next_ = end_ = 0;
  ended_ = true;
  return false;
}

bool ByteSource::Read(std::size_t at) {
  if (std::streambuf::traits_type::eq_int_type(input_.sgetc(),
                                               std::streambuf::traits_type::eof())) {
    return false;
  }
  // Only what has arrived: asking for more would wait for it, and a list
  // typed at a terminal would get no answer line by line.
  const std::streamsize wanted = std::clamp<std::streamsize>(
      input_.in_avail(), 1, static_cast<std::streamsize>(buffer_.size() - at));
  const std::streamsize got = input_.sgetn(buffer_.data() + at, wanted);
  if (got <= 0) {
    return false;
  }
  end_ = at + static_cast<std::size_t>(got);
  return true;
}

void ByteSource::SkipByteOrderMark() {
  atStart_ = false;
  // The mark may arrive in pieces; what could still be its start waits for
  // the next byte.
  while (end_ < kByteOrderMark.size() &&
         kByteOrderMark.starts_with(std::string_view(buffer_.data(), end_))) {
    if (!Read(end_)) {
      ended_ = true;  // what there is is the whole input
      break;
    }
  }
  if (std::string_view(buffer_.data(), end_).starts_with(kByteOrderMark)) {
    next_ = kByteOrderMark.size();
  }
}

void ByteSource::EndLinesWithLineFeeds() {
  const char* const first = buffer_.data() + next_;
  const auto size = end_ - next_;
  if (!afterCr_ && std::memchr(first, '\r', size) == nullptr) {
    return;  // the usual chunk: nothing to change
  }
  std::size_t to = next_;
  for (std::size_t from = next_; from < end_; ++from) {
    const char c = buffer_[from];
    if (c == '\n' && afterCr_) {
      afterCr_ = false;  // the rest of a CRLF
      continue;
    }
    afterCr_ = c == '\r';
    buffer_[to++] = afterCr_ ? '\n' : c;
  }
  end_ = to;
}

}  // namespace capcode::cli
