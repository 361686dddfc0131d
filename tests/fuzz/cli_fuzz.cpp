// Fuzzes capcode-cli with one input: as one argument (a marking, and after
// --value a value), alone and between two good items, and as the whole of
// standard input for "-", at once and in small pieces.  Anything but whole
// lines of the known outputs on stdout, a marking or value read otherwise
// than an independent reading of it says, a list read otherwise than a
// plain split of it says, or a failure without its message, stops the run.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.hpp"
#include "cli/line_reader.hpp"
#include "cli/word_reader.hpp"
#include "decoding/code.hpp"
#include "decoding/code_reading.hpp"
#include "decoding/code_search.hpp"
#include "decoding/digit_code.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"
#include "decoding/marking.hpp"
#include "decoding/marking_check.hpp"
#include "decoding/marking_line.hpp"
#include "decoding/part_check.hpp"
#include "decoding/part_marking.hpp"
#include "decoding/value_reading.hpp"
#include "decoding/value_text.hpp"
#include "tests/support/chunked_input.hpp"
#include "tests/support/cli_run.hpp"

namespace {

using capcode::test_support::ChunkedInput;

using capcode::test_support::CliRun;
using capcode::test_support::RunCli;

// Stops the run, naming the line of the check that failed.
void Require(bool condition, unsigned line = __builtin_LINE()) {
  if (!condition) {
    std::fprintf(stderr, "cli_fuzz: the check on line %u failed\n", line);
    std::abort();
  }
}

std::vector<std::string> SplitLines(const std::string& text) {
  Require(text.empty() || text.back() == '\n');  // no partial line
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A code's picofarads on the chart, worked out apart from the program: the
// letter's value in tenths times 10^(digit - 1).
std::uint64_t ChartPicofarads(const capcode::Code& code) {
  auto picofarads =
      static_cast<std::uint64_t>(std::lround(static_cast<double>(code.letter.value) * 10.0));
  for (int power = 1; power < code.digit; ++power) {
    picofarads *= 10;
  }
  return picofarads;
}

// Every text line of a code or of a found digit code that stdout may
// carry: the 297 result lines and those of the tenths reading, the --all and
// --value lines, the --digit-code lines, and the help and version text.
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
      for (const int digit : {0, 9}) {
        const capcode::Code code{letter, digit};
        const std::string line =
            capcode::ValueLine(capcode::ExactPicofarads(code, capcode::CodeReading::Tenths),
                               capcode::DecimalSeparator{});
        known.insert(line);
        known.insert(code.Text() + '\t' + line);
      }
    }
    // From the smallest digit code through every usual one to the largest.
    for (std::optional<capcode::DigitCode> code = capcode::DigitCode::Parse("R01"); code;
         code = capcode::FindDigitCode(code->Value()).above) {
      known.insert(std::string(code->Text()) + '\t' +
                   capcode::ValueLine(code->Value(), capcode::DecimalSeparator{}));
    }
    for (const char* option : {"--help", "--version"}) {
      for (const std::string& line : SplitLines(RunCli({option}).out)) {
        known.insert(line);
      }
    }
    return known;
  }();
  return lines;
}

// --- an independent reading of a digit code, with a regular expression,
// the tables as the published ones give them, and strtold.

struct DigitReading {
  std::string code;  // the three characters of the digit code
  long double picofarads = 0;
  std::string tolerance;  // the letter, or empty
  std::string volts;      // the rated voltage, or empty
};

std::string VoltsOf(const std::string& code) {
  static const char* const table[][2] = {
      {"0E", "2.5"}, {"0G", "4"},   {"0L", "5.5"}, {"0J", "6.3"}, {"1A", "10"},  {"1C", "16"},
      {"1D", "20"},  {"1E", "25"},  {"1V", "35"},  {"1G", "40"},  {"1H", "50"},  {"1J", "63"},
      {"1K", "80"},  {"2A", "100"}, {"2Q", "110"}, {"2B", "125"}, {"2C", "160"}, {"2Z", "180"},
      {"2D", "200"}, {"2P", "220"}, {"2E", "250"}, {"2F", "315"}, {"2V", "350"}, {"2G", "400"},
      {"2W", "450"}, {"2H", "500"}, {"2J", "630"}, {"3A", "1000"}};
  for (const auto& row : table) {
    if (code == row[0]) {
      return row[1];
    }
  }
  return "";
}

std::optional<DigitReading> ReadDigitCode(const std::string& word) {
  static const std::regex form("([0-9][A-QS-Z])?([0-9R]{3})([A-Z])?");
  std::smatch match;
  if (word.size() > 7 || !std::regex_match(word, match, form)) {
    return std::nullopt;
  }
  DigitReading reading;
  reading.code = match[2];
  reading.tolerance = match[3];
  if (match[1].matched) {
    reading.volts = VoltsOf(match[1]);
    if (reading.volts.empty()) {
      return std::nullopt;
    }
  }
  if (!reading.tolerance.empty() &&
      std::string_view("BCDFGHJKMNPZ").find(reading.tolerance) == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string& code = reading.code;
  const std::size_t point = code.find('R');
  if (std::count(code.begin(), code.end(), 'R') > 1) {
    return std::nullopt;
  }
  std::string digits = code;
  int exponent = 0;
  if (point == std::string::npos) {
    const int multiplier = code[2] - '0';
    digits = code.substr(0, 2);
    exponent = multiplier <= 7 ? multiplier : multiplier - 10;  // 8: -2, 9: -1
  } else {
    digits.erase(point, 1);
    exponent = static_cast<int>(point) - 2;
  }
  if ((point == std::string::npos || point == 2) && code[0] == '0') {
    return std::nullopt;
  }
  reading.picofarads = std::strtold((digits + "e" + std::to_string(exponent)).c_str(), nullptr);
  if (reading.picofarads == 0) {
    return std::nullopt;
  }
  return reading;
}

long double Number(const std::string& text) { return std::strtold(text.c_str(), nullptr); }

bool Near(long double a, long double b) { return std::fabs(a - b) <= 1e-15L * std::fabs(b); }

// The ends of a tolerance range, worked out in long double: B C D F G are
// picofarads below 10 pF and percent from 10 pF (IEC 60062).
std::pair<long double, long double> RangeOf(const DigitReading& reading) {
  const long double value = reading.picofarads;
  const std::string_view absolute = "BCDFG";
  static const long double amounts[] = {0.1L, 0.25L, 0.5L, 1, 2};
  if (const std::size_t row = absolute.find(reading.tolerance[0]);
      row != std::string_view::npos && value < 10) {
    return {std::max(0.0L, value - amounts[row]), value + amounts[row]};
  }
  switch (reading.tolerance[0]) {
    case 'P':
      return {value, value * 2};
    case 'Z':
      return {value * 0.8L, value * 1.8L};
    default: {
      const long double percent = reading.tolerance == "B"   ? 0.1L
                                  : reading.tolerance == "C" ? 0.25L
                                  : reading.tolerance == "D" ? 0.5L
                                  : reading.tolerance == "F" ? 1
                                  : reading.tolerance == "G" ? 2
                                  : reading.tolerance == "H" ? 3
                                  : reading.tolerance == "J" ? 5
                                  : reading.tolerance == "K" ? 10
                                  : reading.tolerance == "N" ? 30
                                                             : 20;
      return {value * (100 - percent) / 100, value * (100 + percent) / 100};
    }
  }
}

// A decoded digit code's line: the value's line, then when there is more,
// the tolerance with its range and the voltage, each after a tab.
bool IsSoundDigitLine(const std::string& line, const DigitReading& reading) {
  static const std::regex form(
      "\xC3\x89rt\xC3\xA9k: ([0-9]+\\.[0-9]{2}) (pF|nF|uF) "
      "(?:\t(?:[^\t]* \\(([0-9.]+) (pF|nF|uF|mF) to ([0-9.]+) (pF|nF|uF|mF)\\))?"
      "(?:\t([0-9.]+) V)?)?");
  std::smatch match;
  if (!std::regex_match(line, match, form)) {
    return false;
  }
  const auto scale = [](const std::string& unit) {
    return unit == "pF" ? 1.0L : unit == "nF" ? 1e3L : unit == "mF" ? 1e9L : 1e6L;
  };
  // A digit code's value has at most two decimals in the unit shown.
  if (!Near(Number(match[1]) * scale(match[2]), reading.picofarads)) {
    return false;
  }
  const bool more = !reading.tolerance.empty() || !reading.volts.empty();
  if (more != (line.find('\t') != std::string::npos) ||
      match[3].matched != !reading.tolerance.empty() ||
      match[7].matched != !reading.volts.empty()) {
    return false;
  }
  if (match[3].matched) {
    const auto [lowest, highest] = RangeOf(reading);
    if (!Near(Number(match[3]) * scale(match[4]), lowest) ||
        !Near(Number(match[5]) * scale(match[6]), highest)) {
      return false;
    }
  }
  return !match[7].matched || match[7] == reading.volts;
}

// --- an independent reading of the words of one part: what each word is
// to its part, how a line's words gather into parts, and the values the
// family forms may stand for, with regular expressions and strtold.

enum class WordKind { Voltage, Dielectric, Tolerance, Slash, Unit, Marking };

bool IsDielectricWord(const std::string& word) {
  static const std::regex codes(
      "[XYZ][245678][ABCDEFPRSTUV]|[CBLAMPRSTVU][0123678][GHJKLMN]|NP0|P100|N030|N075|N150|"
      "N220|N330|N470|N750|N1500|N2200");
  if (word.size() > 5) {
    return false;
  }
  if (std::regex_match(word, codes)) {
    return true;
  }
  // Look-alikes: another case, the letter O for the digit 0.
  std::string fixed = word;
  for (std::size_t i = 0; i < fixed.size(); ++i) {
    fixed[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(fixed[i])));
    if (i > 0 && fixed[i] == 'O') {
      fixed[i] = '0';
    }
  }
  return std::regex_match(fixed, codes);
}

bool IsVoltageWord(const std::string& word, bool bare = false) {
  static const std::regex volts("(?:[1-9][0-9]{0,5}|0)(?:\\.[0-9]{1,3})?(?:V|v|VDC|WV|kV|KV)");
  static const std::regex number("(?:[1-9][0-9]{0,5}|0)(?:\\.[0-9]{1,3})?");
  if (word.size() > 24) {
    return false;
  }
  const bool matched = std::regex_match(word, volts) || (bare && std::regex_match(word, number));
  return matched && word.find_first_not_of("0.VvDCWkK") != std::string::npos;
}

WordKind KindOf(const std::string& word) {
  static const std::regex tolerance("(?:\xC2\xB1)?(?:0\\.1|0\\.25|0\\.5|1|2|3|5|10|20|30)%");
  static const std::regex unit("(?:(?:p|P|n|N|u|U|\xC2\xB5|\xCE\xBC)[Ff]?|mF?|F)");
  if (word == "/") {
    return WordKind::Slash;
  }
  if (word.size() <= 3 && std::regex_match(word, unit)) {
    return WordKind::Unit;
  }
  if (IsDielectricWord(word)) {
    return WordKind::Dielectric;
  }
  if (word.size() <= 8 && std::regex_match(word, tolerance)) {
    return WordKind::Tolerance;
  }
  if (!word.empty() && word[0] >= '0' && word[0] <= '9' && IsVoltageWord(word)) {
    return WordKind::Voltage;
  }
  return WordKind::Marking;
}

// What a message quotes, read back: its escapes (\xNN a byte, \uXXXX and
// \UXXXXXXXX a code point, \\ and \" themselves) undone, up to the closing
// double quote; nothing where the quote does not close.
std::optional<std::string> QuotedWord(std::string_view said) {
  std::string word;
  for (std::size_t at = 0; at < said.size();) {
    const char c = said[at];
    if (c == '"') {
      return word;
    }
    if (c != '\\') {
      word += c;
      ++at;
      continue;
    }
    if (at + 1 >= said.size()) {
      return std::nullopt;
    }
    const char kind = said[at + 1];
    const std::size_t digits = kind == 'x' ? 2 : kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
    if (digits == 0) {
      word += kind;
      at += 2;
      continue;
    }
    if (at + 2 + digits > said.size()) {
      return std::nullopt;
    }
    const unsigned long point = std::stoul(std::string(said.substr(at + 2, digits)), nullptr, 16);
    if (kind == 'x') {
      word += static_cast<char>(point);
    } else if (point < 0x80) {
      word += static_cast<char>(point);
    } else if (point < 0x800) {
      word += static_cast<char>(0xC0 | (point >> 6));
      word += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      word += static_cast<char>(0xE0 | (point >> 12));
      word += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      word += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      word += static_cast<char>(0xF0 | (point >> 18));
      word += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
      word += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      word += static_cast<char>(0x80 | (point & 0x3F));
    }
    at += 2 + digits;
  }
  return std::nullopt;
}

// A line's words gathered into parts: a word that only adds to a marking
// joins the part before it, a marking joins a part that holds none yet, and
// a word too long to be an item stands alone.
std::vector<std::vector<std::string>> GatherParts(const std::vector<std::string>& words) {
  std::vector<std::vector<std::string>> parts;
  bool marked = false;
  bool open = false;
  for (const std::string& word : words) {
    if (word.size() > capcode::cli::kMaxItemBytes) {
      parts.push_back({word});
      open = false;
      continue;
    }
    const bool marking = KindOf(word) == WordKind::Marking;
    if (!open || (marked && marking)) {
      parts.emplace_back();
      marked = false;
      open = true;
    }
    parts.back().push_back(word);
    marked = marked || marking;
  }
  return parts;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    text += (text.empty() ? "" : " ") + word;
  }
  return text;
}

long double UnitScale(const std::string& unit) {
  if (unit == "p") {
    return 1;
  }
  if (unit == "n") {
    return 1e3L;
  }
  if (unit == "m") {
    return 1e9L;
  }
  return 1e6L;  // u and the micro signs
}

// Every value a marking word may stand for in some family's reading.
std::vector<long double> FamilyValues(const std::string& word) {
  std::vector<long double> values;
  // A number and its unit written apart may be two items long.
  if (word.size() > 2 * capcode::cli::kMaxItemBytes) {
    return values;
  }
  if (const std::size_t slash = word.find('/'); slash != std::string::npos) {
    return FamilyValues(word.substr(0, slash));
  }
  if (const std::optional<DigitReading> digits = ReadDigitCode(word)) {
    values.push_back(digits->picofarads);
  }
  // A two-character code with words beside it (K5 16V), in either reading.
  for (const capcode::CodeReading reading :
       {capcode::CodeReading::Chart, capcode::CodeReading::Tenths}) {
    if (const std::optional<capcode::Code> code = capcode::ParseMarking(word, reading)) {
      values.push_back(
          Number(capcode::PicofaradsText(capcode::ExactPicofarads(*code, reading), {})));
    }
  }
  std::smatch match;
  static const std::regex tantalum("([1-9][0-9]{2})[eGJACDEVHT]|[eGJACDEVHT]([1-9][0-9]{2})");
  if (std::regex_match(word, match, tantalum)) {
    const std::string code = match[1].matched ? match[1] : match[2];
    values.push_back(Number(code.substr(0, 2)) * std::pow(10.0L, code[2] - '0'));
  }
  static const std::regex volts(
      "(?:(?:[1-9][0-9]{0,5}|0)(?:\\.[0-9]{1,3})?(?:V|v|VDC|WV|kV|KV)?)?");
  static const std::regex four("([1-9][0-9]{2})([0-9])([A-Z]?)(.*)");
  if (std::regex_match(word, match, four) && std::regex_match(std::string(match[4]), volts)) {
    values.push_back(Number(match[1]) * std::pow(10.0L, match[2].str()[0] - '0'));
    values.push_back(Number(match[1].str() + match[2].str()));
  }
  static const std::regex lettered(
      "([0-9]*)(?:[.,]([0-9]*))?(p|n|u|\xC2\xB5|\xCE\xBC|m)([0-9]*)(F?)([A-Z]?)(.*)");
  if (std::regex_match(word, match, lettered) && std::regex_match(std::string(match[7]), volts)) {
    const std::string unit = match[3].length() == 1 ? match[3].str() : "u";
    const std::string fraction = match[2].matched ? match[2].str() : match[4].str();
    values.push_back(Number(match[1].str() + "." + fraction + "0") * UnitScale(unit));
  }
  static const std::regex decimal("([0-9]*[.,][0-9]+)([A-Z]?)(.*)");
  if (std::regex_match(word, match, decimal) && std::regex_match(std::string(match[3]), volts)) {
    std::string number = match[1];
    std::replace(number.begin(), number.end(), ',', '.');
    values.push_back(Number(number) * 1e6L);
  }
  static const std::regex film("([1-9][0-9]{2}|[0-9R]{3})([A-Z])(.+)");
  if (std::regex_match(word, match, film) && std::regex_match(std::string(match[3]), volts)) {
    if (const std::optional<DigitReading> digits = ReadDigitCode(match[1])) {
      values.push_back(digits->picofarads);
    }
  }
  return values;
}

// A line for the words of one part (or of any part of arguments): a
// dielectric's words for a dielectric alone, or a value line whose value is,
// to its two decimals, one the independent reading gives.
bool IsSoundPartLine(const std::string& line, const std::vector<std::string>& words) {
  static const std::regex value("\xC3\x89rt\xC3\xA9k: ([0-9]+\\.[0-9]{2}) (pF|nF|uF|mF) .*");
  std::smatch match;
  if (!std::regex_match(line, match, value)) {
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
      return IsDielectricWord(word) && line.rfind(word + ": ", 0) == 0 &&
             line.find('\t') == std::string::npos;
    });
  }
  const std::string unit = match[2];
  const long double scale = unit == "pF" ? 1 : unit == "nF" ? 1e3L : unit == "mF" ? 1e9L : 1e6L;
  const long double shown = Number(match[1]) * scale;
  const auto near = [&](const std::string& word) {
    return std::ranges::any_of(FamilyValues(word), [&](long double v) {
      return std::fabs(shown - v) <= 0.0051L * scale + 1e-12L * v;
    });
  };
  for (std::size_t k = 0; k < words.size(); ++k) {
    // Alone, or with a unit written apart ("47 µF").
    if (near(words[k]) || (k + 1 < words.size() && near(words[k] + words[k + 1]))) {
      return true;
    }
  }
  return false;
}

// A digit code whose letter is a tantalum voltage letter too, on a value
// tantalum chips are made in: read by more than one family.
bool IsTantalumToo(const std::string& word) {
  const std::optional<DigitReading> reading = ReadDigitCode(word);
  return reading && word.size() == 4 && reading->code.find('R') == std::string::npos &&
         std::string_view("eGJACDEVHT").find(reading->tolerance) != std::string_view::npos &&
         reading->picofarads >= 1e5L && reading->picofarads <= 1.5e9L;
}

// A JSON line: an object whose marking is a code or a digit code, whose
// picofarads and result are its own, and whose input (if any) stands for it;
// or the object of an item not understood, with its input and the message;
// or the object of a line that holds no item.
bool IsSoundJsonLine(const std::string& line) {
  const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
  if (!object.is_object()) {
    return false;
  }
  // The object of an item not understood, with its input and the message,
  // or of a line that holds no item.
  const bool numbered = object.contains("input_line") && object["input_line"].is_number_unsigned();
  if (object.contains("error")) {
    return object["error"].is_string() && !object["error"].get<std::string>().empty() &&
           object.contains("input") && object["input"].is_string() &&
           object.size() == (numbered ? 3u : 2u);
  }
  if (object.size() == 2 && numbered && object.value("input", std::string("-")).empty()) {
    return true;
  }
  if (object.contains("readings")) {
    // A part's object: every reading with its kind and families, the
    // likeliest one's members in front.
    const nlohmann::json& readings = object["readings"];
    if (!readings.is_array() || readings.empty() || !object.contains("result") ||
        !object["result"].is_string() ||
        object.value("kind", std::string()) != readings[0].value("kind", std::string())) {
      return false;
    }
    for (const nlohmann::json& reading : readings) {
      if (!reading.is_object() || !reading.contains("family") || !reading["family"].is_array() ||
          reading["family"].empty() || !reading.contains("kind") ||
          (reading["kind"] != "dielectric" &&
           (!reading.contains("picofarads") || !reading["picofarads"].is_number()))) {
        return false;
      }
    }
    return true;
  }
  if (!object.contains("marking") || !object["marking"].is_string() || !object.contains("kind") ||
      !object.contains("picofarads") || !object["picofarads"].is_number()) {
    return false;
  }
  const std::string marking = object["marking"].get<std::string>();
  const std::string input = object.value("input", std::string());
  const std::optional<capcode::Picofarads> value =
      object.contains("input") ? capcode::ParseValue(input) : std::nullopt;
  const bool found = object.contains("markings");  // a --value object
  if (found && !value) {
    return false;
  }
  if (object["kind"] == "code") {
    const std::optional<capcode::Code> code = capcode::ParseCode(marking);
    if (!code || object.value("reading", std::string()) != "chart" ||
        object.value("picofarads", std::uint64_t{0}) != ChartPicofarads(*code) ||
        object.value("result", std::string()) !=
            capcode::DecodeLine(*code, capcode::DecimalSeparator{})) {
      return false;
    }
    if (!object.contains("input")) {
      return object.size() == 5;
    }
    if (found) {
      return *value == capcode::Picofarads(ChartPicofarads(*code));
    }
    const std::optional<capcode::Code> marked = capcode::ParseMarking(input);
    return marked && marked->Text() == code->Text();
  }
  if (object["kind"] != "digit code") {
    return false;
  }
  const std::optional<DigitReading> alone = ReadDigitCode(marking);
  if (!alone || !Near(object["picofarads"].get<long double>(), alone->picofarads)) {
    return false;
  }
  if (found) {
    return value && Near(Number(capcode::PicofaradsText(*value, {})), alone->picofarads);
  }
  const std::optional<DigitReading> marked = ReadDigitCode(input);
  return marked && marked->code == marking &&
         object.contains("tolerance") == !marked->tolerance.empty() &&
         object.contains("voltage") == !marked->volts.empty() &&
         IsSoundDigitLine(object.value("result", std::string()), *marked);
}

// A line of stdout: a known line, a sound JSON object, or the line of a
// digit code that the arguments hold.
void CheckOutput(const CliRun& result, const std::vector<std::string_view>& arguments = {}) {
  Require(result.status >= 0 && result.status <= 3);
  for (const std::string& line : SplitLines(result.out)) {
    bool digitLine = false;
    std::vector<std::string> words;
    for (const std::string_view argument : arguments) {
      const std::optional<DigitReading> reading = ReadDigitCode(std::string(argument));
      digitLine = digitLine || (reading && IsSoundDigitLine(line, *reading));
      std::istringstream split{std::string(argument)};
      for (std::string word; split >> word;) {
        words.push_back(word);
      }
    }
    digitLine = digitLine || IsSoundPartLine(line, words);
    // --si and --picofarads: the value alone, after the marking for --all
    // and --value.
    static const std::regex alone(
        "(?:[A-Za-z0-9]{2,3}\t)?[0-9]+(?:\\.[0-9]+)?(?: (?:pF|nF|\xC2\xB5"
        "F|mF|F))?");
    const bool valueAlone = std::find_if(arguments.begin(), arguments.end(),
                                         [](std::string_view argument) {
                                           return argument == "--si" || argument == "--picofarads";
                                         }) != arguments.end() &&
                            std::regex_match(line, alone);
    Require(KnownLines().count(line) == 1 || digitLine || valueAlone ||
            (line.starts_with('{') && IsSoundJsonLine(line)));
  }
  Require(result.status == 0 ? result.err.empty() : result.err.rfind("capcode-cli: ", 0) == 0);
}

// --- an independent reading of a value, with a regular expression and
// strtold, to check ParseValue and FindTwoCharacterCode against.

struct Reading {
  std::string digits;  // significant digits, without leading or trailing zeros
  int exponent = 0;    // of the last digit, in picofarads
};

int UnitPower(const std::string& prefix) {
  if (prefix.empty()) {
    return 0;
  }
  switch (prefix[0]) {
    case 'p':
    case 'P':
      return 0;
    case 'n':
    case 'N':
      return 3;
    case 'm':
      return 9;
    case 'F':
      return 12;
    default:
      return 6;  // u, U, the micro sign, mu
  }
}

// The digits of a power of ten written after a number, as a number from 0
// to 99 (leading zeros allowed), or nothing past 99.
std::optional<int> WrittenExponent(const std::string& digits) {
  const std::string significant =
      digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
  if (significant.size() > 2) {
    return std::nullopt;
  }
  return significant.empty() ? 0 : std::stoi(significant);
}

std::optional<Reading> ReadValue(const std::string& text) {
  // mf, as MF, is refused: microfarad on old parts, millifarad in SI.
  static const std::regex microfaradOfOld(".*m[0-9]*f");
  if (text.size() <= capcode::kMaxValueBytes && std::regex_match(text, microfaradOfOld)) {
    return std::nullopt;
  }
  static const std::regex pointed(
      "([0-9]*)(?:[.,]([0-9]*))?(?:[eE]([-+]?)([0-9]+))?( *)"
      "(?:((?:p|P|n|N|u|U|\xC2\xB5|\xCE\xBC|m))[Ff]?|(F))?");
  static const std::regex lettered("([0-9]*)(p|P|n|N|u|U|\xC2\xB5|\xCE\xBC|m)([0-9]*)[Ff]?");
  // Grouped at least twice by the same mark: thousands, no decimals.
  static const std::regex grouped(
      "([1-9][0-9]{0,2}(?:([.,])[0-9]{3})(?:\\2[0-9]{3})+)(?:[eE]([-+]?)([0-9]+))?( *)"
      "(?:((?:p|P|n|N|u|U|\xC2\xB5|\xCE\xBC|m))[Ff]?|(F))?");
  // One mark between one to three digits (not starting with 0) and three:
  // ambiguous, no value.
  static const std::regex ambiguous("[1-9][0-9]{0,2}[.,][0-9]{3}(?:[^0-9].*)?");
  if (text.size() > capcode::kMaxValueBytes) {
    return std::nullopt;
  }
  std::smatch match;
  std::string whole;
  std::string fraction;
  int exponent = 0;
  // The unit and the power of ten of a match of pointed or grouped.
  const auto power = [&](const std::smatch& m) -> std::optional<int> {
    int unit = UnitPower(m[7].matched ? std::string("F") : std::string(m[6]));
    if (m[4].matched) {
      const std::optional<int> exponent = WrittenExponent(m[4]);
      if (!exponent) {
        return std::nullopt;
      }
      unit += m[3] == "-" ? -*exponent : *exponent;
    }
    return unit;
  };
  if (std::regex_match(text, match, grouped)) {
    if (match[5].length() > 0 && !match[6].matched && !match[7].matched) {
      return std::nullopt;
    }
    for (const char c : std::string(match[1])) {
      if (c >= '0' && c <= '9') {
        whole.push_back(c);
      }
    }
    const std::optional<int> written = power(match);
    if (!written) {
      return std::nullopt;
    }
    exponent = *written;
  } else if (std::regex_match(text, match, pointed)) {
    if (match[5].length() > 0 && !match[6].matched && !match[7].matched) {
      return std::nullopt;  // blanks with no unit after them
    }
    if (std::regex_match(text, ambiguous)) {
      return std::nullopt;
    }
    whole = match[1];
    fraction = match[2];
    const std::optional<int> written = power(match);
    if (!written) {
      return std::nullopt;
    }
    exponent = *written;
  } else if (std::regex_match(text, match, lettered)) {
    whole = match[1];
    fraction = match[3];
    exponent = UnitPower(match[2]);
  } else {
    return std::nullopt;
  }
  if (whole.empty() && fraction.empty()) {
    return std::nullopt;
  }
  Reading reading;
  reading.digits = whole + fraction;
  reading.exponent = exponent - static_cast<int>(fraction.size());
  const std::size_t first = reading.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    reading.digits.clear();
    return reading;
  }
  const std::size_t last = reading.digits.find_last_not_of('0');
  reading.exponent += static_cast<int>(reading.digits.size() - 1 - last);
  reading.digits = reading.digits.substr(first, last + 1 - first);
  return reading;
}

void CheckValue(const std::string& text) {
  const std::optional<Reading> reading = ReadValue(text);
  const std::optional<capcode::Picofarads> value = capcode::ParseValue(text);
  Require(reading.has_value() == value.has_value());
  if (!value) {
    return;
  }
  Require(value->Digits() == reading->digits);
  Require(value->IsZero() || value->Exponent() == reading->exponent);
  const CliRun run = RunCli({"--value", text});
  if (value->IsZero()) {  // an empty or placeholder cell, no value
    Require(run.status == 2 && run.out == "\n");
    Require(run.err.find(" is not a value: 0 stands for no capacitance") != std::string::npos);
    return;
  }
  const capcode::TwoCharacterMatch match = capcode::FindTwoCharacterCode(*value);
  if (match.exact) {
    Require(run.status == 0);
    Require(run.out == match.exact->Text() + '\t' +
                           capcode::DecodeLine(*match.exact, capcode::DecimalSeparator{}) + '\n');
  } else {
    Require(run.status == 3 && run.out == "\n");
    Require(run.err.rfind("capcode-cli: no code stands for ", 0) == 0);
  }
  // A digit code stands for a value of at most two significant digits from
  // 0.01 pF (R01) to 990 uF (997).
  const bool digitCode = !reading->digits.empty() && reading->digits.size() <= 2 &&
                         reading->exponent >= -2 &&
                         static_cast<int>(reading->digits.size()) + reading->exponent <= 9;
  const CliRun digits = RunCli({"--value", "--digit-code", text});
  CheckOutput(digits);
  Require(digits.status == (digitCode ? 0 : 3));
  // Up to 18 significant digits strtold tells equal from unequal: the
  // codes' whole picofarads are exact in it, and any other such decimal is
  // further from them than its rounding.
  if (reading->digits.size() > 18) {
    return;
  }
  const long double picofarads =
      reading->digits.empty()
          ? 0.0L
          : std::strtold((reading->digits + "e" + std::to_string(reading->exponent)).c_str(),
                         nullptr);
  std::optional<capcode::Code> equal;
  for (const capcode::LetterCode& letter : capcode::LetterCodes) {
    for (const capcode::DigitRule& rule : capcode::DigitFactor) {
      const capcode::Code code{letter, rule.digit};
      const auto codeValue = static_cast<long double>(ChartPicofarads(code));
      if (codeValue == picofarads) {
        equal = code;
      }
      // Nothing lies strictly between the value and its nearest codes.
      if (match.below && codeValue > static_cast<long double>(ChartPicofarads(*match.below))) {
        Require(codeValue >= picofarads);
      }
      if (match.above && codeValue < static_cast<long double>(ChartPicofarads(*match.above))) {
        Require(codeValue <= picofarads);
      }
    }
  }
  Require(equal.has_value() == match.exact.has_value());
  Require(!equal || equal->Text() == match.exact->Text());
  Require(!match.below || static_cast<long double>(ChartPicofarads(*match.below)) < picofarads);
  Require(!match.above || static_cast<long double>(ChartPicofarads(*match.above)) > picofarads);
}

// --- an independent reading of a list: its lines (ended by LF, CR or CRLF;
// a last line without a line end counts when it holds anything), and on
// each the words between ASCII blanks.

struct Word {
  std::string text;
  int line;
};

std::vector<std::vector<Word>> SplitLinesOfWords(std::string_view input) {
  if (input.starts_with("\xEF\xBB\xBF")) {
    input.remove_prefix(3);
  }
  std::vector<std::vector<Word>> lines;
  std::vector<Word> words;
  std::string current;
  bool open = false;  // the current line holds a byte
  const auto endWord = [&] {
    if (!current.empty()) {
      words.push_back({current, static_cast<int>(lines.size()) + 1});
      current.clear();
    }
  };
  for (std::size_t i = 0; i < input.size(); ++i) {
    const char c = input[i];
    if (c == '\n' || c == '\r') {
      endWord();
      lines.push_back(std::move(words));
      words.clear();
      open = false;
      if (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n') {
        ++i;
      }
    } else if (std::string_view(" \t\v\f").find(c) != std::string_view::npos) {
      endWord();
      open = true;
    } else {
      current.push_back(c);
      open = true;
    }
  }
  endWord();
  if (open) {
    lines.push_back(std::move(words));
  }
  return lines;
}

// What capcode-cli reads of standard input: UTF-16 after its byte-order
// mark as UTF-8, a lone surrogate and a byte left over as U+FFFD; any other
// input as it is.
std::string AsRead(const std::string& raw) {
  const bool little = raw.starts_with("\xFF\xFE");
  if (!little && !raw.starts_with("\xFE\xFF")) {
    return raw;
  }
  std::string text;
  const auto put = [&](char32_t point) {
    if (point < 0x80) {
      text.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
      text.push_back(static_cast<char>(0xC0 | (point >> 6)));
      text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
      text.push_back(static_cast<char>(0xE0 | (point >> 12)));
      text.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
      text.push_back(static_cast<char>(0xF0 | (point >> 18)));
      text.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
  };
  std::optional<char32_t> high;
  std::size_t i = 2;
  for (; i + 1 < raw.size(); i += 2) {
    const char32_t a = static_cast<unsigned char>(raw[i]);
    const char32_t b = static_cast<unsigned char>(raw[i + 1]);
    const char32_t unit = little ? (a | (b << 8)) : ((a << 8) | b);
    const bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
    if (high) {
      put(isLow ? 0x10000 + ((*high - 0xD800) << 10) + (unit - 0xDC00) : 0xFFFD);
      high.reset();
      if (isLow) {
        continue;
      }
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      high = unit;
    } else {
      put(isLow ? 0xFFFD : unit);
    }
  }
  if (high || i < raw.size()) {
    put(0xFFFD);
  }
  return text;
}

std::string LinePrefix(int line) {
  return "capcode-cli: standard input, line " + std::to_string(line) + ": ";
}

// A word read as a marking: a code as the chart has it, else a digit code
// as the independent reading has it, and then with that line.
std::optional<std::string> ExpectedLine(const std::string& word) {
  if (KindOf(word) != WordKind::Marking || IsTantalumToo(word)) {
    return std::nullopt;
  }
  if (const std::optional<capcode::Code> code = capcode::ParseMarking(word)) {
    return capcode::DecodeLine(*code, capcode::DecimalSeparator{});
  }
  const std::optional<DigitReading> reading = ReadDigitCode(word);
  const capcode::MarkingReading read = capcode::ReadMarking(word, capcode::CodeReading::Chart);
  Require(reading.has_value() == read.marking.has_value());
  if (!reading) {
    return std::nullopt;
  }
  const std::string line = capcode::MarkingLine(*read.marking, capcode::DecimalSeparator{});
  Require(IsSoundDigitLine(line, *reading));
  return line;
}

void CheckCodeList(const std::string& raw) {
  const std::string input = AsRead(raw);
  const CliRun run = RunCli({"-"}, raw);
  // A line per part read, and one empty line for a line of input without
  // one: a part of a code or digit code alone gets exactly its line, another
  // a line sound for its words or, refused, a message.
  const std::vector<std::string> out = SplitLines(run.out);
  const std::vector<std::string> reported = SplitLines(run.err);
  std::size_t row = 0;
  std::size_t message = 0;
  bool bad = false;
  std::vector<std::string_view> words;
  const std::vector<std::vector<Word>> lines = SplitLinesOfWords(input);
  for (const std::vector<Word>& line : lines) {
    std::vector<std::string> texts;
    for (const Word& word : line) {
      texts.push_back(word.text);
      words.emplace_back(word.text);
    }
    std::size_t results = 0;
    const int number = line.empty() ? 0 : line.front().line;
    for (const std::vector<std::string>& part : GatherParts(texts)) {
      const std::string text = Joined(part);
      const std::optional<std::string> expected =
          part.size() == 1 ? ExpectedLine(part[0]) : std::nullopt;
      // A refused part's message names it as it is when it is plain ASCII.
      const bool plain = text.size() <= capcode::cli::kMaxItemBytes &&
                         std::all_of(text.begin(), text.end(), [](char c) {
                           return c >= 0x20 && c < 0x7F && c != '\\' && c != '"';
                         });
      const std::string named = LinePrefix(number) + '"' + text + "\" is not a code";
      // Otherwise it names it escaped, after the same plain characters.
      const std::string start =
          text.substr(0, static_cast<std::size_t>(std::find_if(text.begin(), text.end(),
                                                               [](char c) {
                                                                 return c < 0x20 || c >= 0x7F ||
                                                                        c == '\\' || c == '"';
                                                               }) -
                                                  text.begin()));
      // Of a word too long to be an item the message shows only its first
      // bytes (24 of them, the plain ones among them as they are).
      const std::string begins =
          LinePrefix(number) + '"' +
          (text.size() > capcode::cli::kMaxItemBytes ? start.substr(0, 24) : start);
      // Its plain start alone may also begin the next word's message ("47"
      // of 47µF and of 47\x16u): the message names this word when what it
      // quotes reads back as this word.
      const auto names_escaped = [&](const std::string& said) {
        if (said.rfind(begins, 0) != 0) {
          return false;
        }
        if (text.size() > capcode::cli::kMaxItemBytes) {
          return true;
        }
        const std::size_t quote = LinePrefix(number).size() + 1;
        const std::optional<std::string> named_word =
            QuotedWord(std::string_view(said).substr(quote));
        return named_word && *named_word == text;
      };
      const bool refused = !expected && message < reported.size() &&
                           (plain            ? reported[message].rfind(named, 0) == 0
                            : !start.empty() ? names_escaped(reported[message])
                                             : row >= out.size() || out[row].empty() ||
                                                   !IsSoundPartLine(out[row], part));
      if (expected) {
        Require(row < out.size() && out[row] == *expected);
      } else if (!refused) {
        Require(row < out.size() && !out[row].empty() && IsSoundPartLine(out[row], part));
      }
      if (refused) {
        if (text.size() > capcode::cli::kMaxItemBytes) {
          Require(reported[message].find("...\" (" + std::to_string(text.size()) +
                                         " bytes) is not a code") != std::string::npos);
        }
        Require(reported[message].rfind(LinePrefix(number), 0) == 0);
        ++message;
        bad = true;
      } else {
        ++row;
        ++results;
      }
    }
    if (results == 0) {
      Require(row < out.size() && out[row].empty());
      ++row;
    }
  }
  Require(row == out.size() && message == reported.size());
  CheckOutput(run, words);
  Require(run.status == (bad ? 2 : 0));

  // The same in pieces of 1 to 8 bytes.
  ChunkedInput pieces(raw, 1 + (raw.empty() ? 0 : static_cast<unsigned char>(raw[0]) % 8));
  const CliRun piecewise = RunCli({"-"}, pieces);
  Require(piecewise.out == run.out && piecewise.err == run.err && piecewise.status == run.status);
}

// Both only for words short enough to be an item (and for the regular
// expressions, which recurse on every character).
bool IsBare(const std::string& word) {
  static const std::regex bare(
      "(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+|[1-9][0-9]{0,2}(?:([.,])[0-9]{3})(?:\\1[0-9]{3})+)"
      "(?:[eE][-+]?([0-9]+))?");
  std::smatch match;
  return word.size() <= capcode::cli::kMaxItemBytes && std::regex_match(word, match, bare) &&
         (!match[2].matched || WrittenExponent(match[2]).has_value());
}

bool IsUnitWord(const std::string& word) {
  static const std::regex unit("(?:(?:p|P|n|N|u|U|\xC2\xB5|\xCE\xBC)[Ff]?|mF?|F)");
  return word.size() <= 3 && std::regex_match(word, unit);
}

void CheckValueList(const std::string& raw) {
  const std::string input = AsRead(raw);
  const CliRun run = RunCli({"--value", "-"}, raw);
  CheckOutput(run);
  // A unit word right after a bare number on its line joins it; every item
  // whose marking is found gives a line, and a line of input without one an
  // empty line.  Every other item is reported.
  std::size_t rows = 0;
  std::size_t items = 0;
  std::size_t found = 0;
  for (const std::vector<Word>& words : SplitLinesOfWords(input)) {
    std::size_t foundOnLine = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
      std::string item = words[i].text;
      if (IsBare(item) && i + 1 < words.size() && IsUnitWord(words[i + 1].text)) {
        item += ' ' + words[++i].text;
      }
      ++items;
      const std::optional<capcode::Picofarads> value = capcode::ParseValue(item);
      foundOnLine += value && capcode::FindTwoCharacterCode(*value).exact ? 1 : 0;
    }
    found += foundOnLine;
    rows += std::max<std::size_t>(foundOnLine, 1);
  }
  const std::vector<std::string> out = SplitLines(run.out);
  const std::vector<std::string> err = SplitLines(run.err);
  Require(out.size() == rows);
  Require(static_cast<std::size_t>(std::count_if(
              out.begin(), out.end(), [](const std::string& l) { return !l.empty(); })) == found);
  Require(found + err.size() == items);
  for (const std::string& line : err) {
    Require(line.rfind("capcode-cli: standard input, line ", 0) == 0);
  }
  ChunkedInput pieces(raw, 1 + raw.size() % 5);
  const CliRun piecewise = RunCli({"--value", "-"}, pieces);
  Require(piecewise.out == run.out && piecewise.err == run.err && piecewise.status == run.status);
}

// --- an independent reading of a list to check: its lines as above, each
// split as the list's rules say, for lines without double quotes, whose
// splitting is plainest.

std::vector<std::string> SplitRawLines(std::string_view input) {
  if (input.starts_with("\xEF\xBB\xBF")) {
    input.remove_prefix(3);
  }
  std::vector<std::string> lines;
  std::string current;
  bool open = false;
  for (std::size_t i = 0; i < input.size(); ++i) {
    const char c = input[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(current);
      current.clear();
      open = false;
      if (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n') {
        ++i;
      }
    } else {
      current.push_back(c);
      open = true;
    }
  }
  if (open) {
    lines.push_back(current);
  }
  return lines;
}

std::string Trimmed(std::string text) {
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  text.erase(std::min(text.find_last_not_of(' ') + 1, text.size()));
  return text;
}

// An unquoted line's fields: after the blanks and separators at its end are
// cut, split at tabs if it has one, else at semicolons, else at commas when
// it has two or one right after the first word, else at blanks, where the
// value is the rest of the line after the first word.
struct PlainLine {
  std::vector<std::string> fields;
  char separator = ' ';
  std::string rest;
};

PlainLine SplitPlain(const std::string& line) {
  std::string content = line;
  while (!content.empty() && std::string_view(" \t;,").find(content.back()) != std::string::npos) {
    content.pop_back();
  }
  PlainLine plain;
  const auto commas = std::count(content.begin(), content.end(), ',');
  if (content.find('\t') != std::string::npos) {
    plain.separator = '\t';
  } else if (content.find(';') != std::string::npos) {
    plain.separator = ';';
  } else if (commas >= 2) {
    plain.separator = ',';
  } else if (commas == 1) {
    const std::string text = Trimmed(content);
    const std::size_t end = std::min(text.find_first_of(" ,"), text.size());
    plain.separator = Trimmed(text.substr(end)).starts_with(',') ? ',' : ' ';
  }
  if (plain.separator != ' ') {
    std::size_t start = 0;
    for (;;) {
      const std::size_t next = content.find(plain.separator, start);
      plain.fields.push_back(Trimmed(content.substr(start, next - start)));
      if (next == std::string::npos) {
        break;
      }
      start = next + 1;
    }
    return plain;
  }
  std::istringstream words(content);
  for (std::string word; std::getline(words, word, ' ');) {
    if (!word.empty()) {
      plain.fields.push_back(word);
    }
  }
  if (!plain.fields.empty()) {
    const std::string text = Trimmed(content);
    plain.rest = Trimmed(text.substr(plain.fields[0].size()));
  }
  return plain;
}

// The marking and the value of an unquoted line, or nothing when it is no
// pair.
std::optional<std::pair<std::string, std::string>> PlainPair(const PlainLine& plain) {
  if (plain.fields.empty()) {
    return std::nullopt;
  }
  const std::string value =
      plain.separator == ' ' ? plain.rest : (plain.fields.size() > 1 ? plain.fields[1] : "");
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (plain.separator == ',' && plain.fields.size() >= 3 && !value.empty() && digit(value.back()) &&
      !plain.fields[2].empty() && digit(plain.fields[2][0])) {
    return std::nullopt;  // the comma may be a decimal comma
  }
  if (plain.fields[0].empty() || value.empty()) {
    return std::nullopt;
  }
  return std::pair{plain.fields[0], value};
}

// A column's name: a letter (or a byte of a character beyond ASCII) and no
// digit.
bool IsColumnName(const std::string& field) {
  const auto letter = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           static_cast<unsigned char>(c) >= 0x80;
  };
  return std::any_of(field.begin(), field.end(), letter) &&
         std::none_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void CheckPairList(const std::string& raw) {
  const std::string input = AsRead(raw);
  const CliRun run = RunCli({"--check", "-"}, raw);
  const CliRun measured = RunCli({"--check", "--measured", "-"}, raw);
  Require(run.status >= 0 && run.status <= 4 && run.status != 3);
  const std::vector<std::string> lines = SplitRawLines(input);
  const std::vector<std::string> rows = SplitLines(run.out);
  const std::vector<std::string> measuredRows = SplitLines(measured.out);
  Require(rows.size() == lines.size());  // a line of output for every line
  Require(measuredRows.size() == lines.size());
  bool bad = false;
  bool unsure = false;  // an empty row of a quoted line: a heading, empty cells or bad
  bool differs = false;
  bool started = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool quoted = lines[i].find('"') != std::string::npos;
    const bool blank = lines[i].find_first_not_of(" \t;,") == std::string::npos;
    const PlainLine plain = SplitPlain(lines[i]);
    const bool heading =
        !started && !blank && !quoted && lines[i].size() <= capcode::cli::kMaxLineBytes &&
        IsColumnName(plain.fields[0]) &&
        (plain.fields.size() < 2 || plain.fields[1].empty() || IsColumnName(plain.fields[1]));
    started = started || !blank;
    if (rows[i].empty()) {
      Require(measuredRows[i].empty() || quoted);
      if (quoted) {
        unsure = true;
      } else {
        bad = bad || (!blank && !heading);
      }
      continue;
    }
    Require(!blank && !heading && lines[i].size() <= capcode::cli::kMaxLineBytes);
    // The marking, the value, the verdict, and what they say of each other.
    const std::size_t first = rows[i].find('\t');
    const std::size_t second = rows[i].find('\t', first + 1);
    Require(first != std::string::npos && second != std::string::npos);
    const std::string marking = rows[i].substr(0, first);
    const std::string value = rows[i].substr(first + 1, second - first - 1);
    const std::string verdict = rows[i].substr(second + 1);
    // The marking as the code reader has it where every family reads it so,
    // else its readings as a part's words (a dielectric alone has no value).
    const capcode::MarkingReading read = capcode::ReadMarking(marking, capcode::CodeReading::Chart);
    std::vector<capcode::PartReading> readings;
    if (!read.marking || !capcode::IsReadAlike(*read.marking) ||
        marking.find(' ') != std::string::npos ||
        (capcode::MayBeDielectric(marking) && capcode::ParseDielectric(marking))) {
      readings = capcode::ReadPart(marking, capcode::CodeReading::Chart).readings;
      std::erase_if(readings, [](const capcode::PartReading& reading) {
        return reading.form == capcode::PartForm::DielectricOnly;
      });
    }
    Require(read.marking.has_value() || !readings.empty());
    Require(verdict.starts_with("matches: ") || verdict.starts_with("matches as ") ||
            verdict.starts_with("differs in "));
    differs = differs || verdict.starts_with("differs");
    // A value alone: nominal against nominal (some reading's value is the
    // list's), and under --measured within a reading's tolerance range.
    if (const std::optional<capcode::Picofarads> nominal = capcode::ParseValue(value)) {
      const bool same = readings.empty() ? capcode::MarkingValue(*read.marking) == *nominal
                                         : std::any_of(readings.begin(), readings.end(),
                                                       [&](const capcode::PartReading& reading) {
                                                         return reading.value == *nominal;
                                                       });
      Require(verdict.starts_with(same ? "matches" : "differs in value"));
      const std::string& row = measuredRows[i];
      Require(row.rfind(marking + '\t' + value + '\t', 0) == 0);
      const std::string measuredVerdict = row.substr(marking.size() + value.size() + 2);
      const bool within =
          readings.empty()
              ? capcode::MayHave(*read.marking, *nominal)
              : std::any_of(readings.begin(), readings.end(),
                            [&](const capcode::PartReading& reading) {
                              return capcode::Holds(capcode::ReadingRange(reading), *nominal);
                            });
      Require(measuredVerdict.starts_with(within ? "matches" : "differs: "));
    }
    if (!quoted) {
      const std::optional<std::pair<std::string, std::string>> pair = PlainPair(plain);
      Require(pair && pair->first == marking && pair->second == value);
    }
  }
  const std::vector<std::string> reported = SplitLines(run.err);
  Require(!reported.empty() &&
          reported.back().rfind("capcode-cli: standard input: ", 0) == 0);  // the summary
  for (std::size_t k = 0; k + 1 < reported.size(); ++k) {
    Require(reported[k].rfind("capcode-cli: standard input, line ", 0) == 0);
  }
  if (!unsure) {
    Require(run.status == (bad ? 2 : differs ? 4 : 0));
    Require(bad == (reported.size() > 1));
  }
  ChunkedInput pieces(raw, 1 + raw.size() % 7);
  const CliRun piecewise = RunCli({"--check", "-"}, pieces);
  Require(piecewise.out == run.out && piecewise.err == run.err && piecewise.status == run.status);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  for (const std::vector<std::string_view>& arguments :
       {std::vector<std::string_view>{input},
        {"S4", input, "A1"},
        {"--json", "S4", input},
        {"--tenths", input, "2A474K"},
        {"--value", input},
        {"--value", "4n7", input, "47nF"},
        {"--value", "--json", "--digit-code", input}}) {
    const CliRun run = RunCli(arguments);
    CheckOutput(run, arguments);
    Require(run.status != 3 || arguments[0] == "--value");
    // One row per item: an input that is no option and not "-" is one,
    // or, when its words hold parts of their own, one row for each part.
    if (!input.starts_with('-')) {
      const auto options = std::count_if(arguments.begin(), arguments.end(),
                                         [](std::string_view a) { return a.starts_with("--"); });
      const std::size_t items = arguments.size() - static_cast<std::size_t>(options);
      std::vector<std::string> words;
      for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find(' ', start), input.size());
        if (end > start) {
          words.push_back(input.substr(start, end - start));
        }
        start = end + 1;
      }
      const std::size_t parts = input.find(' ') == std::string::npos || arguments[0] == "--value"
                                    ? 1
                                    : std::max<std::size_t>(GatherParts(words).size(), 1);
      const std::size_t rows = SplitLines(run.out).size();
      Require(rows == items || rows == items - 1 + parts);
    }
  }
  if (const std::optional<std::string> line = ExpectedLine(input)) {
    Require(RunCli({input}).out == *line + "\n");
  }
  CheckValue(input);
  CheckCodeList(input);
  CheckValueList(input);
  CheckPairList(input);
  // As two arguments, split at the middle: a row of its own either way
  // (unless the marking is "-", standard input, which leaves the value alone).
  const std::string marking = input.substr(0, input.size() / 2);
  const std::string value = input.substr(input.size() / 2);
  if (marking != "-") {
    const CliRun pair = RunCli({"--check", "--", marking, value});
    Require(pair.status == 0 || pair.status == 2 || pair.status == 4);
    Require(SplitLines(pair.out).size() == 1);
  }
  return 0;
}
