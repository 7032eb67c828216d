#pragma once
// Steering and look that several role families share: headings on the ground, leading a
// moving player, the run blended by speed, and who counts as tied up with a blocker.
#include "engine/base/Math.h"

namespace game {

class AnimationController;
class Player;
class Team;

namespace RoleSteering {

// Unit vector on the ground from `from` towards `to`; zero when the two (nearly) coincide.
eng::Vec2 groundHeading(const eng::Vec3& from, const eng::Vec3& to);

// `point`, moving at `velocity`, moved on by the time a gap of |point - from| takes to close
// at `closingSpeed`; `point` itself when nothing closes.
eng::Vec3 leadPoint(const eng::Vec3& from, const eng::Vec3& point, const eng::Vec3& velocity, float closingSpeed);

// Idle below 0.1 m/s, walk below 1, slow run below 2, run from there.
void blendBySpeed(AnimationController& animation, float speed);

// Held by a blocker or shedding one.
bool isTiedUp(const Player& player);

// `other` exists and plays for the other side.
bool isOpponent(const Player& me, const Player* other);

// The team the user plays; null without teams.
const Team* userTeam(const Player& player);

// Past the carrier in the direction the player's own team attacks.
bool isPastCarrier(const Player& player, const Player& carrier);

}  // namespace RoleSteering

}  // namespace game
