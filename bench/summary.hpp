#pragma once

#include <algorithm>
#include <vector>

namespace capcode::bench {

// The median and the range of a benchmark's timed runs.
struct Summary {
  double median = 0;
  double minimum = 0;
  double maximum = 0;
};

// values must not be empty.
inline Summary Summarize(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

}  // namespace capcode::bench
