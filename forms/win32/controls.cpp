#include <algorithm>
#include <optional>
#include <string>

#include "forms/backend/palette_picture.hpp"
#include "forms/backend/resource_picture.hpp"
#include "forms/win32/private.hpp"

namespace forms::backend {
namespace {

// A label: one line of text from the top-left corner of its box, on its
// background colour unless it is transparent.
struct LabelImpl : ControlImpl {
  LabelImpl(FormImpl& owner, const TLabel& shown)
      : ControlImpl(owner, shown, false), label(shown) {}

  std::string ShownText() const override { return label.Caption(); }

  void Paint(HDC dc) override {
    const RECT box = form.Scale(bounds);
    if (!label.Transparent()) {
      HBRUSH brush = CreateSolidBrush(ToColorRef(label.Color()));
      FillRect(dc, &box, brush);
      DeleteObject(brush);
    }
    const std::wstring text = Widen(label.Caption());
    if (text.empty()) {
      return;
    }
    HGDIOBJ previous = SelectObject(dc, FontHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(label.Font().color));
    RECT textBox = box;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textBox,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
  }

  HFONT FontHandle() const { return label.HasOwnFont() ? gdiFont.Handle() : form.font.Handle(); }

  void DpiChanged() override {
    if (label.HasOwnFont()) {
      gdiFont = GdiFont(label.Font(), form.dpi);
    }
    FitToText();
    UpdateReaderWindow();
  }

  // With automatic sizing on, the box takes the text's width and the font's
  // line height (measured on the screen, given back in layout units, rounded
  // up so that nothing is cut), keeping its left and top.
  void FitToText() {
    if (!label.AutoSize()) {
      return;
    }
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, FontHandle());
    const std::wstring text = Widen(label.Caption());
    SIZE extent{0, 0};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    const auto layout = [&](LONG screen) {
      return static_cast<LONG>((screen * 96 + static_cast<LONG>(form.dpi) - 1) /
                               static_cast<LONG>(form.dpi));
    };
    Invalidate();
    bounds.right = bounds.left + layout(extent.cx);
    bounds.bottom = bounds.top + layout(metrics.tmHeight);
    Invalidate();
    UpdateReaderWindow();
  }

  const TLabel& label;
  GdiFont gdiFont;  // the label's own font, once it has one
};

// An image: a bitmap drawn through the canvas, or a stored picture decoded
// when it is first painted.
struct ImageImpl : ControlImpl {
  ImageImpl(FormImpl& owner, const TImage& shown) : ControlImpl(owner, shown, true), image(shown) {}

  std::string ShownText() const override { return {}; }
  void DpiChanged() override { UpdateReaderWindow(); }

  void Paint(HDC dc) override {
    const RECT box = form.Scale(bounds);
    const double scale = static_cast<double>(form.dpi) / 96.0;
    if (picture.Empty()) {
      bitmap.Draw(dc, box, scale);
      return;
    }
    // Above 96 dots per inch a picture drawn at twice the resolution, where
    // the resources hold one, stays sharp.
    const auto chosen =
        picture.For(form.dpi > 96, [](const std::string& name, int /*pixelsPerLayoutPixel*/) {
          return LoadResourcePicture(name);
        });
    if (chosen.picture != nullptr) {
      InPalette(*chosen.picture).Draw(dc, box, chosen.sharp ? scale / 2.0 : scale);
    }
  }

  // Ink on paper in the system's window text colour on its window colour,
  // where they are not black on white; recoloured once for each colours.
  const Pixels& InPalette(const Pixels& stored) {
    if (!image.InkOnPaper()) {
      return stored;
    }
    const auto rgb = [](COLORREF colour) {
      return Rgb8{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    };
    const std::optional<PictureInks> inks =
        PaletteInks(rgb(GetSysColor(COLOR_WINDOWTEXT)), rgb(GetSysColor(COLOR_WINDOW)));
    if (!inks) {
      return stored;
    }
    if (recolouredFrom != &stored || recolouredFor != *inks) {
      recoloured = stored;
      Recolour(recoloured.data, *inks);
      recolouredFrom = &stored;
      recolouredFor = *inks;
    }
    return recoloured;
  }

  const TImage& image;
  Pixels bitmap;
  ResourcePicture<Pixels> picture;
  Pixels recoloured;
  const Pixels* recolouredFrom = nullptr;  // the stored picture it was made from
  PictureInks recolouredFor;
};

LabelImpl& LabelOf(ControlImpl& native) { return static_cast<LabelImpl&>(native); }
ImageImpl& ImageOf(ControlImpl& native) { return static_cast<ImageImpl&>(native); }

}  // namespace

// ---- Every control

ControlImpl::ControlImpl(FormImpl& owner, const TControl& shown, bool isPicture)
    : form(owner), control(shown), picture(isPicture) {
  form.controls.push_back(this);
  if (form.readersMade) {
    CreateReaderWindow();
  }
}

ControlImpl::~ControlImpl() {
  Invalidate();
  std::erase(form.controls, this);
  if (reader != nullptr) {
    // Readers that keep the window's object find no control from here on.
    SetWindowLongPtrW(reader, GWLP_USERDATA, 0);
    if (liveRegion) {
      ClearLiveRegion(*this);
    }
    DestroyWindow(reader);
  }
}

void ControlImpl::Invalidate() const {
  if (form.window != nullptr) {
    const RECT box = form.Shown(bounds);
    InvalidateRect(form.window, &box, FALSE);
  }
}

void Release::operator()(ControlImpl* impl) const { delete impl; }

void SetControlBounds(ControlImpl& native, Box bounds) {
  native.Invalidate();
  native.bounds =
      RECT{bounds.left, bounds.top, bounds.left + bounds.width, bounds.top + bounds.height};
  native.Invalidate();
  native.UpdateReaderWindow();
}

void ControlAccessibilityChanged(ControlImpl& native, const TControl& /*control*/) {
  native.UpdateReaderWindow();
}

// ---- Labels

Owned<ControlImpl> CreateLabel(TLabel& label) {
  return Owned<ControlImpl>(new LabelImpl(label.Owner().Native(), label));
}

void LabelCaptionChanged(ControlImpl& native, const TLabel& /*label*/) {
  native.Invalidate();
  LabelOf(native).FitToText();
  native.UpdateReaderWindow();
}

// Besides the name change that every label's window raises, the window is
// a live region, whose changes of text readers say as they come.
void LabelAnnounced(ControlImpl& native, const TLabel& label) {
  native.announced = true;
  label.Owner().Native().announced = &native;
}

void LabelAnnouncement(ControlImpl& native, const TLabel& /*label*/, const std::string& words) {
  if (native.announced) {
    native.Announce(Widen(words), StepOutcome::kDone);
  }
}

void LabelFontChanged(ControlImpl& native, const TLabel& label) {
  LabelImpl& shown = LabelOf(native);
  shown.gdiFont = GdiFont(label.Font(), shown.form.dpi);
  shown.Invalidate();
  shown.FitToText();
}

void LabelColorChanged(ControlImpl& native, const TLabel& /*label*/) { native.Invalidate(); }

void LabelTransparencyChanged(ControlImpl& native, const TLabel& /*label*/) { native.Invalidate(); }

void LabelAutoSizeChanged(ControlImpl& native, const TLabel& /*label*/) {
  LabelOf(native).FitToText();
}

// ---- Images

Owned<ControlImpl> CreateImage(TImage& image) {
  return Owned<ControlImpl>(new ImageImpl(image.Owner().Native(), image));
}

void EnsureBitmap(ControlImpl& native) {
  Pixels& bitmap = ImageOf(native).bitmap;
  if (bitmap.data.empty()) {
    const RECT& bounds = native.bounds;
    bitmap.width = bounds.right - bounds.left;
    bitmap.height = bounds.bottom - bounds.top;
    bitmap.data.assign(
        static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height),
        0x00FFFFFFU);
  }
}

void FillBitmap(ControlImpl& native, Box area, TColor color) {
  Pixels& bitmap = ImageOf(native).bitmap;
  const COLORREF resolved = ToColorRef(color);
  const std::uint32_t pixel = (std::uint32_t{GetRValue(resolved)} << 16U) |
                              (std::uint32_t{GetGValue(resolved)} << 8U) | GetBValue(resolved);
  const int x1 = std::max(area.left, 0);
  const int y1 = std::max(area.top, 0);
  const int x2 = std::min(area.left + area.width, bitmap.width);
  const int y2 = std::min(area.top + area.height, bitmap.height);
  for (int y = y1; y < y2; ++y) {
    auto* row = bitmap.data.data() + static_cast<std::ptrdiff_t>(y) * bitmap.width;
    std::fill(row + x1, row + std::max(x1, x2), pixel);
  }
}

void BitmapChanged(ControlImpl& native) { native.Invalidate(); }

void LoadPicture(ControlImpl& native, const std::string& resource) {
  ImageImpl& image = ImageOf(native);
  image.picture.Load(resource);
  image.recolouredFrom = nullptr;
  image.Invalidate();
}

void PictureColoursChanged(ControlImpl& native, const TImage& /*image*/) { native.Invalidate(); }

}  // namespace forms::backend
