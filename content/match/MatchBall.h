#pragma once
// The match ball: the free ball (a dynamic body with its collider, two trails, the ball's
// play events and its anti-tunnelling ray) that flies when a pass or a kick leaves a
// player's hands; it waits hidden until then. The ball a player carries is the held-ball
// model in his hand (see PlayerTemplate).
namespace eng {
class Rigidbody;
class Scene;
}  // namespace eng

namespace content {

namespace matchball {
inline constexpr float kMass = 0.41f;   // kg
inline constexpr float kDrag = 0.05f;
inline constexpr float kBounce = 0.5f;
inline constexpr float kFriction = 0.6f;
}  // namespace matchball

eng::Rigidbody* buildMatchBall(eng::Scene& scene);

}  // namespace content
