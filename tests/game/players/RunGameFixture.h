#pragma once
// A few players on the match field for the run game: the computer (red) has the ball, the
// user's side (blue) defends. Everyone starts parked on the sidelines out of the way, on
// screen; a test places the two or three it needs.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/LayerGetter.h"
#include "game/players/roles/QBRole.h"
#include "game/players/roles/SharedRoleCounters.h"
#include "game/players/roles/TackleRole.h"
#include "tests/game/players/PlayersFixture.h"

namespace testing_players {

// Hears everything and keeps it; reports whatever state a test gives it.
struct Probe : BaseRole {
  std::vector<MessageType> heard;
  std::vector<Player*> senders;
  PlayerState state = PlayerState::MOVING;
  void enter(Player& o) override {
    BaseRole::enter(o);
    heard.clear();
    senders.clear();
  }
  void onMessage(const Telegram& t) override {
    heard.push_back(t.message);
    senders.push_back(t.sender);
  }
  PlayerState getPlayerState() override { return state; }
  int count(MessageType m) const { return static_cast<int>(std::count(heard.begin(), heard.end(), m)); }
};

class RecordingTips : public TipsHook {
 public:
  void showTip(TipType type) override { shown.push_back(type); }
  std::vector<TipType> shown;
};

class RecordingCareer : public CareerHook {
 public:
  void onTackle() override { ++tackles; }
  int tackles = 0;
};

class RunGameFixture : public PlayersFixture {
 protected:
  void SetUp() override {
    PlayersFixture::SetUp();
    red->isOffensive = true;
    blue->isOffensive = false;
    stadium->currentCtrlTeam = red;
    stadium->gameStep = GameStep::NORMAL;
    stadium->offensiveType = OffensiveType::RUN;
    blue->userCtrl = nullptr;
    TackleCounters::reset();
    park();
  }

  // Everyone to the sidelines, on screen, with nothing to do.
  void park() {
    toTheSidelines();
    for (Team* t : {red, blue})
      for (Player* p : t->players) {
        p->isVisible = true;
        p->isActive = true;
      }
  }

  // Probe roles for the listed types, the game's own for the rest.
  void probeRoles(std::vector<RoleType> types) { useRolesFor<Probe>(std::move(types)); }

  static Probe& probe(Player* p) { return *static_cast<Probe*>(p->currentRole.get()); }

  // The computer's carrier at `at`, running towards -z unless told otherwise.
  QBRole& carrierAt(const eng::Vec3& at, const eng::Vec3& facing = {0, 0, -1}) {
    Player* p = red->players[2];
    place(p, at, facing);
    p->changeRole(RoleType::QB);
    return qb(p);
  }
  static QBRole& qb(Player* p) { return *static_cast<QBRole*>(p->currentRole.get()); }
  static TackleRole& tackler(Player* p) { return *static_cast<TackleRole*>(p->currentRole.get()); }

  // The contact of `other`'s body with `p`'s, as the physics reports it.
  static eng::Collision touchBy(Player* other) {
    eng::Collision c;
    c.object = &other->object();
    c.layer = LayerGetter::getLayer(MyLayer::PLAYER);
    return c;
  }

  RecordingTips tips;
  RecordingCareer career;
  HookRegistration<TipsHook> tipsHook{tips};
  HookRegistration<CareerHook> careerHook{career};
};

}  // namespace testing_players
