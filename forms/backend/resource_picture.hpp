#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace forms::backend {

// Where the resources keep a picture drawn at twice the resolution, for
// screens of more than one device pixel per layout pixel: "chart.jpg" has
// "chart@2x.jpg".
std::string SharpPictureName(std::string_view resource);

// The picture an image shows from the program's resources, and its version
// drawn at twice the resolution (SharpPictureName) for screens of more than
// one device pixel per layout pixel.  Each is decoded the first time it is
// needed and never again, so a picture that does not decode stays missing.
// Picture is the backend's decoded picture.
template <class Picture>
class ResourcePicture {
 public:
  // What to draw: nothing when no picture decodes; sharp when it is the
  // version at twice the resolution.
  struct Choice {
    const Picture* picture = nullptr;
    bool sharp = false;
  };

  // Forgets what was decoded; an empty name shows no picture.
  void Load(std::string resource) {
    resource_ = std::move(resource);
    plain_.reset();
    sharp_.reset();
  }
  bool Empty() const { return resource_.empty(); }
  const std::string& Resource() const { return resource_; }

  // The picture for a screen finer than the layout (more device pixels than
  // layout pixels) or not: on a finer one the sharp version where the
  // resources hold one, else the picture itself.  decode(name, pixelsPerLayoutPixel)
  // gives the picture stored under the name, or nothing.
  template <class Decode>
  Choice For(bool finer, Decode&& decode) {
    if (finer) {
      if (const Picture* sharp = Decoded(sharp_, SharpPictureName(resource_), 2, decode)) {
        return {sharp, true};
      }
    }
    return {Decoded(plain_, resource_, 1, decode), false};
  }

 private:
  template <class Decode>
  static const Picture* Decoded(std::optional<std::optional<Picture>>& slot,
                                const std::string& name, int pixelsPerLayoutPixel, Decode& decode) {
    if (!slot) {
      slot.emplace(decode(name, pixelsPerLayoutPixel));
    }
    return *slot ? &**slot : nullptr;
  }

  std::string resource_;
  std::optional<std::optional<Picture>> plain_;  // outer: decoded yet; inner: it decoded
  std::optional<std::optional<Picture>> sharp_;
};

}  // namespace forms::backend
