/*
 * Holds the portable float writer and reader to the results of std::to_chars and std::from_chars.
 * The same sample values go through both directions, and awkward texts check what the reader
 * accepts. The flag passed to shortest() and parse() selects float instead of double.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/base/PortableFloatText.h"

namespace {

template <typename T>
std::string standard(T v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  // A failed conversion yields "?", which no written number can match.
  return ec == std::errc{} ? std::string(buf, end) : "?";
}

template <typename T>
bool standardParses(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be used up: from_chars alone would accept "1.2.3" by stopping after "1.2".
  return ec == std::errc{} && end == text.data() + text.size();
}

// Values of every shape: whole, tiny, huge, long fractions, and a spread of bit patterns.
std::vector<double> sampleDoubles() {
  std::vector<double> v = {0.0, -0.0, 1.0, -2.5, 0.1, 0.3, 100.0, 1e20, 1e21, 1.5e-7, 123456789.0, 0.0001, 1e-5,
                           3.14159265358979, 2.0 / 3.0, 1e300, 5e-324, 9007199254740993.0, 45.72, -54.86};
  // A fixed nonzero start gives the same values on each run; these shifts and xors would never
  // leave zero.
  std::uint64_t x = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 400; ++i) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // A fraction from 0 up to 1 is scaled by a power of two from -60 to 59.
    const double d = std::ldexp(static_cast<double>(x % 1000000007ull) / 1000000007.0, static_cast<int>(x % 120) - 60);
    v.push_back(i % 2 ? -d : d);
  }
  return v;
}

TEST(PortableFloatText, WritesWhatTheStandardWrites) {
  for (double d : sampleDoubles()) {
    EXPECT_EQ(eng::portable::shortest(d, false), standard(d)) << d;
    const auto f = static_cast<float>(d);
    // Doubles such as 1e300 are beyond float range and are skipped.
    if (std::isfinite(f)) {
      EXPECT_EQ(eng::portable::shortest(f, true), standard(f)) << f;
    }
  }
  EXPECT_EQ(eng::portable::fixed(3.14159, 2), "3.14");
  // The tie rounds to the even 0 and the sign is kept.
  EXPECT_EQ(eng::portable::fixed(-0.5, 0), "-0");
}

TEST(PortableFloatText, ReadsWhatTheStandardReads) {
  const char* texts[] = {"0", "-0", "1.5", "-2.25e3", ".5", "5.", "1e5", "1E-5", "1e+5", "007", "1e", "1e+", "+1",
                         " 1", "1 ", "inf", "nan", "0x10", "1.2.3", "", "-", ".", "e5", "1e400", "1e-400", "3.4e38",
                         "3.5e38", "0.30000000000000004"};
  for (const char* t : texts) {
    double d = 0.0;
    // Infinities and NaNs are no numbers to the game, whichever reader would take them.
    const bool want = standardParses(t, d) && std::isfinite(d);
    const auto got = eng::portable::parse(t, false);
    EXPECT_EQ(got.has_value(), want) << '"' << t << '"';
    if (got && want) {
      EXPECT_EQ(*got, d) << t;
    }
    float f = 0.0f;
    const bool wantFloat = standardParses(t, f) && std::isfinite(f);
    // The range is judged for the requested type: 3.5e38 fits a double but not a float.
    const auto gotFloat = eng::portable::parse(t, true);
    EXPECT_EQ(gotFloat.has_value(), wantFloat) << "float \"" << t << '"';
    if (gotFloat && wantFloat) {
      EXPECT_EQ(static_cast<float>(*gotFloat), f) << t;
    }
  }
  for (double d : sampleDoubles()) EXPECT_EQ(eng::portable::parse(standard(d), false), d) << d;
}

}  // namespace
