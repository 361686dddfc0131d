#pragma once

#include <memory>
#include <string>

#include "forms/colors.hpp"
#include "forms/font.hpp"
#include "forms/native.hpp"
#include "forms/object.hpp"

namespace forms {

class TMainMenu;
class TForm;

// Creates a form owned by the caller and runs its creation, as
// TApplication::CreateForm does for the forms it owns.
template <class Form>
std::unique_ptr<Form> MakeForm();

enum class TPosition {
  poDesigned,       // where the window system puts it
  poDesktopCenter,  // centred on the desktop that spans all monitors, at the first show
};

// A top-level window: a menu bar and, below it, a client area in which the
// controls sit at fixed positions.  Resizing the window moves no control.
class TForm : public TObject {
 public:
  explicit TForm(std::string name);
  ~TForm() override;

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  // The size of the client area, below the menu bar.
  void SetClientSize(int width, int height);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  void SetPosition(TPosition position) { position_ = position; }
  TPosition Position() const { return position_; }
  void SetColor(TColor color);
  TColor Color() const { return color_; }
  // The font of the client area; controls without a font of their own use it.
  void SetFont(const TFont& font);
  const TFont& Font() const { return font_; }
  void SetMenu(TMainMenu& menu);
  TMainMenu* MainMenu() const { return menu_; }
  // Runs once, when the form has been created and before it is first shown.
  void SetOnCreate(TNotifyEvent handler) { onCreate_ = std::move(handler); }
  // Runs when the system announces a change of its regional settings.
  void SetOnRegionalSettingsChange(TNotifyEvent handler) {
    onRegionalSettingsChange_ = std::move(handler);
  }
  // Runs the regional-settings event; the window calls it when the system
  // announces the change.
  void RegionalSettingsChanged();
  // Closes the window; closing the main window ends the program.
  void Close();

  // The window system's side of the form, for the backend.
  backend::FormImpl& Native() const { return *native_; }

 private:
  friend class TApplication;
  template <class Form>
  friend std::unique_ptr<Form> MakeForm();
  // Finishes creation: access keys for the menu bar, then the creation event.
  void Created();

  std::string caption_;
  bool created_ = false;  // sizes reach the window system from creation on
  TMainMenu* menu_ = nullptr;
  TPosition position_ = TPosition::poDesigned;
  TColor color_ = clBtnFace;
  TFont font_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  TNotifyEvent onCreate_;
  TNotifyEvent onRegionalSettingsChange_;
  // Last, so that the window goes before the settings it reads.
  backend::Owned<backend::FormImpl> native_;
};

template <class Form>
std::unique_ptr<Form> MakeForm() {
  auto form = std::make_unique<Form>();
  form->Created();
  return form;
}

}  // namespace forms
