#pragma once

namespace forms::backend {

// Whether a character separates the folders of a path on this platform: the
// slash on POSIX systems, the slash and the backslash on Windows.  Defined
// in folder_separator_posix.cpp and folder_separator_windows.cpp.
bool IsFolderSeparator(char c);

}  // namespace forms::backend
