#pragma once
// A row of on/off pips (a skill's level, a team's strength).
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class PropertyTextures : public eng::Component {
 public:
  std::shared_ptr<eng::Texture> textureOn;
  std::shared_ptr<eng::Texture> textureOff;
  std::vector<eng::Ref<eng::ScreenPicture>> guiTextures;  // the pips, in order

  // The first `count` pips on, the rest off; false (and nothing changed) when count is not
  // between 0 and the number of pips, or there are no pips.
  bool setProperty(int count);
};

}  // namespace game
