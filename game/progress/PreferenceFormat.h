#pragma once
// The one-line text form of the preference table: entries joined by " ; ", each entry
// "key : value : type", with ':' and ';' inside keys and values written as "\:" and "\;".
#include <string>
#include <string_view>

#include "game/progress/PreferenceValue.h"

namespace game {

class PreferenceFormat {
 public:
  static constexpr std::string_view kEntrySeparator = " ; ";
  static constexpr std::string_view kPartSeparator = " : ";

  static std::string escape(std::string_view text);
  static std::string unescape(std::string_view text);
  static const char* typeName(const PreferenceValue& value);
  static std::string valueText(const PreferenceValue& value);

  // The whole table as one line, without the line break.
  static std::string serialise(const PreferenceTable& table);
  // Reads one line into `table`. Never trusts the text: a malformed entry is skipped with a
  // warning and the rest still loads; a key given twice keeps its last value. Returns the
  // number of entries that were skipped.
  static int parse(std::string_view line, PreferenceTable& table);
};

}  // namespace game
