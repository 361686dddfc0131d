#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// The row of a character in LetterCodes, or nothing for a character that
// is no code letter: exact and case-sensitive, 'a' and 'A' are different
// rows.  One look into a table made from LetterCodes.
constexpr std::optional<std::size_t> LetterRow(char character) {
  constexpr std::array<std::uint8_t, 128> kRows = [] {
    std::array<std::uint8_t, 128> rows{};
    rows.fill(0xFF);
    for (std::size_t i = 0; i < LetterCodes.size(); ++i) {
      rows[static_cast<unsigned char>(LetterCodes[i].character)] = static_cast<std::uint8_t>(i);
    }
    return rows;
  }();
  const auto byte = static_cast<unsigned char>(character);
  if (byte >= kRows.size() || kRows[byte] == 0xFF) {
    return std::nullopt;
  }
  return kRows[byte];
}

// The row of a character as LetterRow finds it.
constexpr std::optional<LetterCode> FindLetter(char character) {
  if (const std::optional<std::size_t> row = LetterRow(character)) {
    return LetterCodes[*row];
  }
  return std::nullopt;
}

}  // namespace capcode
