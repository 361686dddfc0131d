#include "forms/controls.hpp"

#include <algorithm>
#include <cwctype>

#include "forms/win32/private.hpp"

namespace forms {
namespace {

// A label: one line of text from the top-left corner of its box, on its
// background colour unless it is transparent.
struct LabelImpl : TControl::Impl {
  using TControl::Impl::Impl;

  void Paint(HDC dc) override {
    const RECT box = form.Scale(bounds);
    if (!transparent) {
      HBRUSH brush = CreateSolidBrush(ToColorRef(color));
      FillRect(dc, &box, brush);
      DeleteObject(brush);
    }
    const std::wstring text = Widen(caption);
    if (text.empty()) {
      return;
    }
    HGDIOBJ previous = SelectObject(dc, FontHandle());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColorRef(hasFont ? font.color : form.form.Font().color));
    RECT textBox = box;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textBox,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
  }

  HFONT FontHandle() const { return hasFont ? gdiFont.Handle() : form.font.Handle(); }

  void DpiChanged() override {
    if (hasFont) {
      gdiFont = GdiFont(font, form.dpi);
    }
    FitToText();
  }

  // With automatic sizing on, the box takes the text's width and the font's
  // line height (measured on the screen, given back in layout units, rounded
  // up so that nothing is cut), keeping its left and top.
  void FitToText() {
    if (!autoSize) {
      return;
    }
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, FontHandle());
    const std::wstring text = Widen(caption);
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
  }

  std::string caption;
  TFont font;
  GdiFont gdiFont;
  bool hasFont = false;
  TColor color = clBtnFace;
  bool transparent = false;
  bool autoSize = true;
};

// An image: a bitmap drawn through the canvas, or a stored picture decoded
// when it is first painted.
struct ImageImpl : TControl::Impl {
  using TControl::Impl::Impl;

  void Paint(HDC dc) override {
    const RECT box = form.Scale(bounds);
    const double scale = static_cast<double>(form.dpi) / 96.0;
    if (!resource.empty()) {
      // Above 96 dots per inch a picture drawn at twice the resolution, where
      // the resources hold one, stays sharp; it is looked for once.
      const bool sharp = form.dpi > 96;
      if (sharp && !decodedSharp) {
        sharpPicture = LoadResourcePicture(SharpPictureName(resource));
        decodedSharp = true;
      }
      if (sharp && !sharpPicture.data.empty()) {
        sharpPicture.Draw(dc, box, scale / 2.0);
        return;
      }
      if (!decoded) {
        // Once only: a picture that does not decode stays empty.
        picture = LoadResourcePicture(resource);
        decoded = true;
      }
      picture.Draw(dc, box, scale);
    } else {
      bitmap.Draw(dc, box, scale);
    }
  }

  static Pixels LoadResourcePicture(const std::string& name) {
    std::wstring upper = Widen(name);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, upper.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (found == nullptr) {
      return {};
    }
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
      return {};
    }
    return DecodePicture(bytes, SizeofResource(module, found));
  }

  Pixels bitmap;
  std::string resource;
  Pixels picture;
  bool decoded = false;
  Pixels sharpPicture;
  bool decodedSharp = false;
};

LabelImpl& LabelOf(TControl::Impl& impl) { return static_cast<LabelImpl&>(impl); }
ImageImpl& ImageOf(TControl::Impl& impl) { return static_cast<ImageImpl&>(impl); }

}  // namespace

// ---- TControl

TControl::Impl::Impl(TForm::Impl& owner) : form(owner) { form.controls.push_back(this); }

TControl::Impl::~Impl() {
  Invalidate();
  std::erase(form.controls, this);
}

void TControl::Impl::Invalidate() const {
  if (form.window != nullptr) {
    const RECT box = form.Scale(bounds);
    InvalidateRect(form.window, &box, FALSE);
  }
}

TControl::TControl(std::string name, std::unique_ptr<Impl> impl)
    : TObject(std::move(name)), impl_(std::move(impl)) {}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  impl_->Invalidate();
  impl_->bounds = RECT{left, top, left + width, top + height};
  impl_->Invalidate();
}

int TControl::Left() const { return impl_->bounds.left; }
int TControl::Top() const { return impl_->bounds.top; }
int TControl::Width() const { return impl_->bounds.right - impl_->bounds.left; }
int TControl::Height() const { return impl_->bounds.bottom - impl_->bounds.top; }

// ---- TLabel

TLabel::TLabel(TForm& owner, std::string name)
    : TControl(std::move(name), std::make_unique<LabelImpl>(FormOf(owner))) {}

void TLabel::SetCaption(const std::string& caption) {
  LabelImpl& label = LabelOf(Native());
  label.caption = caption;
  label.Invalidate();
  label.FitToText();
}

std::string TLabel::Caption() const { return LabelOf(Native()).caption; }

void TLabel::SetFont(const TFont& font) {
  LabelImpl& label = LabelOf(Native());
  label.font = font;
  label.gdiFont = GdiFont(font, label.form.dpi);
  label.hasFont = true;
  label.Invalidate();
  label.FitToText();
}

void TLabel::SetColor(TColor color) {
  LabelOf(Native()).color = color;
  Native().Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
  LabelOf(Native()).transparent = transparent;
  Native().Invalidate();
}

void TLabel::SetAutoSize(bool autoSize) {
  LabelOf(Native()).autoSize = autoSize;
  LabelOf(Native()).FitToText();
}

// ---- TImage

TImage::TImage(TForm& owner, std::string name)
    : TControl(std::move(name), std::make_unique<ImageImpl>(FormOf(owner))) {}

TImage::~TImage() = default;

void TImage::EnsureBitmap() {
  Pixels& bitmap = ImageOf(Native()).bitmap;
  if (bitmap.data.empty()) {
    bitmap.width = Width();
    bitmap.height = Height();
    bitmap.data.assign(
        static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height),
        0x00FFFFFFU);
  }
}

void TImage::FillBitmap(int left, int top, int width, int height, TColor color) {
  Pixels& bitmap = ImageOf(Native()).bitmap;
  const COLORREF resolved = ToColorRef(color);
  const std::uint32_t pixel = (std::uint32_t{GetRValue(resolved)} << 16U) |
                              (std::uint32_t{GetGValue(resolved)} << 8U) | GetBValue(resolved);
  const int x1 = std::max(left, 0);
  const int y1 = std::max(top, 0);
  const int x2 = std::min(left + width, bitmap.width);
  const int y2 = std::min(top + height, bitmap.height);
  for (int y = y1; y < y2; ++y) {
    auto* row = bitmap.data.data() + static_cast<std::ptrdiff_t>(y) * bitmap.width;
    std::fill(row + x1, row + std::max(x1, x2), pixel);
  }
}

void TImage::BitmapChanged() { Native().Invalidate(); }

void TImage::LoadPictureFromResource(const std::string& resource) {
  ImageImpl& image = ImageOf(Native());
  image.resource = resource;
  image.picture = Pixels{};
  image.decoded = false;
  image.sharpPicture = Pixels{};
  image.decodedSharp = false;
  image.Invalidate();
}

}  // namespace forms
