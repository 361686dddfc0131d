#include "forms/application.hpp"

#include "forms/backend/contract.hpp"

namespace forms {

TApplication::TApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {}

// The forms close before the connection to the window system does.
TApplication::~TApplication() {
  forms_.clear();
  native_.reset();
}

void TApplication::Initialize() {
  if (!native_) {
    native_ = backend::OpenWindowSystem(argc_, argv_);
  }
}

int TApplication::Run() {
  TForm* main = MainForm();
  if (main == nullptr) {
    return 0;
  }
  Initialize();
  return backend::RunEventLoop(*native_, *main);
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  forms_.push_back(std::move(form));
  forms_.back()->Created();
}

}  // namespace forms
