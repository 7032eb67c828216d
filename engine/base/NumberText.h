#pragma once
// Numbers as text, always with a decimal point whatever the locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Shortest text that reads back as the same value ("0.1", "3", "-2.5").
std::string formatFloat(float v);
std::string formatDouble(double v);
std::string formatInt(std::int64_t v);
// Fixed number of decimals ("3.14").
std::string formatFixed(double v, int decimals);

// Whole text must be a number; surrounding blanks are not accepted.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
// No sign but an optional '+'.
std::optional<std::uint64_t> parseUint64(std::string_view text);

}  // namespace eng
