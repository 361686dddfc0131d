#include "tests/win32_window/win32_window_driver.hpp"

#include <wincodec.h>

#include <atomic>
#include <thread>

#include "text/utf16.hpp"

namespace capcode::test_support {
namespace {

void SendKey(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

void RunMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace

void Pump(std::chrono::milliseconds duration) {
  const auto end = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < end) {
    RunMessages();
    Sleep(5);
  }
}

void SendStrokes(const std::vector<Stroke>& strokes) {
  for (const Stroke& stroke : strokes) {
    if (stroke.alt) {
      SendKey(VK_MENU, false);
    }
    SendKey(stroke.key, false);
    SendKey(stroke.key, true);
    if (stroke.alt) {
      SendKey(VK_MENU, true);
    }
    Sleep(120);
  }
}

bool Type(const std::vector<Stroke>& strokes) {
  const DWORD self = GetCurrentThreadId();
  std::atomic<bool> done{false};
  bool leftOpen = false;
  std::thread sender([&] {
    SendStrokes(strokes);
    Sleep(150);
    // A list the strokes left open would keep this thread in its loop:
    // close it, and say so.
    for (int attempt = 0; attempt < 5; ++attempt) {
      GUITHREADINFO info{};
      info.cbSize = sizeof info;
      if (GetGUIThreadInfo(self, &info) == FALSE || (info.flags & GUI_INMENUMODE) == 0) {
        break;
      }
      leftOpen = true;
      SendStrokes({{VK_ESCAPE}});
    }
    done = true;
  });
  while (!done) {
    RunMessages();
    Sleep(5);
  }
  sender.join();
  Pump(std::chrono::milliseconds(150));
  return !leftOpen;
}

std::uint32_t Rgb(COLORREF color) {
  return (std::uint32_t{GetRValue(color)} << 16U) | (std::uint32_t{GetGValue(color)} << 8U) |
         GetBValue(color);
}

BITMAPINFO TopDownBitmap(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

Screenshot DecodeFile(const std::string& path) {
  (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  Screenshot picture;
  IWICImagingFactory* factory = nullptr;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IWICImagingFactory, reinterpret_cast<void**>(&factory)))) {
    return picture;
  }
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICBitmapSource* converted = nullptr;
  UINT width = 0;
  UINT height = 0;
  if (SUCCEEDED(factory->CreateDecoderFromFilename(text::Widen(path).c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) &&
      SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame, &converted)) &&
      SUCCEEDED(converted->GetSize(&width, &height))) {
    std::vector<std::uint32_t> pixels(std::size_t{width} * height);
    const UINT stride = width * 4;
    if (SUCCEEDED(converted->CopyPixels(nullptr, stride, stride * height,
                                        reinterpret_cast<BYTE*>(pixels.data())))) {
      picture.width = static_cast<int>(width);
      picture.height = static_cast<int>(height);
      for (std::uint32_t& pixel : pixels) {
        pixel &= 0x00FFFFFFU;
      }
      picture.pixels = std::move(pixels);
    }
  }
  for (IUnknown* object : {static_cast<IUnknown*>(converted), static_cast<IUnknown*>(frame),
                           static_cast<IUnknown*>(decoder), static_cast<IUnknown*>(factory)}) {
    if (object != nullptr) {
      object->Release();
    }
  }
  return picture;
}

Screenshot CaptureClient(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump(std::chrono::milliseconds(50));
  RECT client;
  GetClientRect(window, &client);
  Screenshot shot;
  shot.width = client.right;
  shot.height = client.bottom;
  shot.pixels.resize(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));

  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  const BITMAPINFO info = TopDownBitmap(shot.width, shot.height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, shot.width, shot.height, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* source = static_cast<const std::uint32_t*>(bits);
  for (std::size_t i = 0; i < shot.pixels.size(); ++i) {
    shot.pixels[i] = source[i] & 0x00FFFFFFU;
  }
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return shot;
}

HWND FindFormWindow(const wchar_t* caption) { return FindWindowW(L"capcodeForm", caption); }

WindowDriver::WindowDriver() : form_(forms::MakeForm<TCodeForm>()) {
  window_ = FindFormWindow(L"Velmaroth /Kemet etc/");
  ShowWindow(window_, SW_SHOWNORMAL);
  SetForegroundWindow(window_);
  SetActiveWindow(window_);
  SetFocus(window_);
  UpdateWindow(window_);
  Pump(std::chrono::milliseconds(100));
}

WindowDriver::~WindowDriver() {
  form_.reset();
  Pump(std::chrono::milliseconds(20));
}

bool WindowDriver::BarItemGreyed(int position) const {
  return (GetMenuState(Bar(), static_cast<UINT>(position), MF_BYPOSITION) & MF_GRAYED) != 0;
}

std::wstring WindowDriver::BarCaption(int position) const {
  wchar_t text[64] = {};
  GetMenuStringW(Bar(), static_cast<UINT>(position), text, 64, MF_BYPOSITION);
  return text;
}

}  // namespace capcode::test_support
