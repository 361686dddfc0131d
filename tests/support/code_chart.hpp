#pragma once

#include <array>

namespace capcode::test_support {

// One row of the code chart: the code letter and the decimal it stands for,
// as text.
struct ChartRow {
  char letter;
  const char* decimal;
};

// The code chart as the makers print it, in menu order, typed from the
// chart (not taken from the program), for the tests to check the program's
// tables against.
inline constexpr std::array<ChartRow, 33> kCodeChart{{
    {'A', "1.0"}, {'a', "2.5"}, {'B', "1.1"}, {'b', "3.5"}, {'C', "1.2"}, {'D', "1.3"},
    {'d', "4.0"}, {'E', "1.5"}, {'e', "4.5"}, {'F', "1.6"}, {'f', "5.0"}, {'G', "1.8"},
    {'H', "2.0"}, {'J', "2.2"}, {'K', "2.4"}, {'L', "2.7"}, {'M', "3.0"}, {'m', "6.0"},
    {'N', "3.3"}, {'n', "7.0"}, {'P', "3.6"}, {'Q', "3.9"}, {'R', "4.3"}, {'S', "4.7"},
    {'T', "5.1"}, {'t', "8.0"}, {'U', "5.6"}, {'V', "6.2"}, {'W', "6.8"}, {'X', "7.5"},
    {'Y', "8.2"}, {'y', "9.0"}, {'Z', "9.1"},
}};

}  // namespace capcode::test_support
