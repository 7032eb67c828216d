#pragma once
// The match controller of the match scene: it owns the two teams and runs the match's
// state machine.
#include "game/core/MonoInstance.h"
#include "game/core/StateMachine.h"

namespace game {

class Team;
struct Telegram;

// The tutorial controller hears every message sent to the match controller while the
// tutorial runs.
class TutorialListener {
 public:
  virtual ~TutorialListener() = default;
  virtual bool isTutorialRunning() const = 0;
  virtual void handleMessage(const Telegram& telegram) = 0;
};

class Stadium : public MonoInstance<Stadium> {
 public:
  Stadium();

  // The registered stadium (null, with a debug line, before one exists).
  static Stadium* getInstance();

  StateMachine<Stadium> stateMachine;
  Team* redTeam = nullptr;
  Team* blueTeam = nullptr;
  TutorialListener* tutorial = nullptr;

  // To the state machine unless the app runs as a demo; also to the tutorial while it runs.
  void handleMessage(const Telegram& telegram);
};

}  // namespace game
