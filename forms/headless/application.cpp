#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

#include "forms/form.hpp"
#include "forms/headless/headless.hpp"

namespace forms::backend {
namespace {

std::deque<std::function<void()>>& Queue() {
  static std::deque<std::function<void()>> queue;
  return queue;
}

}  // namespace

void Release::operator()(ApplicationImpl* impl) const { delete impl; }

Owned<ApplicationImpl> OpenWindowSystem(int& /*argc*/, char** /*argv*/) {
  return Owned<ApplicationImpl>(new ApplicationImpl);
}

int RunEventLoop(ApplicationImpl& /*application*/, TForm& main) {
  FormImpl& form = main.Native();
  form.shown = !form.closed;
  while (!form.closed) {
    if (Queue().empty()) {
      throw std::logic_error("the event loop has no event left and its main form is still open");
    }
    const std::function<void()> event = std::move(Queue().front());
    Queue().pop_front();
    event();
  }
  // The program ends: what is still queued is never delivered.
  Queue().clear();
  return 0;
}

}  // namespace forms::backend

namespace forms::headless {

void Post(std::function<void()> event) { backend::Queue().push_back(std::move(event)); }

}  // namespace forms::headless
