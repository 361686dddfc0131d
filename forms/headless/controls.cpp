#include "forms/controls.hpp"

#include <algorithm>
#include <array>

#include "forms/headless/headless.hpp"

namespace forms::backend {
namespace {

std::array<Rgb, 3>& SystemColors() {
  // None (unused), ButtonFace, WindowText.
  static std::array<Rgb, 3> colors{Rgb{0, 0, 0}, Rgb{192, 192, 192}, Rgb{0, 0, 0}};
  return colors;
}

// The control joins its form's controls, painted after those made before it.
Owned<ControlImpl> Made(ControlImpl::Kind kind, TControl& control) {
  Owned<ControlImpl> native(new ControlImpl(kind, control));
  control.Owner().Native().controls.push_back(native.get());
  return native;
}

}  // namespace

ControlImpl::ControlImpl(Kind which, TControl& owner)
    : kind(which), control(owner), name(owner.Name()) {}

void Release::operator()(ControlImpl* impl) const {
  FormImpl& form = impl->control.Owner().Native();
  std::erase(form.controls, impl);
  if (form.focus == impl) {
    form.focus = nullptr;
  }
  delete impl;
}

void SetControlBounds(ControlImpl& native, Box bounds) { native.bounds = bounds; }

void ControlAccessibilityChanged(ControlImpl& native, const TControl& control) {
  native.accessibleName = control.AccessibleName();
  native.accessibleDescription = control.AccessibleDescription();
  native.accessibleTable = control.GetAccessibleTable();
}

// ---- Labels

Owned<ControlImpl> CreateLabel(TLabel& label) {
  Owned<ControlImpl> native = Made(ControlImpl::Kind::Label, label);
  native->text = label.Caption();
  native->font = label.Font();
  native->color = label.Color();
  native->transparent = label.Transparent();
  native->autoSize = label.AutoSize();
  return native;
}

void LabelCaptionChanged(ControlImpl& native, const TLabel& label) {
  if (native.text == label.Caption()) {
    return;
  }
  native.text = label.Caption();
  if (native.announced) {
    native.announcements.push_back(native.text);
  }
}

void LabelFontChanged(ControlImpl& native, const TLabel& label) { native.font = label.Font(); }

void LabelColorChanged(ControlImpl& native, const TLabel& label) { native.color = label.Color(); }

void LabelTransparencyChanged(ControlImpl& native, const TLabel& label) {
  native.transparent = label.Transparent();
}

void LabelAutoSizeChanged(ControlImpl& native, const TLabel& label) {
  native.autoSize = label.AutoSize();
}

void LabelAnnounced(ControlImpl& native, const TLabel& /*label*/) {
  native.announced = true;
  native.control.Owner().Native().focus = &native;
}

void LabelAnnouncement(ControlImpl& native, const TLabel& /*label*/, const std::string& words) {
  if (native.announced) {
    native.said.push_back(words);
  }
}

// ---- Images

Owned<ControlImpl> CreateImage(TImage& image) { return Made(ControlImpl::Kind::Image, image); }

void EnsureBitmap(ControlImpl& native) {
  Bitmap& bitmap = native.bitmap;
  if (bitmap.Empty()) {
    bitmap.width = native.bounds.width;
    bitmap.height = native.bounds.height;
    bitmap.pixels.assign(
        static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height),
        Rgb{255, 255, 255});
  }
}

void FillBitmap(ControlImpl& native, Box area, TColor color) {
  Bitmap& bitmap = native.bitmap;
  const Rgb resolved = headless::Resolve(color);
  const int right = std::min(area.left + area.width, bitmap.width);
  const int bottom = std::min(area.top + area.height, bitmap.height);
  for (int y = std::max(area.top, 0); y < bottom; ++y) {
    for (int x = std::max(area.left, 0); x < right; ++x) {
      bitmap.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) +
                    static_cast<std::size_t>(x)] = resolved;
    }
  }
}

void BitmapChanged(ControlImpl& native) { ++native.bitmapChanges; }

void LoadPicture(ControlImpl& native, const std::string& resource) { native.picture = resource; }

// The setting is the image's own; there are no pixels to recolour.
void PictureColoursChanged(ControlImpl& /*native*/, const TImage& /*image*/) {}

}  // namespace forms::backend

namespace forms::headless {

void SetSystemColor(TColor::System which, Rgb value) {
  backend::SystemColors().at(static_cast<std::size_t>(which)) = value;
}

Rgb Resolve(TColor color) {
  if (color.system != TColor::System::None) {
    return backend::SystemColors().at(static_cast<std::size_t>(color.system));
  }
  return {color.red, color.green, color.blue};
}

std::string ReaderName(const ControlImpl& control) {
  if (control.accessibleName.empty() && control.kind == ControlImpl::Kind::Label) {
    return control.text;
  }
  return control.accessibleName;
}

}  // namespace forms::headless
