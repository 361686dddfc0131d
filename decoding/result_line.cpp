#include "decoding/result_line.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#if defined(__MINGW32__) && !__USE_MINGW_ANSI_STDIO
// The Microsoft C runtime's printf gives no more than 17 correct digits.
#error "mingw-w64's own printf (__USE_MINGW_ANSI_STDIO) is needed for correctly rounded digits"
#endif

namespace capcode {
namespace {

constexpr std::string_view kValuePrefix = "\u00c9rt\u00e9k: ";  // "Érték: "
constexpr std::string_view kPicofarad = " pF ";
constexpr std::string_view kNanofarad = " nF ";
constexpr std::string_view kMicrofarad = " uF ";
constexpr std::string_view kMillifaradEquals = " mF = ";

constexpr int kSignificantDigits = 18;

// The unit thresholds, in microfarads.  Thresholds are compared against
// the widened capacitance; 1e-6 and 1e-3 are not exact in binary, and double
// gives the same outcome as extended precision for every code.
constexpr double kPicofaradThreshold = 0.000001;
constexpr double kNanofaradThreshold = 0.001;
constexpr double kMicrofaradThreshold = 1.0;
constexpr double kMillifaradThreshold = 1000.0;

}  // namespace

void AppendFixed2(std::string& out, double value, const DecimalSeparator& separator) {
  if (std::isnan(value)) {
    out.append("NAN");
    return;
  }
  if (std::isinf(value)) {
    out.append(value < 0 ? "-INF" : "INF");
    return;
  }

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

  // Stage two: cut after the second decimal, rounding half up on the
  // magnitude.  Digit k (from 0) stands for 10^(exponent - k); the kept
  // digits run down to the hundredths.
  const int kept = exponent + 3;
  // Three places in front: room for a carry and for the leading zeros.
  constexpr std::size_t kFront = 3;
  std::array<char, kFront + 312> hundredths{};  // a double is below 10^309
  const auto length = static_cast<std::size_t>(std::max(kept, 0));
  for (std::size_t k = 0; k < length; ++k) {
    hundredths[kFront + k] = k < digits.size() ? digits[k] : '0';
  }
  std::size_t begin = kFront;
  const std::size_t end = kFront + length;
  if (kept >= 0 && kept < kSignificantDigits && digits[static_cast<std::size_t>(kept)] >= '5') {
    std::size_t i = end;
    while (i > begin && hundredths[i - 1] == '9') {
      hundredths[--i] = '0';
    }
    if (i == begin) {
      hundredths[--begin] = '1';
    } else {
      ++hundredths[i - 1];
    }
  }
  // At least one digit before the separator, and always two after it.
  while (end - begin < 3) {
    hundredths[--begin] = '0';
  }

  const std::string_view number(hundredths.data() + begin, end - begin);
  if (std::signbit(value) && number.find_first_not_of('0') != std::string_view::npos) {
    out.push_back('-');
  }
  out.append(number.substr(0, number.size() - 2));
  out.append(separator.Text());
  out.append(number.substr(number.size() - 2));
}

std::string FormatFixed2(double value, const DecimalSeparator& separator) {
  std::string text;
  AppendFixed2(text, value, separator);
  return text;
}

std::optional<std::string> ResultLine(float capacitance, const DecimalSeparator& separator) {
  // Each unit's text replaces the one before once its threshold is reached,
  // so only the text of the largest unit reached is written.
  const double microfarads = capacitance;
  if (!(microfarads >= kPicofaradThreshold)) {
    return std::nullopt;  // also for not a number
  }
  std::string line;
  line.reserve(48);
  line.append(kValuePrefix);
  if (microfarads >= kMillifaradThreshold) {
    AppendFixed2(line, microfarads / 1000.0, separator);
    line.append(kMillifaradEquals);
    AppendFixed2(line, microfarads, separator);
    line.append(kMicrofarad);
  } else if (microfarads >= kMicrofaradThreshold) {
    AppendFixed2(line, microfarads, separator);
    line.append(kMicrofarad);
  } else if (microfarads >= kNanofaradThreshold) {
    AppendFixed2(line, microfarads * 1000.0, separator);
    line.append(kNanofarad);
  } else {
    AppendFixed2(line, microfarads * 1000000.0, separator);
    line.append(kPicofarad);
  }
  return line;
}

}  // namespace capcode
