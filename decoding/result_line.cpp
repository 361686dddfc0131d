#include "decoding/result_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string_view>

#include "decoding/decimal_text.hpp"
#include "decoding/units.hpp"

#if defined(__MINGW32__) && !__USE_MINGW_ANSI_STDIO
// The Microsoft C runtime's printf gives no more than 17 correct digits.
#error "mingw-w64's own printf (__USE_MINGW_ANSI_STDIO) is needed for correctly rounded digits"
#endif

namespace capcode {
namespace {

constexpr int kSignificantDigits = 18;

// The unit thresholds, in microfarads.  Thresholds are compared against
// the widened capacitance; 1e-6 and 1e-3 are not exact in binary, and double
// gives the same outcome as extended precision for every code.
constexpr double kPicofaradThreshold = 0.000001;
constexpr double kNanofaradThreshold = 0.001;
constexpr double kMicrofaradThreshold = 1.0;
constexpr double kMillifaradThreshold = 1000.0;

// A positive, finite value with exactly two decimals, rounded in two stages:
// first to the nearest decimal of 18 significant digits, then cut after the
// second decimal place, an exact half going away from zero.
void AppendTwoStage(std::string& out, double value, const DecimalSeparator& separator) {
  // Stage one: 18 significant digits, correctly rounded to nearest.  The C
  // library's %e is correctly rounded in glibc, in musl (the WebAssembly
  // build) and in mingw-w64's own printf, which its libstdc++ selects; the
  // floating-point std::to_chars is missing from the WebAssembly build's
  // libc++.
  std::array<char, 32> scientific{};
  const int written = std::snprintf(scientific.data(), scientific.size(), "%.*e",
                                    kSignificantDigits - 1, std::fabs(value));
  // "d.ddddddddddddddddde+XX": the digits, then the decimal exponent.
  std::array<char, kSignificantDigits> digits{};
  digits[0] = scientific[0];
  std::copy_n(scientific.begin() + 2, kSignificantDigits - 1, digits.begin() + 1);
  const char* const scientificEnd = scientific.data() + written;
  const char* mark = std::find(static_cast<const char*>(scientific.data()), scientificEnd, 'e');
  int exponent = 0;
  std::from_chars(mark + (mark[1] == '+' ? 2 : 1), scientificEnd, exponent);

  // Stage two: the cut that every form with two decimals makes.  The last
  // of the digits stands for 10^(exponent - 17).
  AppendFixed2(out, std::string_view(digits.data(), digits.size()),
               exponent - (kSignificantDigits - 1), separator);
}

}  // namespace

std::optional<std::string> ResultLine(float capacitance, const DecimalSeparator& separator) {
  // Each unit's text replaces the one before once its threshold is reached,
  // so only the text of the largest unit reached is written.
  const double microfarads = capacitance;
  if (!(microfarads >= kPicofaradThreshold) || !std::isfinite(microfarads)) {
    return std::nullopt;  // also for not a number
  }
  const std::size_t unit = microfarads >= kMillifaradThreshold   ? kMillifarad
                           : microfarads >= kMicrofaradThreshold ? kMicrofarad
                           : microfarads >= kNanofaradThreshold  ? kNanofarad
                                                                 : kPicofarad;
  std::string line;
  line.reserve(48);
  AppendResultLine(line, unit, [&](std::string& out, std::size_t in) {
    switch (in) {
      case kMillifarad:
        AppendTwoStage(out, microfarads / 1000.0, separator);
        break;
      case kMicrofarad:
        AppendTwoStage(out, microfarads, separator);
        break;
      case kNanofarad:
        AppendTwoStage(out, microfarads * 1000.0, separator);
        break;
      default:
        AppendTwoStage(out, microfarads * 1000000.0, separator);
        break;
    }
  });
  return line;
}

}  // namespace capcode
