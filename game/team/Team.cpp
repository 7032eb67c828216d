/*
 * Runs one side of a match. init() readies the players and their limits, startGame() picks the
 * state for the coming play, and after that onUpdate() and handleMessage() hand time and telegrams
 * to the state machine. The field queries go through the attack direction, so the same code serves
 * both teams. They read the stadium without a null check, so it must be set before they are
 * called.
 */
#include "game/team/Team.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/MathHelper.h"
#include "game/core/Telegram.h"
#include "game/host/GameController.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/Player.h"
#include "game/players/PlayerFactory.h"
#include "game/players/RoleFactory.h"
#include "game/presentation/AnimationController.h"
#include "game/team/TeamParameterFactory.h"
#include "game/team/TeamStates.h"

namespace game {

namespace {
// Both lines are measured from z = 0, the first towards the team's own side, the second towards
// the attacked goal.
constexpr float kStartLineYards = 30.0f;
constexpr float kExtraPointLineYards = 47.0f;
// Inside this distance to the goal the computer kicks on fourth down; the small margin
// keeps exactly 20 yards a pass despite float rounding of the lines.
constexpr float kFieldGoalRange = 20.0f * MathHelper::yard - 1e-4f;
}  // namespace

Team::Team() : stateMachine(*this) {
  stateMachine.setGlobalState(GlobalTeamState::getInstance());
  // At most the whole side in each list: joining one in play never allocates.
  tackles.reserve(PLAYER_COUNT);
  // addTackle() refuses duplicates, which is what keeps the tackle list within this size.
  ballReceivers.reserve(PLAYER_COUNT);
  manMarks.reserve(PLAYER_COUNT);
}

// The order matters: the role warm-up needs the first player, and the championship raise must come
// before the speeds and distances are read from the parameters.
void Team::init() {
  setEnabled(true);
  score = 0;
  runMeters = 0.0f;
  passMeters = 0.0f;
  goalCount = 0;
  firstDownCount = 0;
  if (stadium) stadium->downCount = 1;
  createPlayers();
  // Enough free roles of every kind for both sides at once: no play has to build one.
  if (Player* owner = players[0]) RoleFactory::warmUp(*owner, 2 * PLAYER_COUNT);

  const CareerHook& career = MatchHooks::career();
  // A copy: the factory's sets stay as built, so a raise never compounds across matches.
  parameter = TeamParameterFactory::getTeamParameter(teamName, career.userTeam());
  // Raises only this team's copy, and only in championship mode.
  if (isChampionshipMode(GameController::gameMode)) parameter.teamLevelUp(career.championCount());
  if (isUserTeam) {
    receiveMaxSpeed = career.userReceiveMaxSpeed();
    maxPassDistance = career.userMaxPassDistance();
  } else {
    receiveMaxSpeed = parameter.pass_maxReceiveSpeed;
    maxPassDistance = parameter.o_pass_QBMaxPassDistance;
  }
  // Both branches deliver yards; from here on the distance is in metres, which setCurRunPosRect()
  // relies on.
  maxPassDistance = MathHelper::yard2meter(maxPassDistance);
  onlyOneTackleWaveProbability = parameter.d_run_OnlyOneTackleWaveProbability;
}

// Can run again: a filled slot keeps its player, and only the empty ones are created and dressed.
void Team::createPlayers() {
  // The kit and the number sheet this team's players wear, by the stadium's names.
  std::shared_ptr<eng::Material> kit;
  // Both stay null without a stadium or a name. The players are still created then.
  std::shared_ptr<eng::Texture> numbers;
  if (stadium) {
    eng::Resources& resources = eng::Engine::current().resources();
    const auto team = static_cast<std::size_t>(toInt(teamName));
    // The test reads the kit list, but the number sheets are indexed too, so both lists must have
    // the same length.
    if (team < stadium->clothMateiralNames.size()) {
      const std::string& kitName = stadium->clothMateiralNames[team];
      const std::string& sheetName = stadium->clothNumberSheetNames[team];
      if (!kitName.empty() && !(kit = resources.get<eng::Material>(kitName)))
        eng::Log::warning("no kit material \"" + kitName + "\"");
      if (!sheetName.empty() && !(numbers = resources.get<eng::Texture>(sheetName)))
        eng::Log::warning("no number sheet \"" + sheetName + "\"");
    }
  }
  for (int i = 0; i < PLAYER_COUNT; ++i) {
    if (players[static_cast<std::size_t>(i)]) continue;
    Player* player = PlayerFactory::create(playerPrefab, &object());
    // Without a usable template the player becomes a bare object with a Player component, so the
    // slot is filled either way. The warning is kept for a template that was named but not found.
    if (!player) {
      if (!playerPrefab.empty()) eng::Log::warning("no player template \"" + playerPrefab + "\"");
      eng::Object* body = object().scene().createObject("Player" + std::to_string(i), &object());
      player = body->addComponent<Player>();
    }
    player->team = this;
    player->indexInTeam = i;
    if (numbers) player->clothNumTextures[isUserTeam ? 0 : 1] = numbers;
    player->setCloth(kit);
    players[static_cast<std::size_t>(i)] = player;
  }
}

// isOffensive and the game step must be set before this call, as they alone choose the state. At a
// kick-off the offence is the receiving side and so gets the return state. The casts give both
// branches of each choice one common type.
void Team::startGame() {
  State<Team>* next = nullptr;
  const GameStep step = stadium ? stadium->gameStep : GameStep::NORMAL;
  switch (step) {
    case GameStep::KICK_OFF:
      next = isOffensive ? static_cast<State<Team>*>(TeamReturnState::getInstance()) : TeamKickOffState::getInstance();
      break;
    case GameStep::NORMAL:
      next = isOffensive ? static_cast<State<Team>*>(TeamOffensiveState::getInstance())
                         : TeamDefensiveState::getInstance();
      break;
    case GameStep::EXTRA_POINT:
      next = isOffensive ? static_cast<State<Team>*>(TeamExtraOffensiveState::getInstance())
                         : TeamExtraDefensiveState::getInstance();
      break;
    case GameStep::INTERCEPTION:
      next = isOffensive ? static_cast<State<Team>*>(TeamInterceptionOffensiveState::getInstance())
                         : TeamInterceptionDefensiveState::getInstance();
      break;
  }
  stateMachine.changeState(next);
}

void Team::enablePlayersUpdate() {
  for (Player* p : players)
    if (p) p->setEnabled(true);
}

// Also takes the speed away and blends to idle. enablePlayersUpdate() does not bring the speed
// back, so players resume from 0.
void Team::disablePlayersUpdate() {
  for (Player* p : players) {
    if (!p) continue;
    p->setEnabled(false);
    p->speed = 0.0f;
    if (p->animationCtrl) p->animationCtrl->blendIdle();
  }
}

void Team::showPlayers() {
  for (Player* p : players)
    if (p) p->showPlayer();
}

void Team::hidePlayers() {
  for (Player* p : players)
    if (p) p->hidePlayer();
}

void Team::pause() {
  for (Player* p : players)
    if (p) p->pause();
}

void Team::exitPause() {
  for (Player* p : players)
    if (p) p->exitPause();
}

void Team::dropPlayerRoles() {
  for (Player* p : players)
    if (p) p->dropRole();
}

void Team::onDestroy() { dropPlayerRoles(); }

bool Team::isPlayerInTeam(const Player* player) const { return player && player->team == this; }

// Asks the team in possession, not this one, so both sides get the same answer; false while there
// is no stadium or no team in possession.
bool Team::hasRbReceviedBall() const {
  const Team* offence = stadium ? stadium->currentCtrlTeam : nullptr;
  return offence && offence->hasRBReceiveBall;
}

// The end zone this team attacks, not the one it defends; getGoalLine() follows the same rule.
const eng::Rect& Team::getEndZone() const {
  return attackDirection == AttackDirection::FORWARD ? stadium->endZoneForward : stadium->endZoneBack;
}

float Team::getGoalLine() const {
  return attackDirection == AttackDirection::FORWARD ? stadium->forwardGoalLine() : stadium->backGoalLine();
}

// The own goal is the one getGoalLine() does not return: attacking forward, it lies at the low end
// of z. A spot exactly on the line does not count as beyond.
bool Team::isBeyongOwnGoalLine(float z) const {
  return attackDirection == AttackDirection::FORWARD ? z < stadium->backGoalLine() : z > stadium->forwardGoalLine();
}

float Team::getStartScrimmageLine() const { return -attackSign() * MathHelper::yard2meter(kStartLineYards); }

float Team::getExtraPointScrimmageLine() const { return attackSign() * MathHelper::yard2meter(kExtraPointLineYards); }

float Team::getDistanceFromEndZone() const { return std::fabs(getGoalLine() - stadium->scrimmageLine); }

// An extra point overrides the down. Otherwise downs 1 and 2 run, down 3 is an even draw, and down
// 4 depends on distance: 15 yards out is a kick, 25 a pass. Because of the draw two calls on third
// down can differ, so ask once per play and keep the result.
OffensiveType Team::decisionOffensiveType() const {
  if (stadium->gameStep == GameStep::EXTRA_POINT) return OffensiveType::FIELD_GOAL;
  const int down = stadium->downCount;
  if (down <= 2) return OffensiveType::RUN;
  if (down == 3) return MathHelper::isProbabilityTrue(0.5f) ? OffensiveType::PASS : OffensiveType::RUN;
  return getDistanceFromEndZone() < kFieldGoalRange ? OffensiveType::FIELD_GOAL : OffensiveType::PASS;
}

// The tackler nearest to the opponent's ball holder, leaving out the one already controlled. Null
// when nobody holds the ball or no other tackler is left, so the caller must be ready to keep its
// player.
Player* Team::getUserChangeTo() const {
  const Player* carrier = opponent ? opponent->ballHolder : nullptr;
  if (!carrier) return nullptr;
  Player* nearest = nullptr;
  // Also a limit: a tackler 1000 or more away is not picked. On equal distance the earlier one in
  // the list wins.
  float best = 1000.0f;
  for (Player* t : tackles) {
    if (!t || t == userCtrl) continue;
    const float d = glm::length(t->transform().position() - carrier->transform().position());
    if (d < best) {
      best = d;
      nearest = t;
    }
  }
  return nearest;
}

void Team::addTackle(Player* player) {
  if (!player) return;
  if (std::find(tackles.begin(), tackles.end(), player) != tackles.end()) {
    eng::Log::debug("can't add, has existed this tackle!", eng::LogLevel::Warning);
    return;
  }
  tackles.push_back(player);
}

// Erasing one entry is enough because addTackle() never lets a player in twice. The others keep
// their order.
void Team::removeTackle(Player* player) {
  auto it = std::find(tackles.begin(), tackles.end(), player);
  if (it == tackles.end()) {
    eng::Log::debug("can't remove, don't exists this tackle", eng::LogLevel::Warning);
    return;
  }
  tackles.erase(it);
}

// Works out the area that route fractions refer to. It depends on the scrimmage line, the attack
// direction and maxPassDistance, so it has to be called again after any of them changes.
void Team::setCurRunPosRect() {
  eng::Vec2 nearFar;
  if (isUserTeam) {
    nearFar = MatchHooks::career().userRouteAreaYards();
  } else {
    // The distance is in metres here: up to 15 gives an area from 5 to 12 yards, 27.5 gives 10 to
    // 22, and 40 or more gives 15 to 32.
    const float s = std::clamp((maxPassDistance - 15.0f) / 25.0f, 0.0f, 1.0f);
    nearFar = {5.0f + 10.0f * s, 12.0f + 20.0f * s};
  }
  const float d = attackSign();
  const float scrimmage = stadium->scrimmageLine;
  const eng::Rect& endZone = getEndZone();
  const float middle = endZone.y + endZone.height * 0.5f;
  const float toMiddle = std::fabs(middle - scrimmage);
  // Pulls the near edge in as the goal gets close. With 10 and 22 yards and the middle of the end
  // zone 9 yards away, c is 0.2, so the area runs from 2 to 9 yards.
  const float c = std::clamp(toMiddle / MathHelper::yard2meter(45.0f), 0.0f, 1.0f);
  const float nearEdge = scrimmage + d * c * MathHelper::yard2meter(nearFar.x);
  // The far edge never reaches past the middle of the end zone.
  const float farOffset = std::min(MathHelper::yard2meter(nearFar.y), toMiddle);
  const float farEdge = scrimmage + d * farOffset;
  curRunPosRect.x = -12.0f;
  curRunPosRect.width = 24.0f;
  // Attacking towards lower z, the far edge is the smaller one; taking the minimum keeps y the low
  // side and the height positive.
  curRunPosRect.y = std::min(nearEdge, farEdge);
  curRunPosRect.height = std::fabs(farEdge - nearEdge);
}

void Team::handleMessage(const Telegram& telegram) { stateMachine.handleMessage(telegram); }

// Only reports equal directions and changes nothing; the goal line queries need the two teams to
// differ.
void Team::onStart() {
  if (opponent && opponent->attackDirection == attackDirection)
    eng::Log::debug("the two teams' attack direction shouldn't be equal!");
}

// A pause stops the state's clock, but handleMessage() does not look at it, so telegrams still
// reach the state meanwhile.
void Team::onUpdate(float deltaTime) {
  if (stadium && stadium->isGamePause) return;
  stateMachine.update(deltaTime);
}

}  // namespace game
