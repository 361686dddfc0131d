// The floor for capcode.exe's start-up: a plain Win32 window with the same
// menu tree, the same client size and the same 300 x 300 chart, decoded with
// WIC from the program's resources when first painted, and nothing else.

#include <windows.h>
// After windows.h, which it needs.
#include <wincodec.h>

#include <initializer_list>

namespace {

HBITMAP chart = nullptr;
bool chartTried = false;

HBITMAP DecodeChart() {
  HRSRC found = FindResourceW(nullptr, L"CHART.JPG", MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (found == nullptr) {
    return nullptr;
  }
  auto* data = static_cast<BYTE*>(LockResource(LoadResource(nullptr, found)));
  const DWORD size = SizeofResource(nullptr, found);
  IWICImagingFactory* factory = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  HBITMAP bitmap = nullptr;
  UINT width = 0;
  UINT height = 0;
  void* bits = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))) &&
      SUCCEEDED(factory->CreateStream(&stream)) &&
      SUCCEEDED(stream->InitializeFromMemory(data, size)) &&
      SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand,
                                                 &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) &&
      SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                      nullptr, 0.0, WICBitmapPaletteTypeCustom)) &&
      SUCCEEDED(converter->GetSize(&width, &height))) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr && FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4,
                                                          static_cast<BYTE*>(bits)))) {
      DeleteObject(bitmap);
      bitmap = nullptr;
    }
  }
  for (IUnknown* object : {static_cast<IUnknown*>(converter), static_cast<IUnknown*>(frame),
                           static_cast<IUnknown*>(decoder), static_cast<IUnknown*>(stream),
                           static_cast<IUnknown*>(factory)}) {
    if (object != nullptr) {
      object->Release();
    }
  }
  return bitmap;
}

void Paint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (!chartTried) {
    chartTried = true;
    chart = DecodeChart();
  }
  if (chart != nullptr) {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, chart);
    BitBlt(dc, 24, 104, 300, 300, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
  }
  EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == 2) {
        DestroyWindow(window);
      }
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

HMENU Menus() {
  HMENU bar = CreateMenu();
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING, 1, L"&Clear");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, 2, L"E&xit");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), L"&MENU");
  HMENU letters = CreatePopupMenu();
  const wchar_t* names[] = {L"A", L"a", L"B", L"b", L"C", L"D", L"d", L"E", L"e", L"F", L"f",
                            L"G", L"H", L"J", L"K", L"L", L"M", L"m", L"N", L"n", L"P", L"Q",
                            L"R", L"S", L"T", L"t", L"U", L"V", L"W", L"X", L"Y", L"y", L"Z"};
  UINT id = 100;
  for (const wchar_t* name : names) {
    AppendMenuW(letters, MF_STRING, id++, name);
  }
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(letters), L"&1.first");
  HMENU digits = CreatePopupMenu();
  wchar_t digit[2] = L"1";
  for (UINT d = 1; d <= 9; ++d, ++digit[0]) {
    AppendMenuW(digits, MF_STRING, 200 + d, digit);
  }
  AppendMenuW(bar, MF_POPUP | MF_GRAYED, reinterpret_cast<UINT_PTR>(digits), L"&2.second");
  return bar;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE /*previous*/, PWSTR /*command*/, int show) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = L"BareWindow";
  RegisterClassExW(&windowClass);
  const DWORD style = WS_OVERLAPPEDWINDOW;
  RECT frame{0, 0, 356, 421};
  AdjustWindowRectEx(&frame, style, TRUE, 0);
  HWND window = CreateWindowExW(0, L"BareWindow", L"bare window", style, CW_USEDEFAULT,
                                CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                                nullptr, Menus(), instance, nullptr);
  ShowWindow(window, show);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  CoUninitialize();
  return static_cast<int>(message.wParam);
}
