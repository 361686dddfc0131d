#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "forms/qt/private.hpp"

namespace forms::backend {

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

// ---- Images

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
