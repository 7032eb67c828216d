/*
 * Each provide call works down a fixed order: release a key pressed by the previous call, continue
 * the running stroke, serve the lesson, let the user pilot play, and only then act on the current
 * match screen. A screen is acted on after a random think time, which restarts when the screen or
 * the match state changes, and again every RETRY seconds while neither does. Taps and flicks are
 * only queued in stroke_, which the user pilot is given too, so a running stroke holds back new
 * decisions until its release has gone out.
 */
#include "game/control/Autopilot.h"

#include <cmath>

#include "engine/base/Screen.h"
#include "game/core/MathHelper.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/team/Team.h"
#include "game/tutorial/LessonPilot.h"
#include "game/tutorial/Tutorial.h"

namespace game {

namespace {

using Event = eng::InputEvent;

constexpr float kDesignWidth = 800.0f;
constexpr float kDesignHeight = 480.0f;
// The salt is not zero, so the XOR yields a seed different from the match seed whatever that seed
// is.
constexpr std::uint64_t kStreamSalt = 0xA5A5F00DBEEF1234ull;
constexpr float kKickChanceOnTry = 0.85f;
constexpr float kFieldGoalRangeYards = 35.0f;
constexpr float kReceiveChance = 0.7f;
constexpr float kFlickRise = 160.0f;  // design pixels
constexpr float kMaxFlickAngle = 20.0f;
// With the start point this makes 6 points, within PointerStroke::MAX_POINTS; beyond 11 frames the
// last points would be dropped and the flick would end short.
constexpr int kFlickFrames = 5;

// Scales each axis on its own: on a 1600 x 960 screen the design point (400, 120) becomes (800,
// 240).
eng::Vec2 toPixels(eng::Vec2 design) {
  return {design.x * static_cast<float>(eng::Screen::width()) / kDesignWidth,
          design.y * static_cast<float>(eng::Screen::height()) / kDesignHeight};
}

eng::Vec2 centreOf(const eng::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }

}  // namespace

Autopilot::Autopilot(std::uint64_t seed) : random_(seed ^ kStreamSalt) {}

void Autopilot::provide(std::uint64_t frame, double realTime, std::vector<eng::InputEvent>& out) {
  // The release comes before all the early returns, so neither a stroke nor a lesson can keep the
  // key down for longer than one call.
  if (heldKey_) {
    out.push_back(Event::keyUp(*heldKey_));
    heldKey_.reset();
  }
  if (stroke_.isActive()) return stroke_.provide(out);
  const Stadium* s = Stadium::instance;
  // The lesson asks for its own moves, one at a time.
  if (s && s->isTutorialRunning()) return playLesson(realTime, out);
  // The user's player is played every frame he is under control.
  userPilot_.provide(realTime, out);
  // A stroke the user pilot has just begun goes out in this same call and takes precedence over
  // the screen's own action.
  if (stroke_.isActive()) return stroke_.provide(out);
  if (!s || MatchHooks::screens().isChanging()) return;
  const MatchScreen screen = MatchHooks::matchScreens().currentScreen();
  const void* situation = s->stateMachine.currentState();
  // The state pointer is only compared, never followed: it tells that the match has moved on even
  // when the same screen is still showing.
  if (situation != lastSituation_ || static_cast<int>(screen) != lastScreen_) {
    lastSituation_ = situation;
    lastScreen_ = static_cast<int>(screen);
    // On the end-of-down screen the wait comes to 2.5 to 3.2 s, beyond the time in which taps do
    // nothing.
    double wait = random_.range(MIN_THINK, MAX_THINK);
    if (screen == MatchScreen::END_DOWN) wait += END_DOWN_WAIT;
    nextActionTime_ = realTime + wait;
    // Drawn once per situation, so the retries each second do not raise the chance. The draw
    // itself is skipped on other screens.
    slowMotionPlanned_ = screen == MatchScreen::PLAYING && random_.value() < SLOW_MOTION_CHANCE;
  }
  if (realTime < nextActionTime_) return;
  // Set before acting, so an action that found no button is simply tried again a second later.
  nextActionTime_ = realTime + RETRY;
  act(*s, screen, frame >= leaveFrame_, out);
  // Sends the press of a stroke that act has just started; without one it adds nothing.
  stroke_.provide(out);
}

void Autopilot::playLesson(double realTime, std::vector<eng::InputEvent>& out) {
  const Tutorial* t = Tutorial::instance;
  const LessonMove move = t ? LessonPilot::next(*t) : LessonMove{};
  // The tilt is sent only when it changes, and ahead of the think time, so steering answers the
  // lesson at once while taps and flicks wait.
  if (move.tilt != lessonTilt_) {
    out.push_back(Event::axis(move.tilt));
    lessonTilt_ = move.tilt;
  }
  const void* step = t ? t->stateMachine.currentState() : nullptr;
  // lastSituation_ is shared with the match branch of provide; here it holds the lesson's step,
  // and a new step restarts the think time.
  if (step != lastSituation_) {
    lastSituation_ = step;
    nextActionTime_ = realTime + random_.range(MIN_THINK, MAX_THINK);
  }
  if (move.kind == LessonMove::Kind::NONE || realTime < nextActionTime_) return;
  nextActionTime_ = realTime + RETRY;
  if (move.kind == LessonMove::Kind::FLICK)
    flickUp();
  else
    tap(move.at);
  stroke_.provide(out);
}

void Autopilot::act(const Stadium& s, MatchScreen screen, bool leaving, std::vector<eng::InputEvent>& out) {
  switch (screen) {
    case MatchScreen::GUESS_COIN:
      if (leaving) return pressKey(eng::Key::Escape, out);
      // The coin buttons are tried in the order the choices come up, and the first one that has a
      // rectangle takes the tap. The random draws happen whether or not the button is there.
      if (tapButton(random_.range(0, 2) == 0 ? MatchButton::COIN_HELMET : MatchButton::COIN_FOOTBALL)) return;
      if (tapButton(random_.value() < kReceiveChance ? MatchButton::COIN_RECEIVE : MatchButton::COIN_KICK)) return;
      tapButton(MatchButton::COIN_NEXT);
      return;
    case MatchScreen::PREPARE:
      if (leaving) return pressKey(eng::Key::Escape, out);
      tapButton(MatchButton::PREPARE_PLAY);
      return;
    case MatchScreen::SET_FORMATION:
      if (leaving) return pressKey(eng::Key::Escape, out);
      return choosePlay(s);
    case MatchScreen::SNAP: {
      if (leaving) return pressKey(eng::Key::Escape, out);
      // Only a field goal by the user's own team, outside a kick-off, needs a flick; any other
      // snap takes a tap in the middle of the screen.
      const bool userKicks = s.offensiveType == OffensiveType::FIELD_GOAL && s.currentCtrlTeam &&
                             s.currentCtrlTeam->isUserTeam && s.gameStep != GameStep::KICK_OFF;
      if (userKicks) return flickUp();
      return tap(toPixels({kDesignWidth * 0.5f, kDesignHeight * 0.5f}));
    }
    case MatchScreen::PLAYING:
      if (leaving) return pressKey(eng::Key::Escape, out);
      if (slowMotionPlanned_) {
        // Cleared before the tap, so slow motion is tried once per situation even if its button is
        // not there.
        slowMotionPlanned_ = false;
        tapButton(MatchButton::PLAYING_SLOW_MOTION);
      }
      return;
    case MatchScreen::END_DOWN:
      return tap(toPixels({kDesignWidth * 0.5f, kDesignHeight * 0.5f}));
    case MatchScreen::PAUSE:
      // The second step of leaving: Escape was pressed on an earlier screen, and the menu button
      // is tapped here. A pause met without leaving is resumed.
      tapButton(leaving ? MatchButton::PAUSE_MENU : MatchButton::PAUSE_RESUME);
      return;
    case MatchScreen::HALFTIME:
      tapButton(MatchButton::HALFTIME_RESUME);
      return;
    case MatchScreen::GAME_OVER:
      if (tapButton(MatchButton::GAME_OVER_OK)) return;
      if (tapButton(MatchButton::GAME_OVER_NEXT)) return;
      tapButton(MatchButton::GAME_OVER_MENU);
      return;
    case MatchScreen::NONE: return;
  }
}

void Autopilot::choosePlay(const Stadium& s) {
  MatchButton choice = MatchButton::FORMATION_RUN;
  if (s.gameStep == GameStep::EXTRA_POINT) {
    if (random_.value() < kKickChanceOnTry)
      choice = MatchButton::FORMATION_KICK;
    else
      choice = random_.range(0, 2) == 0 ? MatchButton::FORMATION_RUN : MatchButton::FORMATION_PASS;
  } else if (s.downCount >= 4) {
    // The absolute value serves both directions of attack. On fourth down, 30 yards to go to the
    // goal line means a kick and 40 yards a pass.
    const float toGoal = MathHelper::meter2yard(std::fabs(s.forwardGoalLine() - s.scrimmageLine));
    choice = toGoal <= kFieldGoalRangeYards ? MatchButton::FORMATION_KICK : MatchButton::FORMATION_PASS;
  } else {
    // Third down leans towards the pass (60%), earlier downs towards the run (60%).
    const float passChance = s.downCount == 3 ? 0.6f : 0.4f;
    choice = random_.value() < passChance ? MatchButton::FORMATION_PASS : MatchButton::FORMATION_RUN;
  }
  tapButton(choice);
}

bool Autopilot::tapButton(MatchButton button) {
  // The rectangle is asked for at each tap, so a button without one starts no stroke and the
  // caller can try the next.
  const std::optional<eng::Rect> rect = MatchHooks::matchScreens().buttonRect(button);
  if (!rect) return false;
  tap(centreOf(*rect));
  return true;
}

void Autopilot::tap(eng::Vec2 at) { stroke_.start(at); }

void Autopilot::flickUp() {
  // The flick runs from (400, 120) up to y = 280 in design pixels; at the full 20 degrees it
  // drifts about 58 pixels sideways.
  const eng::Vec2 start{kDesignWidth * 0.5f, kDesignHeight * 0.25f};
  const float angle = random_.range(-kMaxFlickAngle, kMaxFlickAngle) * eng::kDeg2Rad;
  const eng::Vec2 end = start + eng::Vec2{std::tan(angle) * kFlickRise, kFlickRise};
  stroke_.start(toPixels(start));
  // Counting from 1 skips the start point, already queued by start, and the last step lands
  // exactly on the end.
  for (int i = 1; i <= kFlickFrames; ++i)
    stroke_.add(toPixels(start + (end - start) * (static_cast<float>(i) / kFlickFrames)));
}

void Autopilot::pressKey(eng::Key key, std::vector<eng::InputEvent>& out) {
  out.push_back(Event::keyDown(key));
  // Remembered so that the next provide call sends the matching key up.
  heldKey_ = key;
}

}  // namespace game
