#pragma once

#include <string>

#include "forms/colors.hpp"

namespace forms {

// A font asked for by family name; where the system lacks the family, the
// platform's font substitution picks a replacement.
struct TFont {
  std::string name = "MS Sans Serif";
  int height = 11;  // character height in pixels
  bool bold = false;
  bool italic = false;
  TColor color = clWindowText;
};

}  // namespace forms
