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
#include <optional>

#include "forms/qt/private.hpp"

namespace forms::backend {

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

// The control's widget takes its name and shows with the form.
Owned<ControlImpl> Wrap(QWidget* widget, const TControl& control) {
  widget->setObjectName(ToQString(control.Name()));
  widget->show();
  return Owned<ControlImpl>(new ControlImpl{widget});
}

QLabel* LabelOf(const ControlImpl& native) { return static_cast<QLabel*>(native.widget); }

ImageSurface* SurfaceOf(const ControlImpl& native) {
  return static_cast<ImageSurface*>(native.widget);
}

void FitToText(const ControlImpl& native, const TLabel& label) {
  if (label.AutoSize()) {
    native.widget->resize(native.widget->sizeHint());
  }
}

}  // namespace

// ---- Every control

// The widgets belong to the form's client area and go with it.
void Release::operator()(ControlImpl* impl) const { delete impl; }

void SetControlBounds(ControlImpl& native, Box bounds) {
  native.widget->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

Box ControlBounds(const ControlImpl& native) {
  const QWidget& widget = *native.widget;
  return {widget.x(), widget.y(), widget.width(), widget.height()};
}

void ControlAccessibilityChanged(ControlImpl& native, const TControl& control) {
  native.widget->setAccessibleName(ToQString(control.AccessibleName()));
  native.widget->setAccessibleDescription(ToQString(control.AccessibleDescription()));
}

// ---- Labels

namespace {

QLabel* NewLabel(QWidget* parent) {
  EnableAccessibility();
  auto* label = new LabelWidget(parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(false);
  label->setMargin(0);
  label->setIndent(0);
  return label;
}

}  // namespace

Owned<ControlImpl> CreateLabel(TLabel& label) {
  return Wrap(NewLabel(label.Owner().Native().client), label);
}

void LabelCaptionChanged(ControlImpl& native, const TLabel& label) {
  QLabel* widget = LabelOf(native);
  const QString before = widget->text();
  widget->setText(ToQString(label.Caption()));
  FitToText(native, label);
  AnnounceTextChange(*widget, before);
}

// A label draws no focus frame, so holding the focus shows nothing.  When
// a list closes, Qt gives the focus back to it and the reader reads it,
// with the text the chosen item has just put there.
void LabelAnnounced(ControlImpl& native, const TLabel& /*label*/) {
  native.widget->setFocusPolicy(Qt::StrongFocus);
  native.widget->setFocus(Qt::OtherFocusReason);
}

void LabelFontChanged(ControlImpl& native, const TLabel& label) {
  QWidget* widget = native.widget;
  widget->setFont(ToQFont(label.Font()));
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ToQColor(label.Font().color));
  widget->setPalette(palette);
  FitToText(native, label);
}

void LabelColorChanged(ControlImpl& native, const TLabel& label) {
  QWidget* widget = native.widget;
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, ToQColor(label.Color()));
  widget->setPalette(palette);
  widget->setAutoFillBackground(!label.Transparent());
}

void LabelTransparencyChanged(ControlImpl& native, const TLabel& label) {
  native.widget->setAutoFillBackground(!label.Transparent());
}

void LabelAutoSizeChanged(ControlImpl& native, const TLabel& label) { FitToText(native, label); }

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

void ImageSurface::SetResource(const std::string& resource) {
  picture_.Load(resource);
  scaled_ = QImage();
  update();
}

namespace {

// A picture from the program's Qt resources; pictures at twice the
// resolution say so, so that they are drawn at half their pixel size.
std::optional<QImage> DecodeResource(const std::string& name, int pixelsPerLayoutPixel) {
  const QString path = QStringLiteral(":/") + ToQString(name);
  if (!QFile::exists(path)) {
    return std::nullopt;
  }
  QImage picture = QImageReader(path).read();
  if (picture.isNull()) {
    return std::nullopt;
  }
  picture.setDevicePixelRatio(pixelsPerLayoutPixel);
  return picture;
}

}  // namespace

const QImage* ImageSurface::Picture(double ratio) {
  const auto chosen = picture_.For(ratio > 1, DecodeResource);
  if (!chosen.sharp || ratio == chosen.picture->devicePixelRatio()) {
    return chosen.picture;
  }
  // At other ratios the sharp picture is brought to the screen's
  // resolution, once for each ratio.
  if (ratio != scaled_.devicePixelRatio()) {
    const QImage& sharp = *chosen.picture;
    const QSize logical = sharp.deviceIndependentSize().toSize();
    scaled_ = sharp.scaled(DeviceEdge(logical.width(), ratio), DeviceEdge(logical.height(), ratio),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(ratio);
  }
  return &scaled_;
}

void ImageSurface::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (!picture_.Empty()) {
    if (const QImage* picture = Picture(devicePixelRatioF())) {
      painter.drawImage(QPoint(0, 0), *picture);
    }
  } else if (!bitmap_.isNull()) {
    painter.drawImage(QPoint(0, 0), bitmap_);
  }
}

Owned<ControlImpl> CreateImage(TImage& image) {
  EnableAccessibility();
  return Wrap(new ImageSurface(image.Owner().Native().client), image);
}

void EnsureBitmap(ControlImpl& native) { SurfaceOf(native)->Bitmap(); }

void FillBitmap(ControlImpl& native, Box area, TColor color) {
  SurfaceOf(native)->Fill(QRect(area.left, area.top, area.width, area.height), ToQColor(color));
}

void BitmapChanged(ControlImpl& native) { SurfaceOf(native)->update(); }

void LoadPicture(ControlImpl& native, const std::string& resource) {
  SurfaceOf(native)->SetResource(resource);
}

}  // namespace forms::backend
