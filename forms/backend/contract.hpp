#pragma once

// What a backend of the form layer provides.  The shared part (forms/*.cpp)
// keeps every setting of the layer's objects and calls these functions to
// make a window-system object, or to tell it that a setting changed; the
// backend reads the settings back through the objects' public accessors.
// Each backend (forms/qt/, forms/win32/, forms/headless/) defines every
// function here, the types of forms/native.hpp and their release, and
// nothing else the shared part uses; README.md beside this file holds the
// checklist of what each one does.  Sizes and positions are in layout pixels (96 per inch).

#include <string>

#include "forms/colors.hpp"
#include "forms/native.hpp"

namespace forms {
class TControl;
class TForm;
class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;
}  // namespace forms

namespace forms::backend {

// ---- The application

// Opens the connection to the window system and takes the program's icon
// from its resources.  Where no display can be reached, the program ends
// here with one line on standard error and exit status 1.
Owned<ApplicationImpl> OpenWindowSystem(int& argc, char** argv);

// Shows the main form as the start command asks and runs the event loop
// until it closes; returns the exit status.
int RunEventLoop(ApplicationImpl& application, TForm& main);

// ---- Forms

// The form's window, made at once but not shown; it reports the system's
// change of regional settings to TForm::RegionalSettingsChanged.  Where
// the form asks for poDesktopCenter, the window centres itself at its first
// show (DesktopCenterPosition), with its frame, caption and menu bar.
Owned<FormImpl> CreateFormWindow(TForm& form);
void FormCaptionChanged(FormImpl& native, const TForm& form);
void FormColorChanged(FormImpl& native, const TForm& form);
void FormFontChanged(FormImpl& native, const TForm& form);
// Sizes the window so that the area below its menu bar is the form's
// client size.
void ApplyClientSize(FormImpl& native, const TForm& form);
// The menu bar becomes the window's.
void AttachMenu(FormImpl& native, TMainMenu& menu);
// Closes the window as its close box does; closing the main form ends the
// event loop.
void CloseForm(FormImpl& native);

// ---- Menus

Owned<MenuBarImpl> CreateMenuBar(TMainMenu& menu);
// The item appears at the end of its bar or list.  A bar item's list calls
// TMenuItem::AssignAccessKeys each time it is about to open; a list item
// calls TMenuItem::Click when chosen.  Never called for the menu's root.
Owned<MenuItemImpl> CreateMenuItem(TMenuItem& item);
void MenuItemCaptionChanged(MenuItemImpl& native, const TMenuItem& item);
// A disabled bar item is greyed and does not open its list.  Screen readers
// are told of the change.
void MenuItemEnabledChanged(MenuItemImpl& native, const TMenuItem& item);
// Screen readers name the item by its accessible name where it has one, and
// a greyed bar item carries its reason: reaching it with its access key or
// the arrow keys says why it is greyed (through the form's announced label
// where the item itself cannot take the reader's attention).
void MenuItemAccessibilityChanged(MenuItemImpl& native, const TMenuItem& item);

// ---- Controls

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

void SetControlBounds(ControlImpl& native, Box bounds);
// Screen readers find every control with its accessible name and
// description (labels as read-only text, images as pictures, an image with
// an accessible table as a table or list of its rows).
void ControlAccessibilityChanged(ControlImpl& native, const TControl& control);

// A label on its form's client area, painted over the controls made before
// it: one line of text from the top-left corner of its box, sized to the
// text (keeping left and top) while automatic sizing is on.
Owned<ControlImpl> CreateLabel(TLabel& label);
void LabelCaptionChanged(ControlImpl& native, const TLabel& label);
void LabelFontChanged(ControlImpl& native, const TLabel& label);
void LabelColorChanged(ControlImpl& native, const TLabel& label);
void LabelTransparencyChanged(ControlImpl& native, const TLabel& label);
void LabelAutoSizeChanged(ControlImpl& native, const TLabel& label);
// From now on a screen reader is told each change of the label's text, and
// the label is what the reader reads when a list of the menu closes; the
// screen shows nothing of it.  A change of caption that leaves the text as
// it was tells nothing.
void LabelAnnounced(ControlImpl& native, const TLabel& label);
// The reader is told the words now (TLabel::Announce), on the announced
// label, whether or not the label has the focus: readers say them once.
void LabelAnnouncement(ControlImpl& native, const TLabel& label, const std::string& words);

// An image on its form's client area: a bitmap drawn through the canvas or
// a picture from the program's resources (ResourcePicture), shown at its
// own size from the top-left corner.
Owned<ControlImpl> CreateImage(TImage& image);
// The bitmap exists: of the control's size, white at first.
void EnsureBitmap(ControlImpl& native);
// An area of the bitmap takes one colour, a system colour as it is now.
void FillBitmap(ControlImpl& native, Box area, TColor color);
// The bitmap was drawn on and is shown again.
void BitmapChanged(ControlImpl& native);
// The image shows the picture stored in the resources under this name.
void LoadPicture(ControlImpl& native, const std::string& resource);
// The image's picture is shown in the palette's colours or as it is stored
// (TImage::InkOnPaper), from now on and each time the palette changes.
void PictureColoursChanged(ControlImpl& native, const TImage& image);

}  // namespace forms::backend
