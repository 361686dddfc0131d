#include <algorithm>

#include "forms/win32/private.hpp"

// A window that does not fit its monitor's work area, at a high resolution
// on a small screen, is cut to the work area, and its client area scrolls:
// the scroll bars, the wheel, and the arrows, Page Up, Page Down, Home and
// End that the focused result line passes on.  At the layout's size or
// larger the window has no scroll bars and none of this runs.
namespace forms::backend {
namespace {

// One step of the arrows and of each notch of the wheel, in layout pixels.
constexpr int kLine = 20;

SCROLLINFO BarInfo(HWND window, int bar) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  GetScrollInfo(window, bar, &info);
  return info;
}

}  // namespace

bool MonitorWorkArea(HWND window, RECT& workArea) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info) == FALSE) {
    return false;
  }
  workArea = info.rcWork;
  return true;
}

// Cut to the work area, the window gets its scroll bars (UpdateScrollBars
// at the change of size); each takes room from the client area, which is
// given back on the other axis where the work area has it, measured as in
// ApplyClientSize.
bool FormImpl::FitWorkArea() {
  RECT work;
  if (!MonitorWorkArea(window, work)) {
    return false;
  }
  RECT outer;
  GetWindowRect(window, &outer);
  const int roomWidth = work.right - work.left;
  const int roomHeight = work.bottom - work.top;
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  if (width <= roomWidth && height <= roomHeight) {
    return false;
  }
  const int cutWidth = std::min(width, roomWidth);
  const int cutHeight = std::min(height, roomHeight);
  SetWindowPos(window, nullptr, 0, 0, cutWidth, cutHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT client;
  GetClientRect(window, &client);
  const int missingWidth = std::max(0, Scale(form.ClientWidth()) - static_cast<int>(client.right));
  const int missingHeight =
      std::max(0, Scale(form.ClientHeight()) - static_cast<int>(client.bottom));
  const int fittedWidth =
      height > roomHeight ? std::min(cutWidth + missingWidth, roomWidth) : cutWidth;
  const int fittedHeight =
      width > roomWidth ? std::min(cutHeight + missingHeight, roomHeight) : cutHeight;
  if (fittedWidth != cutWidth || fittedHeight != cutHeight) {
    SetWindowPos(window, nullptr, 0, 0, fittedWidth, fittedHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return true;
}

void FormImpl::UpdateScrollBars() {
  if (updatingBars) {
    return;
  }
  const int width = Scale(form.ClientWidth());
  const int height = Scale(form.ClientHeight());
  RECT client;
  GetClientRect(window, &client);
  if (!scrolls && client.right >= width && client.bottom >= height) {
    return;
  }
  scrolls = true;
  updatingBars = true;
  // A bar that appears or goes changes the client area, and so the other
  // bar's page: a few rounds settle it.
  for (int round = 0; round < 3; ++round) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = height - 1;
    info.nPage = static_cast<UINT>(std::max<LONG>(client.bottom, 0));
    SetScrollInfo(window, SB_VERT, &info, TRUE);
    info.nMax = width - 1;
    info.nPage = static_cast<UINT>(std::max<LONG>(client.right, 0));
    SetScrollInfo(window, SB_HORZ, &info, TRUE);
    const RECT before = client;
    GetClientRect(window, &client);
    if (EqualRect(&before, &client) != FALSE) {
      break;
    }
  }
  updatingBars = false;
  ScrollTo(scroll.x, scroll.y);
}

// The position is kept within the layout; what is drawn and the readers'
// windows move with it.
void FormImpl::ScrollTo(int x, int y) {
  RECT client;
  GetClientRect(window, &client);
  x = std::clamp(x, 0, std::max(0, Scale(form.ClientWidth()) - static_cast<int>(client.right)));
  y = std::clamp(y, 0, std::max(0, Scale(form.ClientHeight()) - static_cast<int>(client.bottom)));
  if (x == scroll.x && y == scroll.y) {
    return;
  }
  const int dx = scroll.x - x;
  const int dy = scroll.y - y;
  scroll = POINT{x, y};
  SetScrollPos(window, SB_HORZ, x, TRUE);
  SetScrollPos(window, SB_VERT, y, TRUE);
  ScrollWindowEx(window, dx, dy, nullptr, nullptr, nullptr, nullptr,
                 SW_INVALIDATE | SW_SCROLLCHILDREN);
}

bool FormImpl::Scrolled(UINT message, WPARAM wParam) {
  if (!scrolls) {
    return false;
  }
  RECT client;
  GetClientRect(window, &client);
  const int line = Scale(kLine);
  switch (message) {
    case WM_VSCROLL:
    case WM_HSCROLL: {
      const bool vertical = message == WM_VSCROLL;
      const SCROLLINFO info = BarInfo(window, vertical ? SB_VERT : SB_HORZ);
      int position = info.nPos;
      switch (LOWORD(wParam)) {
        case SB_LINEUP:
          position -= line;
          break;
        case SB_LINEDOWN:
          position += line;
          break;
        case SB_PAGEUP:
          position -= static_cast<int>(info.nPage);
          break;
        case SB_PAGEDOWN:
          position += static_cast<int>(info.nPage);
          break;
        case SB_TOP:
          position = info.nMin;
          break;
        case SB_BOTTOM:
          position = info.nMax;
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
          position = info.nTrackPos;
          break;
        default:
          break;
      }
      if (vertical) {
        ScrollTo(scroll.x, position);
      } else {
        ScrollTo(position, scroll.y);
      }
      return true;
    }
    case WM_MOUSEWHEEL: {
      UINT lines = 3;
      SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
      const int notches = GET_WHEEL_DELTA_WPARAM(wParam);
      ScrollTo(scroll.x, scroll.y - MulDiv(notches, static_cast<int>(lines) * line, WHEEL_DELTA));
      return true;
    }
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_UP:
          ScrollTo(scroll.x, scroll.y - line);
          return true;
        case VK_DOWN:
          ScrollTo(scroll.x, scroll.y + line);
          return true;
        case VK_PRIOR:
          ScrollTo(scroll.x, scroll.y - client.bottom);
          return true;
        case VK_NEXT:
          ScrollTo(scroll.x, scroll.y + client.bottom);
          return true;
        case VK_HOME:
          ScrollTo(scroll.x, 0);
          return true;
        case VK_END:
          ScrollTo(scroll.x, Scale(form.ClientHeight()));
          return true;
        case VK_LEFT:
          ScrollTo(scroll.x - line, scroll.y);
          return true;
        case VK_RIGHT:
          ScrollTo(scroll.x + line, scroll.y);
          return true;
        default:
          return false;
      }
    default:
      return false;
  }
}

}  // namespace forms::backend
