#include "text/terminal.hpp"

#include <array>
#include <cstdint>

#include "text/utf8.hpp"

namespace capcode::text {
namespace {

// The code points shown escaped, as inclusive ranges.
struct PointRange {
  char32_t first;
  char32_t last;
};

constexpr std::array<PointRange, 2> kEscapedPoints = {{
    {0x00, 0x1F},  // C0 controls
    {0x7F, 0x9F},  // DEL and the C1 controls
}};

void AppendHexByte(std::string& out, char byte) {
  constexpr std::string_view kHex = "0123456789abcdef";
  const auto value = static_cast<std::uint8_t>(byte);
  out.append("\\x");
  out.push_back(kHex[value >> 4]);
  out.push_back(kHex[value & 0x0Fu]);
}

}  // namespace

bool IsShownEscaped(char32_t point) {
  for (const PointRange& range : kEscapedPoints) {
    if (point >= range.first && point <= range.last) {
      return true;
    }
  }
  return false;
}

std::string EscapeForTerminal(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const Utf8Sequence sequence = DecodeFirst(text);
    const std::size_t length = sequence.kind == Utf8Sequence::Kind::Character ? sequence.length : 1;
    const std::string_view bytes = text.substr(0, length);
    text.remove_prefix(length);
    if (sequence.kind != Utf8Sequence::Kind::Character || IsShownEscaped(sequence.point)) {
      for (const char byte : bytes) {
        AppendHexByte(shown, byte);
      }
    } else if (sequence.point == U'\\' || sequence.point == U'"') {
      shown.push_back('\\');
      shown.append(bytes);
    } else {
      shown.append(bytes);
    }
  }
  return shown;
}

}  // namespace capcode::text
