#include "forms/form.hpp"

#include "forms/menus.hpp"

namespace forms {

// The outer size follows from the client size, the frame and the menu bar
// with its captions; it is worked out once all three are known, at creation,
// and again whenever one of them changes after that.
void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  if (created_) {
    ApplyClientSize();
  }
}

void TForm::SetMenu(TMainMenu& menu) {
  menu_ = &menu;
  AttachMenu();
  if (created_) {
    ApplyClientSize();
  }
}

void TForm::Created() {
  created_ = true;
  if (menu_ != nullptr) {
    menu_->AssignBarAccessKeys();
  }
  ApplyClientSize();
  if (onCreate_) {
    onCreate_(*this);
  }
}

void TForm::RegionalSettingsChanged() {
  if (onRegionalSettingsChange_) {
    onRegionalSettingsChange_(*this);
  }
}

}  // namespace forms
