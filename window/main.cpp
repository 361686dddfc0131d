#include "forms/application.hpp"
#include "window/code_form.hpp"

int main(int argc, char** argv) {
  forms::TApplication application(argc, argv);
  application.Initialize();
  application.CreateForm(CodeForm);
  return application.Run();
}
