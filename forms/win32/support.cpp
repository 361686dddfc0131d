#include <algorithm>
#include <utility>

#include "forms/win32/private.hpp"

namespace forms {

std::wstring Widen(std::string_view utf8) {
  if (utf8.empty()) {
    return {};
  }
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) {
    return {};
  }
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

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

GdiFont::GdiFont(const TFont& font) {
  // A negative height asks for the character height, without the leading.
  font_ = CreateFontW(-font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                      font.italic ? TRUE : FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                      Widen(font.name).c_str());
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

void Pixels::Draw(HDC dc, int left, int top, int maxWidth, int maxHeight) const {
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
  const int shownWidth = std::min(width, maxWidth);
  const int shownHeight = std::min(height, maxHeight);
  // The picture's top-left part that fits the control, at its own size; the
  // origin of a top-down bitmap is its upper-left corner.
  SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(shownWidth), static_cast<DWORD>(shownHeight),
                    0, 0, 0, static_cast<UINT>(height), data.data(), &info, DIB_RGB_COLORS);
}

}  // namespace forms
