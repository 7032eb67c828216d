#pragma once
// The user's player on the match field with the others parked out of the way, scripted
// input, and hooks that record what the user's role asks of the camera, the tips, the
// playing screen and the career. UserFixture's players have no model: every move clip ends
// at once; the content tests mix UserScene into the match scene with the real model.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/physics/SphereCollider.h"
#include "game/control/UserRole.h"
#include "game/core/LayerGetter.h"
#include "game/progress/GameData.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/players/RoleFactory.h"
#include "game/team/Team.h"
#include "tests/game/players/PlayersFixture.h"

namespace testing_user {

using namespace game;

struct RecordingCareer : CareerHook {
  std::array<int, SKILL_TYPE_COUNT> levels{};
  int jukes = 0, spins = 0, passes = 0;
  int userSkillLevel(SkillType s) const override { return levels[static_cast<std::size_t>(s)]; }
  void onJuke() override { ++jukes; }
  void onSpin() override { ++spins; }
  void onPass() override { ++passes; }
};

struct RecordingTips : TipsHook {
  std::vector<TipType> shown;
  std::array<bool, OPERATION_HINT_COUNT> playing{};
  void showTip(TipType t) override { shown.push_back(t); }
  void playerHint(OperationHintType h) override { playing[static_cast<std::size_t>(h)] = true; }
  void stopHint(OperationHintType h) override { playing[static_cast<std::size_t>(h)] = false; }
  bool isHintPlaying(OperationHintType h) const override { return playing[static_cast<std::size_t>(h)]; }
  bool showed(TipType t) const { return std::find(shown.begin(), shown.end(), t) != shown.end(); }
};

struct ScriptedButtons : PlayingScreenHook {
  std::array<bool, PLAYING_BUTTON_COUNT> pressed{};
  std::array<bool, PLAYING_BUTTON_COUNT> held{};
  bool takePress(PlayingButton b) override {
    const bool was = pressed[static_cast<std::size_t>(b)];
    pressed[static_cast<std::size_t>(b)] = false;
    return was;
  }
  bool isHeld(PlayingButton b) const override { return held[static_cast<std::size_t>(b)]; }
  void press(PlayingButton b) { pressed[static_cast<std::size_t>(b)] = true; }
};

struct RecordingCamera : CameraHook {
  bool shake = false;
  bool smoothRotation = false;
  std::vector<int> endShots;
  void setShake(bool on) override { shake = on; }
  void setSmoothRotation(bool on) override { smoothRotation = on; }
  void openEndCamera(int type, const eng::Transform&) override { endShots.push_back(type); }
};

// A role that reports a fixed state to the user's contact tests and ignores every message.
struct Posing : BaseRole {
  static inline PlayerState pose = PlayerState::ATTACKING;
  PlayerState getPlayerState() override { return pose; }
  void onMessage(const Telegram&) override {}
};

// Hears every message and keeps what it heard.
struct Listener : BaseRole {
  static inline std::vector<MessageType> heard;
  void onMessage(const Telegram& t) override { heard.push_back(t.message); }
  static int count(MessageType m) { return static_cast<int>(std::count(heard.begin(), heard.end(), m)); }
};

// The user's player and the few others a case needs, on a stadium whose teams exist; the
// rest stand parked behind the far end line. Mixed into a fixture that builds the stadium.
class UserScene {
 protected:
  void setUpUserScene(eng::Harness& h, Stadium* s) {
    harness_ = &h;
    stadium_ = s;
    blue_ = s->blueTeam;
    red_ = s->redTeam;
    GameData::isFirstRun = GameData::isFirstJuke = GameData::isFirstPass = false;
    Listener::heard.clear();
    Posing::pose = PlayerState::ATTACKING;
    for (Team* t : {red_, blue_})
      for (Player* p : t->players) p->dropRole();
    RoleFactory::setRoleMaker([](RoleType t) -> std::unique_ptr<BaseRole> {
      if (t == RoleType::TACKLE) return std::make_unique<Posing>();
      if (t == RoleType::TE) return std::make_unique<Listener>();
      return RoleFactory::buildRole(t);
    });
    for (Team* t : {red_, blue_})
      for (Player* p : t->players) p->initRole(RoleType::WAIT);
    h.engine().input().setAccelerometerSupported(true);
    s->gameStep = GameStep::NORMAL;
    s->offensiveType = OffensiveType::RUN;
    sides(true);
    // Parked behind the far end line, a few metres apart.
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < Team::PLAYER_COUNT; ++i)
        put((side ? red_ : blue_)->players[static_cast<std::size_t>(i)], {-15.0f + 3.0f * i, 0.0f, -70.0f - 3.0f * side});
    user = blue_->players[3];
    blue_->userCtrl = user;
    listener = red_->players[5];
    listener->changeRole(RoleType::TE);
  }

  // Before the stadium goes: the test roles go back to the pool while their maker is set.
  void tearDownUserScene() {
    for (Team* t : {red_, blue_})
      for (Player* p : t->players)
        if (p) p->dropRole();
  }

  static void put(Player* p, const eng::Vec3& at, const eng::Vec3& facing = {0, 0, 1}) {
    p->transform().setPose(at, eng::lookRotation(facing));
  }

  // The user's side attacks (true) or defends against red's carrier.
  void sides(bool userAttacks) {
    blue_->isOffensive = userAttacks;
    red_->isOffensive = !userAttacks;
    stadium_->currentCtrlTeam = userAttacks ? blue_ : red_;
  }

  void takeControl(const eng::Vec3& at, const eng::Vec3& facing = {0, 0, 1}) {
    put(user, at, facing);
    user->changeRole(RoleType::USER);
  }

  // Red's carrier at `at` facing `facing`, standing still.
  Player* carrierAt(const eng::Vec3& at, const eng::Vec3& facing = {0, 0, -1}) {
    Player* c = red_->players[0];
    put(c, at, facing);
    c->direction = {facing.x, facing.z};
    c->setAsBallHolder();
    return c;
  }

  // A red defender diving (or posing otherwise) at `at`, facing `facing`, in the tackle list.
  Player* tacklerAt(const eng::Vec3& at, const eng::Vec3& facing) {
    Player* t = red_->players[1];
    put(t, at, facing);
    t->changeRole(RoleType::TACKLE);
    t->addAsTackle();
    return t;
  }

  eng::Collision contactWith(Player* other, float height = 1.0f) {
    eng::Collision c;
    c.object = &other->object();
    c.layer = LayerGetter::getLayer(MyLayer::PLAYER);
    c.contacts.push_back({eng::Vec3{0.0f, height, 0.0f}, eng::Vec3{0.0f}, 0.0f});
    return c;
  }

  UserRole& role() { return static_cast<UserRole&>(*user->currentRole); }
  template <typename S>
  bool in() {
    return user->isRole(RoleType::USER) && role().stateMachine.isInState(S::getInstance());
  }

  std::uint64_t nextFrame() { return harness_->engine().framesRun() + 1; }
  // The phone's reading from the next frame on: x to the right edge, y to the top edge, in g.
  void tilt(float x, float y) { harness_->input().acceleration(nextFrame(), {x, y, -0.5f}); }
  void key(eng::Key k, std::uint64_t frames = 1) { harness_->input().keyPress(nextFrame(), k, frames); }
  void frames(std::uint64_t n) { harness_->step(n); }

  RecordingCareer career;
  RecordingTips tips;
  ScriptedButtons buttons;
  RecordingCamera camera;
  HookRegistration<CareerHook> careerHook{career};
  HookRegistration<TipsHook> tipsHook{tips};
  HookRegistration<PlayingScreenHook> buttonsHook{buttons};
  HookRegistration<CameraHook> cameraHook{camera};
  Player* user = nullptr;
  Player* listener = nullptr;

 private:
  eng::Harness* harness_ = nullptr;
  Stadium* stadium_ = nullptr;
  Team* blue_ = nullptr;
  Team* red_ = nullptr;
};

class UserFixture : public testing_players::PlayersFixture, public UserScene {
 protected:
  void SetUp() override {
    PlayersFixture::SetUp();
    setUpUserScene(harness, stadium);
  }
  void TearDown() override {
    tearDownUserScene();
    PlayersFixture::TearDown();
  }

  eng::Collider& giveCollider(Player* p) {
    p->object().setLayer(LayerGetter::getLayer(MyLayer::PLAYER));
    auto* sphere = p->object().addComponent<eng::SphereCollider>();
    sphere->radius = 0.4f;
    return *sphere;
  }
};

}  // namespace testing_user
