#include <wincodec.h>

#include <algorithm>
#include <cwctype>
#include <optional>
#include <string>

#include "forms/win32/private.hpp"

namespace forms::backend {
namespace {

// Releases a COM interface when it goes out of scope.
template <class Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() {
    if (pointer_ != nullptr) {
      pointer_->Release();
    }
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  Interface* operator->() const { return pointer_; }
  Interface* Get() const { return pointer_; }
  Interface** Out() { return &pointer_; }

 private:
  Interface* pointer_ = nullptr;
};

// Decodes a picture with the Windows Imaging Component; empty when it does
// not decode.
Pixels DecodePicture(const void* bytes, std::size_t size) {
  // The imaging component is a COM server; the thread may have joined an
  // apartment already, which is just as good.
  const HRESULT joined = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  (void)joined;

  // The original factory, which every Windows from 7 on has; Microsoft's
  // headers name the one of Windows 8 by the plain name when built for 8.
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory1, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out())))) {
    return {};
  }
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  // The converter through the factory, not WICConvertBitmapSource: an
  // import of windowscodecs.dll would load it, and the DLLs it needs, at
  // every start, before the window is shown.
  ComPtr<IWICFormatConverter> converted;
  if (FAILED(factory->CreateStream(stream.Out())) ||
      FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(bytes)),
                                          static_cast<DWORD>(size))) ||
      FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                              decoder.Out())) ||
      FAILED(decoder->GetFrame(0, frame.Out())) ||
      FAILED(factory->CreateFormatConverter(converted.Out())) ||
      FAILED(converted->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR,
                                   WICBitmapDitherTypeNone, nullptr, 0.0,
                                   WICBitmapPaletteTypeCustom))) {
    return {};
  }
  UINT width = 0;
  UINT height = 0;
  if (FAILED(converted->GetSize(&width, &height)) || width == 0 || height == 0) {
    return {};
  }
  Pixels pixels;
  pixels.width = static_cast<int>(width);
  pixels.height = static_cast<int>(height);
  pixels.data.resize(std::size_t{width} * height);
  const UINT stride = width * 4;
  if (FAILED(converted->CopyPixels(nullptr, stride, stride * height,
                                   reinterpret_cast<BYTE*>(pixels.data.data())))) {
    return {};
  }
  for (std::uint32_t& pixel : pixels.data) {
    pixel &= 0x00FFFFFFU;  // the fourth byte of 32bppBGR is unused
  }
  return pixels;
}

}  // namespace

// Resources of type RCDATA; their names are upper case.
std::optional<Pixels> LoadResourcePicture(const std::string& name) {
  std::wstring upper = Widen(name);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, upper.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (found == nullptr) {
    return std::nullopt;
  }
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) {
    return std::nullopt;
  }
  Pixels pixels = DecodePicture(bytes, SizeofResource(module, found));
  if (pixels.data.empty()) {
    return std::nullopt;
  }
  return pixels;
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
