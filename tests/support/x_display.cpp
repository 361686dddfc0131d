#include "tests/support/x_display.hpp"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <thread>

namespace capcode::test_support {

namespace {

// A request about a window that has just gone (or is not mapped yet) fails
// with an error, which Xlib would otherwise end the test for; the calls
// report the failure instead.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

}  // namespace

XDisplay::XDisplay(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  XSetErrorHandler(IgnoreError);
}

XDisplay::~XDisplay() {
  if (display_ != nullptr) {
    XCloseDisplay(display_);
  }
}

bool XDisplay::WaitForWindowManager(std::chrono::milliseconds timeout) {
  const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;  // NOLINT(google-runtime-int)
    unsigned long after = 0;  // NOLINT(google-runtime-int)
    unsigned char* data = nullptr;
    const bool found =
        XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &items, &after, &data) == Success &&
        items == 1;
    if (data != nullptr) {
      XFree(data);
    }
    if (found) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

void XDisplay::AnnounceSilentWindowManager() {
  const Window root = DefaultRootWindow(display_);
  const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  const Atom supported = XInternAtom(display_, "_NET_SUPPORTED", False);
  const Atom offered[] = {XInternAtom(display_, "_NET_REQUEST_FRAME_EXTENTS", False),
                          XInternAtom(display_, "_NET_FRAME_EXTENTS", False)};
  // The check window names itself, and lives as long as this connection.
  Window checkWindow = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
  for (const Window window : {root, checkWindow}) {
    XChangeProperty(display_, window, check, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&checkWindow), 1);
  }
  XChangeProperty(display_, root, supported, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(offered), 2);
  XSync(display_, False);
}

XID XDisplay::TopLevelOf(XID client) {
  const Window root = DefaultRootWindow(display_);
  Window window = client;
  for (;;) {
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, window, &rootReturn, &parent, &children, &count) == 0) {
      return 0;
    }
    if (children != nullptr) {
      XFree(children);
    }
    if (parent == root || parent == 0) {
      return window;
    }
    window = parent;
  }
}

XRect XDisplay::OuterGeometry(XID window) {
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display_, window, &attributes) == 0) {
    return {};
  }
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), -attributes.border_width,
                        -attributes.border_width, &x, &y, &child);
  return {x, y, attributes.width + 2 * attributes.border_width,
          attributes.height + 2 * attributes.border_width};
}

std::optional<XPicture> XDisplay::Grab(XID window, XRect area) {
  XImage* image = XGetImage(display_, window, area.x, area.y, static_cast<unsigned>(area.width),
                            static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
  if (image == nullptr) {
    return std::nullopt;
  }
  XPicture picture{area.width, area.height, {}};
  picture.pixels.reserve(static_cast<std::size_t>(area.width * area.height));
  for (int y = 0; y < area.height; ++y) {
    for (int x = 0; x < area.width; ++x) {
      picture.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFFU));
    }
  }
  XDestroyImage(image);
  return picture;
}

bool XDisplay::NumLockOn() {
  XkbStateRec state{};
  if (XkbGetState(display_, XkbUseCoreKbd, &state) != Success) {
    return false;
  }
  const unsigned int numLock = XkbKeysymToModifiers(display_, XK_Num_Lock);
  return numLock != 0 && (state.locked_mods & numLock) == numLock;
}

void XDisplay::RecordMoves() {
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  XSync(display_, False);
}

std::vector<XMove> XDisplay::Moves() {
  const Window root = DefaultRootWindow(display_);
  const auto mapped = [&](Window window) {
    return std::find(mapped_.begin(), mapped_.end(), window) != mapped_.end();
  };
  XSync(display_, False);
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
      const XCreateWindowEvent& created = event.xcreatewindow;
      moves_.push_back({created.window, false, created.x, created.y});
    } else if (event.type == ConfigureNotify && event.xconfigure.event == root) {
      const XConfigureEvent& configured = event.xconfigure;
      moves_.push_back({configured.window, mapped(configured.window), configured.x, configured.y});
    } else if (event.type == MapNotify && event.xmap.event == root) {
      mapped_.push_back(event.xmap.window);
      // Mapped where it was last put.
      for (auto move = moves_.rbegin(); move != moves_.rend(); ++move) {
        if (move->window == event.xmap.window) {
          moves_.push_back({move->window, true, move->x, move->y});
          break;
        }
      }
    } else if (event.type == UnmapNotify && event.xunmap.event == root) {
      std::erase(mapped_, event.xunmap.window);
    }
  }
  return moves_;
}

}  // namespace capcode::test_support
