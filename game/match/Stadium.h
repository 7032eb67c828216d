#pragma once
// The match controller of the match scene: it owns the two teams, the field geometry, the
// line of scrimmage and the target line, the down, the clock, and the rule operations the
// team states apply at the end of every play.
#include <array>
#include <memory>
#include <string>

#include "engine/base/Rect.h"
#include "engine/scene/Ref.h"
#include "game/core/GameTypes.h"
#include "game/core/MonoInstance.h"
#include "game/core/StateMachine.h"
#include "game/match/Clock.h"
#include "game/ui/UIChangeEvenBase.h"

namespace eng {
class Rigidbody;
}

namespace game {

class MatchProgressStore;
class Player;
class Team;
struct Telegram;

// What the lessons tell the user's player to do in place of the match screen's buttons.
// The user's states clear a move flag (and a juke click) when they act on it.
struct TutorialUserCommands {
  bool isSpinLeft = false;
  bool isSpinRight = false;
  bool isJukeLeft = false;
  bool isJukeRight = false;
  bool isTackle = false;
  bool isSpeedUp = false;
  // The tackle lesson has started: the user's player runs on by himself.
  bool isTackleTutorial = false;
  // The lesson's own juke buttons, clicked while the user stands ready to pass.
  bool isJukeLeftClick = false;
  bool isJukeRightClick = false;
};

// The tutorial controller hears every message sent to the match controller while the
// tutorial runs.
class TutorialListener {
 public:
  virtual ~TutorialListener() = default;
  virtual bool isTutorialRunning() const = 0;
  virtual void handleMessage(const Telegram& telegram) = 0;
  // The receiver the lesson wants the user's flick to reach.
  virtual Player* designatedReceiver() const { return nullptr; }

  TutorialUserCommands userCommands;
};

class Stadium : public MonoInstance<Stadium>, public UIChangeEvenBase {
 public:
  Stadium();
  ~Stadium() override;

  // The registered stadium (null, with a debug line, before one exists).
  static Stadium* getInstance();

  StateMachine<Stadium> stateMachine;
  Team* redTeam = nullptr;
  Team* blueTeam = nullptr;
  // Resource name of the player template the teams make their players from.
  std::string playerPrefab;
  // Field of play with both end zones, and the end zones (built-in defaults; the match
  // scene puts the match field in with useMatchField).
  eng::Rect boundry{-18.3f, -45.7f, 36.6f, 91.4f};
  eng::Rect endZoneBack{-18.3f, -45.7f, 36.6f, 9.1f};
  eng::Rect endZoneForward{-18.3f, 36.6f, 36.6f, 9.1f};
  int downCount = 1;
  float scrimmageLine = 0.0f;
  float targetLine = 0.0f;
  bool isGuessOver = false;
  bool guessResult = false;
  bool isUserFirstOffensive = true;
  std::unique_ptr<Clock> clock;
  Team* currentCtrlTeam = nullptr;
  OffensiveType offensiveType = OffensiveType::RUN;
  GameStep gameStep = GameStep::KICK_OFF;
  float currentOffenseMeter = 0.0f;
  int addCoins = 0;
  int addFans = 0;
  bool isButtonPause = false;
  bool isButtonResume = false;
  bool isButtonRestart = false;
  bool isButtonMainMenu = false;
  bool isButtonEndDown = false;
  bool isButtonDefense = false;
  bool isButtonOffense = false;
  bool isButtonSecondHalf = false;
  bool isButttonNextQuarter = false;
  bool isButtonSetFormation = false;
  bool isButtonKick = false;
  // The name of the current match state ("State: Snap"), for developers.
  std::string currentStateText;
  bool isGamePause = false;
  MatchReulstType matchResult = MatchReulstType::Null;
  bool isUserFirstScore = false;
  std::string turorialResourceName;
  int repeatCount = 0;
  // Kit material and shirt-number sheet of each team, by team number (resource names).
  std::array<std::string, 16> clothMateiralNames{};
  std::array<std::string, 16> clothNumberSheetNames{};
  // The one ball (its object is the free ball in flight).
  eng::Rigidbody* ball = nullptr;

  TutorialListener* tutorial = nullptr;
  bool isTutorialRunning() const { return tutorial && tutorial->isTutorialRunning(); }
  // Where a match in progress is saved (not owned): the saved data unless told otherwise.
  MatchProgressStore* progressStore;

  // The field the match scene plays on (goal lines 100 yards apart).
  void useMatchField();
  float forwardGoalLine() const { return endZoneForward.y; }
  float backGoalLine() const { return endZoneBack.y + endZoneBack.height; }

  // Creates the blue (user) and red (computer) team objects if missing and sets them up.
  void createTeams();
  // Championship: the coin toss; otherwise the prepare screen.
  void initState();
  bool isInStadium(const eng::Vec3& point) const;
  bool isInEndZone(const eng::Rect& endZone, const eng::Vec3& point) const;

  // To the state machine unless the app runs as a demo; also to the tutorial while it runs.
  void handleMessage(const Telegram& telegram);

  void setCurrentStartScrimmageLine();
  void setTargetLine();
  // A first down gained at z: the next target from z, and down 1.
  void completeCurrentDown(float z);
  bool isBeyongTargetLine(float z) const;
  // The ball is never spotted closer than a yard to a goal line.
  void checkScrimmageLine();
  void turnover();
  // Call before the points are added: remembers which side scored first. The scorer is
  // the team in possession unless given (a safety is scored by the defence).
  void onScore(const Team* scorer = nullptr);
  void calculateYard(float z);
  void calculateMatchResult();
  bool isEndDown() const;
  void pause();
  void exitPause();
  void restart();
  void saveProgress(bool isInterception);
  void readProgress();
  void deleteProgress();

  // Screen-change listener: each becomes a message to this controller.
  void onChangeEnter() override;
  void onChangeHalf() override;
  void onChangeExit() override;

  // Start-up: the host bridge, the saved data, the team strengths, the clock, the first
  // screen; on the first frame the match starts, or a saved championship match resumes.
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  // The state machine (not while a screen change runs), then the item timers.
  void onUpdate(float deltaTime) override;
  // In play, the app losing or regaining focus pauses the match.
  void onAppFocus(bool focused) override;

  // The target line for the team in possession from reference line z.
  float targetLineFrom(float z) const;

 private:
  Team* findOrCreateTeam(const std::string& name);
  void chooseFirstScreen();
  bool hasMatchToResume() const;
  // The saved championship match, paused where it stood.
  void resumeSavedMatch();
  void pauseOnFocusChange();

  // The teams as they may already be gone when this scene is torn down.
  eng::Ref<Team> blueRef_;
  eng::Ref<Team> redRef_;
};

}  // namespace game
