#include "forms/backend/contrast.hpp"

#include <algorithm>
#include <cmath>

namespace forms::backend {
namespace {

double Linear(std::uint8_t channel) {
  const double value = channel / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb8 colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

std::uint8_t Between(std::uint8_t from, std::uint8_t to, int step, int steps) {
  return static_cast<std::uint8_t>(
      std::lround(from + (static_cast<double>(to) - from) * step / steps));
}

}  // namespace

double ContrastRatio(Rgb8 first, Rgb8 second) {
  const double a = Luminance(first);
  const double b = Luminance(second);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb8 ReadableGreyed(Rgb8 greyed, Rgb8 text, Rgb8 background, double minimum) {
  constexpr int kSteps = 64;
  for (int step = 0; step < kSteps; ++step) {
    const Rgb8 mixed{Between(greyed.red, text.red, step, kSteps),
                     Between(greyed.green, text.green, step, kSteps),
                     Between(greyed.blue, text.blue, step, kSteps)};
    if (ContrastRatio(mixed, background) >= minimum) {
      return mixed;
    }
  }
  return text;
}

}  // namespace forms::backend
