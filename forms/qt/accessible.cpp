// What a screen reader finds in a form on Qt.  Qt's own interfaces offer a
// label as a "label" with no text interface, which readers skip as
// decoration, and a plain widget as an unnamed filler; the form layer's
// labels are read-only text instead, and its pictures are images.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "forms/qt/private.hpp"

namespace forms::backend {
namespace {

// A label as read-only text: named by its accessible name, or by its text
// where it has none, and readable through the text interface, which is
// what readers speak and magnifiers follow.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::EditableText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? Text() : name;
    }
    if (kind == QAccessible::Value) {
      return Text();
    }
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = false;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  // The text: nothing can be selected, and the caret stays at the start.
  void selection(int /*index*/, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int /*start*/, int /*end*/) override {}
  void removeSelection(int /*index*/) override {}
  void setSelection(int /*index*/, int /*start*/, int /*end*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QString text(int start, int end) const override { return Text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Text().size()); }
  void scrollToSubstring(int /*start*/, int /*end*/) override {}
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  // Where each character is drawn, in screen coordinates: the text runs on
  // one line from the label's top-left corner.
  QRect characterRect(int offset) const override {
    const QString text = Text();
    if (offset < 0 || offset >= text.size()) {
      return {};
    }
    const QFontMetrics metrics(widget()->font());
    const int left = metrics.horizontalAdvance(text.left(offset));
    const int width = metrics.horizontalAdvance(text.mid(offset, 1));
    return {widget()->mapToGlobal(QPoint(left, 0)), QSize(width, metrics.height())};
  }

  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = widget()->mapFromGlobal(point);
    const QString text = Text();
    const QFontMetrics metrics(widget()->font());
    if (local.y() < 0 || local.y() >= metrics.height() || local.x() < 0) {
      return -1;
    }
    for (int offset = 0; offset < text.size(); ++offset) {
      if (local.x() < metrics.horizontalAdvance(text.left(offset + 1))) {
        return offset;
      }
    }
    return -1;
  }

 private:
  QString Text() const { return static_cast<const QLabel*>(widget())->text(); }
};

// A picture: an image with the name and description the form gives it.
class ImageAccessible : public QAccessibleWidget {
 public:
  explicit ImageAccessible(QWidget* image) : QAccessibleWidget(image, QAccessible::Graphic) {}
};

QAccessibleInterface* ControlAccessible(const QString& /*className*/, QObject* object) {
  if (auto* label = dynamic_cast<LabelWidget*>(object)) {
    return new LabelAccessible(label);
  }
  if (auto* image = dynamic_cast<ImageSurface*>(object)) {
    return new ImageAccessible(image);
  }
  return nullptr;
}

}  // namespace

void EnableAccessibility() {
  // Qt ignores a factory it already has.
  QAccessible::installFactory(ControlAccessible);
}

void AnnounceTextChange(QLabel& label, const QString& before) {
  if (!QAccessible::isActive() || before == label.text()) {
    return;
  }
  QAccessibleTextUpdateEvent event(&label, 0, before, label.text());
  QAccessible::updateAccessibility(&event);
}

void AnnounceEnabledChange(QWidget& container, QAction& action) {
  if (!QAccessible::isActive()) {
    return;
  }
  QAccessibleInterface* parent = QAccessible::queryAccessibleInterface(&container);
  if (parent == nullptr) {
    return;
  }
  for (int index = 0; index < parent->childCount(); ++index) {
    QAccessibleInterface* item = parent->child(index);
    if (item != nullptr && item->object() == &action) {
      QAccessible::State changed;
      changed.disabled = true;
      QAccessibleStateChangeEvent event(item, changed);
      QAccessible::updateAccessibility(&event);
      return;
    }
  }
}

}  // namespace forms::backend
