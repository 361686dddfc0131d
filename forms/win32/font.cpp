#include <cwchar>
#include <utility>

#include "forms/win32/private.hpp"

namespace forms::backend {

GdiFont::GdiFont(const TFont& font, UINT dpi) {
  // "MS Sans Serif" is a bitmap font, drawn for 96 dots per inch in a few
  // sizes; on a finer screen its outline twin keeps the letters whole.
  std::wstring face = Widen(font.name);
  if (dpi > 96 && _wcsicmp(face.c_str(), L"MS Sans Serif") == 0) {
    face = L"Microsoft Sans Serif";
  }
  // A negative height asks for the character height, without the leading.
  font_ = CreateFontW(-MulDiv(font.height, static_cast<int>(dpi), 96), 0, 0, 0,
                      font.bold ? FW_BOLD : FW_NORMAL, font.italic ? TRUE : FALSE, FALSE, FALSE,
                      DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      DEFAULT_PITCH | FF_SWISS, face.c_str());
}

GdiFont::~GdiFont() {
  if (font_ != nullptr) {
    DeleteObject(font_);
  }
}

GdiFont& GdiFont::operator=(GdiFont&& other) noexcept {
  std::swap(font_, other.font_);
  return *this;
}

}  // namespace forms::backend
