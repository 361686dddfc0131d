#include "cli/line_buffer.hpp"

#include <algorithm>
#include <cstring>

namespace capcode::cli {

LineBuffer::LineBuffer(std::size_t capacity) : buffer_(std::max<std::size_t>(capacity, 1)) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool LineBuffer::WriteOut(bool all) {
  const std::string_view held(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  if (failed_) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return false;
  }
  const std::size_t lineEnd = held.rfind('\n');
  const std::size_t ready =
      all ? held.size() : (lineEnd == std::string_view::npos ? 0 : lineEnd + 1);
  if (ready > 0) {
    Written written = Write(held.substr(0, ready));
    if (!written.whole) {
      failed_ = true;
      failure_ = std::move(written.failure);
      // Only the whole lines that arrived stay.
      const std::string_view arrived = held.substr(0, std::min(written.bytes, ready));
      const std::size_t lastLineEnd = arrived.rfind('\n');
      KeepOnly(lastLineEnd == std::string_view::npos ? 0 : lastLineEnd + 1);
      setp(buffer_.data(), buffer_.data() + buffer_.size());
      return false;
    }
  }
  const std::size_t rest = held.size() - ready;
  if (ready > 0) {
    std::memmove(buffer_.data(), held.data() + ready, rest);
  } else if (rest == buffer_.size()) {
    // One line fills the whole buffer: room for the rest of it.
    buffer_.resize(buffer_.size() * 2);
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  pbump(static_cast<int>(rest));
  return true;
}

LineBuffer::int_type LineBuffer::overflow(int_type c) {
  if (!WriteOut(false)) {
    return traits_type::eof();
  }
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize LineBuffer::xsputn(const char_type* text, std::streamsize count) {
  std::streamsize put = 0;
  while (put < count) {
    if (pptr() == epptr() &&
        traits_type::eq_int_type(overflow(traits_type::eof()), traits_type::eof())) {
      break;
    }
    const std::streamsize room = std::min<std::streamsize>(epptr() - pptr(), count - put);
    std::memcpy(pptr(), text + put, static_cast<std::size_t>(room));
    pbump(static_cast<int>(room));
    put += room;
  }
  return put;
}

int LineBuffer::sync() { return WriteOut(true) ? 0 : -1; }

}  // namespace capcode::cli
