#include "forms/controls.hpp"

#include <utility>

#include "forms/backend/contract.hpp"

namespace forms {

// ---- TControl

TControl::TControl(TForm& owner, std::string name) : TObject(std::move(name)), owner_(owner) {}

TControl::~TControl() = default;

void TControl::Attach(backend::Owned<backend::ControlImpl> native) { native_ = std::move(native); }

void TControl::SetBounds(int left, int top, int width, int height) {
  backend::SetControlBounds(*native_, {left, top, width, height});
}

void TControl::SetAccessibleName(const std::string& name) {
  accessibleName_ = name;
  backend::ControlAccessibilityChanged(*native_, *this);
}

void TControl::SetAccessibleDescription(const std::string& description) {
  accessibleDescription_ = description;
  backend::ControlAccessibilityChanged(*native_, *this);
}

void TControl::SetAccessibleTable(AccessibleTable table) {
  accessibleTable_ = std::move(table);
  backend::ControlAccessibilityChanged(*native_, *this);
}

// ---- TLabel

TLabel::TLabel(TForm& owner, std::string name) : TControl(owner, std::move(name)) {
  Attach(backend::CreateLabel(*this));
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  backend::LabelCaptionChanged(Native(), *this);
}

void TLabel::SetFont(const TFont& font) {
  font_ = font;
  backend::LabelFontChanged(Native(), *this);
}

void TLabel::SetColor(TColor color) {
  color_ = color;
  backend::LabelColorChanged(Native(), *this);
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  backend::LabelTransparencyChanged(Native(), *this);
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  backend::LabelAutoSizeChanged(Native(), *this);
}

void TLabel::SetAnnounced() { backend::LabelAnnounced(Native(), *this); }

void TLabel::Announce(const std::string& words) {
  if (!words.empty()) {
    backend::LabelAnnouncement(Native(), *this, words);
  }
}

// ---- TCanvas and TImage

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  backend::ControlImpl& native = image_.Native();
  backend::EnsureBitmap(native);
  const int width = x2 - x1;
  const int height = y2 - y1;
  if (width <= 0 || height <= 0) {
    return;
  }
  backend::FillBitmap(native, {x1, y1, width, height}, brush.color);
  backend::FillBitmap(native, {x1, y1, width, 1}, pen.color);
  backend::FillBitmap(native, {x1, y2 - 1, width, 1}, pen.color);
  backend::FillBitmap(native, {x1, y1, 1, height}, pen.color);
  backend::FillBitmap(native, {x2 - 1, y1, 1, height}, pen.color);
  backend::BitmapChanged(native);
}

TImage::TImage(TForm& owner, std::string name) : TControl(owner, std::move(name)) {
  Attach(backend::CreateImage(*this));
}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    canvas_.reset(new TCanvas(*this));
  }
  backend::EnsureBitmap(Native());
  return *canvas_;
}

void TImage::LoadPictureFromResource(const std::string& resource) {
  backend::LoadPicture(Native(), resource);
}

void TImage::SetInkOnPaper(bool inkOnPaper) {
  if (inkOnPaper != inkOnPaper_) {
    inkOnPaper_ = inkOnPaper;
    backend::PictureColoursChanged(Native(), *this);
  }
}

}  // namespace forms
