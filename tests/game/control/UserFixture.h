#pragma once
// The user's player on the match field with the others parked out of the way, scripted
// input, and hooks that record what the user's role asks of the camera, the tips, the
// playing screen and the career. The players have no model: every move clip ends at once.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/physics/SphereCollider.h"
#include "game/control/UserRole.h"
#include "game/core/LayerGetter.h"
#include "game/progress/GameData.h"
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

class UserFixture : public testing_players::PlayersFixture {
 protected:
  void SetUp() override {
    PlayersFixture::SetUp();
    GameData::isFirstRun = GameData::isFirstJuke = GameData::isFirstPass = false;
    Listener::heard.clear();
    Posing::pose = PlayerState::ATTACKING;
    useRoles([](RoleType t) -> std::unique_ptr<BaseRole> {
      if (t == RoleType::TACKLE) return std::make_unique<Posing>();
      if (t == RoleType::TE) return std::make_unique<Listener>();
      return nullptr;
    });
    MatchHooks::setCareer(&career);
    MatchHooks::setTips(&tips);
    MatchHooks::setPlayingScreen(&buttons);
    MatchHooks::setCamera(&camera);
    harness.engine().input().setAccelerometerSupported(true);
    stadium->gameStep = GameStep::NORMAL;
    // Parked behind the far end line, a couple of metres apart.
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < Team::PLAYER_COUNT; ++i)
        place((side ? red : blue)->players[static_cast<std::size_t>(i)], {-15.0f + 3.0f * i, 0.0f, -70.0f - 3.0f * side});
    user = blue->players[3];
    listener = red->players[5];
    listener->changeRole(RoleType::TE);
  }

  void TearDown() override {
    PlayersFixture::TearDown();
    GameData::reset();
  }

  // The user's side attacks (true) or defends against red's carrier.
  void sides(bool userAttacks) {
    blue->isOffensive = userAttacks;
    red->isOffensive = !userAttacks;
    stadium->currentCtrlTeam = userAttacks ? blue : red;
  }

  void takeControl(const eng::Vec3& at, const eng::Vec3& facing = {0, 0, 1}) {
    place(user, at, facing);
    user->changeRole(RoleType::USER);
  }

  // Red's carrier at `at` facing `facing`, standing still.
  Player* carrierAt(const eng::Vec3& at, const eng::Vec3& facing = {0, 0, -1}) {
    Player* c = red->players[0];
    place(c, at, facing);
    c->direction = {facing.x, facing.z};
    c->setAsBallHolder();
    return c;
  }

  // A red defender diving (or posing otherwise) at `at`, facing `facing`, in the tackle list.
  Player* tacklerAt(const eng::Vec3& at, const eng::Vec3& facing) {
    Player* t = red->players[1];
    place(t, at, facing);
    t->changeRole(RoleType::TACKLE);
    t->addAsTackle();
    return t;
  }

  eng::Collider& giveCollider(Player* p) {
    p->object().setLayer(LayerGetter::getLayer(MyLayer::PLAYER));
    auto* sphere = p->object().addComponent<eng::SphereCollider>();
    sphere->radius = 0.4f;
    return *sphere;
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

  std::uint64_t nextFrame() { return harness.engine().framesRun() + 1; }
  // The phone's reading from the next frame on: x to the right edge, y to the top edge, in g.
  void tilt(float x, float y) { harness.input().acceleration(nextFrame(), {x, y, -0.5f}); }
  void key(eng::Key k, std::uint64_t frames = 1) { harness.input().keyPress(nextFrame(), k, frames); }
  void frames(std::uint64_t n) { harness.step(n); }

  RecordingCareer career;
  RecordingTips tips;
  ScriptedButtons buttons;
  RecordingCamera camera;
  Player* user = nullptr;
  Player* listener = nullptr;
};

}  // namespace testing_user
