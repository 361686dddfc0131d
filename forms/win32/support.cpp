#include <algorithm>
#include <cwchar>
#include <utility>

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

ApplicationWindows& Application() {
  static ApplicationWindows windows;
  return windows;
}

void Pixels::Draw(HDC dc, const RECT& box, double screenPerPixel) const {
  if (data.empty()) {
    return;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const int boxWidth = box.right - box.left;
  const int boxHeight = box.bottom - box.top;
  const int shownWidth = std::min(width, static_cast<int>(boxWidth / screenPerPixel + 0.5));
  const int shownHeight = std::min(height, static_cast<int>(boxHeight / screenPerPixel + 0.5));
  if (screenPerPixel == 1.0) {
    // The origin of a top-down bitmap is its upper-left corner.
    SetDIBitsToDevice(dc, box.left, box.top, static_cast<DWORD>(shownWidth),
                      static_cast<DWORD>(shownHeight), 0, 0, 0, static_cast<UINT>(height),
                      data.data(), &info, DIB_RGB_COLORS);
    return;
  }
  // Enlarged drawings keep hard edges; reduced photos are averaged.
  SetStretchBltMode(dc, screenPerPixel >= 1.0 ? COLORONCOLOR : HALFTONE);
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchDIBits(dc, box.left, box.top, static_cast<int>(shownWidth * screenPerPixel + 0.5),
                static_cast<int>(shownHeight * screenPerPixel + 0.5), 0, 0, shownWidth, shownHeight,
                data.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace forms::backend
