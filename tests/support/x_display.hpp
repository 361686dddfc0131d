#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Xlib's types, without its macros in every test file.
struct _XDisplay;
using XID = unsigned long;  // NOLINT(google-runtime-int): Xlib's own type

namespace capcode::test_support {

struct XRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const XRect&, const XRect&) = default;
};

// Pixels read back from the screen, 0xRRGGBB each, row by row.
struct XPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  friend bool operator==(const XPicture&, const XPicture&) = default;
};

// A position change of a top-level window (a child of the root window), as
// the X server reported it.
struct XMove {
  XID window = 0;
  bool mapped = false;  // the window was mapped when it moved there
  int x = 0;
  int y = 0;
};

// A client connection of the test's own to an X server, to look at windows
// as the window manager and the user see them.
class XDisplay {
 public:
  explicit XDisplay(const std::string& display);
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool Connected() const { return display_ != nullptr; }

  // Waits until a window manager has announced itself on the root window.
  bool WaitForWindowManager(std::chrono::milliseconds timeout);
  // Announces a window manager that offers to answer frame requests, as a
  // running one does, and then answers nothing and manages nothing.
  void AnnounceSilentWindowManager();

  // The top-level window holding the client window: the window manager's
  // frame, or the client itself without a manager.
  XID TopLevelOf(XID client);
  // Position (relative to the root) and outer size, border included.
  XRect OuterGeometry(XID window);
  // A part of a window's contents, in its own coordinates.
  std::optional<XPicture> Grab(XID window, XRect area);
  bool NumLockOn();

  // Starts recording where the root's children go; Moves() returns what was
  // recorded since.
  void RecordMoves();
  std::vector<XMove> Moves();

 private:
  _XDisplay* display_ = nullptr;
  std::vector<XMove> moves_;
  std::vector<XID> mapped_;
};

}  // namespace capcode::test_support
