#include "forms/controls.hpp"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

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

namespace {

// The device pixel at a logical edge.  Neighbouring areas share their edges,
// so at any ratio they meet without a gap or an overlap.
int DeviceEdge(int logical, double ratio) { return static_cast<int>(std::lround(logical * ratio)); }

}  // namespace

// At the resolution of the screen the control is on when the bitmap is
// made; Qt scales it should the window move to a screen of another ratio.
QImage& ImageSurface::Bitmap() {
  if (bitmap_.isNull()) {
    const double ratio = devicePixelRatioF();
    bitmap_ = QImage(DeviceEdge(width(), ratio), DeviceEdge(height(), ratio), QImage::Format_RGB32);
    bitmap_.setDevicePixelRatio(ratio);
    bitmap_.fill(Qt::white);
  }
  return bitmap_;
}

void ImageSurface::Fill(const QRect& area, const QColor& colour) {
  QImage& bitmap = Bitmap();
  const double ratio = bitmap.devicePixelRatio();
  const QRect device = QRect(QPoint(DeviceEdge(area.left(), ratio), DeviceEdge(area.top(), ratio)),
                             QPoint(DeviceEdge(area.left() + area.width(), ratio) - 1,
                                    DeviceEdge(area.top() + area.height(), ratio) - 1))
                           .intersected(bitmap.rect());
  const QRgb pixel = colour.rgb();
  for (int y = device.top(); y <= device.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
    std::fill(line + device.left(), line + device.right() + 1, pixel);
  }
}

void ImageSurface::SetResource(const QString& resource, const QString& sharpResource) {
  resource_ = resource;
  sharpResource_ = sharpResource;
  picture_ = QImage();
  decoded_ = false;
  sharp_ = QImage();
  sharpDecoded_ = false;
  scaled_ = QImage();
  update();
}

const QImage& ImageSurface::SharpPicture() {
  if (!sharpDecoded_) {
    // Once only, like the picture itself.
    sharpDecoded_ = true;
    if (QFile::exists(sharpResource_)) {
      sharp_ = QImageReader(sharpResource_).read();
      sharp_.setDevicePixelRatio(2);
    }
  }
  return sharp_;
}

const QImage& ImageSurface::Picture(double ratio) {
  if (ratio <= 1 || SharpPicture().isNull()) {
    if (!decoded_) {
      // Once only: a picture that does not decode stays empty.
      picture_ = QImageReader(resource_).read();
      decoded_ = true;
    }
    return picture_;
  }
  if (ratio == sharp_.devicePixelRatio()) {
    return sharp_;
  }
  // At other ratios the sharp picture is brought to the screen's
  // resolution, once for each ratio.
  if (ratio != scaled_.devicePixelRatio()) {
    const QSize logical = sharp_.deviceIndependentSize().toSize();
    scaled_ = sharp_.scaled(DeviceEdge(logical.width(), ratio), DeviceEdge(logical.height(), ratio),
                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(ratio);
  }
  return scaled_;
}

void ImageSurface::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!resource_.isEmpty()) {
    painter.drawImage(QPoint(0, 0), Picture(devicePixelRatioF()));
  } else if (!bitmap_.isNull()) {
    painter.drawImage(QPoint(0, 0), bitmap_);
  }
}

TImage::TImage(TForm& owner, std::string name)
    : TControl(std::move(name), Wrap(new ImageSurface(FormOf(owner).client))) {}

TImage::~TImage() = default;

void TImage::EnsureBitmap() { SurfaceOf(Native())->Bitmap(); }

void TImage::FillBitmap(int left, int top, int width, int height, TColor color) {
  SurfaceOf(Native())->Fill(QRect(left, top, width, height), ToQColor(color));
}

void TImage::BitmapChanged() { SurfaceOf(Native())->update(); }

void TImage::LoadPictureFromResource(const std::string& resource) {
  SurfaceOf(Native())->SetResource(QStringLiteral(":/") + ToQString(resource),
                                   QStringLiteral(":/") + ToQString(SharpPictureName(resource)));
}

}  // namespace forms
