#pragma once

namespace forms::backend {

// A window's top-left corner on the desktop, and a window's or a desktop's
// size, in the units of the window system.
struct Position {
  int left = 0;
  int top = 0;
  friend bool operator==(const Position&, const Position&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Where a window of the given outer size (frame, caption and menu bar
// included) goes to be centred on a desktop of the given size (the one that
// spans all monitors): half the difference on each axis, rounded toward
// zero, and never a negative coordinate.
Position DesktopCenterPosition(Size desktop, Size window);

// A rectangle of the desktop, such as a monitor's work area (the monitor
// less its taskbars and panels).
struct Area {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// The window moved as little as it takes to lie within the work area; one
// larger than the area on an axis starts at the area's edge on it.
Position KeptWithin(Position at, Size window, Area workArea);

}  // namespace forms::backend
