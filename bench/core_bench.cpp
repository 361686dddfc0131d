// The decoding core's cost, beside the cost of one printf-style "%.2f" as a
// yardstick, so the ratio can be read on any machine.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <vector>

#include "decoding/code.hpp"
#include "decoding/code_selection.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"
#include "decoding/result_line.hpp"

namespace {

std::vector<float> AllCapacitances() {
  std::vector<float> all;
  for (const capcode::LetterCode& letter : capcode::LetterCodes) {
    for (const capcode::DigitRule& rule : capcode::DigitFactor) {
      all.push_back(*capcode::ApplyDigit(letter.value, rule.digit));
    }
  }
  return all;
}

// One result line per iteration, cycling through all 297 codes.
void BM_ResultLine(benchmark::State& state) {
  const std::vector<float> all = AllCapacitances();
  const capcode::DecimalSeparator separator;
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(capcode::ResultLine(all[next], separator));
    next = next + 1 == all.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_ResultLine);

// One snprintf("%.2f") of a double per iteration, over the same values.
void BM_SnprintfYardstick(benchmark::State& state) {
  std::vector<double> all;
  for (float capacitance : AllCapacitances()) {
    all.push_back(static_cast<double>(capacitance) * 1000.0);
  }
  std::array<char, 64> buffer{};
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(buffer.data(), buffer.size(), "%.2f", all[next]));
    benchmark::ClobberMemory();
    next = next + 1 == all.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_SnprintfYardstick);

// A whole decoding as the window drives it: letter, digit, clear.
void BM_CodeSelectionSequence(benchmark::State& state) {
  capcode::CodeSelection selection;
  std::size_t next = 0;
  for (auto _ : state) {
    const capcode::LetterCode& letter = capcode::LetterCodes[next % capcode::LetterCodes.size()];
    selection.ChooseLetter(letter.character);
    selection.ChooseDigit(static_cast<int>(next % 9) + 1);
    benchmark::DoNotOptimize(selection.ResultText().data());
    selection.ClearSelection();
    ++next;
  }
}
BENCHMARK(BM_CodeSelectionSequence);

}  // namespace

BENCHMARK_MAIN();
