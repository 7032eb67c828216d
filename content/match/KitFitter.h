#pragma once
// Gives a player's figure the cut of the jersey he is dressed in: when the kit material
// changes to another team's, the figure's parts are rebuilt for that team's pattern
// (hoops, stripes, sash ...), so every side stays recognisable by its shape, not only by
// its colours.
#include "engine/scene/Component.h"

namespace eng {
class SkinnedRenderer;
class Texture;
}  // namespace eng

namespace content {

class KitFitter : public eng::Component {
 public:
  eng::SkinnedRenderer* renderer = nullptr;

  void onLateUpdate(float deltaTime) override;
  // Refits now if the kit changed.
  void fit();

 private:
  const eng::Texture* fitted_ = nullptr;
};

}  // namespace content
