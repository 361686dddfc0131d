#pragma once

#include <cstdint>

// Contrast between two colours as the accessibility guidelines measure it
// (WCAG 2: relative luminance of sRGB, (lighter + 0.05) / (darker + 0.05)),
// for backends that draw greyed text themselves.
namespace forms::backend {

struct Rgb8 {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend constexpr bool operator==(const Rgb8&, const Rgb8&) = default;
};

// From 1 (the same colour) to 21 (black on white).
double ContrastRatio(Rgb8 first, Rgb8 second);

// Greyed text that can still be read: the greyed colour itself where it
// stands at least `minimum`:1 against the background, else the first colour
// on the way from it to the normal text colour that does (the text colour
// itself where none does).
Rgb8 ReadableGreyed(Rgb8 greyed, Rgb8 text, Rgb8 background, double minimum = 3.0);

}  // namespace forms::backend
