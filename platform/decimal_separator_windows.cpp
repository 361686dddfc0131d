#include <windows.h>

#include <cstddef>

#include "platform/decimal_separator.hpp"
#include "text/utf16.hpp"

namespace capcode::platform {

std::optional<std::string> ReadDecimalSeparatorSetting() {
  // Asked for its length first, so that no size of the symbol is assumed.
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, nullptr, 0);
  if (length <= 0) {
    return std::nullopt;
  }
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  const int written =
      GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, wide.data(), length);
  if (written <= 0) {
    return std::nullopt;
  }
  wide.resize(static_cast<std::size_t>(written - 1));  // without its terminating null
  return text::Narrow(wide);
}

}  // namespace capcode::platform
