#pragma once
// The steps every fall shares: going down against the hitter, the end-of-play shot, getting
// up, and what the faller does once up.
namespace eng {
class Transform;
}

namespace game {

class BaseRole;
class Player;

namespace FallSequence {

// Stops the player and plays the fall against `hitter` (none: no clip), with its sound.
void fall(BaseRole& role, Player* hitter);
// One of the two end-of-play shots of a fall, drawn at random, at `at`.
void openFallShot(const eng::Transform& at);
void getUp(BaseRole& role);
// Once the get-up clip is over the scorer celebrates and anyone else despairs; false (and
// nothing changes) while it still plays.
bool afterGettingUp(BaseRole& role, bool isTouchDown);

}  // namespace FallSequence

}  // namespace game
