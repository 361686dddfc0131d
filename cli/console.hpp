#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace capcode::cli {

// The program's command line and standard streams as the platform gives
// them: the arguments (without the program name) in UTF-8, standard input
// as its bytes, read in blocks, and output streams that take UTF-8 text.  On
// POSIX systems these are argv, std::cin, std::cout and std::cerr.  On
// Windows the arguments come from the UTF-16 command line, standard input is
// read without text-mode translation, and an output stream shows its text
// right in a console window and writes the plain UTF-8 bytes, without
// line-end translation, to a file or a pipe.
class Console {
 public:
  Console(int argc, char** argv);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  std::span<const std::string_view> Arguments() const { return arguments_; }
  std::istream& In() { return *in_; }
  std::ostream& Out() { return *out_; }
  std::ostream& Err() { return *err_; }

 private:
  // What one platform's console keeps besides the common parts (the
  // arguments' text, and streams of its own): defined by console_posix.cpp
  // or console_windows.cpp, whichever the build has.
  struct Platform;
  std::unique_ptr<Platform> platform_;
  std::vector<std::string_view> arguments_;
  std::istream* in_ = nullptr;
  std::ostream* out_ = nullptr;
  std::ostream* err_ = nullptr;
};

}  // namespace capcode::cli
