#include "forms/backend/folder_separator.hpp"

namespace forms::backend {

bool IsFolderSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace forms::backend
