// Fuzzes capcode-cli's handling of one argument, alone and between two good
// codes.  Anything but whole lines of the known outputs on stdout, or a
// failure without its message, stops the run.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.hpp"
#include "decoding/code.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"

namespace {

std::string RunToString(std::vector<std::string_view> arguments, std::string& err, int& status) {
  std::ostringstream out;
  std::ostringstream errors;
  status = capcode::cli::Run(arguments, capcode::DecimalSeparator{}, out, errors);
  err = errors.str();
  return out.str();
}

// Every line stdout may ever carry: the 297 result lines, the --all lines,
// and the help and version text.
const std::set<std::string>& KnownLines() {
  static const std::set<std::string> lines = [] {
    std::set<std::string> known;
    for (const capcode::LetterCode& letter : capcode::LetterCodes) {
      for (const capcode::DigitRule& rule : capcode::DigitFactor) {
        const capcode::Code code{letter, rule.digit};
        const std::string line = capcode::DecodeLine(code, capcode::DecimalSeparator{});
        known.insert(line);
        known.insert(code.Text() + '\t' + line);
      }
    }
    for (const char* option : {"--help", "--version"}) {
      std::string err;
      int status = 0;
      std::istringstream text(RunToString({option}, err, status));
      for (std::string line; std::getline(text, line);) {
        known.insert(line);
      }
    }
    return known;
  }();
  return lines;
}

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

void Check(const std::vector<std::string_view>& arguments) {
  std::string err;
  int status = -1;
  const std::string out = RunToString(arguments, err, status);
  Require(status == 0 || status == 2);
  Require(out.empty() || out.back() == '\n');  // no partial line
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    Require(KnownLines().count(out.substr(start, end - start)) == 1);
    start = end + 1;
  }
  Require(status == 0 ? err.empty() : err.rfind("capcode-cli: ", 0) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string argument(reinterpret_cast<const char*>(data), size);
  Check({argument});
  Check({"S4", argument, "A1"});
  if (const auto code = capcode::ParseCode(argument)) {
    std::string err;
    int status = -1;
    Require(RunToString({argument}, err, status) ==
            capcode::DecodeLine(*code, capcode::DecimalSeparator{}) + "\n");
  }
  return 0;
}
