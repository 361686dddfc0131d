#pragma once

// Greyed titles of the menu bar that stay readable: greying is the window's
// only cue of the step the user is at.  Where the system's greyed title
// stands at least 3:1 against the bar, the system draws it; where it does
// not (a dark or black menu colour, some high-contrast palettes), the
// title is owner-drawn in the grey nearest the system's that does.  An
// owner-drawn title keeps its caption for readers (MSAAMENUINFO) and its
// access key.

#include <windows.h>

#include <oleacc.h>

#include <optional>
#include <string>

#include "forms/menus.hpp"
#include "forms/native.hpp"

namespace forms::backend {

// An owner-drawn title's data: the caption as readers and the drawing get
// it, behind the signature that tells readers it is there.
struct OwnerDrawnTitle {
  MSAAMENUINFO reader{};
  std::wstring caption;
};

// The bar's background and the greyed title's colour in the palette now.
COLORREF BarBackground();
COLORREF GreyedTitleColor();
// How the running system draws a greyed title: Windows in the greyed text
// colour, Wine's classic menus in a fixed grey embossed in white, whatever
// the palette.  Looked up once; the tests put the other in its place.
struct GreyedInk {
  bool fixed = false;
};
GreyedInk& SystemGreyedInk();

// Whether the system's own greyed title keeps 3:1 against the bar.
bool SystemGreyIsReadable();

// Shows the bar item at the position as its state and the palette ask:
// drawn by the system, or owned and drawn here.
void ShowTitle(HMENU bar, UINT position, MenuItemImpl& native, const TMenuItem& item);

// Every title of the bar again, after the palette changed.
void ShowTitles(TMainMenu& menu);

// The form's messages about its bar's titles: the measuring and drawing
// of an owner-drawn title (WM_MEASUREITEM, WM_DRAWITEM), the access key of
// one where the system did not find it (WM_MENUCHAR: the title is selected,
// so that it says why it is greyed), and a change of palette or theme,
// after which every title is shown again.  The answer where the message is
// answered here; nothing where the form goes on with it.
std::optional<LRESULT> TitleMessage(FormImpl& form, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace forms::backend
