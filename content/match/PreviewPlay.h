#pragma once
// A play run by hand on a lined-up match, for looking at the match view (screenshots, the
// frame benchmark) before the match's own states run plays: the ball carrier sets off up
// the field, the route runners go out with their flags, the blockers step up, the defence
// closes on the carrier, and the camera follows the user's player as in a live play.
namespace game {
class Player;
class Stadium;
}  // namespace game

namespace content {

// Starts the play on teams lined up by lineUpTeams; returns the ball carrier (null when
// the teams are not lined up).
game::Player* startPreviewPlay(game::Stadium& stadium);

}  // namespace content
