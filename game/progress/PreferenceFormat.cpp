/*
 * Turns a preference table into one line of text and back. serialise escapes each key and value,
 * adds the type name and joins the pieces with the separators; parse undoes this in reverse,
 * splitting into entries, then parts, and unescaping only afterwards. The type name in the third
 * part decides how parseValue reads the text. Nothing is kept between calls, and a bad entry costs
 * only itself.
 */
#include "game/progress/PreferenceFormat.h"

#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace game {

namespace {

constexpr std::string_view kInt = "System.Int32";
constexpr std::string_view kString = "System.String";
constexpr std::string_view kFloat = "System.Single";
constexpr std::string_view kBool = "System.Boolean";

// The search resumes behind each match in the source text, so inserted text is never searched
// again; that is what lets ":" become "\:" without looping. `from` must not be empty, or the
// position would never advance.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

// Splits on every occurrence of `separator`; an empty piece is still a piece.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  // The pieces are views into `text`, which must outlive them. The tail after the last separator
  // is added too, so the result has at least one piece.
  std::vector<std::string_view> parts;
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find(separator, pos);
    if (hit == std::string_view::npos) break;
    parts.push_back(text.substr(pos, hit - pos));
    pos = hit + separator.size();
  }
  parts.push_back(text.substr(pos));
  return parts;
}

// Short, printable excerpt of a hand-edited entry for the log.
std::string excerpt(std::string_view entry) {
  constexpr std::size_t kMax = 60;
  std::string out(entry.substr(0, kMax));
  if (entry.size() > kMax) out += "...";
  return out;
}

// The excerpt with control characters shown as "\xNN", so the log line stays one line.
std::string printable(std::string_view text) {
  std::string out;
  // The cut to 60 characters comes before the expansion, so the result can be longer; a NUL shows
  // as "\x00".
  for (const char c : excerpt(text)) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7f) {
      out += c;
      continue;
    }
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[u >> 4];
    out += kHex[u & 15];
  }
  return out;
}

// Both kinds of failure return nullopt; `typeKnown` tells an unknown type name from a text that
// does not fit a known type.
std::optional<PreferenceValue> parseValue(std::string_view text, std::string_view type, bool& typeKnown) {
  typeKnown = true;
  if (type == kString) return PreferenceValue(std::string(text));
  if (type == kInt) {
    if (auto v = eng::parseInt(text)) return PreferenceValue(static_cast<std::int32_t>(*v));
    return std::nullopt;
  }
  if (type == kFloat) {
    if (auto v = eng::parseFloat(text)) return PreferenceValue(*v);
    return std::nullopt;
  }
  if (type == kBool) {
    // The match is exact, in the spelling valueText writes; "true" or "1" is rejected.
    if (text == "True") return PreferenceValue(true);
    if (text == "False") return PreferenceValue(false);
    return std::nullopt;
  }
  typeKnown = false;
  return std::nullopt;
}

}  // namespace

std::string PreferenceFormat::escape(std::string_view text) {
  // Escaping also breaks up any separator inside the text: "a : b" becomes "a \: b", which no
  // longer contains " : ". Each ':' and ';' gains exactly one backslash and unescape removes
  // exactly one, so a text that already held "\:" survives the round trip.
  return replaceAll(replaceAll(text, ":", "\\:"), ";", "\\;");
}

std::string PreferenceFormat::unescape(std::string_view text) {
  return replaceAll(replaceAll(text, "\\:", ":"), "\\;", ";");
}

const char* PreferenceFormat::typeName(const PreferenceValue& value) {
  // The case numbers follow the order of the alternatives in PreferenceValue; reordering the
  // variant means reordering these as well.
  switch (value.index()) {
    case 0: return kInt.data();
    case 1: return kString.data();
    case 2: return kFloat.data();
    default: return kBool.data();
  }
}

std::string PreferenceFormat::valueText(const PreferenceValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return eng::formatInt(*i);
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* f = std::get_if<float>(&value)) return eng::formatFloat(*f);
  return std::get<bool>(value) ? "True" : "False";
}

std::string PreferenceFormat::serialise(const PreferenceTable& table) {
  std::string out;
  for (const auto& [key, value] : table) {
    // Key "a:b" holding true is written as "a\:b : True : System.Boolean".
    if (!out.empty()) out.append(kEntrySeparator);
    out.append(escape(key));
    out.append(kPartSeparator);
    out.append(escape(valueText(value)));
    out.append(kPartSeparator);
    out.append(typeName(value));
  }
  return out;
}

int PreferenceFormat::parse(std::string_view line, PreferenceTable& table) {
  // The store writes an empty line for an empty table.
  if (line.empty()) return 0;
  int skipped = 0;
  // Entries are gathered here first, so the duplicate check sees only this line and not keys the
  // caller's table already had.
  PreferenceTable seen;
  const std::vector<std::string_view> entries = split(line, kEntrySeparator);
  for (std::size_t n = 0; n < entries.size(); ++n) {
    const std::string_view entry = entries[n];
    std::vector<std::string_view> parts = split(entry, kPartSeparator);
    if (parts.size() < 3) {
      eng::Log::warning("Saved data: entry " + std::to_string(n) + " has " + std::to_string(parts.size()) +
                        " part(s) instead of 3, skipped: '" + excerpt(entry) + "'");
      ++skipped;
      continue;
    }
    if (parts.size() > 3) {
      eng::Log::warning("Saved data: entry " + std::to_string(n) + " has " + std::to_string(parts.size()) +
                        " parts; the first 3 are used");
    }
    // Unescaping has to wait until after the split, or a ':' or ';' within the key could pass for
    // a separator.
    const std::string key = unescape(parts[0]);
    // No key of the game holds a NUL; such a key could never be asked for.
    if (key.find('\0') != std::string::npos) {
      eng::Log::warning("Saved data: entry " + std::to_string(n) + " has a NUL character in its key, skipped: '" +
                        printable(key) + "'");
      ++skipped;
      continue;
    }
    bool typeKnown = true;
    std::optional<PreferenceValue> value = parseValue(unescape(parts[1]), parts[2], typeKnown);
    if (!typeKnown) {
      eng::Log::error("Unsupported type: " + excerpt(parts[2]));
      ++skipped;
      continue;
    }
    if (!value) {
      eng::Log::warning("Saved data: value of '" + excerpt(key) + "' is not a valid " + std::string(parts[2]) +
                        ", skipped: '" + excerpt(parts[1]) + "'");
      ++skipped;
      continue;
    }
    // Only valid entries get this far, so a broken repeat does not displace an earlier good value:
    // True followed by "maybe" for the same boolean key keeps True and counts one skipped. A valid
    // repeat is not counted as skipped.
    if (seen.count(key) != 0) {
      eng::Log::warning("Saved data: key '" + excerpt(key) + "' occurs more than once; the last value is kept");
    }
    seen[key] = *value;
  }
  // Keys from the line overwrite those already in `table`; its other keys stay.
  for (auto& [key, value] : seen) table[key] = std::move(value);
  return skipped;
}

}  // namespace game
