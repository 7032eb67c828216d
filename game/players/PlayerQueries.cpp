// The questions roles ask about their player, its team and the other side.
#include <algorithm>

#include "engine/scene/Transform.h"
#include "game/host/GameController.h"
#include "game/match/Stadium.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace game {

// Null both without a team and without an opponent, so callers need only one test.
Team* Player::opponentTeam() const { return team ? team->opponent : nullptr; }

bool Player::isHoldBall() const { return team && team->ballHolder == this; }
bool Player::isOffensive() const { return team && team->isOffensive; }
bool Player::isUser() const { return team && team->userCtrl == this; }
bool Player::canPass() const { return team && team->canPass; }
bool Player::isUserControlled() const { return team && team->isUserTeam && !GameController::isAiVsAi; }
// A player without a team counts as not user controlled and gets QB.
RoleType Player::carrierRole() const { return isUserControlled() ? RoleType::USER : RoleType::QB; }

Player* Player::getUser() const {
  if (!team) return nullptr;
  if (team->isUserTeam) return team->userCtrl;
  // If this team is not the user's, the opponent is taken to be, without testing its isUserTeam.
  const Team* other = opponentTeam();
  return other ? other->userCtrl : nullptr;
}

Player* Player::getBallHolder() const {
  if (!team) return nullptr;
  // The own team is asked first; the result is null when neither side has a holder.
  if (team->ballHolder) return team->ballHolder;
  const Team* other = opponentTeam();
  return other ? other->ballHolder : nullptr;
}

void Player::setAsBallHolder() {
  if (!team) return;
  team->ballHolder = this;
  // getBallHolder asks the own team first, so an old holder left here would give the two sides
  // different answers.
  if (Team* other = opponentTeam()) other->ballHolder = nullptr;
}

Player* Player::getWhoResistMe() const {
  const Team* other = opponentTeam();
  if (!other) return nullptr;
  Player* found = nullptr;
  // Matches on target alone, not on role, so an opponent who merely has this player as his target
  // counts too.
  for (Player* p : other->players)
    if (p && p->target == this) found = p;  // the last one in array order
  return found;
}

std::span<Player* const> Player::getAllOpponents() const {
  const Team* other = opponentTeam();
  if (!other) return {};
  return std::span<Player* const>(other->players);
}

std::vector<Player*> Player::getAllTackles() const {
  const std::span<Player* const> list = defendingTackles();
  // The copy lets a caller add or remove tacklers while looping over the result.
  return {list.begin(), list.end()};
}

std::span<Player* const> Player::defendingTackles() const {
  if (!team) return {};
  // Both sides get the same list, that of the team not on offence.
  const Team* defence = team->isOffensive ? opponentTeam() : team;
  return defence ? std::span<Player* const>(defence->tackles) : std::span<Player* const>{};
}

void Player::addAsTackle() {
  // Joins the own team's list, which defendingTackles returns only while that team defends.
  if (team) team->addTackle(this);
}

void Player::removeAsTackle() {
  if (team) team->removeTackle(this);
}

const TeamParameter* Player::getParameter() const { return team ? &team->parameter : nullptr; }

eng::Rigidbody* Player::getBall() const {
  // The shared stadium stands in when the player has no team or the team has no stadium.
  const Stadium* stadium = team && team->stadium ? team->stadium : Stadium::instance;
  return stadium ? stadium->ball : nullptr;
}

AttackDirection Player::getAttackDireciton() const { return team ? team->attackDirection : AttackDirection::FORWARD; }

eng::Vec3 Player::getAttackDirectionVector3() const {
  return getAttackDireciton() == AttackDirection::FORWARD ? eng::Vec3{0.0f, 0.0f, 1.0f} : eng::Vec3{0.0f, 0.0f, -1.0f};
}

bool Player::isBeyongScrimmageLine() const {
  if (!team || !team->stadium) return false;
  const float z = getPosZ();
  const float line = team->stadium->scrimmageLine;
  // Attacking BACK lowers z: with the line at 10, z 8 is beyond it and z 12 is not. Standing
  // exactly on the line is not beyond in either direction.
  return getAttackDireciton() == AttackDirection::BACK ? z < line : z > line;
}

eng::Vec3 Player::getNextPathPoint() const {
  // Aims at the second point of the path, not the first. With fewer than two points the goal is
  // one step ahead along the facing.
  if (runPath && runPath->size() > 1) return (*runPath)[1];
  return transform().position() + transform().forward();
}

float Player::getPosZ() const { return transform().position().z; }

std::optional<eng::Vec3> Player::headPosition() const {
  if (!headBone) return std::nullopt;
  return headBone->transform().transformPoint(headCentre);
}

bool Player::canReceive(const std::array<eng::Vec3, ReceiveAnimTable::RECEIVE_COUNT>& points,
                        const std::array<float, ReceiveAnimTable::RECEIVE_COUNT>& flyTimes) {
  using namespace ReceiveAnimTable;
  // Without a team the limit is 0, so no point is reachable.
  const float maxSpeed = team ? team->receiveMaxSpeed : 0.0f;
  const eng::Vec3 position = transform().position();
  const eng::Vec3 facing = transform().forward();
  // Starts afresh on each call; 100 remains when nothing can be reached.
  minReceiveTime = 100.0f;
  bool any = false;
  for (std::size_t j = 0; j < static_cast<std::size_t>(RECEIVE_COUNT); ++j) {
    // Time left for running: a flight of 2.0 s with a list entry of 0.5 leaves 1.5 s.
    float available = flyTimes[j] - receiveAnimTimeList[j];
    float penalty = 0.0f;
    // A ball behind costs the turn (no penalty when either vector is zero: angle 0).
    if (eng::angleBetween(facing, points[j] - position) >= 90.0f) {
      penalty = turnTime;
      available -= turnTime;
    }
    bool reachable = false;
    if (available > 0.0f && maxSpeed > 0.0f) {
      // The run is shortened by the z offset listed for this catch. With 6 left to cover in 1.5 s
      // the player needs speed 4, so a limit of 5 is enough.
      const float distance = glm::length(points[j] - position) - receiveAnimOffsetList[j].z;
      if (distance / available <= maxSpeed) {
        reachable = true;
        // The turn is added back because distance over top speed covers only the run: 6 at speed 5
        // takes 1.2 s, plus turnTime for a ball behind. The smallest value over the reachable
        // points is kept.
        minReceiveTime = std::min(minReceiveTime, penalty + distance / maxSpeed);
      }
    }
    // Written for unreachable points too, so no result from an earlier throw survives.
    canReceiveList[j] = reachable;
    any = any || reachable;
  }
  return any;
}

}  // namespace game
