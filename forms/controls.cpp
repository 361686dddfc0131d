#include "forms/controls.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "forms/form.hpp"
#include "forms/qt_support.hpp"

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

// ---- TControl

TControl::TControl(std::string name, QWidget* widget) : TObject(std::move(name)), widget_(widget) {
  widget_->setObjectName(ToQString(Name()));
  widget_->show();
}

QWidget* TControl::ClientOf(TForm& owner) { return owner.Client(); }

void TControl::SetBounds(int left, int top, int width, int height) {
  widget_->setGeometry(left, top, width, height);
}

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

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
    : TControl(std::move(name), NewLabel(ClientOf(owner))) {}

void TLabel::SetCaption(const std::string& caption) {
  static_cast<QLabel*>(Widget())->setText(ToQString(caption));
  FitToText();
}

std::string TLabel::Caption() const { return FromQString(static_cast<QLabel*>(Widget())->text()); }

void TLabel::SetFont(const TFont& font) {
  Widget()->setFont(ToQFont(font));
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::WindowText, ToQColor(font.color));
  Widget()->setPalette(palette);
  FitToText();
}

void TLabel::SetColor(TColor color) {
  QPalette palette = Widget()->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  Widget()->setPalette(palette);
  Widget()->setAutoFillBackground(!transparent_);
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Widget()->setAutoFillBackground(!transparent_);
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitToText();
}

void TLabel::FitToText() {
  if (autoSize_) {
    Widget()->resize(Widget()->sizeHint());
  }
}

// ---- TImage

// The widget behind a TImage: a bitmap drawn through the canvas, or a stored
// picture decoded on first paint.
class ImageSurface : public QWidget {
 public:
  explicit ImageSurface(QWidget* parent) : QWidget(parent) {}

  QImage& Bitmap() {
    if (bitmap_.isNull()) {
      bitmap_ = QImage(size(), QImage::Format_RGB32);
      bitmap_.fill(Qt::white);
    }
    return bitmap_;
  }

  void SetResource(const QString& resource) {
    resource_ = resource;
    picture_ = QImage();
    decoded_ = false;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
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

 private:
  QImage bitmap_;
  QString resource_;
  QImage picture_;
  bool decoded_ = false;
};

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  QImage& bitmap = surface_.Bitmap();
  const int width = x2 - x1;
  const int height = y2 - y1;
  if (width <= 0 || height <= 0) {
    return;
  }
  {
    QPainter painter(&bitmap);
    painter.fillRect(x1, y1, width, height, ToQColor(Brush.Color));
    const QColor pen = ToQColor(Pen.Color);
    painter.fillRect(x1, y1, width, 1, pen);
    painter.fillRect(x1, y2 - 1, width, 1, pen);
    painter.fillRect(x1, y1, 1, height, pen);
    painter.fillRect(x2 - 1, y1, 1, height, pen);
  }
  surface_.update();
}

TImage::TImage(TForm& owner, std::string name)
    : TControl(std::move(name), new ImageSurface(ClientOf(owner))),
      surface_(static_cast<ImageSurface*>(Widget())) {}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    canvas_.reset(new TCanvas(*surface_));
  }
  surface_->Bitmap();
  return *canvas_;
}

void TImage::LoadPictureFromResource(const std::string& resource) {
  surface_->SetResource(QStringLiteral(":/") + ToQString(resource));
}

}  // namespace forms
