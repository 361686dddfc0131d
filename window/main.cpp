#include "forms/application.hpp"
#include "window/code_form.hpp"

// The window, named CodeForm, is the program's one form for the whole run.
int main(int argc, char** argv) {
  forms::TApplication application(argc, argv);
  application.Initialize();
  application.CreateForm<TCodeForm>();
  return application.Run();
}
