// The headless backend's own rules, which the window's tests rely on.

#include <stdexcept>

#include <gtest/gtest.h>

#include "forms/application.hpp"
#include "forms/form.hpp"
#include "forms/headless/headless.hpp"

namespace forms {
namespace {

class PlainForm : public TForm {
 public:
  PlainForm() : TForm("PlainForm") {}
};

// A real loop would wait for ever; the headless one says so.
TEST(HeadlessEventLoop, WithNothingLeftToDeliverIsAnError) {
  int argc = 0;
  TApplication application(argc, nullptr);
  application.CreateForm<PlainForm>();
  EXPECT_THROW(application.Run(), std::logic_error);
}

TEST(HeadlessEventLoop, EndsWhenTheMainFormCloses) {
  int argc = 0;
  TApplication application(argc, nullptr);
  PlainForm& form = application.CreateForm<PlainForm>();
  int delivered = 0;
  headless::Post([&] { ++delivered; });
  headless::Post([&] { form.Close(); });
  headless::Post([&] { ++delivered; });
  EXPECT_EQ(application.Run(), 0);
  EXPECT_EQ(delivered, 1);
  EXPECT_TRUE(form.Native().closed);
}

}  // namespace
}  // namespace forms
