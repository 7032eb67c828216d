#pragma once
// What must hold on every frame of a match, checked from outside it (soak and monkey runs,
// and the tests that play whole matches): nothing not finite on a player, the ball or a
// camera; the ball above the ground; players inside the stadium; scores that only grow; one
// ball holder or a ball in the air during play; plays that end; no match lens under the
// ground or inside a head; and the match controller
// taking only the state changes its match flow knows. The first broken rule is kept with
// the frame it was seen on; later frames add nothing, so the report names where it began.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Rect.h"
#include "game/core/StateMachine.h"

namespace game {

class Player;
class Stadium;

struct MatchInvariantLimits {
  // Where anyone can be: the walls round the field (x across, z along), with some room.
  eng::Rect stadium{-32.0f, -62.0f, 64.0f, 124.0f};
  // The ball's centre may sink this far into the ground (a bounce resolved a step late).
  float ballBelowGround = 0.05f;
  // A camera may not go under the ground (nor into a player's head).
  float cameraBelowGround = 0.0f;
};

class MatchInvariants : public StateTransitionObserver<Stadium> {
 public:
  explicit MatchInvariants(MatchInvariantLimits limits = {});
  ~MatchInvariants() override;
  MatchInvariants(const MatchInvariants&) = delete;
  MatchInvariants& operator=(const MatchInvariants&) = delete;

  // Checks the frame just played (`frame` is the number the report gives). A new match
  // controller is taken up where it stands; none (a menu) checks nothing. True while
  // nothing has broken.
  bool check(std::uint64_t frame);
  bool broken() const { return failure_.has_value(); }
  // "frame 812: ...", or empty.
  std::string failure() const;

  // Whether the match flow can go from `from` to `to` (null: no state). A pause goes back
  // to the state it came from, told as `pausedFrom` (null: a resumed match, which goes on
  // from set formation or the snap).
  static bool isAllowedTransition(const State<Stadium>* from, const State<Stadium>* to,
                                  const State<Stadium>* pausedFrom);
  static const char* stateName(const State<Stadium>* state);

  void onTransition(const State<Stadium>* from, const State<Stadium>* to) override;

 private:
  void attach(Stadium& stadium);
  void detach();
  void fail(const std::string& what);
  void checkPlayer(const Player& player);
  void checkBall(const Stadium& stadium);
  void checkCameras(const Stadium& stadium);
  void checkScores(const Stadium& stadium);
  void checkPlay(const Stadium& stadium);

  MatchInvariantLimits limits_;
  Stadium* stadium_ = nullptr;
  std::uint64_t frame_ = 0;
  std::optional<std::string> failure_;
  const State<Stadium>* pausedFrom_ = nullptr;
  int userScore_ = 0;
  int opponentScore_ = 0;
};

}  // namespace game
