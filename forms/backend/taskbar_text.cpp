#include "forms/backend/taskbar_text.hpp"

#include <algorithm>

#include "forms/backend/folder_separator.hpp"
#include "text/utf8.hpp"

namespace forms::backend {
namespace {

// Lower case for the scripts that program names are written in: Latin
// (with its accented letters), Greek and Cyrillic.  Other characters stay.
char32_t ToLower(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
    return c + 0x20;
  }
  if (c == 0x130) {
    return U'i';  // capital I with dot above
  }
  if (c == 0x178) {
    return 0xFF;
  }
  // Latin Extended-A pairs capital and small letters, capital first; from
  // U+0139 to U+0148 and from U+0179 to U+017E the pairs start one later.
  const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if (c >= 0x100 && c <= 0x17F && c != 0x138 && c != 0x149 && c != 0x17F) {
    return ((c % 2 == 1) == oddPairs) ? c + 1 : c;
  }
  if (c == 0x386) {
    return 0x3AC;
  }
  if (c >= 0x388 && c <= 0x38A) {
    return c + 0x25;
  }
  if (c == 0x38C) {
    return 0x3CC;
  }
  if (c == 0x38E || c == 0x38F) {
    return c + 0x3F;
  }
  if ((c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
    return c + 0x20;
  }
  if (c >= 0x400 && c <= 0x40F) {
    return c + 0x50;
  }
  return c;
}

}  // namespace

std::string TaskbarText(std::string_view executablePath) {
  std::string_view name = executablePath;
  if (const auto slash = std::find_if(name.rbegin(), name.rend(), IsFolderSeparator);
      slash != name.rend()) {
    name.remove_prefix(static_cast<std::size_t>(name.rend() - slash));
  }
  // Only the last extension goes: "my.tool.exe" names "My.tool".
  if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) {
    name = name.substr(0, dot);
  }
  std::string text;
  text.reserve(name.size());
  bool first = true;
  // Bytes that begin no valid character are kept as they are.
  while (!name.empty()) {
    const capcode::text::Utf8Sequence sequence = capcode::text::DecodeFirst(name);
    if (sequence.kind == capcode::text::Utf8Sequence::Kind::Character) {
      capcode::text::AppendUtf8(text, first ? sequence.point : ToLower(sequence.point));
      name.remove_prefix(sequence.length);
    } else {
      text.push_back(name.front());
      name.remove_prefix(1);
    }
    first = false;
  }
  return text;
}

}  // namespace forms::backend
