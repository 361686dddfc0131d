#include "text/look_alike.hpp"

#include <array>

#include "text/terminal.hpp"
#include "text/utf8.hpp"

namespace capcode::text {
namespace {

constexpr std::string_view kCyrillic = "a Cyrillic letter";
constexpr std::string_view kGreek = "a Greek letter";

// The letters that look the same as a Latin one in common fonts, in code
// point order.  Only the close twins: a reader would take each for its ASCII
// letter.
constexpr auto kLookAlikes = std::to_array<LookAlike>({
    {0x0391, 'A', kGreek},
    {0x0392, 'B', kGreek},
    {0x0395, 'E', kGreek},
    {0x0396, 'Z', kGreek},
    {0x0397, 'H', kGreek},
    {0x0399, 'I', kGreek},
    {0x039A, 'K', kGreek},
    {0x039C, 'M', kGreek},
    {0x039D, 'N', kGreek},
    {0x039F, 'O', kGreek},
    {0x03A1, 'P', kGreek},
    {0x03A4, 'T', kGreek},
    {0x03A5, 'Y', kGreek},
    {0x03A7, 'X', kGreek},
    {0x03BF, 'o', kGreek},
    {0x0405, 'S', kCyrillic},
    {0x0406, 'I', kCyrillic},
    {0x0408, 'J', kCyrillic},
    {0x0410, 'A', kCyrillic},
    {0x0412, 'B', kCyrillic},
    {0x0415, 'E', kCyrillic},
    {0x041A, 'K', kCyrillic},
    {0x041C, 'M', kCyrillic},
    {0x041D, 'H', kCyrillic},
    {0x041E, 'O', kCyrillic},
    {0x0420, 'P', kCyrillic},
    {0x0421, 'C', kCyrillic},
    {0x0422, 'T', kCyrillic},
    {0x0425, 'X', kCyrillic},
    {0x0430, 'a', kCyrillic},
    {0x0435, 'e', kCyrillic},
    {0x043E, 'o', kCyrillic},
    {0x0440, 'p', kCyrillic},
    {0x0441, 'c', kCyrillic},
    {0x0443, 'y', kCyrillic},
    {0x0445, 'x', kCyrillic},
    {0x0455, 's', kCyrillic},
    {0x0456, 'i', kCyrillic},
    {0x0458, 'j', kCyrillic},
    {0x04AE, 'Y', kCyrillic},
    {0x04BB, 'h', kCyrillic},
    {0x04C0, 'I', kCyrillic},
    {0x0501, 'd', kCyrillic},
    {0x051A, 'Q', kCyrillic},
    {0x051B, 'q', kCyrillic},
    {0x051C, 'W', kCyrillic},
    {0x051D, 'w', kCyrillic},
    {0x2212, '-', "a minus sign"},
    {0xFF0C, ',', "a full-width comma"},
    {0xFF0D, '-', "a full-width hyphen"},
    {0xFF0E, '.', "a full-width full stop"},
    {0xFF1B, ';', "a full-width semicolon"},
});

// The full-width digits and Latin letters, FF10 to FF5A, which the table
// above leaves out.
std::optional<LookAlike> FullWidth(char32_t point) {
  if (point >= 0xFF10 && point <= 0xFF19) {
    return LookAlike{point, static_cast<char>('0' + (point - 0xFF10)), "a full-width digit"};
  }
  if (point >= 0xFF21 && point <= 0xFF3A) {
    return LookAlike{point, static_cast<char>('A' + (point - 0xFF21)), "a full-width letter"};
  }
  if (point >= 0xFF41 && point <= 0xFF5A) {
    return LookAlike{point, static_cast<char>('a' + (point - 0xFF41)), "a full-width letter"};
  }
  return std::nullopt;
}

// The spaces a reader cannot tell from U+0020.
constexpr bool IsSpaceLike(char32_t point) {
  return point == 0x00A0 || (point >= 0x2000 && point <= 0x200A) || point == 0x202F ||
         point == 0x205F || point == 0x3000;
}

}  // namespace

std::optional<LookAlike> FindLookAlike(char32_t point) {
  if (point < 0x80) {
    return std::nullopt;
  }
  for (const LookAlike& row : kLookAlikes) {
    if (row.point == point) {
      return row;
    }
  }
  return FullWidth(point);
}

std::optional<PlainSpelling> SpellPlainly(std::string_view text) {
  PlainSpelling plain{{}, 0};
  bool changed = false;
  while (!text.empty()) {
    const Utf8Sequence sequence = DecodeFirst(text);
    const bool character = sequence.kind == Utf8Sequence::Kind::Character;
    const std::string_view bytes = text.substr(0, character ? sequence.length : 1);
    text.remove_prefix(bytes.size());
    std::optional<char> replacement;
    bool dropped = false;
    if (character) {
      if (const std::optional<LookAlike> twin = FindLookAlike(sequence.point)) {
        replacement = twin->ascii;
      } else if (IsSpaceLike(sequence.point)) {
        replacement = ' ';
      } else if (IsInvisible(sequence.point)) {
        dropped = true;
      }
    }
    if ((replacement || dropped) && !changed) {
      changed = true;
      plain.first = sequence.point;
    }
    if (replacement) {
      plain.text.push_back(*replacement);
    } else if (!dropped) {
      plain.text.append(bytes);
    }
  }
  if (!changed) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace capcode::text
