#pragma once
// One typed value of the preference store and the table that holds them.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace game {

using PreferenceValue = std::variant<std::int32_t, std::string, float, bool>;

// Ordered by key so the file is written in the same order on every run.
using PreferenceTable = std::map<std::string, PreferenceValue>;

}  // namespace game
