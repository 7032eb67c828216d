#pragma once
// The goal between the posts above the crossbar: a trigger that tells the ball it went
// through.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace game {

class Goalposts : public eng::Component {
 public:
  static constexpr float height = 3.048f;  // the crossbar
  static constexpr float width = 5.64f;    // between the uprights
  eng::Vec3 postion{0.0f, 0.0f, 54.8f};

  void onTriggerEnter(eng::Collider& other) override;
};

}  // namespace game
