#include "text/utf8.hpp"

#include <cstdint>

namespace capcode::text {
namespace {

// The bytes a lead byte begins, the range its second byte must lie in, and
// its own bits of the code point.  The narrowed second-byte ranges are what
// keep out overlong forms (after E0 and F0), surrogates (after ED) and code
// points above U+10FFFF (after F4); every later byte lies in 80..BF.
struct Lead {
  std::size_t length = 0;  // 0: the byte begins no character
  std::uint8_t secondLow = 0x80;
  std::uint8_t secondHigh = 0xBF;
  std::uint8_t bits = 0;
};

constexpr Lead ReadLead(std::uint8_t byte) {
  if (byte < 0x80) {
    return {1, 0, 0, byte};
  }
  if (byte < 0xC2) {
    return {};  // a continuation byte, or the lead of an overlong 2-byte form
  }
  if (byte <= 0xDF) {
    return {2, 0x80, 0xBF, static_cast<std::uint8_t>(byte & 0x1Fu)};
  }
  const auto low4 = static_cast<std::uint8_t>(byte & 0x0Fu);
  if (byte == 0xE0) {
    return {3, 0xA0, 0xBF, low4};
  }
  if (byte == 0xED) {
    return {3, 0x80, 0x9F, low4};
  }
  if (byte <= 0xEF) {
    return {3, 0x80, 0xBF, low4};
  }
  const auto low3 = static_cast<std::uint8_t>(byte & 0x07u);
  if (byte == 0xF0) {
    return {4, 0x90, 0xBF, low3};
  }
  if (byte <= 0xF3) {
    return {4, 0x80, 0xBF, low3};
  }
  if (byte == 0xF4) {
    return {4, 0x80, 0x8F, low3};
  }
  return {};
}

}  // namespace

Utf8Sequence DecodeFirst(std::string_view text) {
  const auto first = static_cast<std::uint8_t>(text.front());
  if (first < 0x80) {
    return {Utf8Sequence::Kind::Character, first, 1};
  }
  const Lead lead = ReadLead(first);
  if (lead.length == 0) {
    return {};
  }
  char32_t point = lead.bits;
  const std::size_t present = text.size() < lead.length ? text.size() : lead.length;
  for (std::size_t k = 1; k < present; ++k) {
    const auto byte = static_cast<std::uint8_t>(text[k]);
    const std::uint8_t low = k == 1 ? lead.secondLow : std::uint8_t{0x80};
    const std::uint8_t high = k == 1 ? lead.secondHigh : std::uint8_t{0xBF};
    if (byte < low || byte > high) {
      return {};
    }
    point = (point << 6) | (byte & 0x3Fu);
  }
  if (present < lead.length) {
    return {Utf8Sequence::Kind::CutOff, 0, present};
  }
  return {Utf8Sequence::Kind::Character, point, lead.length};
}

std::optional<std::size_t> CountCharacters(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    const Utf8Sequence sequence = DecodeFirst(text);
    if (sequence.kind != Utf8Sequence::Kind::Character) {
      return std::nullopt;
    }
    text.remove_prefix(sequence.length);
    ++count;
  }
  return count;
}

void AppendUtf8(std::string& out, char32_t point) {
  const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (point < 0x80) {
    put(point);
  } else if (point < 0x800) {
    put(0xC0u | (point >> 6));
    put(0x80u | (point & 0x3Fu));
  } else if (point < 0x10000) {
    put(0xE0u | (point >> 12));
    put(0x80u | ((point >> 6) & 0x3Fu));
    put(0x80u | (point & 0x3Fu));
  } else {
    put(0xF0u | (point >> 18));
    put(0x80u | ((point >> 12) & 0x3Fu));
    put(0x80u | ((point >> 6) & 0x3Fu));
    put(0x80u | (point & 0x3Fu));
  }
}

std::string_view CutBetweenCharacters(std::string_view text, std::size_t limit) {
  std::size_t end = 0;
  while (end < text.size()) {
    const Utf8Sequence sequence = DecodeFirst(text.substr(end));
    const std::size_t length = sequence.kind == Utf8Sequence::Kind::Character ? sequence.length : 1;
    if (end + length > limit) {
      break;
    }
    end += length;
  }
  return text.substr(0, end);
}

}  // namespace capcode::text
