#pragma once
// Throws its object (the free ball) along the same arc again and again — spiralling, nose
// first — clearing the ball's trails at each new throw: the showcase's pass.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class TrailRenderer;
}

namespace content {

class PassLoop : public eng::Component {
 public:
  eng::Vec3 from{0.0f};
  eng::Vec3 to{0.0f, 0.0f, 10.0f};
  float apex = 4.0f;        // metres above the straight line at mid-flight
  float flightTime = 1.4f;  // seconds
  float pause = 0.6f;       // between throws

  void onStart() override { throwAgain(); }
  void onUpdate(float deltaTime) override;
  float time() const { return time_; }
  // Where the ball is `t` seconds into a throw.
  eng::Vec3 positionAt(float t) const;

 private:
  void throwAgain();
  float time_ = 0.0f;
  std::vector<eng::TrailRenderer*> trails_;  // kept between throws, so a throw allocates nothing
};

}  // namespace content
