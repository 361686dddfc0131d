#include "forms/application.hpp"

namespace forms {

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  forms_.push_back(std::move(form));
  forms_.back()->Created();
}

}  // namespace forms
