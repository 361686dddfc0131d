#include "forms/win32/private.hpp"

namespace forms::backend {

COLORREF ToColorRef(TColor color) {
  switch (color.system) {
    case TColor::System::ButtonFace:
      return GetSysColor(COLOR_BTNFACE);
    case TColor::System::WindowText:
      return GetSysColor(COLOR_WINDOWTEXT);
    case TColor::System::None:
      break;
  }
  return RGB(color.red, color.green, color.blue);
}

}  // namespace forms::backend
