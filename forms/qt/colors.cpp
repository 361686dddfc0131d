#include <QGuiApplication>
#include <QPalette>

#include "forms/qt/private.hpp"

namespace forms::backend {

// System colours are the application palette's, as it is now.
QColor ToQColor(TColor color) {
  switch (color.system) {
    case TColor::System::ButtonFace:
      return QGuiApplication::palette().color(QPalette::Button);
    case TColor::System::WindowText:
      return QGuiApplication::palette().color(QPalette::WindowText);
    case TColor::System::None:
      break;
  }
  return {color.red, color.green, color.blue};
}

}  // namespace forms::backend
