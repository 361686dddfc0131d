#include "cli/byte_source.hpp"

#include <algorithm>
#include <ios>

namespace capcode::cli {

bool ByteSource::Fill() {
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

}  // namespace capcode::cli
