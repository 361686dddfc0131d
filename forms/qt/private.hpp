#pragma once

// The Qt side of the form layer's classes, and conversions between the
// layer's types and Qt's; seen only by the Qt backend.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "forms/backend/contract.hpp"
#include "forms/backend/contrast.hpp"
#include "forms/backend/palette_picture.hpp"
#include "forms/backend/resource_picture.hpp"
#include "forms/colors.hpp"
#include "forms/controls.hpp"
#include "forms/font.hpp"
#include "forms/form.hpp"
#include "forms/menus.hpp"
#include "forms/qt/window_manager.hpp"

class QAction;
class QCloseEvent;
class QKeyEvent;
class QStyleOptionMenuItem;

namespace forms::backend {

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQString(const QString& text) { return text.toStdString(); }
inline Rgb8 ToRgb8(const QColor& colour) {
  return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
          static_cast<std::uint8_t>(colour.blue())};
}

struct ApplicationImpl {
  std::unique_ptr<QApplication> application;
};

// The Qt window behind a form, passing the window system's events on.
class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(FormImpl& form) : form_(form) {}
  // Makes the window system's window now rather than at the first show.
  void CreateNative() { create(); }
  FormImpl& Form() const { return form_; }
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  FormImpl& form_;
  bool shown_ = false;
};

// Screen readers reach a Qt program through its accessibility bridge (AT-SPI
// on Linux).  Labels are offered as read-only text with their text
// interface, pictures as images; both carry the names and descriptions the
// form gives them.  Installed once, when the first control is made.
void EnableAccessibility();
// The reader is told that a label's text changed from `before` to its text now.
void AnnounceTextChange(QLabel& label, const QString& before);
// The reader is told that an item of a bar or a list was enabled or greyed:
// Qt itself raises no event for an action's state.
void AnnounceEnabledChange(QWidget& container, QAction& action);
// What the reader finds of a menu item beside its caption: the name it goes
// by, and for a greyed item why it is greyed (kept on the action).
void SetItemReaderTexts(QAction& action, const QString& name, const QString& greyedReason);
QString ItemGreyedReason(const QAction& action);

// With a screen reader running, Qt's bridge holds each key press back until
// the reader has seen it and then delivers it again, to the window it first
// reached.  A shortcut such as Alt+1 does not wait: it opens its list at
// once, and the Alt press that came before it arrives afterwards, in the
// open list, which takes it for a lone Alt and closes.  This filter, on the
// form's window and the lists' windows, drops such a late Alt press: one
// delivered again to the form's window, or to a list that has closed since
// (Alt+1 typed while the clear's list was closing), while another list is
// open.  An Alt pressed in the open list reaches the list's own window and
// still closes it.
class LateAltFilter : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// What an announced label says, as a screen reader hears it: a notification
// beside the label, of no size, named with the last words, whose showing
// readers speak wherever the focus is (Qt's bridge gives a changed name or
// description to readers as the object, not as its text, which readers
// cannot speak).
class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);
  void Say(const QString& words);
  const QString& Words() const { return words_; }

 private:
  QString words_;
};

// The widget behind a TLabel.  An announced label holds the form's focus
// while no list is open, and says each step through its announcer.
class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(QWidget* parent) : QLabel(parent) {}

  // Shows the text, without the text control Qt would make for it.
  void ShowText(const QString& text);
  // The label says the words to a reader from now on, through an announcer.
  void MakeAnnouncer();
  // The reader hears the words now, unless they are the label's text and
  // the label took the focus in this same turn of the event loop: a reader
  // reads the text with the label as it takes the focus.
  void Say(const QString& words);
  // The label takes the focus again where no list is open and the bar is
  // not in keyboard mode.
  void TakeFocusBack();

 protected:
  // The access key of a greyed list is the label's, not the bar's: the
  // label says why the list is greyed, and the bar stays as it was.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Qt's label makes a text control of its own where it can take the focus,
  // whose text events match no text (a change deletes as many blanks as
  // the control's layout held); this one has none (see ShowText).
  void focusInEvent(QFocusEvent* event) override;

 private:
  QAction* GreyedItemOf(const QKeyEvent& event) const;

  bool focusTaken_ = false;         // in this turn of the event loop
  Announcer* announcer_ = nullptr;  // owned by the label's parent
};

// What holds the client area once the window is smaller than the form's
// client size: scroll bars, the wheel, and from the focused result line the
// arrows, Page Up and Page Down, Home and End.  It takes no focus itself.
class ClientScroller : public QScrollArea {
 public:
  explicit ClientScroller(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

struct FormImpl {
  explicit FormImpl(TForm& owner);
  ~FormImpl();
  FormImpl(const FormImpl&) = delete;
  FormImpl& operator=(const FormImpl&) = delete;
  // Before the first show: the window manager's frame, and a window that
  // would not fit the screen's work area made to fit it, its client area
  // scrolling.
  void FitWorkArea();
  // Centres the window, where the form asks for it, at the first show.
  void FirstShown();
  // The client area scrolls from the moment the window is smaller than it.
  void ScrollWhenCut();

  TForm& form;
  FormWindow* window;                           // owned here; deleted with the form
  QWidget* client;                              // owned by the window, or by the scroller
  ClientScroller* scroller = nullptr;           // once the client area scrolls
  window_manager::FrameQuestion frameQuestion;  // asked when the form is made
  std::optional<QMargins> frame;                // its answer, at the first show
  bool fitted = false;                          // cut to the work area at the first show
  LateAltFilter lateAlt;
  LabelWidget* announced = nullptr;  // the label that says each step, once there is one
};

// The form's announced label, for the window that holds the widget.
LabelWidget* AnnouncedLabel(const QWidget& inWindow);

// The list a bar item opens.  Keypad digits (with NumLock on) choose like
// the digits of the main row; without NumLock they keep their arrow meaning.
//
// With a reader running, the key that closes a list can arrive late (see
// LateAltFilter), while the next keys are already on their way.  Two things
// then keep those keys from being lost:
// - Qt closes a list by closing its window, which destroys the window
//   system's window behind it, and a key that reached that window as it
//   closed is dropped unseen; this list hides instead and keeps its window.
// - A key Qt's bridge delivers again to a list that has closed since goes
//   to the form's window, where a key typed now would go (the list open
//   now, or the focus), and never to the closed list's items.
class MenuList : public QMenu {
 public:
  explicit MenuList(QWidget* parent) : QMenu(parent) {}

 protected:
  // Also watches the list's window for late Alt presses as it shows.
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

// The menu bar.  While it is in keyboard mode (after Alt alone) its active
// item shows highlighted, until Escape or a click ends the mode.
class MenuBar : public QMenuBar {
 public:
  MenuBar();
  // The greyed bar item whose access key this is, if any.
  QAction* GreyedItemOf(const QKeyEvent& event) const;

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Watches for clicks elsewhere while the bar is in keyboard mode.
  class ClickWatch : public QObject {
   public:
    explicit ClickWatch(MenuBar& bar) : bar_(bar) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

   private:
    MenuBar& bar_;
  };

  bool InKeyboardMode() const;
  void LeaveKeyboardMode();

  ClickWatch clickWatch_;
};

struct MenuItemImpl {
  QAction* action = nullptr;  // the item as it appears in its bar or list
  MenuList* list = nullptr;   // for bar items: the list they open
};

struct MenuBarImpl {
  MenuBarImpl();
  ~MenuBarImpl();
  MenuBarImpl(const MenuBarImpl&) = delete;
  MenuBarImpl& operator=(const MenuBarImpl&) = delete;

  MenuBar* bar;  // owned by the form once it is set as its menu
};

// The widget behind a TImage: a bitmap drawn through the canvas, or a stored
// picture decoded on first paint.  Both are kept at the screen's resolution:
// the bitmap has a pixel per device pixel, and above a device-pixel ratio of
// 1 the picture is taken from its twice-as-sharp version (the resource with
// "@2x" before the extension) where the resources hold one.
class ImageSurface : public QWidget {
 public:
  explicit ImageSurface(QWidget* parent) : QWidget(parent) {}

  QImage& Bitmap();
  // Fills an area given in the control's pixels with one colour.
  void Fill(const QRect& area, const QColor& colour);
  void SetResource(const std::string& resource);
  // The table a reader steps through, where the picture shows one.
  void SetReaderTable(const AccessibleTable& table) { readerTable_ = table; }
  const AccessibleTable& ReaderTable() const { return readerTable_; }
  // The stored picture is shown in the palette's text and base colours
  // (TImage::InkOnPaper).
  void SetInkOnPaper(bool inkOnPaper);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The picture to draw at this device-pixel ratio: above 1 the sharp one
  // where there is one, else the picture itself (enlarged when drawn);
  // nothing when neither decodes.
  const QImage* Picture(double ratio);
  // The picture in the palette's colours where it is ink on paper and the
  // palette is not black on white, recoloured once for each palette; else
  // the picture itself.
  const QImage* InPalette(const QImage& picture);

  QImage bitmap_;
  AccessibleTable readerTable_;
  ResourcePicture<QImage> picture_;
  QImage scaled_;          // the sharp picture at the last ratio other than 2
  qint64 scaledFrom_ = 0;  // the cache key of the picture it was made from
  bool inkOnPaper_ = false;
  QImage recoloured_;
  qint64 recolouredFrom_ = 0;  // the cache key of the picture it was made from
  PictureInks recolouredFor_;
};

struct ControlImpl {
  QWidget* widget;  // owned by the form's client area
};

}  // namespace forms::backend
