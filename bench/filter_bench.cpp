// The filter's cost as a user meets it: capcode-cli - on a file of a million
// codes (and --json, and --value - on a million values), on a million
// mixed markings (codes, maker codes, digit codes, with tolerance letters and
// voltage codes), on a million lines of the part families' forms (107C,
// 4n7J, '105K 330V', '104 X7R') and with --check - on a million pairs of a
// CSV parts list, beside wc -l on the same file and a minimal C++ program
// that reads the words and writes one fixed line per word.  The programs run
// in turns after a warm-up, with the file as standard input and /dev/null as
// standard output.
//
//   capcode_filter_bench [--runs N] [--items N]

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/summary.hpp"
#include "decoding/code.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"
#include "tests/support/process.hpp"

namespace {

using capcode::bench::Summarize;
using capcode::bench::Summary;
using Clock = std::chrono::steady_clock;

// Milliseconds from start to exit of the command with input as its standard
// input, or a negative number when it did not run or failed.
double Measure(const std::vector<std::string>& command, const std::string& input) {
  const Clock::time_point start = Clock::now();
  capcode::test_support::ChildProcess child(
      command.front(), std::vector<std::string>(command.begin() + 1, command.end()), {},
      capcode::test_support::Streams{.inputFile = input});
  const std::optional<int> status = child.Wait();
  const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  return status == 0 ? elapsed : -1.0;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 11;
  long items = 1'000'000;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--items") == 0 && i + 1 < argc) {
      items = std::max(1L, std::atol(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: capcode_filter_bench [--runs N] [--items N]\n");
      return 2;
    }
  }

  // The codes in a fixed pseudo-random order, one per line; the values as
  // a parts list writes them.
  std::vector<std::string> codes;
  for (const capcode::LetterCode& letter : capcode::LetterCodes) {
    for (const capcode::DigitRule& rule : capcode::DigitFactor) {
      codes.push_back(capcode::Code{letter, rule.digit}.Text());
    }
  }
  // Mixed markings: the five kinds in turn, each drawn from its own list.
  std::vector<std::string> digitCodes;
  for (char a = '1'; a <= '9'; ++a) {
    for (char b = '0'; b <= '9'; ++b) {
      for (char m = '0'; m <= '9'; ++m) {
        digitCodes.push_back(std::string{a, b, m});
      }
      digitCodes.push_back(std::string{a, 'R', b});
      digitCodes.push_back(std::string{'R', a, b});
    }
  }
  constexpr std::array<const char*, 6> kVoltages = {"1H", "2A", "2J", "0J", "1C", "3A"};
  constexpr std::string_view kTolerances = "BCDFGHJKMPZ";
  const auto mixed = [&](std::uint32_t draw) {
    const std::uint32_t pick = draw / 5;
    const std::string& digits = digitCodes[pick % digitCodes.size()];
    const char tolerance = kTolerances[pick % kTolerances.size()];
    switch (draw % 5) {
      case 0:
        return codes[pick % codes.size()];
      case 1:
        return 'K' + codes[pick % codes.size()];
      case 2:
        return digits;
      case 3:
        return digits + tolerance;
      default:
        return kVoltages[pick % kVoltages.size()] + digits + tolerance;
    }
  };
  // The part families' forms, one part to a line: tantalum letters, the
  // readings they share with tolerance letters, film, disc and electrolytic
  // forms, dielectric codes beside a value.
  const std::array<const char*, 16> families = {
      "107C",    "476J",      "C107",          "106A",      "4n7",   "4n7J", "2u2",     ".1K63",
      "474K630", "105K 330V", "47\u00b5F 16V", "470uF/25V", "1202F", "4700", "104 X7R", "X5R"};
  const std::array<const char*, 12> values = {"4.7n",  "47nF",  "4n7", "4700", "0.0047u", "100n",
                                              "10 pF", "2.2uF", "1u",  "22nF", "330p",    "9.1mF"};
  char folder[] = "/tmp/capcode-filter-bench-XXXXXX";
  if (::mkdtemp(folder) == nullptr) {
    std::perror("capcode_filter_bench: mkdtemp");
    return 1;
  }
  const std::string codeFile = std::string(folder) + "/codes.txt";
  const std::string valueFile = std::string(folder) + "/values.txt";
  const std::string mixedFile = std::string(folder) + "/markings.txt";
  const std::string familyFile = std::string(folder) + "/families.txt";
  const std::string pairFile = std::string(folder) + "/parts.csv";
  // Pairs as a parts list gives them, every one matching (so that the run
  // ends with status 0): value fields alone and with tolerance, voltage and
  // dielectric text, in CSV with quoted designators.
  const std::array<const char*, 8> pairs = {
      "\"C1, C5\",104K,100n 10% 50V",
      "C2,2A474K,\"470nF \u00b110% 100V\"",
      "C3,S4,47n",
      "C4,1H103J,10nF/5%/50V/X7R",
      "C5,4R7C,\"4.7p \u00b10.25pF\"",
      "C6,KA2,100p",
      "C7,105,1u",
      "C8,1C106M,10\u00b5F 20% 16V",
  };
  {
    std::ofstream codeList(codeFile);
    std::ofstream valueList(valueFile);
    std::ofstream mixedList(mixedFile);
    std::ofstream familyList(familyFile);
    std::ofstream pairList(pairFile);
    std::uint32_t state = 12345;
    for (long i = 0; i < items; ++i) {
      state = state * 1664525u + 1013904223u;
      codeList << codes[(state >> 8) % codes.size()] << '\n';
      valueList << values[(state >> 8) % values.size()] << '\n';
      mixedList << mixed(state >> 8) << '\n';
      familyList << families[(state >> 8) % families.size()] << '\n';
      pairList << pairs[(state >> 8) % pairs.size()] << "\r\n";
    }
  }

  struct Row {
    const char* what;
    std::vector<std::string> command;
    std::string input;
    std::vector<double> times;
  };
  std::vector<Row> rows = {
      {"capcode-cli -", {CAPCODE_CLI_PATH, "-"}, codeFile, {}},
      {"capcode-cli --json -", {CAPCODE_CLI_PATH, "--json", "-"}, codeFile, {}},
      {"capcode-cli --value -", {CAPCODE_CLI_PATH, "--value", "-"}, valueFile, {}},
      {"minimal words-to-lines", {CAPCODE_READ_WORDS_PATH}, codeFile, {}},
      {"wc -l", {"wc", "-l"}, codeFile, {}},
      {"capcode-cli - (mixed markings)", {CAPCODE_CLI_PATH, "-"}, mixedFile, {}},
      {"minimal words-to-lines (mixed)", {CAPCODE_READ_WORDS_PATH}, mixedFile, {}},
      {"capcode-cli - (family forms)", {CAPCODE_CLI_PATH, "-"}, familyFile, {}},
      {"minimal words-to-lines (family)", {CAPCODE_READ_WORDS_PATH}, familyFile, {}},
      {"capcode-cli --check - (CSV pairs)",
       {CAPCODE_CLI_PATH, "--check", "--columns", "2,3,1", "-"},
       pairFile,
       {}},
  };
  // One warm-up run each, then the timed runs in turn; a run that fails
  // stops the benchmark rather than counting as a time.
  for (int run = -1; run < runs; ++run) {
    for (Row& row : rows) {
      const double time = Measure(row.command, row.input);
      if (time < 0) {
        std::fprintf(stderr, "capcode_filter_bench: %s failed\n", row.what);
        std::filesystem::remove_all(folder);
        return 1;
      }
      if (run >= 0) {
        row.times.push_back(time);
      }
    }
  }
  std::filesystem::remove_all(folder);

  std::printf("%ld items, %d runs each in turn, ms      median        min        max\n", items,
              runs);
  std::vector<Summary> summaries;
  for (const Row& row : rows) {
    summaries.push_back(Summarize(row.times));
    std::printf("%-34s %10.2f %10.2f %10.2f\n", row.what, summaries.back().median,
                summaries.back().minimum, summaries.back().maximum);
  }
  const double filter = summaries[0].median;
  const double minimal = summaries[3].median;
  std::printf(
      "\ncapcode-cli - against the minimal program: %.3fx (goal: at most 1.5x, %s); "
      "against wc -l: %.2fx\n",
      filter / minimal, filter <= 1.5 * minimal ? "met" : "MISSED", filter / summaries[4].median);
  std::printf("capcode-cli - on mixed markings against the minimal program: %.3fx\n",
              summaries[5].median / summaries[6].median);
  std::printf("capcode-cli - on the family forms against the minimal program: %.3fx\n",
              summaries[7].median / summaries[8].median);
  std::printf(
      "capcode-cli --check - on %ld CSV pairs: %.0f ms (goal for a million: under 1000 ms, "
      "%s)\n",
      items, summaries[9].median,
      items != 1'000'000           ? "not measured"
      : summaries[9].median < 1000 ? "met"
                                   : "MISSED");
  return 0;
}
