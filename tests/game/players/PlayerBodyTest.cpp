/*
 * Checks what a player's body does by itself: how heading and speed move it, when a sharp turn
 * stops it, when it counts as off the field, which catch points it can reach, what its renderer
 * shows and what a reset leaves behind. Most tests write the player's fields directly and then
 * step the harness, so that the player's own update acts on them; the catch, shirt and reset tests
 * call a method and look at the result at once. The teams come from the fixture, where blue
 * attacks and red defends.
 */
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedRenderer.h"
#include "game/core/LayerGetter.h"
#include "tests/game/players/PlayersFixture.h"

namespace testing_players {
namespace {

using eng::Vec3;
namespace RT = ReceiveAnimTable;

class PlayerBody : public PlayersFixture {};

TEST_F(PlayerBody, ADefenderReversingFasterThan3MetresASecondStopsDead) {
  struct Case {
    float speed;
    eng::Vec2 turnTo;
    bool stops;
  };
  // The limit is strict: 3.0 runs on and 3.01 stops. The last two turns lie either side of a right
  // angle from the old course (0, 1): a y of -0.01 is just over 90 degrees and stops him, +0.01 is
  // just under and does not.
  for (const Case& c : {Case{3.0f, {0, -1}, false}, Case{3.01f, {0, -1}, true}, Case{5.0f, {1, -0.01f}, true},
                        Case{5.0f, {1, 0.01f}, false}}) {
    Player* d = red->players[1];
    d->initRole(RoleType::WAIT);
    // One defender serves all the cases, so a stop left over from the case before has to be
    // cleared.
    d->isStoping = false;
    d->direction = {0, 1};
    d->speed = c.speed;
    harness.step();  // remembered: this course at this speed
    d->direction = glm::normalize(c.turnTo);
    // Written again so that the turn is judged at the case's speed, whatever the first step did to
    // it.
    d->speed = c.speed;
    harness.step();
    EXPECT_EQ(d->isStoping, c.stops) << c.speed;
    EXPECT_FLOAT_EQ(d->speed, c.stops ? 0.0f : c.speed) << c.speed;
  }
  // The offence never plants its feet.
  Player* o = blue->players[1];
  o->direction = {0, 1};
  o->speed = 6.0f;
  harness.step();
  o->direction = {0, -1};
  harness.step();
  EXPECT_FALSE(o->isStoping);
  EXPECT_FLOAT_EQ(o->speed, 6.0f);
}

TEST_F(PlayerBody, MovesBySpeedAlongItsHeadingEveryPhysicsStep) {
  Player* p = blue->players[0];
  place(p, {1, 0, 2});
  // A unit heading whose second part is world z: 2 m/s for one second gives 1.2 m in x and 1.6 m
  // in z.
  p->direction = {0.6f, 0.8f};
  p->speed = 2.0f;
  runFor(1.0);
  const Vec3 at = p->transform().position();
  EXPECT_NEAR(at.x, 1.0f + 1.2f, 1e-3f);
  EXPECT_NEAR(at.z, 2.0f + 1.6f, 1e-3f);
  // A velocity is split into length and heading: (3, 0, 4) gives speed 5 and heading (0.6, 0.8),
  // and velocity() joins them again.
  p->setVelocity({3, 0, 4});
  EXPECT_FLOAT_EQ(p->speed, 5.0f);
  EXPECT_EQ(p->direction, eng::Vec2(0.6f, 0.8f));
  EXPECT_EQ(p->velocity(), Vec3(3, 0, 4));
}

TEST_F(PlayerBody, OffTheFieldUntilWellBackOn) {
  Player* p = blue->players[0];
  const int outside = LayerGetter::getLayer(MyLayer::PLAYER_OUT_SIDE);
  const int inside = LayerGetter::getLayer(MyLayer::PLAYER);
  p->object().setLayer(inside);
  // The steps share one player and depend on their order: x 24.5 counts as on the field in the
  // first step but as off in the third, because he has been out at 25.5 in between.
  struct Step {
    Vec3 at;
    bool outSide;
  };
  // x 25.5 leaves; 24.5 and z 54.6 are still off; x 24 with z 54.5 is back.
  for (const Step& s : {Step{{24.5f, 0, 0}, false}, Step{{25.5f, 0, 0}, true}, Step{{24.5f, 0, 0}, true},
                        Step{{0, 0, 54.6f}, true}, Step{{24.0f, 0, 54.5f}, false}, Step{{0, 0, 55.6f}, true},
                        Step{{0, 0, -54.5f}, false}}) {
    place(p, s.at);
    runFor(0.55);  // the test runs every half second of physics time
    EXPECT_EQ(p->isOutSide, s.outSide) << s.at.x << " " << s.at.z;
    EXPECT_EQ(p->isPlayerLayer, !s.outSide);
    EXPECT_EQ(p->object().layer(), s.outSide ? outside : inside);
  }
}

TEST_F(PlayerBody, ReachesACatchPointInTimeWithTheTurnCostingHalfASecond) {
  Player* p = blue->players[2];
  place(p, {0, 0, 0});
  // At 6 m/s the 8 m run below takes 1.333 s.
  blue->receiveMaxSpeed = 6.0f;
  struct Case {
    Vec3 direction;
    float spare;  // seconds beyond what the run needs without a turn
    bool reachable;
    float penalty;
  };
  // He faces +z. Straight behind and square to the side both cost the half second, so 0.05 or 0.45
  // s to spare is too little and 0.55 is enough; 45 degrees off costs nothing.
  const Case cases[] = {{{0, 0, 1}, 0.05f, true, 0.0f},  {{0, 0, -1}, 0.05f, false, 0.0f},
                        {{0, 0, -1}, 0.55f, true, 0.5f}, {{1, 0, 0}, 0.55f, true, 0.5f},
                        {{1, 0, 0}, 0.45f, false, 0.0f}, {{0.7f, 0, 0.7f}, 0.05f, true, 0.0f}};
  for (int j = 0; j < RT::RECEIVE_COUNT; ++j) {
    for (const Case& c : cases) {
      std::array<Vec3, RT::RECEIVE_COUNT> points{};
      std::array<float, RT::RECEIVE_COUNT> times{};  // every other catch: no time at all
      const float run = 8.0f;
      // The clip's own forward offset is added to the distance, which leaves 8 m to be run before
      // the clip starts.
      points[static_cast<std::size_t>(j)] = glm::normalize(c.direction) * (run + RT::receiveAnimOffsetList[static_cast<std::size_t>(j)].z);
      times[static_cast<std::size_t>(j)] = RT::receiveAnimTimeList[static_cast<std::size_t>(j)] + run / 6.0f + c.spare;
      EXPECT_EQ(p->canReceive(points, times), c.reachable) << j;
      for (int k = 0; k < RT::RECEIVE_COUNT; ++k)
        EXPECT_EQ(p->canReceiveList[static_cast<std::size_t>(k)], c.reachable && k == j) << j << " " << k;
      // The time kept is turn plus run, without the clip or the spare: 0.5 + 1.333 for a catch
      // behind him. When nothing can be reached it stays at 100.
      EXPECT_NEAR(p->minReceiveTime, c.reachable ? c.penalty + run / 6.0f : 100.0f, 1e-4f) << j;
    }
  }
  // A ball that lands before the catch clip could reach it is never caught, however near.
  std::array<Vec3, RT::RECEIVE_COUNT> here{};
  std::array<float, RT::RECEIVE_COUNT> short_{};
  for (int k = 0; k < RT::RECEIVE_COUNT; ++k) {
    here[static_cast<std::size_t>(k)] = {0, 0, 0.01f};
    short_[static_cast<std::size_t>(k)] = RT::receiveAnimTimeList[static_cast<std::size_t>(k)] - 0.01f;
  }
  EXPECT_FALSE(p->canReceive(here, short_));
}

TEST_F(PlayerBody, ShirtNumberSkinAndKit) {
  Player* p = blue->players[0];
  auto* skin = p->object().addComponent<eng::SkinnedRenderer>();
  p->skinRender = skin;
  auto userSheet = eng::Texture::solid({1, 0, 0, 1}, "userNumbers");
  auto computerSheet = eng::Texture::solid({0, 0, 1, 1}, "computerNumbers");
  p->clothNumTextures = {userSheet, computerSheet};
  p->setNum(3);
  const eng::Material& number = skin->material(eng::SkinnedRenderer::Number);
  // Number 3 starts 3/11 of the way across the sheet.
  EXPECT_FLOAT_EQ(number.textureOffset.x, 3.0f / 11.0f);
  EXPECT_FLOAT_EQ(number.textureOffset.y, 0.0f);
  EXPECT_EQ(number.texture, userSheet);
  // The sheet follows the player's team when setNum runs: the first for blue, the team under
  // control, the second for red.
  p->team = red;
  p->setNum(10);
  EXPECT_EQ(skin->material(eng::SkinnedRenderer::Number).texture, computerSheet);
  p->team = blue;

  // No skins to choose from: the kit still goes on, the skin stays.
  auto kit = eng::Material::make({0.2f, 0.3f, 0.4f, 1.0f}, eng::ShaderKind::Lit, "kit");
  auto original = eng::Texture::solid({0.5f, 0.4f, 0.3f, 1}, "skin");
  skin->material(eng::SkinnedRenderer::Skin).texture = original;
  p->skinTextures.clear();
  p->setCloth(kit);
  EXPECT_EQ(skin->material(eng::SkinnedRenderer::Kit).colour, kit->colour);
  EXPECT_EQ(skin->material(eng::SkinnedRenderer::Skin).texture, original);

  p->skinTextures = {eng::Texture::solid({1, 1, 1, 1}, "a"), eng::Texture::solid({0, 0, 0, 1}, "b")};
  // With two skins, -1 and 2 lie just outside the valid indices, and setSkin must leave the
  // texture alone.
  for (int bad : {-1, 2}) {
    p->setSkin(bad);
    EXPECT_EQ(skin->material(eng::SkinnedRenderer::Skin).texture, original) << bad;
  }
  p->setSkin(1);
  EXPECT_EQ(skin->material(eng::SkinnedRenderer::Skin).texture, p->skinTextures[1]);
  p->setCloth(kit);
  // Given skins, setCloth puts one on by itself; which of the two is left open here.
  const auto& drawn = skin->material(eng::SkinnedRenderer::Skin).texture;
  EXPECT_TRUE(drawn == p->skinTextures[0] || drawn == p->skinTextures[1]);
}

TEST_F(PlayerBody, ResetMakesAPlayerReadyFacingHisAttack) {
  for (Team* t : {blue, red}) {
    Player* p = t->players[4];
    auto* held = p->object().addComponent<eng::MeshRenderer>();
    p->ballRender = held;
    // Lifted and tilted on purpose: reset has to bring y to 0 and leave only the turn towards the
    // attack, while x and z stay.
    p->transform().setPose({3, 1.2f, -4}, eng::fromEuler(20, 70, 10));
    p->speed = 5;
    p->isStoping = true;
    p->isOutSide = true;
    p->hasRunPosInRect = p->isInMoveAnimation = p->hasPassTackled = p->isLastOneTackle = true;
    // Set before the reset, which decides from it whether the held ball is shown.
    t->ballHolder = t == blue ? p : nullptr;
    p->reset();
    const Vec3 attack = t == blue ? Vec3{0, 0, 1} : Vec3{0, 0, -1};
    EXPECT_NEAR(glm::length(p->transform().forward() - attack), 0.0f, 1e-5f);
    EXPECT_EQ(p->transform().position(), Vec3(3, 0, -4));
    EXPECT_EQ(p->direction, eng::Vec2(attack.x, attack.z));
    EXPECT_EQ(p->preDirection, p->direction);
    EXPECT_EQ(p->speed, 0.0f);
    EXPECT_FALSE(p->isStoping || p->isOutSide || p->hasRunPosInRect || p->isInMoveAnimation || p->hasPassTackled ||
                 p->isLastOneTackle);
    EXPECT_EQ(held->enabled(), t == blue);  // the held ball shows on the ball holder only
  }
}

}  // namespace
}  // namespace testing_players
