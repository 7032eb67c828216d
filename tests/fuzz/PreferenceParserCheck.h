#pragma once
// The property the save-file parser must hold for any input: it never crashes, and whatever
// it loads is written back in a form that loads to exactly the same table.
#include <string>
#include <string_view>

#include "game/progress/PreferenceFormat.h"

namespace game::fuzz {

inline bool preferenceParserHolds(std::string_view input) {
  // The store reads only the first line.
  const std::string_view line = input.substr(0, input.find('\n'));
  PreferenceTable loaded;
  PreferenceFormat::parse(line, loaded);
  const std::string written = PreferenceFormat::serialise(loaded);
  PreferenceTable reloaded;
  const int skipped = PreferenceFormat::parse(written, reloaded);
  return skipped == 0 && PreferenceFormat::serialise(reloaded) == written && reloaded.size() == loaded.size();
}

}  // namespace game::fuzz
