// capcode-cli --value per item: reading a value and finding its marking,
// beside one strtod of the same number as a yardstick.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "decoding/code_search.hpp"
#include "decoding/value_reading.hpp"

namespace {

// Values as they come in a parts list, and the bare numbers in them.
constexpr std::array<std::string_view, 8> kValues = {
    "4.7n", "47nF", "4n7", "4700", "0.0047u", "100 nF", "2.2\u00b5F", "9.1mF",
};
constexpr std::array<const char*, 8> kNumbers = {
    "4.7", "47", "4.7", "4700", "0.0047", "100", "2.2", "9.1",
};

void BM_ParseValue(benchmark::State& state) {
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(capcode::ParseValue(kValues[next]));
    next = next + 1 == kValues.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_ParseValue);

void BM_ParseValueAndFindTwoCharacterCode(benchmark::State& state) {
  std::size_t next = 0;
  for (auto _ : state) {
    const std::optional<capcode::Picofarads> value = capcode::ParseValue(kValues[next]);
    benchmark::DoNotOptimize(capcode::FindTwoCharacterCode(*value));
    next = next + 1 == kValues.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_ParseValueAndFindTwoCharacterCode);

void BM_StrtodYardstick(benchmark::State& state) {
  std::size_t next = 0;
  for (auto _ : state) {
    char* end = nullptr;
    benchmark::DoNotOptimize(std::strtod(kNumbers[next], &end));
    benchmark::DoNotOptimize(end);
    next = next + 1 == kNumbers.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_StrtodYardstick);

}  // namespace

BENCHMARK_MAIN();
