#pragma once
// How a player tells everyone that the play has started with him, or ended with him. The
// order is part of the rules: at the start the match controller hears first (it puts the
// teams into their play states before any role reacts); at the end the players hear first,
// then the teams (which move the ball and count the down), then the match controller (which
// ends the down and reads the new line).
namespace game {

class Player;

void broadcastStartGame(Player* starter);
void broadcastTackled(Player* carrier);
void broadcastTouchDown(Player* carrier);

}  // namespace game
