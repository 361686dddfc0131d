#pragma once

// The Win32 side of the form layer's classes; seen only by the Win32
// backend.  Text is UTF-8 in the layer and UTF-16 at the Windows API.

#include <windows.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/backend/contract.hpp"
#include "forms/colors.hpp"
#include "forms/controls.hpp"
#include "forms/font.hpp"
#include "forms/form.hpp"
#include "forms/menus.hpp"
#include "forms/win32/ui_automation.hpp"
#include "text/utf16.hpp"

struct IAccPropServices;

namespace forms::backend {

using capcode::text::Narrow;
using capcode::text::Widen;

struct OwnerDrawnTitle;

// A colour as GDI takes it; system colours are looked up now.
COLORREF ToColorRef(TColor color);

// A GDI font made from a layer font for a screen resolution (dots per
// inch; the layer's sizes are for 96), released with the object.
class GdiFont {
 public:
  GdiFont() = default;
  GdiFont(const TFont& font, UINT dpi);
  ~GdiFont();
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;
  GdiFont(GdiFont&& other) noexcept : font_(other.font_) { other.font_ = nullptr; }
  GdiFont& operator=(GdiFont&& other) noexcept;
  HFONT Handle() const { return font_; }

 private:
  HFONT font_ = nullptr;
};

// Window class names, for the tests and tools that look for the windows.
inline constexpr wchar_t kFormClass[] = L"capcodeForm";
inline constexpr wchar_t kApplicationClass[] = L"capcodeApplication";

// The window that carries the program's name in the taskbar and owns the
// forms, and the main form's window; set by the application object.
struct ApplicationWindows {
  HWND owner = nullptr;
  HWND main = nullptr;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
};
ApplicationWindows& Application();

// The owner window, not yet shown, with the text of the taskbar button
// (taskbar_owner.cpp).
HWND CreateOwnerWindow(const std::wstring& taskbarText);
// Shows the owner window, and so the taskbar button, where it is hidden.
void ShowTaskbarButton();

// The connection to the window system is always open; the application
// object holds the owner window and the program's icons.
struct ApplicationImpl {
  ApplicationImpl();
  ~ApplicationImpl();
  ApplicationImpl(const ApplicationImpl&) = delete;
  ApplicationImpl& operator=(const ApplicationImpl&) = delete;
};

struct ControlImpl;

struct FormImpl {
  explicit FormImpl(TForm& owner);
  ~FormImpl();
  FormImpl(const FormImpl&) = delete;
  FormImpl& operator=(const FormImpl&) = delete;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // Layout figures are for 96 dots per inch; the screen may have more.
  int Scale(int length) const { return MulDiv(length, static_cast<int>(dpi), 96); }
  RECT Scale(const RECT& box) const {
    return RECT{Scale(box.left), Scale(box.top), Scale(box.right), Scale(box.bottom)};
  }
  // Where a box of the layout is in the client area now: scaled, and moved
  // by the scrolling.
  RECT Shown(const RECT& box) const {
    RECT shown = Scale(box);
    OffsetRect(&shown, -scroll.x, -scroll.y);
    return shown;
  }
  // A window larger than its monitor's work area is made to fit it
  // (scrolling.cpp): true when it was.
  bool FitWorkArea();
  // The scroll bars follow the client area's size: they appear once it is
  // smaller than the layout (scrolling.cpp).
  void UpdateScrollBars();
  // The scroll bars' messages, the wheel and the keys the focused result
  // line leaves: true when they scrolled or could have.
  bool Scrolled(UINT message, WPARAM wParam);
  void ScrollTo(int x, int y);
  void DpiChanged(UINT newDpi, const RECT* suggested);
  void Paint();
  // Centres the window where the form asks for it, once (form.cpp).
  void Centre();
  void FirstShown();
  void MenuCommand(UINT id);
  void ListAboutToOpen(HMENU list);
  // An item of the bar or a list is selected (menus.cpp): a greyed bar
  // item's reason is said through the announced label.
  void MenuSelected(UINT position, UINT flags, HMENU menu) const;
  // The announced label's window takes the keyboard focus, where the form
  // is active (accessible.cpp): a reader's where-am-I reads the result line.
  void FocusAnnounced() const;

  TForm& form;
  HWND window = nullptr;
  UINT dpi = 96;
  GdiFont font;
  bool shown = false;
  bool centred = false;
  bool fitted = false;                 // cut to the work area before the first show
  bool readersMade = false;            // the controls' windows for readers, at the first paint
  std::vector<ControlImpl*> controls;  // in creation order: later ones paint over earlier
  bool scrolls = false;                // once the client area was smaller than the layout
  bool updatingBars = false;           // the bars' own changes of the client area wait
  POINT scroll{0, 0};                  // how far it is scrolled, in screen pixels
  ControlImpl* announced = nullptr;    // the label that says each step, once there is one
};

struct MenuItemImpl {
  HMENU list = nullptr;  // for bar items: the list they open
  UINT command = 0;      // for list items: the command their click sends
  // For bar items: whether the list's items have their accessible names
  // (menu_names.cpp), and the child ids that were given one.
  bool named = false;
  std::vector<DWORD> namedChildren;
  // For a greyed bar item that the form draws itself (greyed_titles.cpp).
  OwnerDrawnTitle* title = nullptr;
};

struct MenuBarImpl {
  MenuBarImpl();
  ~MenuBarImpl();
  MenuBarImpl(const MenuBarImpl&) = delete;
  MenuBarImpl& operator=(const MenuBarImpl&) = delete;
  void RedrawBar() const;

  HMENU bar = nullptr;
  HWND window = nullptr;  // the form whose menu bar it is, once set
  UINT nextCommand = 100;
  std::map<UINT, TMenuItem*> commands;
};

// What a screen reader finds in a control.
struct ReaderTexts {
  std::wstring window;  // the window's text: what a label shows, a picture's name
  std::wstring name;    // the accessible name, or a label's text where it has none
  std::wstring value;   // a label's text where the name is another
  std::wstring description;
  std::vector<std::wstring> rows;  // a picture of a table: its rows, each a list item
};

// Every control has a child window of its own for screen readers: it paints
// nothing and lets the mouse through (the form paints every control), and
// it holds the control's text, which other programs read with WM_GETTEXT.
// Its accessible object (accessible.cpp) is static text or a picture with
// the control's name, value and description.
struct ControlImpl {
  ControlImpl(FormImpl& owner, const TControl& shown, bool isPicture);
  virtual ~ControlImpl();
  ControlImpl(const ControlImpl&) = delete;
  ControlImpl& operator=(const ControlImpl&) = delete;

  virtual void Paint(HDC dc) = 0;
  // The text the control shows: a label's caption, nothing for a picture.
  virtual std::string ShownText() const = 0;
  ReaderTexts Reader() const;
  // The control's window for screen readers comes to be (accessible.cpp).
  void CreateReaderWindow();
  // The control's window takes the control's place and texts again; each
  // change is a WinEvent for screen readers (name, value or description
  // changed), and on an announced label a live-region change as well.
  void UpdateReaderWindow();
  // The form moved to a screen of another resolution.
  virtual void DpiChanged() {}
  void Invalidate() const;

  FormImpl& form;
  const TControl& control;
  const bool picture;
  RECT bounds{0, 0, 0, 0};
  HWND reader = nullptr;
  ReaderTexts told;  // what the window and its events last said
  bool announced = false;
  // An announced label's last words (TLabel::Announce), its name from then
  // on: readers say a live region's name as it changes.
  std::wstring spoken;
  // Raises the live-region change for the words now, whether or not they
  // changed the name, and UI Automation's notification where there is one.
  void Announce(const std::wstring& words, StepOutcome outcome);
  bool liveRegion = false;  // marked as one, at a reader's first question
};

// The work area (the monitor less its taskbars) of the monitor the window
// is on, or nearest to; false where there is none to be had.
bool MonitorWorkArea(HWND window, RECT& workArea);

// The control whose window for screen readers this is, while it exists.
ControlImpl* ReaderControl(HWND reader);

// The annotation service of Active Accessibility, which the caller
// releases, or nothing where it cannot be had (accessible.cpp).
IAccPropServices* Annotations();

// Forgets that an announced label's window is a live region (accessible.cpp).
void ClearLiveRegion(ControlImpl& label);

// The class of the controls' windows.
inline constexpr wchar_t kControlClass[] = L"capcodeControl";

// A picture as 32-bit pixels, 0x00RRGGBB, rows top to bottom.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> data;
  // Draws the picture's top-left part that fits the box, at the given
  // number of screen pixels per picture pixel.
  void Draw(HDC dc, const RECT& box, double screenPerPixel) const;
};

// The picture stored in the program's resources under the name, decoded
// (JPEG, PNG, BMP…) with the Windows Imaging Component; nothing when there
// is none or it does not decode.
std::optional<Pixels> LoadResourcePicture(const std::string& name);

}  // namespace forms::backend
