#include <langinfo.h>

#include <clocale>

#include "platform/decimal_separator.hpp"

namespace capcode::platform {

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

}  // namespace capcode::platform
