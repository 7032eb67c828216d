#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameScenes.h"
#include "app/Modes.h"
#include "content/match/MatchInvariantLimits.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/input/MonkeyInput.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/host/GameController.h"
#include "game/host/ProcessState.h"
#include "game/match/MatchInvariants.h"
#include "game/match/MatchLog.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/Stadium.h"
#include "game/match/states/StadiumStates.h"
#include "game/progress/DataFolder.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIController.h"

namespace app {

namespace {

using eng::MonkeyInput;

// A screen that takes no input for this long (frames of 1/60 s) is stuck.
constexpr std::uint64_t kStuckFrames = 600;
// Three minutes of game time when --frames is not given.
constexpr std::uint64_t kDefaultFrames = 3 * 60 * 60;

// The monkey's own draws come from a stream apart from the game's.
constexpr std::uint64_t kMonkeyStream = 0x6d6f6e6b6579ull;

// The match buttons that stop a play or leave the match.
bool leavesOrStops(game::MatchButton b) {
  using B = game::MatchButton;
  return b == B::PLAYING_PAUSE || b == B::PAUSE_RESTART || b == B::PAUSE_MENU || b == B::GAME_OVER_RESTART ||
         b == B::GAME_OVER_MENU;
}

// The buttons that would take a press now, those that move on and those that stop, leave or
// turn aside: in the menus every button; in a match the match screens' buttons that move the
// match on, the others (pause, leave, the store and the upgrades over the match) aside.
void pressableButtons(const eng::Scene& scene, std::vector<eng::Rect>& onward, std::vector<eng::Rect>& away) {
  onward.clear();
  away.clear();
  const bool inMatch = game::Stadium::instance != nullptr;
  for (const game::MyButton* b : scene.findComponents<game::MyButton>()) {
    if (!b->isActiveAndEnabled() || b->isIgnoreInput || b->state == game::ButtonState::Disable) continue;
    if (const eng::ScreenPicture* p = b->picture(); p && p->isActiveAndEnabled())
      (inMatch ? away : onward).push_back(p->screenRect().normalized());
  }
  if (!inMatch) return;
  for (int i = 0; i < game::MATCH_BUTTON_COUNT; ++i) {
    const auto b = static_cast<game::MatchButton>(i);
    const auto r = game::MatchHooks::matchScreens().buttonRect(b);
    if (!r || leavesOrStops(b)) continue;
    const eng::Rect rect = r->normalized();
    std::erase_if(away, [&rect](const eng::Rect& a) { return a == rect; });
    onward.push_back(rect);
  }
}

// A screen is up and reads input: no switch or scene change runs, and it has a button to
// press, or is a match screen or the lesson (which read taps and keys of their own).
bool acceptsInput(bool anyButton) {
  if (game::MatchHooks::screens().isChanging() || game::MatchHooks::screens().sceneFadingTo()) return false;
  if (game::Stadium::instance) {
    const game::MatchScreensHook& screens = game::MatchHooks::matchScreens();
    if (screens.currentScreen() != game::MatchScreen::NONE && screens.isShowing(screens.currentScreen())) return true;
    // Else a screen of the menus' kind over the match (the store from the prepare screen).
  }
  const game::UIController* ui = game::UIController::instance;
  if (!ui || ui->isChangingUI || ui->isFadeToNextScene) return false;
  const game::UIBase* screen = ui->currentUI.get();
  if (!screen || !screen->isShowing()) return false;
  // The lesson reads taps anywhere off its skip button, keys and the tilt, with no button up.
  const game::Tutorial* lesson = game::Tutorial::instance;
  return anyButton || (lesson && screen == lesson && lesson->isTutorialRunning());
}

struct MonkeyRun {
  std::uint64_t launches = 0;
  std::uint64_t matches = 0;
  std::uint64_t gameOvers = 0;
  std::uint64_t plays = 0;
  std::uint64_t longestWait = 0;
};

class Monkey {
 public:
  explicit Monkey(const Options& o) : o_(o), input_(o.seed ^ kMonkeyStream) {
    if (o.check) invariants_ = std::make_unique<game::MatchInvariants>(content::matchInvariantLimits());
  }

  // The game as the program opens it, on the folder the options name.
  bool launch() {
    engine_.reset();
    game::resetProcessState();
    if (const std::optional<std::string> folder = game::DataFolder::resolve(o_.dataDir)) game::DataFolder::useFolder(*folder);
    engine_ = std::make_unique<eng::Engine>(platform_);
    engine_->setInputProvider(&input_);
    // Now a phone's touch screen, now a desktop's mouse.
    engine_->input().setTouchSupported(run_.launches % 2 == 0);
    ++run_.launches;
    return engine_->loadSceneNow(registerGameScenes(engine_->scenes(), o_));
  }

  // Plays the frames; the first fault found, or empty.
  std::string play(std::uint64_t frames) {
    if (!launch()) return "the menu scene could not be loaded";
    std::uint64_t lastAccepting = 0;
    for (std::uint64_t frame = 1; frame <= frames; ++frame) {
      pressableButtons(engine_->scenes().activeScene(), onward_, away_);
      input_.setTargets(onward_, away_);
      engine_->frame();
      countMatch();
      noteScreen();
      if (invariants_ && !invariants_->check(frame)) return "a match check broke at " + invariants_->failure();
      pressableButtons(engine_->scenes().activeScene(), onward_, away_);
      if (acceptsInput(!onward_.empty() || !away_.empty())) lastAccepting = frame;
      run_.longestWait = std::max(run_.longestWait, frame - lastAccepting);
      if (frame - lastAccepting > kStuckFrames)
        return "frame " + std::to_string(frame) + ": no screen has taken input for " +
               std::to_string(kStuckFrames / 60) + " s (" + whatIsUp() + ")";
      if (engine_->quitRequested()) {
        // The back key on the main menu quits: the person opens the game again.
        countMatch(true);
        if (!launch()) return "frame " + std::to_string(frame) + ": the game could not be opened again";
        lastAccepting = frame;
      }
    }
    countMatch(true);
    return "";
  }

  const MonkeyRun& run() const { return run_; }
  // Every screen that came up: the menus' by name, the match's by number.
  const std::set<std::string>& screens() const { return screens_; }
  const MonkeyInput& input() const { return input_; }

 private:
  // Matches are counted as they begin, plays and game overs as each match goes.
  void countMatch(bool closing = false) {
    const game::MatchLog* log = closing ? nullptr : game::MatchLog::instance;
    const game::Stadium* stadium = closing ? nullptr : game::Stadium::instance;
    if (stadium && !inMatch_) ++run_.matches;
    inMatch_ = stadium != nullptr;
    if (stadium && stadium->stateMachine.currentState() == game::StadiumGameOverState::getInstance()) sawGameOver_ = true;
    if (!stadium && sawGameOver_) {
      ++run_.gameOvers;
      sawGameOver_ = false;
    }
    if (log) {
      plays_ = log->plays().size();
    } else {
      run_.plays += plays_;
      plays_ = 0;
    }
  }

  void noteScreen() {
    if (game::Stadium::instance) {
      const game::MatchScreen m = game::MatchHooks::matchScreens().currentScreen();
      if (m != game::MatchScreen::NONE) screens_.insert("match screen " + std::to_string(static_cast<int>(m)));
    } else if (const game::UIController* ui = game::UIController::instance; ui && ui->currentUI.get()) {
      screens_.insert(ui->currentUI->object().name());
    }
  }

  std::string whatIsUp() const {
    const game::UIController* ui = game::UIController::instance;
    std::string s = "scene " + std::to_string(engine_->scenes().activeIndex());
    if (ui) s += ", screen " + (ui->currentUI.get() ? ui->currentUI->object().name() : std::string("none"));
    if (game::MatchHooks::screens().isChanging()) s += ", a switch running";
    if (const auto to = game::MatchHooks::screens().sceneFadingTo()) s += ", fading to scene " + std::to_string(*to);
    if (const game::Stadium* st = game::Stadium::instance)
      s += ", mode " + std::to_string(static_cast<int>(game::GameController::gameMode)) + ", match screen " + std::to_string(static_cast<int>(game::MatchHooks::matchScreens().currentScreen())) + ", " +
           st->currentStateText;
    return s;
  }

  const Options& o_;
  eng::HeadlessBackend platform_;
  MonkeyInput input_;
  std::unique_ptr<game::MatchInvariants> invariants_;
  std::unique_ptr<eng::Engine> engine_;
  std::vector<eng::Rect> onward_;
  std::vector<eng::Rect> away_;
  MonkeyRun run_;
  bool inMatch_ = false;
  bool sawGameOver_ = false;
  std::size_t plays_ = 0;
  std::set<std::string> screens_;
};

}  // namespace

int runHeadlessMonkey(const Options& o) {
  eng::Random::seed(o.seed);
  eng::Screen::setSize(o.width, o.height);
  const std::uint64_t frames = o.framesGiven ? o.frames : kDefaultFrames;
  auto monkey = std::make_unique<Monkey>(o);
  const std::string fault = monkey->play(frames);
  const MonkeyRun& r = monkey->run();
  const MonkeyInput& in = monkey->input();
  using A = MonkeyInput::Act;
  std::printf(
      "monkey: seed %llu, %llu frames, %llu launches, %llu matches (%llu to the game over), %llu plays, "
      "longest wait for a screen %.1f s\n",
      static_cast<unsigned long long>(o.seed), static_cast<unsigned long long>(frames),
      static_cast<unsigned long long>(r.launches), static_cast<unsigned long long>(r.matches),
      static_cast<unsigned long long>(r.gameOvers), static_cast<unsigned long long>(r.plays),
      static_cast<double>(r.longestWait) / 60.0);
  std::printf(
      "monkey: %llu acts: %llu aimed taps, %llu taps, %llu drags, %llu flicks, %llu keys, %llu pad buttons, %llu tilts, "
      "%llu focus losses, %llu app pauses, %llu back-key spams, %llu resizes\n",
      static_cast<unsigned long long>(in.total()), static_cast<unsigned long long>(in.count(A::AimedTap)),
      static_cast<unsigned long long>(in.count(A::Tap)), static_cast<unsigned long long>(in.count(A::Drag)),
      static_cast<unsigned long long>(in.count(A::Flick)), static_cast<unsigned long long>(in.count(A::Key)),
      static_cast<unsigned long long>(in.count(A::PadButton)), static_cast<unsigned long long>(in.count(A::Tilt)),
      static_cast<unsigned long long>(in.count(A::FocusLoss)), static_cast<unsigned long long>(in.count(A::AppPause)),
      static_cast<unsigned long long>(in.count(A::BackKeySpam)), static_cast<unsigned long long>(in.count(A::Resize)));
  std::string seen;
  for (const std::string& name : monkey->screens()) seen += (seen.empty() ? "" : ", ") + name;
  std::printf("monkey: %zu screens: %s\n", monkey->screens().size(), seen.c_str());
  std::fflush(stdout);
  monkey.reset();
  if (fault.empty()) return 0;
  std::fprintf(stderr, "sixman: monkey seed %llu: %s; run it again with: sixman --headless --monkey --seed %llu --frames %llu%s\n",
               static_cast<unsigned long long>(o.seed), fault.c_str(), static_cast<unsigned long long>(o.seed),
               static_cast<unsigned long long>(frames), o.check ? " --check" : "");
  return 1;
}

}  // namespace app
