#pragma once
// The career as the saved data holds it, as text: the twenty lifetime counters, the
// achievements obtained and the championship matches recorded with their seasons.
#include <string>

namespace app {

// From the values GameData has loaded.
std::string statsReport();

}  // namespace app
