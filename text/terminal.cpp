#include "text/terminal.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/utf8.hpp"

namespace capcode::text {
namespace {

// The code points of a kind, as inclusive ranges.
struct PointRange {
  char32_t first;
  char32_t last;
};

constexpr std::array<PointRange, 2> kControls = {{
    {0x00, 0x1F},  // C0 controls
    {0x7F, 0x9F},  // DEL and the C1 controls
}};

// The spaces other than U+0020 (Zs, Zl, Zp), the format characters (Cf) and
// the other default-ignorable code points, merged into ranges (Unicode 15).
constexpr std::array<PointRange, 28> kInvisible = {{
    {0x00A0, 0x00A0},    // no-break space
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x0600, 0x0605},    // Arabic number signs
    {0x061C, 0x061C},    // Arabic letter mark
    {0x06DD, 0x06DD},    // Arabic end of ayah
    {0x070F, 0x070F},    // Syriac abbreviation mark
    {0x0890, 0x0891},    // Arabic pound and piastre marks above
    {0x08E2, 0x08E2},    // Arabic disputed end of ayah
    {0x115F, 0x1160},    // Hangul fillers
    {0x1680, 0x1680},    // Ogham space mark
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors and vowel separator
    {0x2000, 0x200F},    // spaces, zero-width characters, directional marks
    {0x2028, 0x202F},    // line and paragraph separators, embeddings and
                         // overrides, narrow no-break space
    {0x205F, 0x206F},    // medium space, word joiner, invisible operators,
                         // isolates, deprecated format characters
    {0x3000, 0x3000},    // ideographic space
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // byte-order mark (zero-width no-break space)
    {0xFFA0, 0xFFA0},    // half-width Hangul filler
    {0xFFF0, 0xFFFB},    // unassigned specials, interlinear annotation
    {0x110BD, 0x110BD},  // Kaithi number sign
    {0x110CD, 0x110CD},  // Kaithi number sign above
    {0x13430, 0x1343F},  // Egyptian hieroglyph format controls
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical symbol format controls
    {0xE0000, 0xE0FFF},  // tags, variation selectors supplement
}};

struct InvisibleRow {
  PointRange points;
  std::string_view name;
};

constexpr std::array<InvisibleRow, 15> kInvisibleNames = {{
    {{0x00A0, 0x00A0}, "a no-break space"},
    {{0x00AD, 0x00AD}, "a soft hyphen"},
    {{0x2000, 0x200A}, "a typographic space"},
    {{0x200B, 0x200B}, "a zero-width space"},
    {{0x200C, 0x200C}, "a zero-width non-joiner"},
    {{0x200D, 0x200D}, "a zero-width joiner"},
    {{0x200E, 0x200F}, "a directional mark"},
    {{0x2028, 0x2029}, "a line or paragraph separator"},
    {{0x202A, 0x202E}, "a bidirectional embedding or override"},
    {{0x202F, 0x202F}, "a narrow no-break space"},
    {{0x2060, 0x2060}, "a word joiner"},
    {{0x2066, 0x2069}, "a bidirectional isolate"},
    {{0x3000, 0x3000}, "an ideographic space"},
    {{0xFE00, 0xFE0F}, "a variation selector"},
    {{0xFEFF, 0xFEFF}, "a byte-order mark"},
}};

template <std::size_t N>
constexpr bool InRanges(const std::array<PointRange, N>& ranges, char32_t point) {
  return std::ranges::any_of(ranges, [point](const PointRange& range) {
    return point >= range.first && point <= range.last;
  });
}

constexpr std::string_view kHex = "0123456789ABCDEF";

void AppendHexByte(std::string& out, char byte) {
  constexpr std::string_view kLowerHex = "0123456789abcdef";
  const auto value = static_cast<std::uint8_t>(byte);
  out.append("\\x");
  out.push_back(kLowerHex[value >> 4]);
  out.push_back(kLowerHex[value & 0x0Fu]);
}

}  // namespace

bool IsInvisible(char32_t point) { return InRanges(kInvisible, point); }

bool IsShownEscaped(char32_t point) { return InRanges(kControls, point) || IsInvisible(point); }

std::string_view InvisibleName(char32_t point) {
  for (const InvisibleRow& row : kInvisibleNames) {
    if (point >= row.points.first && point <= row.points.last) {
      return row.name;
    }
  }
  return "an invisible character";
}

std::string EscapedPoint(char32_t point) {
  const int digits = point > 0xFFFF ? 8 : 4;
  std::string shown = digits == 8 ? "\\U" : "\\u";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    shown.push_back(kHex[(point >> shift) & 0x0Fu]);
  }
  return shown;
}

std::string EscapeForTerminal(std::string_view text, Shown shown) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Utf8Sequence sequence = DecodeFirst(text);
    const bool character = sequence.kind == Utf8Sequence::Kind::Character;
    const std::string_view bytes = text.substr(0, character ? sequence.length : 1);
    text.remove_prefix(bytes.size());
    if (!character || InRanges(kControls, sequence.point)) {
      for (const char byte : bytes) {
        AppendHexByte(out, byte);
      }
    } else if (IsInvisible(sequence.point) ||
               (shown == Shown::AsciiOnly && sequence.point >= 0x80)) {
      out.append(EscapedPoint(sequence.point));
    } else if (sequence.point == U'\\' || sequence.point == U'"') {
      out.push_back('\\');
      out.append(bytes);
    } else {
      out.append(bytes);
    }
  }
  return out;
}

}  // namespace capcode::text
