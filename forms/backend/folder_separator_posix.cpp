#include "forms/backend/folder_separator.hpp"

namespace forms::backend {

bool IsFolderSeparator(char c) { return c == '/'; }

}  // namespace forms::backend
