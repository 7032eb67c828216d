/*
 * Turns mono samples into numbers a test can compare. powerSpectrum gives the power per frequency
 * bin, which bandShare and centroidHz then reduce to a share and a mean frequency; windowLevels
 * works on the samples directly. Hertz and seconds are converted at a fixed 44100 samples per
 * second, so input at another rate would be misread.
 */
#pragma once
// Power spectrum helpers for checking what a sound is made of.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace soundcheck {

// Power per frequency bin of `samples`, summed over Hann-windowed frames of 2048.
inline std::vector<double> powerSpectrum(const std::vector<float>& samples) {
  constexpr std::size_t n = 2048;
  std::vector<double> power(n / 2, 0.0);
  std::vector<std::complex<double>> a(n);
  // Frames overlap by half. Input shorter than 2048 still gets one frame, padded with zeros; in
  // longer input a tail that fills no frame is left out: 3000 samples give one frame.
  for (std::size_t start = 0; start + n <= std::max(samples.size(), n); start += n / 2) {
    for (std::size_t i = 0; i < n; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (n - 1));
      a[i] = start + i < samples.size() ? w * samples[start + i] : 0.0;
    }
    // Iterative radix-2 transform.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
      // Adds one to j from the top bit down, so j is i with its bits reversed: i = 1 gives j =
      // 1024. Swapping only when i < j exchanges each pair once.
      std::size_t bit = n >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
      const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
      for (std::size_t i = 0; i < n; i += len) {
        std::complex<double> wk = 1.0;
        for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
          const auto u = a[i + k], v = a[i + k + len / 2] * wk;
          a[i + k] = u + v;
          a[i + k + len / 2] = u - v;
        }
      }
    }
    for (std::size_t k = 0; k < n / 2; ++k) power[k] += std::norm(a[k]);
  }
  return power;
}

inline double binHz(std::size_t bin) { return bin * 44100.0 / 2048.0; }

// Share of the power between `lo` and `hi` Hz.
inline double bandShare(const std::vector<double>& power, double lo, double hi) {
  double in = 0, all = 0;
  // Bin 0, the constant offset, is left out of both sums.
  for (std::size_t k = 1; k < power.size(); ++k) {
    all += power[k];
    if (binHz(k) >= lo && binHz(k) < hi) in += power[k];
  }
  return all > 0 ? in / all : 0.0;
}

inline double centroidHz(const std::vector<double>& power) {
  double weighted = 0, all = 0;
  for (std::size_t k = 1; k < power.size(); ++k) {
    weighted += binHz(k) * power[k];
    all += power[k];
  }
  return all > 0 ? weighted / all : 0.0;
}

// Root-mean-square level of consecutive windows of `seconds`.
inline std::vector<double> windowLevels(const std::vector<float>& samples, double seconds) {
  const std::size_t n = static_cast<std::size_t>(seconds * 44100);
  std::vector<double> levels;
  for (std::size_t start = 0; start + n <= samples.size(); start += n) {
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += double(samples[start + i]) * samples[start + i];
    levels.push_back(std::sqrt(sum / n));
  }
  return levels;
}

}  // namespace soundcheck
