#pragma once
// Runs every enabled Animation once per frame, in the animation step of the frame loop,
// with the scaled frame time (so pause freezes and slow motion slows every clip), in
// creation order. Installed on first use by the first Animation that wakes up.
#include <cstddef>
#include <vector>

#include "engine/scene/Subsystem.h"

namespace eng {

class Animation;
class Engine;

class AnimationSystem : public Subsystem {
 public:
  // The engine's animation system, added to it when it has none yet.
  static AnimationSystem& of(Engine& engine);

  void animate(float deltaTime) override;

  void add(Animation& animation);
  void remove(Animation& animation);
  std::size_t count() const;

 private:
  std::vector<Animation*> animations_;  // creation order; null where removed mid-step
  bool stepping_ = false;
  bool holes_ = false;
};

}  // namespace eng
