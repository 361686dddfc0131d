#include <QAccessible>
#include <QLabel>
#include <QPalette>
#include <QTimer>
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
  if (auto* surface = dynamic_cast<ImageSurface*>(native.widget)) {
    surface->SetReaderTable(control.GetAccessibleTable());
  }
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
  auto* widget = static_cast<LabelWidget*>(LabelOf(native));
  const QString before = widget->text();
  widget->ShowText(ToQString(label.Caption()));
  FitToText(native, label);
  AnnounceTextChange(*widget, before);
}

// Qt's label makes its text control as its text is set, where it can take
// the focus then.
void LabelWidget::ShowText(const QString& text) {
  const Qt::FocusPolicy policy = focusPolicy();
  setFocusPolicy(Qt::NoFocus);
  setText(text);
  setFocusPolicy(policy);
}

// A label draws no focus frame, so holding the focus shows nothing.  When
// a list closes or an item is chosen the label takes the focus back
// (menus.cpp), and the reader reads it, then hears what the step says.
void LabelAnnounced(ControlImpl& native, const TLabel& label) {
  auto* widget = static_cast<LabelWidget*>(native.widget);
  label.Owner().Native().announced = widget;
  widget->MakeAnnouncer();
  widget->setFocusPolicy(Qt::StrongFocus);
  widget->setFocus(Qt::OtherFocusReason);
}

void LabelAnnouncement(ControlImpl& native, const TLabel& /*label*/, const std::string& words) {
  static_cast<LabelWidget*>(native.widget)->Say(ToQString(words));
}

void LabelWidget::MakeAnnouncer() {
  if (announcer_ == nullptr) {
    announcer_ = new Announcer(parentWidget());
  }
}

void LabelWidget::Say(const QString& words) {
  if (announcer_ != nullptr && !(focusTaken_ && words == text())) {
    announcer_->Say(words);
  }
}

// Qt tells readers of the focus only where it moves it with setFocus, not
// where it gives it back as a list closes after a click; the label tells
// them each time (a reader ignores the focus arriving where it already is).
void LabelWidget::focusInEvent(QFocusEvent* event) {
  // NOLINTNEXTLINE(bugprone-parent-virtual-call): QLabel's makes the text control
  QWidget::focusInEvent(event);
  QAccessibleEvent focus(this, QAccessible::Focus);
  QAccessible::updateAccessibility(&focus);
  if (!focusTaken_) {
    focusTaken_ = true;
    QTimer::singleShot(0, this, [this] { focusTaken_ = false; });
  }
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

void PictureColoursChanged(ControlImpl& native, const TImage& image) {
  SurfaceOf(native)->SetInkOnPaper(image.InkOnPaper());
}

}  // namespace forms::backend
