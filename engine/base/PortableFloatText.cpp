#include "engine/base/PortableFloatText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng::portable {

namespace {

bool roundTrips(const char* text, double v, bool asFloat) {
  const double back = std::strtod(text, nullptr);
  return asFloat ? static_cast<float>(back) == static_cast<float>(v) : back == v;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string shortest(double v, bool asFloat) {
  if (v == 0.0) return std::signbit(v) ? "-0" : "0";
  // The fewest significant digits that read back as the same value.
  char sci[64];
  const int maxDigits = asFloat ? 9 : 17;
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, v);
    if (roundTrips(sci, v, asFloat)) break;
  }
  // sci is "[-]d[.ddd]e[+-]xx": split it into sign, digits and exponent.
  std::string_view s(sci);
  const bool negative = s.front() == '-';
  if (negative) s.remove_prefix(1);
  const std::size_t e = s.find('e');
  std::string digits;
  for (char c : s.substr(0, e))
    if (isDigit(c)) digits += c;
  const int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // Scientific as printf writes it: at least two exponent digits.
  std::string scientific = negative ? "-" : "";
  scientific += digits.substr(0, 1);
  if (digits.size() > 1) {
    scientific += '.';
    scientific.append(digits, 1);
  }
  char exp[16];
  std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  scientific += exp;

  std::string plain = negative ? "-" : "";
  const int count = static_cast<int>(digits.size());
  if (exponent < 0) {
    plain += "0.";
    plain.append(static_cast<std::size_t>(-exponent - 1), '0');
    plain += digits;
  } else if (exponent + 1 >= count) {
    // A whole number is written out exactly, as printf's %.0f does, not padded with zeros.
    char whole[400];
    std::snprintf(whole, sizeof whole, "%.0f", negative ? -v : v);
    plain += whole;
  } else {
    const auto point = static_cast<std::size_t>(exponent + 1);
    plain.append(digits, 0, point);
    plain += '.';
    plain.append(digits, point);
  }
  return plain.size() <= scientific.size() ? plain : scientific;
}

std::string fixed(double v, int decimals) {
  char buf[512];
  const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  if (n < 0 || n >= static_cast<int>(sizeof buf)) return "0";
  return std::string(buf, static_cast<std::size_t>(n));
}

std::optional<double> parse(std::string_view t, bool asFloat) {
  // Check the spelling first: strtod would also take blanks, '+', hex and "inf".
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  std::size_t mantissa = 0;
  while (i < t.size() && isDigit(t[i])) ++i, ++mantissa;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++mantissa;
  }
  if (mantissa == 0) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < t.size() && isDigit(t[j])) ++j, ++expDigits;
    if (expDigits > 0) i = j;  // "1e" reads as 1 followed by text: not a whole number
  }
  if (i != t.size()) return std::nullopt;
  const std::string copy(t);
  errno = 0;
  const double v = asFloat ? static_cast<double>(std::strtof(copy.c_str(), nullptr)) : std::strtod(copy.c_str(), nullptr);
  // Too large or too small to be anything but infinity or zero is out of range, as
  // std::from_chars has it; a subnormal result is a number.
  if (errno == ERANGE && (v == 0.0 || std::isinf(v))) return std::nullopt;
  return v;
}

}  // namespace eng::portable
