#include "forms/form.hpp"

#include "forms/headless/headless.hpp"
#include "forms/menus.hpp"

namespace forms::backend {

void Release::operator()(FormImpl* impl) const { delete impl; }

Owned<FormImpl> CreateFormWindow(TForm& form) {
  Owned<FormImpl> native(new FormImpl(form));
  native->caption = form.Caption();
  native->color = form.Color();
  native->font = form.Font();
  return native;
}

void FormCaptionChanged(FormImpl& native, const TForm& form) { native.caption = form.Caption(); }

void FormColorChanged(FormImpl& native, const TForm& form) { native.color = form.Color(); }

void FormFontChanged(FormImpl& native, const TForm& form) { native.font = form.Font(); }

void ApplyClientSize(FormImpl& native, const TForm& form) {
  native.clientWidth = form.ClientWidth();
  native.clientHeight = form.ClientHeight();
}

void AttachMenu(FormImpl& native, TMainMenu& menu) {
  native.menu = &menu.Native();
  native.menu->form = &native;
}

void CloseForm(FormImpl& native) {
  native.openList = nullptr;
  native.shown = false;
  native.closed = true;
}

}  // namespace forms::backend
