#include "cli/byte_source.hpp"

#include <algorithm>
#include <cstring>
#include <ios>

namespace capcode::cli {
namespace {

// The UTF-8 byte-order mark, which is skipped at the very start of a list.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::size_t kChunkBytes = std::size_t{1} << 16;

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

ByteSource::ByteSource(std::streambuf& input)
    : input_(input), buffer_(kChunkBytes), raw_(kChunkBytes) {}

std::size_t ByteSource::ReadRaw(char* into, std::size_t most) {
  if (std::streambuf::traits_type::eq_int_type(input_.sgetc(),
                                               std::streambuf::traits_type::eof())) {
    return 0;
  }
  // Only what has arrived: asking for more would wait for it, and a list
  // typed at a terminal would get no answer line by line.
  const std::streamsize wanted =
      std::clamp<std::streamsize>(input_.in_avail(), 1, static_cast<std::streamsize>(most));
  const std::streamsize got = input_.sgetn(into, wanted);
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}

bool ByteSource::Read(std::size_t at) {
  const std::size_t room = buffer_.size() - at;
  if (started_ && !utf16_) {
    const std::size_t got = ReadRaw(buffer_.data() + at, room);
    end_ = at + got;
    return got > 0;
  }
  for (;;) {
    // A chunk of UTF-16 becomes at most half as long again in UTF-8.
    std::size_t got = ReadRaw(raw_.data(), utf16_ ? room / 2 : room);
    std::string_view bytes(raw_.data(), got);
    if (!started_) {
      if (got == 0) {
        return false;
      }
      started_ = true;
      const auto first = static_cast<unsigned char>(raw_[0]);
      if (got == 1 && (first == 0xFF || first == 0xFE)) {
        got += ReadRaw(raw_.data() + 1, 1);
        bytes = std::string_view(raw_.data(), got);
      }
      if (const std::optional<text::Utf16Order> order = text::Utf16OrderOf(bytes)) {
        utf16_.emplace(*order);
        bytes.remove_prefix(2);
      } else {
        std::memcpy(buffer_.data() + at, bytes.data(), bytes.size());
        end_ = at + bytes.size();
        return true;
      }
    }
    decoded_.clear();
    if (got == 0) {
      utf16_->Finish(decoded_);
    } else {
      utf16_->Decode(bytes, decoded_);
    }
    if (!decoded_.empty()) {
      std::memcpy(buffer_.data() + at, decoded_.data(), decoded_.size());
      end_ = at + decoded_.size();
      return true;
    }
    if (got == 0) {
      return false;
    }
    // The chunk held only the mark or the first byte of a character.
  }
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
