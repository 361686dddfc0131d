#pragma once

#include <string>
#include <string_view>

namespace forms::backend {

// The text that names the program in the taskbar: the executable's file
// name without its folder and extension, the first character unchanged and
// every later letter in lower case.  UTF-8 in and out.
std::string TaskbarText(std::string_view executablePath);

}  // namespace forms::backend
