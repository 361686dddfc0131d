#include "forms/qt/private.hpp"

namespace forms::backend {

// The family asked for, else a sans-serif face; the height in pixels, as the
// layer gives it.
QFont ToQFont(const TFont& font) {
  QFont qfont(ToQString(font.name));
  qfont.setStyleHint(QFont::SansSerif);
  qfont.setPixelSize(font.height);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  return qfont;
}

}  // namespace forms::backend
