#pragma once

#include <cstdint>

namespace forms {

// A colour: either a fixed red-green-blue value or one of the system's
// colours, which is looked up each time it is used.
struct TColor {
  enum class System : std::uint8_t { None, ButtonFace, WindowText };

  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  System system = System::None;

  static constexpr TColor Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor{r, g, b, System::None};
  }
  static constexpr TColor OfSystem(System which) { return TColor{0, 0, 0, which}; }

  friend constexpr bool operator==(const TColor&, const TColor&) = default;
};

inline constexpr TColor clBtnFace = TColor::OfSystem(TColor::System::ButtonFace);
inline constexpr TColor clWindowText = TColor::OfSystem(TColor::System::WindowText);
inline constexpr TColor clMaroon = TColor::Rgb(128, 0, 0);
inline constexpr TColor clGray = TColor::Rgb(128, 128, 128);
inline constexpr TColor clWhite = TColor::Rgb(255, 255, 255);

}  // namespace forms
