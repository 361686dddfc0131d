#pragma once

// The Qt side of the form layer's classes, and conversions between the
// layer's types and Qt's; seen only by the Qt backend.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QWidget>
#include <string>

#include "forms/colors.hpp"
#include "forms/controls.hpp"
#include "forms/font.hpp"
#include "forms/form.hpp"
#include "forms/menus.hpp"

class QAction;
class QMenu;
class QMenuBar;

namespace forms {

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQString(const QString& text) { return text.toStdString(); }

// The Qt window behind a form, passing the window system's events on.
class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(TForm::Impl& form) : form_(form) {}

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  TForm::Impl& form_;
  bool shown_ = false;
};

struct TForm::Impl {
  explicit Impl(TForm& owner);
  // Centres the window, where the form asks for it, at the first show.
  void FirstShown();
  void RegionalSettingsChanged() { form.RegionalSettingsChanged(); }

  TForm& form;
  FormWindow* window;  // owned here; deleted with the form
  QWidget* client;     // owned by the window
};

struct TMenuItem::Impl {
  QAction* action = nullptr;  // the item as it appears in its bar or list
  QMenu* list = nullptr;      // for bar items: the list they open
};

struct TMainMenu::Impl {
  QMenuBar* bar = nullptr;  // owned by the form once it is set as its menu
};

// The widget behind a TImage: a bitmap drawn through the canvas, or a stored
// picture decoded on first paint.
class ImageSurface : public QWidget {
 public:
  explicit ImageSurface(QWidget* parent) : QWidget(parent) {}

  QImage& Bitmap();
  void SetResource(const QString& resource);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage bitmap_;
  QString resource_;
  QImage picture_;
  bool decoded_ = false;
};

struct TControl::Impl {
  QWidget* widget;  // owned by the form's client area
  bool transparent = false;
  bool autoSize = true;
};

}  // namespace forms
