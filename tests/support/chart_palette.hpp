#pragma once

// The chart drawn in a palette's colours, checked on its pixels against the
// stored picture the same way on every backend: the stored paper (white and
// the near-white of compression) must show as the palette's background,
// and the stored print (black text, dark red letters and marking pictures,
// their edges blended with the paper aside) at least 4.5:1 against it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

namespace capcode::test_support {

// The guidelines' relative luminance and contrast ratio of 0xRRGGBB
// colours, worked out here apart from the program's own.
inline double Luminance(std::uint32_t rgb) {
  const auto linear = [](std::uint32_t channel) {
    const double value = static_cast<double>(channel & 0xFFU) / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(rgb >> 16U) + 0.7152 * linear(rgb >> 8U) + 0.0722 * linear(rgb);
}

inline double ContrastRatio(std::uint32_t a, std::uint32_t b) {
  const double x = Luminance(a);
  const double y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

struct PaletteCheck {
  int paper = 0;      // pixels of paper, all shown as the background
  int print = 0;      // pixels of print, all at least 4.5:1 against it
  std::string fault;  // the first pixel that is not, if any
};

// stored(x, y) and shown(x, y) give 0xRRGGBB pixels of the same area.
template <class Stored, class Shown>
PaletteCheck CheckInPalette(int width, int height, Stored stored, Shown shown,
                            std::uint32_t background) {
  const auto channel = [](std::uint32_t pixel, unsigned shift) { return (pixel >> shift) & 0xFFU; };
  PaletteCheck check;
  for (int y = 0; y < height && check.fault.empty(); ++y) {
    for (int x = 0; x < width && check.fault.empty(); ++x) {
      const std::uint32_t was = stored(x, y) & 0xFFFFFFU;
      const std::uint32_t now = shown(x, y) & 0xFFFFFFU;
      std::ostringstream where;
      where << " at " << x << "," << y << ": " << std::hex << now;
      if (channel(was, 16) >= 245 && channel(was, 8) >= 245 && channel(was, 0) >= 245) {
        ++check.paper;
        if (now != (background & 0xFFFFFFU)) {
          check.fault = "paper" + where.str();
        }
      } else if (channel(was, 16) <= 140 && channel(was, 8) <= 30 && channel(was, 0) <= 30) {
        ++check.print;
        if (ContrastRatio(now, background) < 4.5) {
          check.fault = "print" + where.str();
        }
      }
    }
  }
  return check;
}

}  // namespace capcode::test_support
