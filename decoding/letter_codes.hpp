#pragma once

#include <array>
#include <optional>

namespace capcode {

// One row of the first-character table: the printed letter and the
// significant value it stands for.  The value is the single-precision number
// nearest to the decimal in the table.
struct LetterCode {
  char character;
  float value;
};

// In menu order: the E24 series on the uppercase letters (no I and no O),
// each lowercase extra right after its uppercase twin.
inline constexpr std::array<LetterCode, 33> LetterCodes{{
    {'A', 1.0f}, {'a', 2.5f}, {'B', 1.1f}, {'b', 3.5f}, {'C', 1.2f}, {'D', 1.3f}, {'d', 4.0f},
    {'E', 1.5f}, {'e', 4.5f}, {'F', 1.6f}, {'f', 5.0f}, {'G', 1.8f}, {'H', 2.0f}, {'J', 2.2f},
    {'K', 2.4f}, {'L', 2.7f}, {'M', 3.0f}, {'m', 6.0f}, {'N', 3.3f}, {'n', 7.0f}, {'P', 3.6f},
    {'Q', 3.9f}, {'R', 4.3f}, {'S', 4.7f}, {'T', 5.1f}, {'t', 8.0f}, {'U', 5.6f}, {'V', 6.2f},
    {'W', 6.8f}, {'X', 7.5f}, {'Y', 8.2f}, {'y', 9.0f}, {'Z', 9.1f},
}};

// Exact, case-sensitive lookup: 'a' and 'A' are different rows.
constexpr std::optional<LetterCode> FindLetter(char character) {
  for (const LetterCode& row : LetterCodes) {
    if (row.character == character) {
      return row;
    }
  }
  return std::nullopt;
}

}  // namespace capcode
