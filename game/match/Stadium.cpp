/*
 * Runs one match: start-up picks a first screen, onStart either resumes a saved championship match
 * or enters the opening state, and from then on frame updates and messages drive a state machine.
 * Possession is the shared state that the rules hang on: currentCtrlTeam and its attack direction
 * decide the target line, the sign of a gain and the default scorer. Possession therefore has to
 * be right before lines or yards are worked out, and both teams must exist before progress is
 * saved or read. A demo skips most of the start-up and never drives the state machine from here.
 */
#include "game/match/Stadium.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Rounding.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/championship/ChampionshipsController.h"
#include "game/core/MathHelper.h"
#include "game/core/Telegram.h"
#include "game/core/TimeScale.h"
#include "game/host/GameController.h"
#include "game/match/GameDataProgressStore.h"
#include "game/match/GlobalStadiumState.h"
#include "game/match/MatchField.h"
#include "game/match/MatchProgressStore.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/states/StadiumStates.h"
#include "game/players/Player.h"
#include "game/players/PlayerFactory.h"
#include "game/players/RoleFactory.h"
#include "game/team/FormationController.h"
#include "game/team/Team.h"
#include "game/progress/GameData.h"
#include "game/progress/GameItem.h"
#include "game/team/TeamParameterFactory.h"

namespace game {

namespace {
// Just inside the end zone: reaching it means a touchdown, not a first down.
constexpr float kInsideEndZone = 0.1f;
}  // namespace

// A demo keeps the clock made here, because onCreate returns early for it; otherwise onCreate
// replaces it.
Stadium::Stadium()
    : stateMachine(*this),
      clock(std::make_unique<Clock>(GameController::totalMatchMinute)),
      progressStore(&GameDataProgressStore::shared()) {
  stateMachine.setGlobalState(GlobalStadiumState::getInstance());
}

Stadium::~Stadium() = default;

Stadium* Stadium::getInstance() {
  if (!instance) eng::Log::debug("forget instance Stadium");
  return instance;
}

void Stadium::onCreate() {
  MonoInstance<Stadium>::onCreate();
  GameController::hasWaitFakeLoadingOver = true;
  if (GameController::isDemo) return;
  GameController::init();
  GameData::init();
  // A match started straight into a championship needs the season read as well.
  if (isChampionshipMode(GameController::gameMode)) ChampionshipsController::init();
  TeamParameterFactory::init();
  // Reads totalMatchMinute again after the init calls above, so that a length set by them takes
  // effect.
  clock = std::make_unique<Clock>(GameController::totalMatchMinute);
  MatchHooks::screens().registerEventListener(this);
  // Before the first match (or asked for from the menu) the lesson comes first: it opens
  // the first screen and takes the screens' changes until it hands the match over.
  if (GameData::isInTutorial && !tutorial && !turorialResourceName.empty()) {
    // A lesson that was created ends start-up here with no first screen chosen. If it could not be
    // created, the normal first screen is used, so the match can still begin.
    if (eng::Engine::current().resources().instantiate(turorialResourceName)) return;
    eng::Log::warning("no tutorial controller \"" + turorialResourceName + "\"");
  }
  chooseFirstScreen();
}

// Both chooseFirstScreen and onStart ask this, and they rely on getting the same answer: the first
// shows no screen for a match to resume, trusting the second to bring up the pause screen. A save
// left during the coin toss does not count as a match to resume.
bool Stadium::hasMatchToResume() const {
  if (!isChampionshipMode(GameController::gameMode) || !progressStore) return false;
  const MatchProgress p = progressStore->load();
  return p.hasSavedProgress && !p.isGuessCoinQuit;
}

void Stadium::chooseFirstScreen() {
  MatchScreensHook& screens = MatchHooks::matchScreens();
  if (isChampionshipMode(GameController::gameMode)) {
    if (hasMatchToResume()) return;  // the pause screen comes up on the first frame
    const MatchProgress p = progressStore ? progressStore->load() : MatchProgress{};
    // A toss left half-way is shown as it stood; otherwise the coin starts afresh.
    if (!(p.hasSavedProgress && p.isGuessCoinQuit)) screens.resetCoinToss();
    screens.initUI(MatchScreen::GUESS_COIN);
  } else if (GameController::gameMode == GameMode::QUICK_GAME) {
    screens.initUI(MatchScreen::PREPARE);
  }
}

void Stadium::onStart() {
  // Teams already in place are left alone; without this test a match set up earlier would be
  // started over.
  if (GameController::isDemo || (blueTeam && redTeam)) return;
  // While a lesson runs, no opening state is entered here, but players may still be created.
  if (!isTutorialRunning() && GameController::gameMode != GameMode::TUTORIAL) {
    if (hasMatchToResume())
      resumeSavedMatch();
    else
      initState();
  }
  GameController::isCreatePlayers = true;
}

// The order matters. createTeams sets possession from isUserFirstOffensive, readProgress
// overwrites it with the saved side, and only then can currentCtrlTeam be chosen. The score board
// comes after that, since it shows the restored values.
void Stadium::resumeSavedMatch() {
  createTeams();
  readProgress();
  currentCtrlTeam = blueTeam->isOffensive ? blueTeam : redTeam;
  blueTeam->showPlayers();
  redTeam->showPlayers();
  if (currentCtrlTeam == redTeam) offensiveType = redTeam->decisionOffensiveType();
  ScoreBoardHook& board = MatchHooks::scoreBoard();
  board.updateTime(clock->getLeftTime());
  board.updateQuarter(*clock);
  board.updateAttack(currentCtrlTeam->isUserTeam);
  board.updateScore(true, 0);
  board.updateScore(false, 0);
  // The distance is taken without sign because the two teams attack in opposite directions: lines
  // at 0 and -9.144 metres show 10 yards to go.
  board.updateDown(downCount, eng::roundToInt(MathHelper::meter2yard(std::fabs(targetLine - scrimmageLine))));
  MatchHooks::sound().pauseSounds();
  StadiumSnapState::hasOnceDone = false;
  // Resuming returns to where the next play is chosen or snapped.
  const bool toFormation = currentCtrlTeam->isUserTeam && gameStep != GameStep::KICK_OFF;
  MatchScreensHook& screens = MatchHooks::matchScreens();
  screens.initUI(toFormation ? MatchScreen::SET_FORMATION : MatchScreen::SNAP);
  screens.changeUI(MatchScreen::PAUSE, ScreenChange::AT_ONCE);
  stateMachine.initState(StadiumPauseState::getInstance());
  // The cast gives both branches of the conditional one pointer type; pointers to two unrelated
  // state classes would not compile.
  stateMachine.setPreState(toFormation ? static_cast<State<Stadium>*>(StadiumSetFormationState::getInstance())
                                       : StadiumSnapState::getInstance());
}

// The plain team pointers may already dangle when the scene is torn down, so the teams are reached
// through the refs, which give null for a team that is gone.
void Stadium::onDestroy() {
  MonoInstance<Stadium>::onDestroy();
  // Undoes the registration made in onCreate; a listener left behind could be called after this
  // object is destroyed.
  MatchHooks::screens().unregisterEventListener(this);
  FormationController::setStaticToNull();
  // Every player gives his role back before the pools are emptied, so no role a player
  // still points at is dropped with them (a team already gone gave its roles back itself).
  for (const eng::Ref<Team>& team : {blueRef_, redRef_})
    if (Team* t = team.get()) t->dropPlayerRoles();
  RoleFactory::clear();
  PlayerFactory::clear();
}

void Stadium::onUpdate(float deltaTime) {
  if (!GameController::isDemo && !MatchHooks::screens().isChanging()) stateMachine.update(deltaTime);
  // Every frame, whatever the state: a slow motion running must always come to its end.
  GameItem::update();
  repeatCount = FormationController::repeatCount;
}

// Losing and regaining focus both end up here, and the isGamePause test keeps the second from
// pausing a match that is already paused. Outside the playing screen nothing happens.
void Stadium::pauseOnFocusChange() {
  if (isGamePause || !MatchHooks::matchScreens().isShowing(MatchScreen::PLAYING)) return;
  StadiumPauseState::pauseNow(*this);
}

void Stadium::onAppFocus(bool /*focused*/) { pauseOnFocusChange(); }

// The rectangles lie on the ground: their y is the lowest z and their height runs along z. The
// goal lines are read from the end zones, so they move with this call, while a scrimmage or target
// line set earlier does not follow.
void Stadium::useMatchField() {
  using namespace MatchField;
  boundry = {-SIDELINE, -END_LINE, WIDTH, LENGTH};
  endZoneBack = {-SIDELINE, -END_LINE, WIDTH, END_ZONE_DEPTH};
  endZoneForward = {-SIDELINE, GOAL_LINE, WIDTH, END_ZONE_DEPTH};
}

// The object is looked up by name first and then its Team component, so whatever the scene already
// holds is reused and only the lacking part is added.
Team* Stadium::findOrCreateTeam(const std::string& name) {
  eng::Scene& scene = object().scene();
  eng::Object* o = scene.find(name);
  if (!o) o = scene.createObject(name);
  Team* team = o->getComponent<Team>();
  return team ? team : o->addComponent<Team>();
}

// Both teams must exist before either is filled in, because each points at the other, and both are
// fully linked before the first init runs. A repeated call keeps the same teams but puts
// possession back to isUserFirstOffensive.
void Stadium::createTeams() {
  if (!blueTeam) blueTeam = findOrCreateTeam("BlueTeam");
  if (!redTeam) redTeam = findOrCreateTeam("RedTeam");

  blueTeam->teamName = MatchHooks::career().userTeam();
  blueTeam->stadium = this;
  blueTeam->opponent = redTeam;
  blueTeam->attackDirection = AttackDirection::FORWARD;
  blueTeam->isUserTeam = true;
  blueTeam->isOffensive = isUserFirstOffensive;
  blueTeam->playerPrefab = playerPrefab;

  redTeam->teamName = GameController::userOpponetTeam;
  redTeam->stadium = this;
  redTeam->opponent = blueTeam;
  redTeam->attackDirection = AttackDirection::BACK;
  redTeam->isUserTeam = false;
  redTeam->isOffensive = !isUserFirstOffensive;
  redTeam->playerPrefab = playerPrefab;

  blueRef_ = blueTeam;
  redRef_ = redTeam;
  blueTeam->init();
  redTeam->init();
  MatchHooks::fieldMarkers().init();
}

void Stadium::initState() {
  if (isChampionshipMode(GameController::gameMode))
    stateMachine.initState(StadiumGuessCoinState::getInstance());
  else
    stateMachine.initState(StadiumPrepareState::getInstance());
}

bool Stadium::isInStadium(const eng::Vec3& point) const { return MathHelper::isInRect(boundry, point); }

bool Stadium::isInEndZone(const eng::Rect& endZone, const eng::Vec3& point) const {
  return MathHelper::isInRect(endZone, point);
}

// The match reacts first, so the lesson sees the state the match has moved to. The lesson hears
// messages in a demo too.
void Stadium::handleMessage(const Telegram& telegram) {
  if (!GameController::isDemo) stateMachine.handleMessage(telegram);
  if (tutorial && tutorial->isTutorialRunning()) tutorial->handleMessage(telegram);
}

void Stadium::setCurrentStartScrimmageLine() {
  if (!currentCtrlTeam) return eng::Log::warning("no team in possession for the start line");
  scrimmageLine = currentCtrlTeam->getStartScrimmageLine();
}

float Stadium::targetLineFrom(float z) const {
  if (!currentCtrlTeam || currentCtrlTeam->attackDirection == AttackDirection::FORWARD)
    return z > 0.0f ? forwardGoalLine() + kInsideEndZone : 0.0f;
  return z > 0.0f ? 0.0f : backGoalLine() - kInsideEndZone;
}

void Stadium::setTargetLine() { targetLine = targetLineFrom(scrimmageLine); }

// Only the target and the down change here; scrimmageLine keeps its value, so the caller has to
// place it separately.
void Stadium::completeCurrentDown(float z) {
  targetLine = targetLineFrom(z);
  downCount = 1;
}

// Reaching the line exactly counts as beyond it, in either direction.
bool Stadium::isBeyongTargetLine(float z) const {
  if (!currentCtrlTeam || currentCtrlTeam->attackDirection == AttackDirection::FORWARD) return z >= targetLine;
  return z <= targetLine;
}

// With the default goal line at 36.6, a ball spotted at 36.2 is moved back to about 35.7, one yard
// out. Without this a play could start on or behind the goal line.
void Stadium::checkScrimmageLine() {
  if (scrimmageLine > forwardGoalLine() - MathHelper::yard)
    scrimmageLine = forwardGoalLine() - MathHelper::yard;
  else if (scrimmageLine < backGoalLine() + MathHelper::yard)
    scrimmageLine = backGoalLine() + MathHelper::yard;
}

// The two isOffensive flags and currentCtrlTeam change together, so exactly one of the two sides
// is on offence. targetLine is not touched: it still belongs to the old direction until
// setTargetLine or completeCurrentDown is called, and that must come after this.
void Stadium::turnover() {
  if (!currentCtrlTeam || !currentCtrlTeam->opponent) return eng::Log::warning("turnover without a team in possession");
  Team* next = currentCtrlTeam->opponent;
  currentCtrlTeam->isOffensive = false;
  next->isOffensive = true;
  currentCtrlTeam = next;
  downCount = 1;
  MatchHooks::scoreBoard().updateAttack(next->isUserTeam);
}

// The flag is written only while both scores are 0, which is why points added before this call
// would hide the first score.
void Stadium::onScore(const Team* scorer) {
  if (!scorer) scorer = currentCtrlTeam;
  if (!scorer || !blueTeam || !redTeam) return;
  if (blueTeam->score == 0 && redTeam->score == 0) isUserFirstScore = scorer->isUserTeam;
}

// Gain is positive towards the goal the team attacks: a BACK team going from 10 to 4 has -6
// negated to 6. A loss is kept in currentOffenseMeter but not taken off the running or passing
// totals.
void Stadium::calculateYard(float z) {
  Team* team = currentCtrlTeam;
  if (!team) return eng::Log::warning("yards without a team in possession");
  float gain = z - team->downStartMeterLine;
  if (team->attackDirection == AttackDirection::BACK) gain = -gain;
  currentOffenseMeter = gain;
  if (gain <= 0.0f) return;
  // A kick-off return is a run, whatever the previous play was.
  if (offensiveType == OffensiveType::PASS && gameStep != GameStep::KICK_OFF)
    team->passMeters += gain;
  else
    team->runMeters += gain;
}

void Stadium::calculateMatchResult() {
  const int user = blueTeam ? blueTeam->score : 0;
  const int opponent = redTeam ? redTeam->score : 0;
  if (user > opponent)
    matchResult = MatchReulstType::Win;
  else if (user == opponent && GameController::gameMode == GameMode::CHAMPIONSHIPS_KNOCK_OUT)
    matchResult = MatchReulstType::Win;
  else if (user < opponent)
    matchResult = MatchReulstType::Lose;
  else
    matchResult = MatchReulstType::Planish;
}

bool Stadium::isEndDown() const { return stateMachine.isInState(StadiumEndDownState::getInstance()); }

// Stops game time and both teams without changing the match state; exitPause has to follow to let
// them move again.
void Stadium::pause() {
  TimeScale::setPaused(true);
  if (blueTeam) blueTeam->pause();
  if (redTeam) redTeam->pause();
  isGamePause = true;
}

void Stadium::exitPause() {
  TimeScale::setPaused(false);
  if (blueTeam) blueTeam->exitPause();
  if (redTeam) redTeam->exitPause();
  isGamePause = false;
}

void Stadium::restart() {
  MatchHooks::screens().startWithTeamVersus();
  stateMachine.changeState(StadiumToMainMenuState::getInstance());
}

void Stadium::saveProgress(bool isInterception) {
  if (!blueTeam || !redTeam) return eng::Log::warning("saveProgress before the teams exist");
  // On an interception the new lines are taken from where the ball holder stands, and the live
  // match is changed as well as the save. The scrimmage line must be set before setTargetLine,
  // which starts from it.
  if (isInterception && currentCtrlTeam && currentCtrlTeam->ballHolder) {
    scrimmageLine = currentCtrlTeam->ballHolder->getPosZ();
    setTargetLine();
    downCount = 1;
  }
  if (!progressStore) return eng::Log::warning("no store for the match in progress");

  // The stored record is loaded and then changed, so that a field not written below keeps its
  // stored value.
  MatchProgress p = progressStore->load();
  p.hasSavedProgress = true;
  p.isGuessCoinQuit = false;
  p.currentTime = clock->getCurrentTime();
  p.userScore = blueTeam->score;
  p.opponentScore = redTeam->score;
  p.isUserOffensive = blueTeam->isOffensive;
  p.downCount = downCount;
  p.scrimmageLine = eng::roundToInt(scrimmageLine);
  p.targetLine = eng::roundToInt(targetLine);
  // An interception is over once it is saved, so the match resumes with a normal play.
  p.currentGameStep = static_cast<int>(gameStep == GameStep::INTERCEPTION ? GameStep::NORMAL : gameStep);
  p.userRunYards = eng::roundToInt(MathHelper::meter2yard(blueTeam->runMeters));
  p.userPassYards = eng::roundToInt(MathHelper::meter2yard(blueTeam->passMeters));
  p.opponentRunYards = eng::roundToInt(MathHelper::meter2yard(redTeam->runMeters));
  p.opponentPassYards = eng::roundToInt(MathHelper::meter2yard(redTeam->passMeters));
  p.user1stCount = blueTeam->firstDownCount;
  p.userPerfectCount = blueTeam->perfectCount;
  p.opponent1stCount = redTeam->firstDownCount;
  p.opponentPerfectCount = redTeam->perfectCount;
  progressStore->store(p);
  eng::Log::info("saveProgress");
}

// Needs the teams from createTeams and the field rectangles already in force, since the saved
// lines are limited to boundry.
void Stadium::readProgress() {
  if (!blueTeam || !redTeam) return eng::Log::warning("readProgress before the teams exist");
  if (!progressStore) return eng::Log::warning("no store for the match in progress");
  const MatchProgress p = progressStore->load();

  clock->setTime(p.currentTime);
  // The file is not trusted: every value is brought back into its domain.
  blueTeam->score = std::max(0, p.userScore);
  redTeam->score = std::max(0, p.opponentScore);
  blueTeam->isOffensive = p.isUserOffensive;
  redTeam->isOffensive = !p.isUserOffensive;
  // A down outside 1 to 4 starts the series again: a stored 7 becomes 1.
  downCount = (p.downCount >= 1 && p.downCount <= 4) ? p.downCount : 1;
  const float zMin = boundry.y;
  const float zMax = boundry.yMax();
  scrimmageLine = std::clamp(static_cast<float>(p.scrimmageLine), zMin, zMax);
  targetLine = std::clamp(static_cast<float>(p.targetLine), zMin, zMax);
  // Rounding to whole metres can bring the lines closer than a yard; keep a yard to go.
  if (std::fabs(targetLine - scrimmageLine) < MathHelper::yard)
    scrimmageLine = p.isUserOffensive ? targetLine - MathHelper::yard : targetLine + MathHelper::yard;
  // The range test depends on the order of the GameStep values, with KICK_OFF the lowest and
  // EXTRA_POINT the highest that may be restored.
  const bool validStep = p.currentGameStep >= static_cast<int>(GameStep::KICK_OFF) &&
                         p.currentGameStep <= static_cast<int>(GameStep::EXTRA_POINT);
  gameStep = validStep ? static_cast<GameStep>(p.currentGameStep) : GameStep::NORMAL;
  // The totals return from whole yards, so a little is lost on the way: 10.5 metres is saved as 11
  // yards and comes back as about 10.06 metres.
  blueTeam->runMeters = MathHelper::yard2meter(static_cast<float>(std::max(0, p.userRunYards)));
  blueTeam->passMeters = MathHelper::yard2meter(static_cast<float>(std::max(0, p.userPassYards)));
  redTeam->runMeters = MathHelper::yard2meter(static_cast<float>(std::max(0, p.opponentRunYards)));
  redTeam->passMeters = MathHelper::yard2meter(static_cast<float>(std::max(0, p.opponentPassYards)));
  blueTeam->firstDownCount = std::max(0, p.user1stCount);
  blueTeam->perfectCount = std::max(0, p.userPerfectCount);
  redTeam->firstDownCount = std::max(0, p.opponent1stCount);
  redTeam->perfectCount = std::max(0, p.opponentPerfectCount);
}

// Only the flag is cleared; the old values stay in the record, and hasMatchToResume then ignores
// them.
void Stadium::deleteProgress() {
  if (!progressStore) return;
  MatchProgress p = progressStore->load();
  p.hasSavedProgress = false;
  progressStore->store(p);
}

// Screen changes arrive as messages because the state machine's update is held while a change
// runs, whereas handleMessage is not.
void Stadium::onChangeEnter() { MessageDispatcher::sendToStadium(nullptr, MessageType::MSG_UI_CHANGE_ENTER); }
void Stadium::onChangeHalf() { MessageDispatcher::sendToStadium(nullptr, MessageType::MSG_UI_CHANGE_HALF); }
void Stadium::onChangeExit() { MessageDispatcher::sendToStadium(nullptr, MessageType::MSG_UI_CHANGE_EXIT); }

}  // namespace game
