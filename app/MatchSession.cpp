/*
 * Sets up, runs and sums up one match. `create` prepares the game's global state, either from the
 * options and saved data or from a recording, then builds the input source, the backend and the
 * engine on top of it. The caller loads the scene, calls `step` until it returns false, reads the
 * summary and calls `finish` to write a recording. The match itself lives in the game's global
 * objects, so the summary must be read while they still exist. The session keeps the frame count
 * and the reason the match stopped.
 */
#include "app/MatchSession.h"

#include <cmath>

#include "app/MatchBackend.h"
#include "app/TeamChoice.h"
#include "content/match/MatchInvariantLimits.h"
#include "content/match/MatchScene.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "game/championship/ChampionshipsController.h"
#include "game/control/Autopilot.h"
#include "game/host/GameController.h"
#include "game/core/MathHelper.h"
#include "game/core/TimeScale.h"
#include "game/match/MatchInvariants.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/DataFolder.h"
#include "game/progress/GameData.h"
#include "game/progress/PreferenceFormat.h"
#include "game/progress/PreferenceStore.h"
#include "game/progress/SaveHealth.h"
#include "game/team/Team.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialStates.h"

namespace app {

namespace {

using game::ChampionshipsController;
using game::GameController;
using game::GameData;

// A recording's saved data, in a store that keeps it in memory only.
void loadSavedData(const std::string& line) {
  // Comes before the first set call, so replaying doesn't write the recording's values over the
  // player's own progress.
  game::PreferenceStore::keepInMemoryOnly();
  game::PreferenceTable table;
  game::PreferenceFormat::parse(line, table);
  for (const auto& [key, value] : table) {
    std::visit(
        [&key](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // Each value goes in through the setter of its own type. The last branch takes whatever
          // is left as a bool, so a new type in the table needs a branch of its own.
          if constexpr (std::is_same_v<T, std::int32_t>)
            game::PreferenceStore::setInt(key, v);
          else if constexpr (std::is_same_v<T, std::string>)
            game::PreferenceStore::setString(key, v);
          else if constexpr (std::is_same_v<T, float>)
            game::PreferenceStore::setFloat(key, v);
          else
            game::PreferenceStore::setBool(key, v);
        },
        value);
  }
}

float yards(float meters) { return game::MathHelper::meter2yard(meters); }

// No step of the lesson takes a person anywhere near this long (seconds of game time).
constexpr float kLessonStepLimit = 60.0f;

}  // namespace

MatchSession::~MatchSession() = default;

// A bound for matches that never end: twenty times the match length plus ten minutes of game time,
// counted in frames of 1/60 s. A 2-minute match gets 2 * 60 * 20 + 600 = 3000 s, about 180,000
// frames.
std::uint64_t MatchSession::frameLimit(float minutes) {
  const double seconds = static_cast<double>(minutes) * 60.0 * 20.0 + 600.0;
  return static_cast<std::uint64_t>(std::ceil(seconds / MatchBackend::kFrameSeconds));
}

std::unique_ptr<MatchSession> MatchSession::create(const Options& o, eng::Backend& platform, bool window, bool paced,
                                                   std::string& error) {
  std::unique_ptr<MatchSession> session(new MatchSession());
  MatchSession& s = *session;
  // A replay takes its setup from the file, so the team, opponent and seed options are not used.
  // Either path fills `error` when it fails.
  if (!o.replay.empty() ? !s.restoreRecording(o, error) : !s.prepareCareer(o, error)) return nullptr;
  // The match's own draws start from the seed, however many the preparation made.
  eng::Random::seed(s.seed_);
  // Without a window nobody is at the keys, so a headless match gets the autopilot even with
  // --play.
  const bool byHand = window && o.play;
  if (!s.replay_ && !byHand) {
    s.autopilot_ = std::make_unique<game::Autopilot>(s.seed_);
    // With a screenshot --frames counts the frames drawn instead.
    if (o.framesGiven && o.screenshot.empty()) s.autopilot_->leaveAtFrame(o.frames);
  }
  // The backend keeps plain pointers to the autopilot, the replay and the recording. They belong
  // to the session and must stay in place as long as the backend is used.
  s.backend_ = std::make_unique<MatchBackend>(platform, paced, s.autopilot_.get(), s.replay_ ? &*s.replay_ : nullptr);
  if (s.recording_) s.backend_->recordInto(&*s.recording_);
  s.engine_ = std::make_unique<eng::Engine>(*s.backend_);
  // Read only now, since the preparation or the recording has just set the match length.
  s.limit_ = frameLimit(GameController::totalMatchMinute);
  if (o.check) {
    s.invariants_ = std::make_unique<game::MatchInvariants>(content::matchInvariantLimits());
    // The file a failed check names in its report: the replay being played, or else the recording
    // being made.
    s.checkedReplay_ = !o.replay.empty() ? o.replay : o.record;
  }
  return session;
}

bool MatchSession::prepareCareer(const Options& o, std::string& error) {
  const std::optional<std::string> folder =
      o.savedDataInMemory ? std::optional<std::string>("memory") : game::DataFolder::resolve(o.dataDir);
  if (!folder) {
    error = "no usable data folder (try --data-dir DIR)";
    return false;
  }
  // The store is chosen before the init calls below, so they work on the right saved data.
  if (o.savedDataInMemory)
    game::PreferenceStore::keepInMemoryOnly();
  else
    game::DataFolder::useFolder(*folder);
  GameController::init();
  GameData::init();
  // A match asked for by name is played as a match: the lesson belongs to the game's own
  // first launch, unless it is asked for.
  GameData::isInTutorial = o.tutorial;
  seed_ = o.seed;
  // Makes the draws of the preparation, such as a random opponent, repeatable. `create` seeds
  // again afterwards because a replay skips these draws and must still begin the match at the same
  // point.
  eng::Random::seed(seed_);
  const bool teamChanged = applyTeamChoice(o.team);
  GameController::totalMatchMinute = o.minutes;
  GameController::isAiVsAi = o.aiVsAi;
  // Read after the team choice is applied, so the opponent is compared with the team that will
  // really play.
  const game::TeamName user = GameData::userTeam;
  if (o.championship) {
    ChampionshipsController::init();
    // A running season is continued only with the same team; a new team, no season or a finished
    // one starts afresh.
    bool fresh = teamChanged || !GameData::hasStartChampionships || ChampionshipsController::isSesonOver();
    // Out of a season still running: the rest of it is played out first.
    if (!fresh && !ChampionshipsController::getCurrentUserOpponent()) {
      while (!ChampionshipsController::isSesonOver()) ChampionshipsController::fakeVS();
      fresh = true;
    }
    if (fresh) ChampionshipsController::startNewChampionships();
    // Asked again, because a season started just above has a new opponent.
    const game::ChampionshipsTeamData* opponent = ChampionshipsController::getCurrentUserOpponent();
    if (!opponent) {
      error = "the season has no match for the user's team";
      return false;
    }
    GameController::userOpponetTeam = opponent->name;
    GameController::gameMode = GameData::completedMatchCount < game::FIRST_KNOCKOUT_SLOT
                                   ? game::GameMode::CHAMPIONSHIPS_GROUP
                                   : game::GameMode::CHAMPIONSHIPS_KNOCK_OUT;
  } else {
    GameController::gameMode = game::GameMode::QUICK_GAME;
    if (o.opponent) {
      if (*o.opponent == game::toInt(user)) {
        error = "--opponent must differ from the user's team (" + std::to_string(game::toInt(user)) + ")";
        return false;
      }
      GameController::userOpponetTeam = static_cast<game::TeamName>(*o.opponent);
    } else {
      GameController::setRandomOpponet(user);
    }
  }
  // Checked once the preparation has done its saving, so a folder that can't be written stops the
  // match before it starts.
  if (game::SaveHealth::failedThisSession()) {
    error = "progress could not be saved in " + *folder + ": " + game::SaveHealth::firstFailure();
    return false;
  }
  if (o.record.empty()) return true;
  // The saved data goes into the recording as the match finds it.
  GameData::saveAllData();
  MatchRecording r;
  // Taken after all choices are made, so the file holds the opponent and mode actually drawn and
  // not the options as typed.
  r.setup = MatchSetup::current(seed_);
  r.saved = game::PreferenceFormat::serialise(game::PreferenceStore::table());
  recording_ = std::move(r);
  recordPath_ = o.record;
  return true;
}

bool MatchSession::restoreRecording(const Options& o, std::string& error) {
  std::optional<MatchRecording> r = MatchRecording::read(o.replay, error);
  if (!r) return false;
  // The recorded data must be in the store before the init calls, and the recorded setup is
  // applied after them so that it has the last word.
  loadSavedData(r->saved);
  GameController::init();
  GameData::init();
  seed_ = r->setup.seed;
  r->setup.apply();
  // Needs both the loaded data and the mode, so it comes last. The season is not advanced here:
  // the opponent is already in the setup.
  if (isChampionshipMode(r->setup.mode)) ChampionshipsController::init();
  replay_ = std::move(r);
  return true;
}

bool MatchSession::loadScene(std::string& error) {
  content::registerMatchScene(engine_->scenes());
  // A scene that loads without a Stadium counts as a failure too, since the summary takes the
  // score and result from it.
  if (engine_->loadSceneNow(content::kMatchScene) && game::Stadium::instance) {
    // Taken up before the first frame, so the match's first state change is seen too.
    if (invariants_) invariants_->check(0);
    return true;
  }
  error = "the match scene could not be loaded";
  return false;
}

// Draws one more frame of a match that has stopped. Game time is paused, and the backend then
// passes on only window events and records nothing, so the recording ends where the match did.
// There is no way back from holding.
void MatchSession::holdFrame() {
  game::TimeScale::setPaused(true);
  backend_->hold();
  engine_->frame();
}

// Runs one frame and returns true while the match goes on. Once it has stopped, further calls
// return false without running a frame.
bool MatchSession::step() {
  if (stopped_) return false;
  engine_->frame();
  ++frames_;
  const game::MatchLog* matchLog = log();
  // Leaving the match is leaving its scene (from the game over, the pause, or before the
  // first kick-off).
  if (invariants_ && !invariants_->check(frames_)) {
    // The order of these tests matters. A broken check is reported even if the match is left in
    // the same frame, and leaving is tested before the frame limit and the end of the replay, so a
    // replay that leaves on its last frame ends well. Leaving is the only ending that sets no
    // problem.
    problem_ = invariantReport();
  } else if (game::MatchHooks::screens().sceneFadingTo()) {
    left_ = true;
  } else if (matchLog && matchLog->totals().stuckPlays > 0) {
    problem_ = "a play got stuck";
  } else if (const game::Tutorial* t = game::Tutorial::instance; t && t->stateMachine.timeInState() > kLessonStepLimit) {
    problem_ = "the lesson got stuck at its " + std::string(game::tutorialStepName(t->stateMachine.currentState())) + " step";
  } else if (frames_ >= limit_) {
    problem_ = "the match did not end within " + std::to_string(limit_) + " frames";
  } else if (backend_->replayFinished()) {
    problem_ = "the recording ended before the match was left";
  } else if (engine_->quitRequested()) {
    problem_ = "the window was closed";
  } else {
    return true;
  }
  stopped_ = true;
  framesAtEnd_ = frames_;
  return false;
}

std::string MatchSession::invariantReport() const {
  std::string r = "a match check broke at " + invariants_->failure() + " (seed " + std::to_string(seed_);
  // Tells the reader how to see the failure again: by the replay file if there is one, otherwise
  // by running with --record.
  r += checkedReplay_.empty() ? "; --record FILE keeps a replay that shows it)" : "; replay: " + checkedReplay_ + ")";
  return r;
}

const game::MatchLog* MatchSession::log() const { return game::MatchLog::instance; }

// Can be called at any time. Without a Stadium or a log the matching fields keep their defaults,
// and a match left early gives the score so far with `finished` false.
MatchSummary MatchSession::summary() const {
  MatchSummary m;
  m.setup = MatchSetup::current(seed_);
  m.frames = stopped_ ? framesAtEnd_ : frames_;
  if (const game::Stadium* s = game::Stadium::instance) {
    m.finished = s->matchResult != game::MatchReulstType::Null;
    m.result = s->matchResult;
    m.coins = s->addCoins;
    m.fans = s->addFans;
    if (const game::Team* user = s->blueTeam) {
      m.userScore = user->score;
      m.userRunYards = yards(user->runMeters);
      m.userPassYards = yards(user->passMeters);
    }
    if (const game::Team* cpu = s->redTeam) {
      m.opponentScore = cpu->score;
      m.opponentRunYards = yards(cpu->runMeters);
      m.opponentPassYards = yards(cpu->passMeters);
    }
  }
  if (const game::MatchLog* l = log()) {
    m.totals = l->totals();
    m.hash = l->hash();
  }
  return m;
}

// The recording is kept in memory until this call, so a session that is dropped without it leaves
// no file. Without a recording there is nothing to do, and that counts as success.
bool MatchSession::finish(std::string& error) {
  if (!recording_) return true;
  return recording_->write(recordPath_, error);
}

}  // namespace app
