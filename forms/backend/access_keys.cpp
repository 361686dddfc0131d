#include "forms/backend/access_keys.hpp"

#include <array>
#include <optional>

#include "text/utf8.hpp"

namespace forms::backend {
namespace {

constexpr std::string_view kKeyCharacters = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr char kDoubledMark[] = {kAccessKeyMark, kAccessKeyMark, '\0'};

// The key slot (index into kKeyCharacters) of a caption byte, if it is one.
std::optional<std::size_t> KeyOf(char c) {
  const char upper = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  const std::size_t at = kKeyCharacters.find(upper);
  return at == std::string_view::npos ? std::nullopt : std::optional<std::size_t>(at);
}

bool IsSkipped(const std::string& caption) { return caption.empty() || caption == "-"; }

// A caption split into its text without the mark and the byte offset of the
// marked character, if any.
struct Parsed {
  std::string plain;
  std::optional<std::size_t> marked;
};

Parsed Parse(std::string_view caption) {
  Parsed parsed;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != kAccessKeyMark) {
      parsed.plain.push_back(caption[i]);
      continue;
    }
    if (i + 1 < caption.size() && caption[i + 1] == kAccessKeyMark) {
      parsed.plain.append(2, kAccessKeyMark);  // a literal mark stays doubled
      ++i;
    } else if (i + 1 < caption.size() && !parsed.marked) {
      parsed.marked = parsed.plain.size();
    }
  }
  return parsed;
}

std::string WithMarkAt(const std::string& plain, std::size_t at) {
  std::string caption = plain;
  caption.insert(at, 1, kAccessKeyMark);
  return caption;
}

// The first character of the caption whose key is free, as a byte offset.
// Keys are ASCII characters; the bytes of any other character (or of no
// valid character) are none.
std::optional<std::size_t> FirstFreeKey(const std::string& plain,
                                        const std::array<bool, kKeyCharacters.size()>& taken) {
  const std::string_view text = plain;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i, 2) == kDoubledMark) {
      i += 2;
      continue;
    }
    const capcode::text::Utf8Sequence sequence = capcode::text::DecodeFirst(text.substr(i));
    if (sequence.kind == capcode::text::Utf8Sequence::Kind::Character && sequence.point < 0x80) {
      if (const std::optional<std::size_t> key = KeyOf(text[i]); key && !taken[*key]) {
        return i;
      }
    }
    i += sequence.length;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> AssignAccessKeys(const std::vector<std::string>& captions) {
  std::vector<std::string> result = captions;
  std::vector<Parsed> parsed;
  parsed.reserve(captions.size());
  std::array<bool, kKeyCharacters.size()> held{};
  std::vector<std::size_t> unkeyed;

  for (std::size_t item = 0; item < captions.size(); ++item) {
    parsed.push_back(Parse(captions[item]));
    if (IsSkipped(captions[item])) {
      continue;
    }
    const Parsed& p = parsed.back();
    std::optional<std::size_t> key;
    if (p.marked) {
      key = KeyOf(p.plain[*p.marked]);
    }
    if (key && !held[*key]) {
      held[*key] = true;
      result[item] = WithMarkAt(p.plain, *p.marked);
    } else {
      // No mark, a mark on no key character, or a key an earlier item holds.
      unkeyed.push_back(item);
      result[item] = p.plain;
    }
  }

  // Passes: each starts from the keys held by marks and hands out keys in
  // its order; items that got none go first in the next pass.
  std::vector<std::size_t> order = unkeyed;
  std::vector<std::optional<std::size_t>> best;
  std::size_t bestServed = 0;
  bool haveBest = false;
  for (std::size_t pass = 0; pass < unkeyed.size(); ++pass) {
    std::array<bool, kKeyCharacters.size()> taken = held;
    std::vector<std::optional<std::size_t>> chosen(captions.size());
    std::vector<std::size_t> failed;
    std::vector<std::size_t> served;
    for (std::size_t item : order) {
      const std::string& plain = parsed[item].plain;
      chosen[item] = FirstFreeKey(plain, taken);
      if (chosen[item]) {
        taken[*KeyOf(plain[*chosen[item]])] = true;
        served.push_back(item);
      } else {
        failed.push_back(item);
      }
    }
    if (!haveBest || served.size() > bestServed) {
      best = chosen;
      bestServed = served.size();
      haveBest = true;
    }
    if (failed.empty()) {
      break;
    }
    order = failed;
    order.insert(order.end(), served.begin(), served.end());
  }

  for (std::size_t item : unkeyed) {
    if (best[item]) {
      result[item] = WithMarkAt(parsed[item].plain, *best[item]);
    }
  }
  return result;
}

std::optional<char> AccessKeyOf(std::string_view caption) {
  const Parsed parsed = Parse(caption);
  if (!parsed.marked) {
    return std::nullopt;
  }
  const std::optional<std::size_t> key = KeyOf(parsed.plain[*parsed.marked]);
  return key ? std::optional<char>(kKeyCharacters[*key]) : std::nullopt;
}

}  // namespace forms::backend
