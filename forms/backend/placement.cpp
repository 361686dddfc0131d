#include "forms/backend/placement.hpp"

#include <algorithm>

namespace forms::backend {

Position DesktopCenterPosition(Size desktop, Size window) {
  return {std::max(0, (desktop.width - window.width) / 2),
          std::max(0, (desktop.height - window.height) / 2)};
}

Position KeptWithin(Position at, Size window, Area workArea) {
  const auto within = [](int start, int length, int areaStart, int areaLength) {
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
  };
  return {within(at.left, window.width, workArea.left, workArea.width),
          within(at.top, window.height, workArea.top, workArea.height)};
}

}  // namespace forms::backend
