#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "decoding/decimal_separator.hpp"

namespace capcode::platform {

// The separator a raw regional setting gives: a setting that could not be
// read, is empty, is not valid UTF-8 or holds more than one character gives
// a full stop.  An empty setting is not honoured because writing no
// separator would turn 47.00 into 4700, a hundred times the value.
DecimalSeparator DecimalSeparatorFromSetting(std::optional<std::string_view> setting);

// The raw decimal-separator setting of the user's numeric regional settings:
// on POSIX systems the numeric locale the environment selects (LC_ALL,
// LC_NUMERIC, LANG), on Windows the user locale's decimal symbol.  Nothing
// when the setting cannot be read (for example a locale that is not
// installed).  Defined by decimal_separator_posix.cpp or
// decimal_separator_windows.cpp, whichever the build has.
std::optional<std::string> ReadDecimalSeparatorSetting();

// ReadDecimalSeparatorSetting() with the rules of DecimalSeparatorFromSetting.
DecimalSeparator UserDecimalSeparator();

}  // namespace capcode::platform
