#include "cli/cli.hpp"

#include <optional>
#include <string>

#include "decoding/code.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"

#ifndef CAPCODE_VERSION
#define CAPCODE_VERSION "unknown"
#endif

namespace capcode::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: capcode-cli CODE...\n"
    "       capcode-cli --all\n"
    "Decodes the two-character capacitance marking of SMD ceramic capacitors.\n"
    "\n"
    "  CODE     a marking: one code letter, then one digit 1 to 9 (for example S4)\n"
    "  --all    every code in menu order: the code, a tab, its value\n"
    "  --help   show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Each value is printed on its own line, with the decimal separator of the\n"
    "numeric locale (LC_ALL, LC_NUMERIC, LANG).  Exit status: 0 when every code\n"
    "was decoded, 2 when a code or an option was not understood, 1 when the\n"
    "output could not be written.\n";

std::string CodeLetters() {
  std::string letters;
  for (const LetterCode& row : LetterCodes) {
    if (!letters.empty()) {
      letters.push_back(' ');
    }
    letters.push_back(row.character);
  }
  return letters;
}

// The argument as it can be shown in one line of a message: printable ASCII
// and valid-looking UTF-8 as they are, control characters and other bytes as
// \xNN, so no byte of the argument can disturb the terminal.
std::string Printable(std::string_view argument) {
  std::string shown;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    const auto byte = static_cast<unsigned char>(argument[i]);
    std::size_t length = 0;
    if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '"') {
      length = 1;
    } else if (byte >= 0xC2 && byte <= 0xDF) {
      length = 2;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
      length = 3;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
      length = 4;
    }
    bool whole = length > 0 && i + length <= argument.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      whole = (static_cast<unsigned char>(argument[i + k]) & 0xC0) == 0x80;
    }
    if (whole) {
      shown.append(argument.substr(i, length));
      i += length - 1;
      continue;
    }
    if (byte == '\\' || byte == '"') {
      shown.push_back('\\');
      shown.push_back(static_cast<char>(byte));
      continue;
    }
    constexpr std::string_view hex = "0123456789abcdef";
    shown.append("\\x");
    shown.push_back(hex[byte >> 4]);
    shown.push_back(hex[byte & 0x0F]);
  }
  return shown;
}

void Emit(std::ostream& stream, const std::string& line) {
  stream.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace

int Run(std::span<const std::string_view> arguments, const DecimalSeparator& separator,
        std::ostream& out, std::ostream& err) {
  bool all = false;
  bool anyCode = false;
  for (std::string_view argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      out << kUsage;
      out.flush();
      return out ? kExitOk : kExitOutputFailed;
    }
    if (argument == "--version") {
      out << "capcode-cli " CAPCODE_VERSION "\n";
      out.flush();
      return out ? kExitOk : kExitOutputFailed;
    }
  }
  for (std::string_view argument : arguments) {
    if (argument == "--all") {
      all = true;
    } else if (argument.starts_with("-")) {
      err << "capcode-cli: unknown option \"" << Printable(argument) << "\"\n" << kUsage;
      return kExitUsage;
    } else {
      anyCode = true;
    }
  }
  if (all == anyCode) {
    err << (all ? "capcode-cli: --all takes no codes\n" : "capcode-cli: no code given\n") << kUsage;
    return kExitUsage;
  }

  if (all) {
    for (const LetterCode& letter : LetterCodes) {
      for (const DigitRule& rule : DigitFactor) {
        const Code code{letter, rule.digit};
        Emit(out, code.Text() + '\t' + DecodeLine(code, separator) + '\n');
      }
    }
  }

  int status = kExitOk;
  for (std::string_view argument : arguments) {
    if (all) {
      break;
    }
    if (const std::optional<Code> code = ParseCode(argument)) {
      Emit(out, DecodeLine(*code, separator) + '\n');
      continue;
    }
    // Keep stdout and stderr in their order when both go to one terminal.
    out.flush();
    err << "capcode-cli: \"" + Printable(argument) +
               "\" is not a code: a code is one of the letters " + CodeLetters() +
               " followed by one digit 1 to 9, for example S4\n";
    err.flush();
    status = kExitUsage;
  }
  out.flush();
  if (!out) {
    err << "capcode-cli: the output could not be written\n";
    return kExitOutputFailed;
  }
  return status;
}

}  // namespace capcode::cli
