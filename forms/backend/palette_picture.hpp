#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "forms/backend/contrast.hpp"

// A picture of dark ink on light paper (a printed chart) shown in the
// palette's colours, for users of dark and high-contrast palettes.
namespace forms::backend {

struct PictureInks {
  Rgb8 ink;
  Rgb8 paper;
  friend constexpr bool operator==(const PictureInks&, const PictureInks&) = default;
};

// The colours such a picture takes in a palette of this text colour on this
// background: the background as paper, the text as ink, made darker or
// lighter where it stands less than 4.5:1 against the paper.  Nothing for
// black on white: the picture is shown as it is stored.
std::optional<PictureInks> PaletteInks(Rgb8 textColour, Rgb8 background);

// Each pixel (0x..RRGGBB, the top byte kept) takes the colour between ink
// and paper that its lightness gives: black, the darkest greys and dark
// colours are ink, white and the lightest tints paper, the rest in between.
void Recolour(std::span<std::uint32_t> pixels, PictureInks inks);

}  // namespace forms::backend
