/*
 * Keeps the registered animations in a list and steps them front to back. An event fired during a
 * step can add or remove animations, so the list must not shift under the loop: additions go to
 * the end, removals leave a null, and the nulls are erased once the loop is over.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/scene/Engine.h"

namespace eng {

AnimationSystem& AnimationSystem::of(Engine& engine) {
  if (AnimationSystem* existing = engine.subsystem<AnimationSystem>()) return *existing;
  return engine.addSubsystem(std::make_unique<AnimationSystem>());
}

void AnimationSystem::animate(float deltaTime) {
  stepping_ = true;
  // Animations added during the step (an event starting one) wait for the next frame.
  const std::size_t n = animations_.size();
  // Indexing survives a push_back that reallocates, and n stays in range because nothing is erased
  // while stepping_ is set. Each slot is read afresh, so an animation removed earlier in this step
  // is skipped.
  for (std::size_t i = 0; i < n; ++i)
    if (Animation* a = animations_[i]) a->step(deltaTime);
  stepping_ = false;
  if (holes_) {
    animations_.erase(std::remove(animations_.begin(), animations_.end(), nullptr), animations_.end());
    holes_ = false;
  }
}

void AnimationSystem::add(Animation& animation) {
  if (std::find(animations_.begin(), animations_.end(), &animation) != animations_.end()) return;
  if (stepping_) {
    // Newer than everything stepping now; the sorted place is the end.
    animations_.push_back(&animation);
    return;
  }
  const auto at = std::upper_bound(animations_.begin(), animations_.end(), animation.creationId(),
                                   [](std::uint64_t id, const Animation* a) { return id < a->creationId(); });
  animations_.insert(at, &animation);
}

void AnimationSystem::remove(Animation& animation) {
  const auto it = std::find(animations_.begin(), animations_.end(), &animation);
  if (it == animations_.end()) return;
  if (stepping_) {
    *it = nullptr;
    holes_ = true;
  } else {
    animations_.erase(it);
  }
}

// Nulls left by removals are not counted, so the number is right during a step too.
std::size_t AnimationSystem::count() const {
  return static_cast<std::size_t>(std::count_if(animations_.begin(), animations_.end(), [](const Animation* a) { return a != nullptr; }));
}

}  // namespace eng
