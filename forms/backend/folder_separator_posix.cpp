#include "forms/backend/placement.hpp"

namespace forms::backend {

bool IsFolderSeparator(char c) { return c == '/'; }

}  // namespace forms::backend
