// What a screen reader finds in a form on Qt.  Qt's own interfaces offer a
// label as a "label" with no text interface, which readers skip as
// decoration, and a plain widget as an unnamed filler; the form layer's
// labels are read-only text instead, and its pictures are images.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <utility>
#include <vector>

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

// An announcer: a notification named with its last words.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? static_cast<const Announcer*>(widget())->Words() : QString();
  }
};

// A cell of a picture's table: its text, row and column, read-only.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  CellAccessible(QAccessibleInterface* table, int row, int column, QString text)
      : table_(table), row_(row), column_(column), text_(std::move(text)) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_->window(); }
  QAccessibleInterface* parent() const override { return table_; }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
  // The picture's place: its cells are drawn, not laid out.
  QRect rect() const override { return table_->rect(); }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return table_; }

 private:
  QAccessibleInterface* table_;
  int row_;
  int column_;
  QString text_;
};

// A picture: an image with the name and description the form gives it.  A
// picture of a table is a table to a reader instead, its cells the rows'
// texts, its columns described by their headings; nothing can be selected.
class ImageAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit ImageAccessible(ImageSurface* image) : QAccessibleWidget(image, QAccessible::Graphic) {}
  ~ImageAccessible() override {
    for (QAccessibleInterface* cell : cells_) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }
  }
  ImageAccessible(const ImageAccessible&) = delete;
  ImageAccessible& operator=(const ImageAccessible&) = delete;

  QAccessible::Role role() const override {
    return Table().Empty() ? QAccessible::Graphic : QAccessible::Table;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface && !Table().Empty()
               ? static_cast<QAccessibleTableInterface*>(this)
               : QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return rowCount() * columnCount(); }
  QAccessibleInterface* child(int index) const override {
    const int columns = columnCount();
    return columns > 0 && index >= 0 && index < childCount()
               ? cellAt(index / columns, index % columns)
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < static_cast<int>(cells_.size()); ++i) {
      if (cells_[static_cast<std::size_t>(i)] == child) {
        return i;
      }
    }
    return -1;
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    const AccessibleTable& table = Table();
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
      return nullptr;
    }
    if (cells_.empty()) {
      for (int r = 0; r < rowCount(); ++r) {
        const auto& cells = table.rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < columnCount(); ++c) {
          const std::string text =
              static_cast<std::size_t>(c) < cells.size() ? cells[static_cast<std::size_t>(c)] : "";
          auto* cell =
              new CellAccessible(const_cast<ImageAccessible*>(this), r, c, ToQString(text));
          QAccessible::registerAccessibleInterface(cell);
          cells_.push_back(cell);
        }
      }
    }
    return cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columnCount()) +
                  static_cast<std::size_t>(column)];
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    const auto& columns = Table().columns;
    return column >= 0 && static_cast<std::size_t>(column) < columns.size()
               ? ToQString(columns[static_cast<std::size_t>(column)])
               : QString();
  }
  QString rowDescription(int /*row*/) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return static_cast<int>(Table().columns.size()); }
  int rowCount() const override { return static_cast<int>(Table().rows.size()); }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int /*column*/) const override { return false; }
  bool isRowSelected(int /*row*/) const override { return false; }
  bool selectRow(int /*row*/) override { return false; }
  bool selectColumn(int /*column*/) override { return false; }
  bool unselectRow(int /*row*/) override { return false; }
  bool unselectColumn(int /*column*/) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

 private:
  const AccessibleTable& Table() const {
    return static_cast<const ImageSurface*>(widget())->ReaderTable();
  }

  mutable std::vector<QAccessibleInterface*> cells_;  // registered with Qt, made once
};

// The reader's texts of a menu item, kept on its action.
constexpr const char* kItemName = "capcodeReaderName";
constexpr const char* kItemGreyedReason = "capcodeGreyedReason";

QString WithoutAccessKeyMark(QString caption) {
  for (qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0 && at < caption.size();
       at = caption.indexOf(QLatin1Char('&'), at + 1)) {
    caption.remove(at, 1);
  }
  return caption;
}

// An item of the bar or of a list, as Qt's own menu item object offers it
// (role, state, place, the list it opens, press and show-menu actions), and
// named by its accessible name where it has one: the letters' captions
// alone do not tell a capital from a small letter.  A greyed bar item's
// description says why it is greyed.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  MenuItemAccessible(QAction* action, QWidget* owner) : action_(action), owner_(owner) {}

  bool isValid() const override { return !action_.isNull() && !owner_.isNull(); }
  QObject* object() const override { return action_; }
  QWindow* window() const override { return owner_->window()->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_);
  }
  int childCount() const override { return action_->menu() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && action_->menu() != nullptr
               ? QAccessible::queryAccessibleInterface(action_->menu())
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && action_->menu() != nullptr && child->object() == action_->menu()
               ? 0
               : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QAccessibleInterface* list = child(0);
    return list != nullptr && list->rect().contains(x, y) ? list : nullptr;
  }

  QRect rect() const override {
    QRect box;
    if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
      box = bar->actionGeometry(action_);
    } else if (auto* list = qobject_cast<QMenu*>(owner_)) {
      box = list->actionGeometry(action_);
    }
    return box.translated(owner_->mapToGlobal(QPoint(0, 0)));
  }

  QAccessible::Role role() const override {
    return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!owner_->isVisible()) {
      state.invisible = true;
    }
    if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
      state.focused = bar->activeAction() == action_;
    } else if (auto* list = qobject_cast<QMenu*>(owner_)) {
      state.focused = list->activeAction() == action_;
    }
    state.focusable = !action_->isSeparator();
    state.disabled = action_->isSeparator() || !action_->isEnabled();
    state.hasPopup = action_->menu() != nullptr;
    return state;
  }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name: {
        const QString name = action_->property(kItemName).toString();
        return name.isEmpty() ? WithoutAccessKeyMark(action_->text()) : name;
      }
      case QAccessible::Description:
        return action_->isEnabled() ? QString() : ItemGreyedReason(*action_);
      case QAccessible::Accelerator: {
        const QKeySequence key = QKeySequence::mnemonic(action_->text());
        return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
      }
      default:
        return {};
    }
  }
  void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override {
    if (action_->isSeparator()) {
      return {};
    }
    return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
  }
  // A choice made through the action (switch access, voice control) is a
  // click, as from the open list.
  void doAction(const QString& name) override {
    if (!action_->isEnabled()) {
      return;
    }
    if (name == pressAction() && action_->menu() == nullptr) {
      action_->trigger();
    } else if (name == showMenuAction() && action_->menu() != nullptr) {
      if (action_->menu()->isVisible()) {
        action_->menu()->hide();
      } else if (auto* bar = qobject_cast<QMenuBar*>(owner_)) {
        bar->setActiveAction(action_);
      }
    }
  }
  QStringList keyBindingsForAction(const QString& /*name*/) const override { return {}; }

 private:
  QPointer<QAction> action_;
  QPointer<QWidget> owner_;
};

// The bar or list an item is shown in: each of the form's items is in one.
// A bar item's own list is no owner of it (it is the item's child).
QWidget* OwnerOf(const QAction& action) {
  QWidget* owner = nullptr;
  for (QObject* object : action.associatedObjects()) {
    if (qobject_cast<QMenuBar*>(object) != nullptr) {
      return static_cast<QWidget*>(object);
    }
    if (auto* list = qobject_cast<QMenu*>(object); list != nullptr && list != action.menu()) {
      owner = list;
    }
  }
  return owner;
}

QAccessibleInterface* ControlAccessible(const QString& /*className*/, QObject* object) {
  if (auto* action = qobject_cast<QAction*>(object)) {
    QWidget* owner = OwnerOf(*action);
    return owner != nullptr && action->property(kItemName).isValid()
               ? new MenuItemAccessible(action, owner)
               : nullptr;
  }
  if (auto* label = dynamic_cast<LabelWidget*>(object)) {
    return new LabelAccessible(label);
  }
  if (auto* announcer = dynamic_cast<Announcer*>(object)) {
    return new AnnouncerAccessible(announcer);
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

void SetItemReaderTexts(QAction& action, const QString& name, const QString& greyedReason) {
  action.setProperty(kItemName, name);
  action.setProperty(kItemGreyedReason, greyedReason);
}

QString ItemGreyedReason(const QAction& action) {
  return action.property(kItemGreyedReason).toString();
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  show();
}

void Announcer::Say(const QString& words) {
  words_ = words;
  QAccessibleEvent event(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
}

// Raised whether or not a reader listens now (Qt passes events on only to
// a running one): one that starts later needs no history, and the tests
// listen in Qt's place.
void AnnounceTextChange(QLabel& label, const QString& before) {
  if (before == label.text()) {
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
