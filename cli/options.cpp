/*
 * Turns the command line into Options or one UsageError. ParseOptions sorts the arguments into
 * options, option values and operands in a single pass, and tests only afterwards which options go
 * together, so their order does not matter and operands may stand between them. The first fault
 * found ends the work. Help and version return during the pass, so nothing after them is examined,
 * though a fault before them is still reported. The items are views of the caller's arguments,
 * whose text must outlive the Options.
 */
#include "cli/options.hpp"

#include <array>
#include <optional>
#include <utility>

#include "text/ascii.hpp"
#include "text/terminal.hpp"

namespace capcode::cli {
namespace {

using text::IsDigit;

// What an option asks for, apart from its spelling: -h and --help share one entry.
enum class Flag {
  All,
  Value,
  Check,
  Columns,
  Measured,
  Json,
  Si,
  Picofarads,
  Tenths,
  DigitCode,
  Help,
  Version
};

struct OptionName {
  std::string_view name;
  Flag flag;
};

// --family= and -- are absent because ParseOptions deals with them before it looks here.
constexpr std::array<OptionName, 13> kOptions = {{
    {"--all", Flag::All},
    {"--value", Flag::Value},
    {"--check", Flag::Check},
    {"--columns", Flag::Columns},
    {"--measured", Flag::Measured},
    {"--json", Flag::Json},
    {"--si", Flag::Si},
    {"--picofarads", Flag::Picofarads},
    {"--tenths", Flag::Tenths},
    {"--digit-code", Flag::DigitCode},
    {"--help", Flag::Help},
    {"-h", Flag::Help},
    {"--version", Flag::Version},
}};

// Only the full name matches, so abbreviations are unknown options.
std::optional<Flag> FindOption(std::string_view argument) {
  for (const OptionName& option : kOptions) {
    if (option.name == argument) {
      return option.flag;
    }
  }
  return std::nullopt;
}

// "-1", "-4.7n", "-.5", "-,5": a negative number, which is an operand.
bool LooksNegative(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '-') {
    return false;
  }
  if (IsDigit(argument[1])) {
    return true;
  }
  // The size is tested before the third character is read; "-." is therefore no number.
  return (argument[1] == '.' || argument[1] == ',') && argument.size() > 2 && IsDigit(argument[2]);
}

// In a check, every operand but "-" is half of a pair: the marking, then
// the value.  The first marking without a value, if any.
std::optional<std::string_view> MarkingWithoutValue(const std::vector<std::string_view>& items) {
  // For 104K 100n S3 the first round takes 104K and skips 100n, and the second finds S3 last, with
  // nothing after it, and returns it.
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (items[k] == "-") {
      continue;
    }
    if (k + 1 == items.size()) {
      return items[k];
    }
    ++k;
  }
  return std::nullopt;
}

}  // namespace

std::variant<Options, UsageError> ParseOptions(std::span<const std::string_view> arguments) {
  Options options;
  bool all = false;
  bool check = false;
  bool values = false;
  bool optionsEnded = false;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    std::string_view argument = arguments[k];
    // An option's value, after = or as the next argument.
    std::optional<std::string_view> attached;
    // --columns=2,3 is split at its first = into the name and 2,3. --family= stays whole, since it
    // is matched with its = further down.
    if (!optionsEnded && argument.starts_with("--") && !argument.starts_with("--family=") &&
        argument.find('=') != std::string_view::npos) {
      // Has to come before the next line, which cuts the value off argument.
      attached = argument.substr(argument.find('=') + 1);
      argument = argument.substr(0, argument.find('='));
    }
    // The test for an empty argument guards the access to its first character. An empty argument
    // is kept as an item, so that the output rows stay in step with the arguments.
    if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-' ||
        LooksNegative(argument)) {
      options.items.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument.starts_with("--family=")) {
      // 9 is the length of "--family=". When the option is repeated, the last one counts.
      options.family = ParseFamily(argument.substr(9));
      if (!options.family) {
        return UsageError{"--family takes ceramic, tantalum, film or electrolytic, not \"" +
                          text::EscapeForTerminal(argument.substr(9)) + '"'};
      }
      continue;
    }
    const std::optional<Flag> flag = FindOption(argument);
    if (!flag) {
      return UsageError{"unknown option \"" + text::EscapeForTerminal(argument) + '"'};
    }
    if (attached && *flag != Flag::Columns) {
      return UsageError{std::string(argument) + " takes no value"};
    }
    switch (*flag) {
      case Flag::Help:
        options.mode = Options::Mode::Help;
        return options;
      case Flag::Version:
        options.mode = Options::Mode::Version;
        return options;
      case Flag::All:
        all = true;
        break;
      case Flag::Value:
        values = true;
        break;
      case Flag::Check:
        check = true;
        break;
      case Flag::Columns: {
        // Without this test the ++k below would read past the last argument.
        if (!attached && k + 1 == arguments.size()) {
          return UsageError{"--columns: give the marking's column and the value's, as in 2,3"};
        }
        // The next argument is taken whatever it looks like, and ++k keeps the loop from reading
        // it again as an operand.
        const std::string_view text = attached ? *attached : arguments[++k];
        std::variant<Columns, std::string> columns = ParseColumns(text);
        if (auto* message = std::get_if<std::string>(&columns)) {
          return UsageError{"--columns: \"" + text::EscapeForTerminal(text) + "\": " + *message};
        }
        options.columns = std::get<Columns>(std::move(columns));
        break;
      }
      case Flag::Measured:
        options.measured = true;
        break;
      case Flag::Json:
        options.json = true;
        break;
      case Flag::Si:
        options.si = true;
        break;
      case Flag::Picofarads:
        options.picofarads = true;
        break;
      case Flag::Tenths:
        options.tenths = true;
        break;
      case Flag::DigitCode:
        options.digitCodes = true;
        break;
    }
  }
  // The modes, one at most.
  std::vector<std::string_view> modes;
  // The names are collected in this fixed order, so --check --all is reported as "--all and
  // --check". Repeating one mode is no conflict, because each is only a bool.
  for (const auto& [given, name] :
       {std::pair{all, "--all"}, std::pair{values, "--value"}, std::pair{check, "--check"}}) {
    if (given) {
      modes.emplace_back(name);
    }
  }
  if (modes.size() > 1) {
    return UsageError{std::string(modes[0]) + " and " + std::string(modes[1]) +
                      " do not go together"};
  }
  // The output forms, one at most.
  std::vector<std::string_view> forms;
  for (const auto& [given, name] :
       {std::pair{options.json, "--json"}, std::pair{options.picofarads, "--picofarads"},
        std::pair{options.si, "--si"}}) {
    if (given) {
      forms.emplace_back(name);
    }
  }
  if (forms.size() > 1) {
    return UsageError{std::string(forms[0]) + " and " + std::string(forms[1]) +
                      " do not go together"};
  }
  if (options.columns && !check) {
    return UsageError{"--columns goes with --check"};
  }
  if (options.measured && !check) {
    return UsageError{"--measured goes with --check"};
  }
  if (options.family && (values || all)) {
    // At most one mode is left at this point, so when it is not --value it must be --all.
    return UsageError{"--family goes with markings, not with " +
                      std::string(values ? "--value" : "--all")};
  }
  if (options.digitCodes && !values) {
    return UsageError{"--digit-code goes with --value"};
  }
  if (check) {
    if (options.si || options.picofarads) {
      return UsageError{std::string("--check and ") + (options.si ? "--si" : "--picofarads") +
                        " do not go together"};
    }
    if (options.items.empty()) {
      return UsageError{"no marking and value given"};
    }
    // Comes after the test for no items at all, which has its own message.
    if (const std::optional<std::string_view> alone = MarkingWithoutValue(options.items)) {
      return UsageError{"--check: no value after \"" + text::EscapeForTerminal(*alone) +
                        "\" (give a marking and its value for each part)"};
    }
    options.mode = Options::Mode::Check;
    return options;
  }
  if (all && !options.items.empty()) {
    return UsageError{"--all takes no codes"};
  }
  if (!all && options.items.empty()) {
    return UsageError{values ? "no value given" : "no code given"};
  }
  // With no mode option the items are markings to decode.
  options.mode = all ? Options::Mode::All : values ? Options::Mode::Values : Options::Mode::Codes;
  return options;
}

}  // namespace capcode::cli
