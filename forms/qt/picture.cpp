#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "forms/qt/private.hpp"

namespace forms::backend {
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
// Where one is stored but does not decode, why says why.
std::optional<QImage> DecodeResource(const std::string& name, int pixelsPerLayoutPixel,
                                     std::string& why) {
  const QString path = QStringLiteral(":/") + ToQString(name);
  if (!QFile::exists(path)) {
    return std::nullopt;
  }
  QImageReader reader(path);
  QImage picture = reader.read();
  if (picture.isNull()) {
    // Qt decodes most formats through plugins, which may not be installed.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toUtf8();
    why = QImageReader::supportedImageFormats().contains(suffix)
              ? FromQString(reader.errorString())
              : "Qt has no image-format plugin for " + suffix.toStdString() + " pictures here";
    return std::nullopt;
  }
  picture.setDevicePixelRatio(pixelsPerLayoutPixel);
  return picture;
}

}  // namespace

const QImage* ImageSurface::Picture(double ratio) {
  std::string why;
  const auto chosen =
      picture_.For(ratio > 1, [&why](const std::string& name, int pixelsPerLayoutPixel) {
        return DecodeResource(name, pixelsPerLayoutPixel, why);
      });
  if (chosen.picture == nullptr) {
    // Said once: the window works on without the picture.
    if (!why.empty()) {
      std::fprintf(stderr, "%s: cannot show the picture %s: %s\n",
                   FromQString(QCoreApplication::applicationName()).c_str(),
                   picture_.Resource().c_str(), why.c_str());
      std::fflush(stderr);
    }
    return nullptr;
  }
  const QImage* shown = InPalette(*chosen.picture);
  if (!chosen.sharp || ratio == shown->devicePixelRatio()) {
    return shown;
  }
  // At other ratios the sharp picture is brought to the screen's
  // resolution, once for each ratio and palette.
  if (ratio != scaled_.devicePixelRatio() || scaledFrom_ != shown->cacheKey()) {
    const QImage& sharp = *shown;
    const QSize logical = sharp.deviceIndependentSize().toSize();
    scaled_ = sharp.scaled(DeviceEdge(logical.width(), ratio), DeviceEdge(logical.height(), ratio),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(ratio);
    scaledFrom_ = sharp.cacheKey();
  }
  return &scaled_;
}

void ImageSurface::SetInkOnPaper(bool inkOnPaper) {
  inkOnPaper_ = inkOnPaper;
  update();
}

const QImage* ImageSurface::InPalette(const QImage& picture) {
  if (!inkOnPaper_) {
    return &picture;
  }
  const std::optional<PictureInks> inks =
      PaletteInks(ToRgb8(palette().color(QPalette::Text)), ToRgb8(palette().color(QPalette::Base)));
  if (!inks) {
    return &picture;
  }
  if (recoloured_.isNull() || recolouredFrom_ != picture.cacheKey() || recolouredFor_ != *inks) {
    recoloured_ = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                    : QImage::Format_RGB32);
    // 32-bit rows have no padding: the pixels are one run.
    Recolour({reinterpret_cast<std::uint32_t*>(recoloured_.bits()),
              static_cast<std::size_t>(recoloured_.width()) *
                  static_cast<std::size_t>(recoloured_.height())},
             *inks);
    recoloured_.setDevicePixelRatio(picture.devicePixelRatio());
    recolouredFrom_ = picture.cacheKey();
    recolouredFor_ = *inks;
  }
  return &recoloured_;
}

// The palette's colours are read at the next paint.
void ImageSurface::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && inkOnPaper_) {
    update();
  }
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

}  // namespace forms::backend
