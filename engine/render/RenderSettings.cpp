/*
 * Holds one shared settings object; reset() overwrites it in place, so references stay valid.
 */
#include "engine/render/RenderSettings.h"

namespace eng {

RenderSettings& RenderSettings::current() {
  static RenderSettings settings;
  return settings;
}

void RenderSettings::reset() { current() = RenderSettings{}; }

}  // namespace eng
