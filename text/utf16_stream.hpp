#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace capcode::text {

// The byte order of UTF-16 text, as its byte-order mark tells it: FF FE is
// little-endian (what Windows PowerShell 5 writes with >), FE FF big-endian.
enum class Utf16Order { LittleEndian, BigEndian };

// The byte order that a text starting with these bytes has, when they are a
// UTF-16 byte-order mark.
std::optional<Utf16Order> Utf16OrderOf(std::string_view start);

// UTF-16 bytes to UTF-8, a piece at a time as they arrive: a character
// whose bytes fall into two pieces comes out whole.  A lone surrogate
// becomes U+FFFD, as does a byte or a surrogate left over at the end.
class Utf16Decoder {
 public:
  explicit Utf16Decoder(Utf16Order order) : order_(order) {}

  // Appends the UTF-8 of the bytes to out.
  void Decode(std::string_view bytes, std::string& out);
  // Appends what the end of the text leaves over.
  void Finish(std::string& out);

 private:
  void Unit(char16_t unit, std::string& out);

  Utf16Order order_;
  std::optional<unsigned char> oddByte_;  // the first byte of a unit
  char16_t high_ = 0;                     // a high surrogate awaiting its low one
};

}  // namespace capcode::text
