#include "forms/placement.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace forms {
namespace {

bool IsSeparator(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}

struct Decoded {
  char32_t code = 0;
  std::size_t length = 1;
};

// One UTF-8 sequence at the start of text; nothing for a byte that starts no
// valid sequence (such bytes are kept as they are).
std::optional<Decoded> DecodeUtf8(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead < 0x80) {
    return Decoded{lead, 1};
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0FU;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07U;
  } else {
    return std::nullopt;
  }
  if (text.size() < length) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0U) != 0x80U) {
      return std::nullopt;
    }
    code = (code << 6U) | (byte(i) & 0x3FU);
  }
  const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  return Decoded{code, length};
}

void AppendUtf8(std::string& out, char32_t code) {
  const auto put = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0U | (code >> 6U));
    put(0x80U | (code & 0x3FU));
  } else if (code < 0x10000) {
    put(0xE0U | (code >> 12U));
    put(0x80U | ((code >> 6U) & 0x3FU));
    put(0x80U | (code & 0x3FU));
  } else {
    put(0xF0U | (code >> 18U));
    put(0x80U | ((code >> 12U) & 0x3FU));
    put(0x80U | ((code >> 6U) & 0x3FU));
    put(0x80U | (code & 0x3FU));
  }
}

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

TPoint DesktopCenterPosition(TSize desktop, TSize window) {
  return {std::max(0, (desktop.width - window.width) / 2),
          std::max(0, (desktop.height - window.height) / 2)};
}

std::string TaskbarText(std::string_view executablePath) {
  std::string_view name = executablePath;
  if (const auto slash = std::find_if(name.rbegin(), name.rend(), IsSeparator);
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
  while (!name.empty()) {
    const std::optional<Decoded> decoded = DecodeUtf8(name);
    if (!decoded) {
      text.push_back(name.front());
      name.remove_prefix(1);
    } else {
      AppendUtf8(text, first ? decoded->code : ToLower(decoded->code));
      name.remove_prefix(decoded->length);
    }
    first = false;
  }
  return text;
}

}  // namespace forms
