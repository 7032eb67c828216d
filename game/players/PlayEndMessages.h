#pragma once
// How a ball carrier tells everyone that the play has ended with him. The order is part of
// the rules: the players hear first, then the teams (which move the ball and count the
// down), then the match controller (which ends the down and reads the new line).
namespace game {

class Player;

void broadcastTackled(Player* carrier);
void broadcastTouchDown(Player* carrier);

}  // namespace game
