/*
 * Turns numbers into text and back without using the locale. The public functions go through two
 * templates, toText and fromText, which pick the standard charconv calls or the portable
 * replacements at compile time. Non-finite values never pass: formatting writes them as 0 and
 * parsing returns nothing.
 */
#include "engine/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "engine/base/PortableFloatText.h"

// Standard libraries without the floating-point forms of to_chars and from_chars (the browser
// build's) spell floating-point numbers through PortableFloatText.
#if defined(__cpp_lib_to_chars)
#define SIXMAN_FLOAT_CHARCONV 1
#else
#define SIXMAN_FLOAT_CHARCONV 0
#endif

namespace eng {

namespace {
template <typename T>
std::string toText(T v) {
  // The test is constexpr so that the branch not taken is never instantiated; a library without
  // floating-point to_chars could not compile it.
  if constexpr (std::is_floating_point_v<T> && !SIXMAN_FLOAT_CHARCONV) {
    return portable::shortest(v, std::is_same_v<T, float>);
  } else {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc{}) return "0";
    return std::string(buf, end);
  }
}

template <typename T>
std::optional<T> fromText(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // from_chars rejects a leading '+', which hand-edited files may contain.
  if (text.front() == '+') text.remove_prefix(1);
  if constexpr (std::is_floating_point_v<T> && !SIXMAN_FLOAT_CHARCONV) {
    const std::optional<double> v = portable::parse(text, std::is_same_v<T, float>);
    if (!v) return std::nullopt;
    // The portable parser has already rounded to float precision when T is float, so this cast
    // loses nothing.
    return static_cast<T>(*v);
  } else {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the parse to end at the end of the text refuses "12px", which from_chars alone
    // would read as 12.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
  }
}
}  // namespace

std::string formatFloat(float v) { return std::isfinite(v) ? toText(v) : "0"; }
std::string formatDouble(double v) { return std::isfinite(v) ? toText(v) : "0"; }
std::string formatInt(std::int64_t v) { return toText(v); }

std::string formatFixed(double v, int decimals) {
  if (!std::isfinite(v)) v = 0.0;
#if SIXMAN_FLOAT_CHARCONV
  char buf[128];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
  if (ec != std::errc{}) return "0";
  return std::string(buf, end);
#else
  return portable::fixed(v, decimals);
#endif
}

std::optional<float> parseFloat(std::string_view t) {
  auto v = fromText<float>(t);
  // from_chars accepts "inf" and "nan" as floating-point numbers, so they are turned away here.
  if (v && !std::isfinite(*v)) return std::nullopt;
  return v;
}
std::optional<double> parseDouble(std::string_view t) {
  auto v = fromText<double>(t);
  if (v && !std::isfinite(*v)) return std::nullopt;
  return v;
}
// A value outside the type's range gives nothing rather than a clamped number: "2147483648" fails
// here but parses as int64.
std::optional<int> parseInt(std::string_view t) { return fromText<int>(t); }
std::optional<std::int64_t> parseInt64(std::string_view t) { return fromText<std::int64_t>(t); }
std::optional<std::uint64_t> parseUint64(std::string_view t) { return fromText<std::uint64_t>(t); }

}  // namespace eng
