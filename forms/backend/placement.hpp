#pragma once

#include <string>
#include <string_view>

namespace forms::backend {

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// Where a window of the given outer size (frame, caption and menu bar
// included) goes to be centred on a desktop of the given size (the one that
// spans all monitors): half the difference on each axis, rounded toward
// zero, and never a negative coordinate.
TPoint DesktopCenterPosition(TSize desktop, TSize window);

// The text that names the program in the taskbar: the executable's file
// name without its folder and extension, the first character unchanged and
// every later letter in lower case.  UTF-8 in and out.
std::string TaskbarText(std::string_view executablePath);

// Whether a character separates the folders of a path on this platform: the
// slash on POSIX systems, the slash and the backslash on Windows.  Defined
// in folder_separator_posix.cpp and folder_separator_windows.cpp.
bool IsFolderSeparator(char c);

}  // namespace forms::backend
