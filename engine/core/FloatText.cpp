/*
 * Turns a float into short decimal text that reads back as the same value. Shortest finds the
 * digits and exponent, Fixed and Scientific lay them out, and FloatText keeps the shorter layout,
 * with ties going to fixed. The sign is split off first, so the helpers see positive values.
 */
#include "engine/core/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

struct Decimal {
  std::string digits;  // significant digits, no trailing zeros: value = d.ddd x 10^exponent
  int exponent = 0;
};

// The fewest significant digits that read back as `value` (positive, finite, not zero).
Decimal Shortest(float value) {
  char text[32];
  for (int precision = 1;; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    // Nine significant digits are enough to identify any float, so the search ends there at the
    // latest.
    if (std::strtof(text, nullptr) == value || precision == 9) break;
  }
  Decimal out;
  const char* p = text;
  for (; *p != 'e'; ++p)
    if (*p != '.') out.digits.push_back(*p);
  out.exponent = std::atoi(p + 1);
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

std::string Scientific(const Decimal& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int magnitude = std::abs(d.exponent);
  text += d.exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) text += '0';
  return text + std::to_string(magnitude);
}

// A whole number is written exactly, as "%.0f" does (76502432, not the shortest 76502430).
std::string Fixed(const Decimal& d, float value) {
  const int n = static_cast<int>(d.digits.size());
  // Digits "15" with exponent -3 get two zeros after the point: 0.0015.
  if (d.exponent < 0) return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
  if (n <= d.exponent + 1) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
  }
  // Digits "125" with exponent 1 split after two digits: 12.5.
  return d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." + d.digits.substr(static_cast<size_t>(d.exponent + 1));
}

}  // namespace

std::string FloatText(float value) {
  // signbit also catches negative zero, which a comparison with 0 would miss.
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  const Decimal d = Shortest(std::fabs(value));
  const std::string fixed = Fixed(d, std::fabs(value)), scientific = Scientific(d);
  // 1000 stays fixed (4 characters against 5 for 1e+03), while 100000 becomes 1e+05.
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

}  // namespace engine
