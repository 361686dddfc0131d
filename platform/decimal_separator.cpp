#include "platform/decimal_separator.hpp"

#include <cstddef>

#include "text/utf8.hpp"

namespace capcode::platform {

DecimalSeparator DecimalSeparatorFromSetting(std::optional<std::string_view> setting) {
  if (!setting || text::CountCharacters(*setting) != std::size_t{1}) {
    return DecimalSeparator{};
  }
  return DecimalSeparator{std::string(*setting)};
}

DecimalSeparator UserDecimalSeparator() {
  const std::optional<std::string> setting = ReadDecimalSeparatorSetting();
  if (!setting) {
    return DecimalSeparator{};
  }
  return DecimalSeparatorFromSetting(*setting);
}

}  // namespace capcode::platform
