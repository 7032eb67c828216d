#pragma once
// How a player who is not going for a thrown ball reacts to it (Player::passingShowType).
namespace game {

enum class PassingShowType : int { LOOK_BALL = 0, SLOW_RUN_TO_BALL = 1, FOLLOW_RECEIVER = 2 };

}  // namespace game
