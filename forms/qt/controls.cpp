#include "forms/controls.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "forms/qt/private.hpp"

namespace forms {

QColor ToQColor(TColor color) {
  switch (color.system) {
    case TColor::System::ButtonFace:
      return QGuiApplication::palette().color(QPalette::Button);
    case TColor::System::WindowText:
      return QGuiApplication::palette().color(QPalette::WindowText);
    case TColor::System::None:
      break;
  }
  return {color.red, color.green, color.blue};
}

QFont ToQFont(const TFont& font) {
  QFont qfont(ToQString(font.name));
  qfont.setStyleHint(QFont::SansSerif);
  qfont.setPixelSize(font.height);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  return qfont;
}

namespace {

std::unique_ptr<TControl::Impl> Wrap(QWidget* widget) {
  return std::make_unique<TControl::Impl>(TControl::Impl{widget});
}

QLabel* LabelOf(const TControl::Impl& impl) { return static_cast<QLabel*>(impl.widget); }

ImageSurface* SurfaceOf(const TControl::Impl& impl) {
  return static_cast<ImageSurface*>(impl.widget);
}

void FitToText(const TControl::Impl& impl) {
  if (impl.autoSize) {
    impl.widget->resize(impl.widget->sizeHint());
  }
}

}  // namespace

// ---- TControl

TControl::TControl(std::string name, std::unique_ptr<Impl> impl)
    : TObject(std::move(name)), impl_(std::move(impl)) {
  impl_->widget->setObjectName(ToQString(Name()));
  impl_->widget->show();
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  impl_->widget->setGeometry(left, top, width, height);
}

int TControl::Left() const { return impl_->widget->x(); }
int TControl::Top() const { return impl_->widget->y(); }
int TControl::Width() const { return impl_->widget->width(); }
int TControl::Height() const { return impl_->widget->height(); }

// ---- TLabel

namespace {

QLabel* NewLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(false);
  label->setMargin(0);
  label->setIndent(0);
  return label;
}

}  // namespace

TLabel::TLabel(TForm& owner, std::string name)
    : TControl(std::move(name), Wrap(NewLabel(FormOf(owner).client))) {}

void TLabel::SetCaption(const std::string& caption) {
  LabelOf(Native())->setText(ToQString(caption));
  FitToText(Native());
}

std::string TLabel::Caption() const { return FromQString(LabelOf(Native())->text()); }

void TLabel::SetFont(const TFont& font) {
  QWidget* widget = Native().widget;
  widget->setFont(ToQFont(font));
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ToQColor(font.color));
  widget->setPalette(palette);
  FitToText(Native());
}

void TLabel::SetColor(TColor color) {
  QWidget* widget = Native().widget;
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  widget->setPalette(palette);
  widget->setAutoFillBackground(!Native().transparent);
}

void TLabel::SetTransparent(bool transparent) {
  Native().transparent = transparent;
  Native().widget->setAutoFillBackground(!transparent);
}

void TLabel::SetAutoSize(bool autoSize) {
  Native().autoSize = autoSize;
  FitToText(Native());
}

// ---- TImage

QImage& ImageSurface::Bitmap() {
  if (bitmap_.isNull()) {
    bitmap_ = QImage(size(), QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
  }
  return bitmap_;
}

void ImageSurface::SetResource(const QString& resource) {
  resource_ = resource;
  picture_ = QImage();
  decoded_ = false;
  update();
}

void ImageSurface::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!resource_.isEmpty()) {
    if (!decoded_) {
      // Once only: a picture that does not decode stays empty.
      picture_ = QImageReader(resource_).read();
      decoded_ = true;
    }
    painter.drawImage(QPoint(0, 0), picture_);
  } else if (!bitmap_.isNull()) {
    painter.drawImage(QPoint(0, 0), bitmap_);
  }
}

TImage::TImage(TForm& owner, std::string name)
    : TControl(std::move(name), Wrap(new ImageSurface(FormOf(owner).client))) {}

TImage::~TImage() = default;

void TImage::EnsureBitmap() { SurfaceOf(Native())->Bitmap(); }

void TImage::FillBitmap(int left, int top, int width, int height, TColor color) {
  QPainter painter(&SurfaceOf(Native())->Bitmap());
  painter.fillRect(left, top, width, height, ToQColor(color));
}

void TImage::BitmapChanged() { SurfaceOf(Native())->update(); }

void TImage::LoadPictureFromResource(const std::string& resource) {
  SurfaceOf(Native())->SetResource(QStringLiteral(":/") + ToQString(resource));
}

}  // namespace forms
