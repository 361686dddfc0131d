#pragma once

#include <algorithm>
#include <cstddef>
#include <streambuf>
#include <string>
#include <utility>

namespace capcode::test_support {

// Hands out its text a few bytes at a time, as a pipe or a terminal does.
class ChunkedInput : public std::streambuf {
 public:
  ChunkedInput(std::string text, std::size_t chunk) : text_(std::move(text)), chunk_(chunk) {}

 protected:
  int_type underflow() override {
    if (given_ == text_.size()) {
      return traits_type::eof();
    }
    char* start = text_.data() + given_;
    const std::size_t size = std::min(chunk_, text_.size() - given_);
    given_ += size;
    setg(start, start, start + size);
    return traits_type::to_int_type(*start);
  }

 private:
  std::string text_;
  std::size_t chunk_;
  std::size_t given_ = 0;
};

}  // namespace capcode::test_support
