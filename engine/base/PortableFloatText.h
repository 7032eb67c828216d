#pragma once
// Floating-point numbers to and from text without std::to_chars / std::from_chars, for
// standard libraries that lack their floating-point forms (the browser build's). Written to
// give the same text as std::to_chars and to accept what std::from_chars accepts (an
// optional '-', digits with an optional point, an optional exponent; no blanks, no hex).
// Both assume the "C" locale, which is the only one such builds have.
#include <optional>
#include <string>
#include <string_view>

namespace eng::portable {

// The shortest text that reads back as the same value; plain or with an exponent,
// whichever is shorter (plain on a tie). Finite values only.
std::string shortest(double v, bool asFloat);
// `decimals` digits after the point.
std::string fixed(double v, int decimals);
// The number the whole of `text` spells (rounded to a float's precision when `asFloat`), or
// nothing; out of range is nothing too, and so are "inf" and "nan", which the game never
// takes from a text.
std::optional<double> parse(std::string_view text, bool asFloat);

}  // namespace eng::portable
