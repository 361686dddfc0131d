#include "decoding/result_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace capcode {
namespace {

constexpr std::string_view kValuePrefix = "\u00c9rt\u00e9k: ";  // "Érték: "
constexpr std::string_view kPicofarad = " pF ";
constexpr std::string_view kNanofarad = " nF ";
constexpr std::string_view kMicrofarad = " uF ";
constexpr std::string_view kMillifaradEquals = " mF = ";

constexpr int kSignificantDigits = 18;

// The candidate texts, each replacing the one before when its threshold is
// reached, so the largest unit reached wins.  Thresholds are compared against
// the widened capacitance; 1e-6 and 1e-3 are not exact in binary, and double
// gives the same outcome as extended precision for every code.
constexpr double kPicofaradThreshold = 0.000001;
constexpr double kNanofaradThreshold = 0.001;
constexpr double kMicrofaradThreshold = 1.0;
constexpr double kMillifaradThreshold = 1000.0;

}  // namespace

std::string FormatFixed2(double value, const DecimalSeparator& separator) {
  if (std::isnan(value)) {
    return "NAN";
  }
  if (std::isinf(value)) {
    return value < 0 ? "-INF" : "INF";
  }

  // Stage one: 18 significant digits, correctly rounded to nearest.
  std::array<char, 64> buffer{};
  const std::to_chars_result written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                    std::chars_format::scientific, kSignificantDigits - 1);
  if (written.ec != std::errc{}) {
    return "NAN";  // cannot happen: the buffer holds any double in this form
  }
  const std::string_view scientific(buffer.data(),
                                    static_cast<std::size_t>(written.ptr - buffer.data()));
  const std::size_t exponentMark = scientific.find('e');
  std::string digits;  // the 18 significant digits, without the point
  digits.reserve(kSignificantDigits);
  for (char c : scientific.substr(0, exponentMark)) {
    if (c != '.') {
      digits.push_back(c);
    }
  }
  const int exponent = std::atoi(std::string(scientific.substr(exponentMark + 1)).c_str());

  // Stage two: the digits as hundredths, cut after the second decimal and
  // rounded half up on the magnitude.  Digit k (from 0) stands for
  // 10^(exponent - k); it counts in hundredths when exponent - k >= -2.
  const int kept = exponent + 3;  // number of digits down to the hundredths
  std::string hundredths(static_cast<std::size_t>(std::max(kept, 0)), '0');
  for (int k = 0; k < std::min(kept, kSignificantDigits); ++k) {
    hundredths[static_cast<std::size_t>(k)] = digits[static_cast<std::size_t>(k)];
  }
  if (kept >= 0 && kept < kSignificantDigits && digits[static_cast<std::size_t>(kept)] >= '5') {
    std::size_t i = hundredths.size();
    while (i > 0 && hundredths[i - 1] == '9') {
      hundredths[--i] = '0';
    }
    if (i == 0) {
      hundredths = std::string(1, '1').append(hundredths);
    } else {
      ++hundredths[i - 1];
    }
  }
  // At least one digit before the separator, and always two after it.
  if (hundredths.size() < 3) {
    hundredths = std::string(3 - hundredths.size(), '0').append(hundredths);
  }

  std::string text;
  const bool negative =
      std::signbit(value) && hundredths.find_first_not_of('0') != std::string::npos;
  if (negative) {
    text.push_back('-');
  }
  text.append(hundredths, 0, hundredths.size() - 2);
  text.append(separator.Text());
  text.append(hundredths, hundredths.size() - 2, 2);
  return text;
}

std::optional<std::string> ResultLine(float capacitance, const DecimalSeparator& separator) {
  const double microfarads = capacitance;
  std::optional<std::string> line;
  auto amount = [&](double value, std::string_view unit) {
    std::string text(kValuePrefix);
    text.append(FormatFixed2(value, separator));
    text.append(unit);
    return text;
  };
  if (microfarads >= kPicofaradThreshold) {
    line = amount(microfarads * 1000000.0, kPicofarad);
  }
  if (microfarads >= kNanofaradThreshold) {
    line = amount(microfarads * 1000.0, kNanofarad);
  }
  if (microfarads >= kMicrofaradThreshold) {
    line = amount(microfarads, kMicrofarad);
  }
  if (microfarads >= kMillifaradThreshold) {
    line = amount(microfarads / 1000.0, kMillifaradEquals);
    line->append(FormatFixed2(microfarads, separator));
    line->append(kMicrofarad);
  }
  return line;
}

}  // namespace capcode
