#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "forms/form.hpp"
#include "window/code_form.hpp"

namespace capcode::test_support {

// One key press as the keyboard sends it, optionally with Alt held.
struct Stroke {
  WORD key;
  bool alt = false;
};

// Sends the strokes to the foreground window, a little apart.
void SendStrokes(const std::vector<Stroke>& strokes);

// Sends the strokes from a second thread, a little apart, while this thread
// runs the window's messages (menus run loops of their own while they are
// open), then lets the last of them settle.  False when a list was still
// open at the end (it is closed then).
bool Type(const std::vector<Stroke>& strokes);

// Runs the thread's messages for a while.
void Pump(std::chrono::milliseconds duration);

// The pixels of a window's client area as the screen shows them, 0x00RRGGBB.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};
Screenshot CaptureClient(HWND window);

// A picture file as the imaging component decodes it, 0x00RRGGBB; empty
// where it does not decode.
Screenshot DecodeFile(const std::string& path);

std::uint32_t Rgb(COLORREF color);

// The description of a 32-bit bitmap whose rows run top to bottom.
BITMAPINFO TopDownBitmap(int width, int height);

// A fresh main window, shown and in the foreground.
class WindowDriver {
 public:
  WindowDriver();
  ~WindowDriver();
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  TCodeForm& Form() { return *form_; }
  HWND Window() const { return window_; }
  HMENU Bar() const { return GetMenu(window_); }
  bool BarItemGreyed(int position) const;
  std::wstring BarCaption(int position) const;

 private:
  std::unique_ptr<TCodeForm> form_;
  HWND window_ = nullptr;
};

// The form window of this process with the given caption.
HWND FindFormWindow(const wchar_t* caption);

}  // namespace capcode::test_support
