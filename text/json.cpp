#include "text/json.hpp"

#include <cstddef>

#include "text/utf8.hpp"

namespace capcode::text {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The bytes at the start of text, which begins no valid character, that one
// U+FFFD stands for: the start of a character as far as it goes, or the
// first byte alone.
std::size_t InvalidRun(std::string_view text) {
  std::size_t length = 1;
  while (length < text.size() &&
         DecodeFirst(text.substr(0, length + 1)).kind == Utf8Sequence::Kind::CutOff) {
    ++length;
  }
  return length;
}

void AppendEscaped(std::string& out, unsigned char byte) {
  out.push_back('\\');
  switch (byte) {
    case '"':
    case '\\':
      out.push_back(static_cast<char>(byte));
      return;
    case '\b':
      out.push_back('b');
      return;
    case '\t':
      out.push_back('t');
      return;
    case '\n':
      out.push_back('n');
      return;
    case '\f':
      out.push_back('f');
      return;
    case '\r':
      out.push_back('r');
      return;
    default:
      break;
  }
  constexpr std::string_view kHex = "0123456789abcdef";
  out.append("u00");
  out.push_back(kHex[byte >> 4U]);
  out.push_back(kHex[byte & 0x0FU]);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  std::size_t plain = 0;  // the start of the bytes not yet appended
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\') {
      ++at;
      continue;
    }
    out.append(text.substr(plain, at - plain));
    if (byte < 0x80) {
      AppendEscaped(out, byte);
      ++at;
    } else if (const Utf8Sequence sequence = DecodeFirst(text.substr(at));
               sequence.kind == Utf8Sequence::Kind::Character) {
      out.append(text.substr(at, sequence.length));
      at += sequence.length;
    } else {
      out.append(kReplacement);
      at += InvalidRun(text.substr(at));
    }
    plain = at;
  }
  out.append(text.substr(plain));
  out.push_back('"');
}

}  // namespace capcode::text
