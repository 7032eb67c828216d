/*
 * Formats a region's bounds as two corners, minimum first, and logs that same text at info level.
 */
#include "game/core/Region.h"

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace game {

std::string Region::toString() const {
  return "((" + eng::formatFloat(xMin) + ", " + eng::formatFloat(yMin) + "); (" + eng::formatFloat(xMax) + ", " +
         eng::formatFloat(yMax) + "))";
}

void Region::print() const { eng::Log::info(toString()); }

}  // namespace game
