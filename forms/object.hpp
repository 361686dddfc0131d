#pragma once

#include <functional>
#include <string>

namespace forms {

// Base of every named part of a form: controls, menus and the form itself.
class TObject {
 public:
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  const std::string& Name() const { return name_; }

 protected:
  explicit TObject(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

// An event handler; sender is the object the event happened to.
using TNotifyEvent = std::function<void(TObject& sender)>;

// Binds a member function of a form as an event handler.
template <class Form>
TNotifyEvent Handler(Form* form, void (Form::*method)(TObject& sender)) {
  return [form, method](TObject& sender) { (form->*method)(sender); };
}

}  // namespace forms
