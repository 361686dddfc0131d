#include "decoding/decimal_separator.hpp"

#include <cstddef>

#ifdef _WIN32
#include <windows.h>
#else
#include <langinfo.h>

#include <clocale>
#endif

namespace capcode {
namespace {

// Number of UTF-8 characters in text, or nothing when text is not UTF-8.
std::optional<std::size_t> CountUtf8Characters(std::string_view text) {
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t minimum = 0;
    char32_t point = 0;
    if (lead < 0x80) {
      length = 1;
      point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      minimum = 0x80;
      point = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      minimum = 0x800;
      point = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      minimum = 0x10000;
      point = lead & 0x07u;
    } else {
      return std::nullopt;
    }
    if (text.size() - i < length) {
      return std::nullopt;
    }
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) {
        return std::nullopt;
      }
      point = (point << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return std::nullopt;
    }
    i += length;
    ++count;
  }
  return count;
}

}  // namespace

DecimalSeparator DecimalSeparator::FromSetting(std::optional<std::string_view> setting) {
  if (!setting || CountUtf8Characters(*setting) != std::size_t{1}) {
    return DecimalSeparator{};
  }
  return DecimalSeparator{std::string(*setting)};
}

#ifdef _WIN32

std::optional<std::string> ReadDecimalSeparatorSetting() {
  wchar_t wide[16] = {};
  const int wideLength = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide, 16);
  if (wideLength <= 0) {
    return std::nullopt;
  }
  char narrow[64] = {};
  const int narrowLength =
      WideCharToMultiByte(CP_UTF8, 0, wide, -1, narrow, sizeof narrow, nullptr, nullptr);
  if (narrowLength <= 0) {
    return std::nullopt;
  }
  return std::string(narrow);
}

#else

std::optional<std::string> ReadDecimalSeparatorSetting() {
  // A private locale object: the process-wide locale stays as it is.
  locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (numeric == static_cast<locale_t>(nullptr)) {
    return std::nullopt;
  }
  std::optional<std::string> setting;
  if (const char* radix = nl_langinfo_l(RADIXCHAR, numeric); radix != nullptr) {
    setting = std::string(radix);
  }
  freelocale(numeric);
  return setting;
}

#endif

DecimalSeparator UserDecimalSeparator() {
  const std::optional<std::string> setting = ReadDecimalSeparatorSetting();
  if (!setting) {
    return DecimalSeparator{};
  }
  return DecimalSeparator::FromSetting(*setting);
}

}  // namespace capcode
