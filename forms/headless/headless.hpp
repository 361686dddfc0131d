#pragma once

// The headless backend: the form layer's windows kept in memory, with no
// window system behind them, as a test needs them.  Each object holds what
// the shared part last told the backend of it (captions with their
// access-key marks, enabled states, the pictures, the accessible names, what
// a screen reader was told), and a test reads it through the layer objects'
// Native().  A User stands for the person at the form: it clicks the menus and presses
// keys as the keyboard would, and Post queues events for the event loop.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/backend/contract.hpp"
#include "forms/colors.hpp"
#include "forms/controls.hpp"
#include "forms/font.hpp"

namespace forms {
class TControl;
class TForm;
class TMainMenu;
class TMenuItem;
}  // namespace forms

namespace forms::backend {

struct ApplicationImpl {};

// A colour as the screen shows it.
struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// An image's bitmap, row by row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;
  bool Empty() const { return pixels.empty(); }
  Rgb At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

struct MenuItemImpl {
  explicit MenuItemImpl(TMenuItem& owner);

  TMenuItem& item;
  std::string name;
  std::string caption;  // as shown: with its access-key mark
  std::string accessibleName;
  std::string disabledReason;
  bool enabled = true;
  bool separator = false;
  std::vector<MenuItemImpl*> items;  // a bar item's list, in order
};

struct FormImpl;

struct MenuBarImpl {
  std::vector<MenuItemImpl*> items;
  FormImpl* form = nullptr;  // the form whose bar it is, once attached
};

struct ControlImpl {
  enum class Kind : std::uint8_t { Label, Image };

  ControlImpl(Kind which, TControl& owner);

  Kind kind;
  TControl& control;
  std::string name;
  Box bounds;
  std::string accessibleName;
  std::string accessibleDescription;
  AccessibleTable accessibleTable;

  // A label's settings.
  std::string text;
  TFont font;
  TColor color;
  bool transparent = false;
  bool autoSize = true;
  bool announced = false;
  // Each change of an announced label's text, as a screen reader was told it.
  std::vector<std::string> announcements;
  // What an announced label said in words (TLabel::Announce, and the reason
  // of a greyed list whose access key was pressed), in order.
  std::vector<std::string> said;

  // An image's bitmap, drawn through its canvas, and the resource picture
  // it shows (empty for none).
  Bitmap bitmap;
  int bitmapChanges = 0;
  std::string picture;
};

struct FormImpl {
  explicit FormImpl(TForm& owner) : form(owner) {}

  TForm& form;
  std::string caption;
  int clientWidth = 0;
  int clientHeight = 0;
  TColor color;
  TFont font;
  MenuBarImpl* menu = nullptr;
  std::vector<ControlImpl*> controls;  // in creation order
  bool shown = false;
  bool closed = false;
  // The list open now, and the control that holds the keyboard focus while
  // none is (the announced label).
  MenuItemImpl* openList = nullptr;
  ControlImpl* focus = nullptr;
};

}  // namespace forms::backend

namespace forms::headless {

using backend::Bitmap;
using backend::ControlImpl;
using backend::FormImpl;
using backend::MenuItemImpl;
using backend::Rgb;

// The system's colours, which a drawing resolves when it is made.  The
// defaults are those of the classic Windows scheme.
void SetSystemColor(TColor::System which, Rgb value);
Rgb Resolve(TColor color);

// Queues an event; the event loop (TApplication::Run) delivers the queued
// events in order until its main form closes, and drops those still queued
// then.  When none is left while the main form is still open, the loop
// would wait for ever: it throws std::logic_error instead.
void Post(std::function<void()> event);

// What a screen reader gives as the control's name: its accessible name, or
// a label's text where it has none.
std::string ReaderName(const ControlImpl& control);

// The form's control of that name; throws std::out_of_range when none.
const ControlImpl& Control(const TForm& form, std::string_view name);
// The bar item of that name, or an item of the bar item's list.
const MenuItemImpl& BarItem(const TForm& form, std::string_view name);
const MenuItemImpl& ListItem(const TForm& form, std::string_view list, std::string_view name);
// The bar's captions, or a list's, as shown.
std::vector<std::string> BarCaptions(const TForm& form);
std::vector<std::string> ListCaptions(const TForm& form, std::string_view list);

// A user at the form, with mouse and keyboard.  Only what the window system
// lets a user do happens: a greyed bar item does not open its list, a
// greyed item or a separator chooses nothing, a closed form takes nothing.
class User {
 public:
  explicit User(TForm& form) : form_(form) {}

  // Clicks the bar item: its list opens (true), or nothing happens.
  bool Open(std::string_view list);
  // Clicks the bar item, then the item in its list: true when it was chosen.
  bool Choose(std::string_view list, std::string_view item);
  // A key with Alt held: with no list open, the bar item with that access
  // key opens its list; an open list closes first.  A greyed bar item's
  // access key opens nothing: the announced label says why it is greyed.
  void AltKey(char key);
  // A key: in an open list, the item with that access key is chosen; with
  // no list open it reaches no menu.  Letters match either case.
  void Key(char key);
  // Closes the open list.
  void Escape();
  // The list open now, by its bar item's name (empty for none).
  std::string OpenList() const;

 private:
  FormImpl& Native() const;
  bool OpenItem(MenuItemImpl& bar);
  void Pick(MenuItemImpl& item);

  TForm& form_;
};

}  // namespace forms::headless
