#include "forms/backend/placement.hpp"

namespace forms::backend {

bool IsFolderSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace forms::backend
