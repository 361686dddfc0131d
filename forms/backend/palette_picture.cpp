#include "forms/backend/palette_picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace forms::backend {
namespace {

constexpr Rgb8 kBlack{0, 0, 0};
constexpr Rgb8 kWhite{255, 255, 255};
constexpr double kTextContrast = 4.5;

// Lightness at or below which a pixel is ink, and at or above which it is
// paper: a compressed picture's ink and paper are not quite black and white,
// and dark red print (128, 0, 0: 38) is ink too.
constexpr int kInkAtMost = 64;
constexpr int kPaperAtLeast = 240;

int Lightness(std::uint32_t pixel) {
  const auto channel = [pixel](unsigned shift) {
    return static_cast<int>((pixel >> shift) & 0xFFU);
  };
  return (channel(16) * 299 + channel(8) * 587 + channel(0) * 114 + 500) / 1000;
}

}  // namespace

std::optional<PictureInks> PaletteInks(Rgb8 textColour, Rgb8 background) {
  if (textColour == kBlack && background == kWhite) {
    return std::nullopt;
  }
  // Away from the paper: to black on light paper, to white on dark.
  const Rgb8 extreme =
      ContrastRatio(background, kBlack) >= ContrastRatio(background, kWhite) ? kBlack : kWhite;
  const Rgb8 ink = textColour;
  return PictureInks{ReadableGreyed(ink, extreme, background, kTextContrast), background};
}

void Recolour(std::span<std::uint32_t> pixels, PictureInks inks) {
  // The colour of each lightness, worked out once for the whole picture.
  std::array<std::uint32_t, 256> colours{};
  for (int lightness = 0; lightness < 256; ++lightness) {
    const double paper = std::clamp(
        static_cast<double>(lightness - kInkAtMost) / (kPaperAtLeast - kInkAtMost), 0.0, 1.0);
    const auto mix = [paper](std::uint8_t ink, std::uint8_t light) {
      return static_cast<std::uint32_t>(std::lround(ink + (light - ink) * paper));
    };
    colours[static_cast<std::size_t>(lightness)] = (mix(inks.ink.red, inks.paper.red) << 16U) |
                                                   (mix(inks.ink.green, inks.paper.green) << 8U) |
                                                   mix(inks.ink.blue, inks.paper.blue);
  }
  for (std::uint32_t& pixel : pixels) {
    pixel = (pixel & 0xFF000000U) | colours[static_cast<std::size_t>(Lightness(pixel))];
  }
}

}  // namespace forms::backend
