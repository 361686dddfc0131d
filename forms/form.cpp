#include "forms/form.hpp"

#include "forms/menus.hpp"

namespace forms {

void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  ApplyClientSize();
}

void TForm::SetMenu(TMainMenu& menu) {
  menu_ = &menu;
  AttachMenu();
  ApplyClientSize();
}

void TForm::Created() {
  if (menu_ != nullptr) {
    menu_->AssignBarAccessKeys();
    ApplyClientSize();
  }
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
