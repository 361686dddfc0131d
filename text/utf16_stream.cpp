#include "text/utf16_stream.hpp"

#include "text/utf8.hpp"

namespace capcode::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::optional<Utf16Order> Utf16OrderOf(std::string_view start) {
  if (start.starts_with("\xFF\xFE")) {
    return Utf16Order::LittleEndian;
  }
  if (start.starts_with("\xFE\xFF")) {
    return Utf16Order::BigEndian;
  }
  return std::nullopt;
}

void Utf16Decoder::Unit(char16_t unit, std::string& out) {
  if (high_ != 0) {
    if (IsLow(unit)) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(high_) - 0xD800) << 10) +
                          (static_cast<char32_t>(unit) - 0xDC00));
      high_ = 0;
      return;
    }
    AppendUtf8(out, kReplacement);
    high_ = 0;
  }
  if (IsHigh(unit)) {
    high_ = unit;
  } else if (IsLow(unit)) {
    AppendUtf8(out, kReplacement);
  } else {
    AppendUtf8(out, unit);
  }
}

void Utf16Decoder::Decode(std::string_view bytes, std::string& out) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (!oddByte_) {
      oddByte_ = byte;
      continue;
    }
    const unsigned first = *oddByte_;
    oddByte_.reset();
    Unit(static_cast<char16_t>(order_ == Utf16Order::LittleEndian ? first | (unsigned{byte} << 8)
                                                                  : (first << 8) | byte),
         out);
  }
}

void Utf16Decoder::Finish(std::string& out) {
  if (high_ != 0 || oddByte_) {
    AppendUtf8(out, kReplacement);
  }
  high_ = 0;
  oddByte_.reset();
}

}  // namespace capcode::text
