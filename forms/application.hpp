#pragma once

#include <memory>
#include <vector>

#include "forms/form.hpp"
#include "forms/native.hpp"

namespace forms {

// The program's application object: it opens the connection to the window
// system, owns the forms and runs the event loop.
class TApplication {
 public:
  // argc and argv must outlive the application object.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Opens the window system and takes the program's icon from the resource
  // "icon.png", where there is one.  Where no display can be reached, the program
  // ends here with one line on standard error and exit status 1.
  void Initialize();

  // Creates a form, which the application owns until it ends; the first one
  // created becomes the main window.  Creating it runs its creation event.
  template <class Form>
  Form& CreateForm() {
    auto created = std::make_unique<Form>();
    Form& form = *created;
    Adopt(std::move(created));
    return form;
  }

  // Shows the main window as the start command asks and runs the event loop
  // until the main window closes; returns the exit status.
  int Run();

  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

 private:
  void Adopt(std::unique_ptr<TForm> form);

  int& argc_;
  char** argv_;
  backend::Owned<backend::ApplicationImpl> native_;  // from Initialize on
  std::vector<std::unique_ptr<TForm>> forms_;
};

}  // namespace forms
