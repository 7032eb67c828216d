/*
 * Checks the animation clips against the timings and displacements that the game's constants
 * state. Model poses a real rig by sampling a body clip and, when a move clip is named, applies
 * that clip's root track, so that a bone can be compared with a target on the field. The first
 * test pins names and wrap modes, the second runs a table of named rules, and the third walks the
 * character clips to bound the height of the bones. The rig holds one pose at a time, so a reading
 * is valid only until the next clip is sampled.
 */
#include "content/animation/ClipCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/animation/CharacterRig.h"
#include "content/animation/ClipTimings.h"
#include "engine/animation/Animation.h"
#include "engine/backends/headless/Harness.h"
#include "engine/scene/Object.h"

namespace {

using eng::Vec3;
using eng::WrapMode;
namespace t = content::timing;

// A player standing at the origin facing +z, with the rig and both clip sets.
struct Model {
  // Members initialise in declaration order and the later ones use the earlier: the harness
  // supplies the scene, the rig hangs under the player, and the animation is attached once the
  // bones are there. Reordering them would read members that are not yet set.
  eng::Harness h;
  eng::Object* player = h.scene().createObject("player");
  eng::Object* holder = content::buildCharacterRig(h.scene(), player);
  eng::Animation* body = content::attachCharacterAnimation(*player);

  // Poses the body at `time` of `clip`; returns a bone's point in the fastener frame,
  // carried by `move` (a move clip, or empty) at the same time.
  Vec3 point(const std::string& clip, float time, std::string_view bone, const std::string& move = "",
             const Vec3& local = Vec3{0.0f}) {
    // Sampling writes the pose into the rig's transforms, so the bone must be read after this
    // call.
    EXPECT_TRUE(body->sample(clip, time)) << clip;
    // The player is never moved, so the bone's world point is also its point in the player's own
    // frame.
    const Vec3 model = holder->findDeep(bone)->transform().transformPoint(local);
    if (move.empty()) return model;
    const eng::ClipPtr m = content::findClip(move);
    EXPECT_NE(m, nullptr) << move;
    if (!m) return model;
    // A move clip keeps its motion in the track with the empty path. Its rotation may have no
    // keys, and then the identity stands in for it.
    const eng::NodeTrack* tr = m->findTrack("");
    const eng::Quat q = tr->rotation.empty() ? eng::kIdentity : tr->rotation.sample(time);
    // The body point is turned about the root first and shifted afterwards. With a move of (0, 0,
    // 2) and no turn, a hand at (0.1, 1, 0.3) ends at (0.1, 1, 2.3).
    return tr->position.sample(time) + q * model;
  }
  // Returns the bone's forward axis after posing the clip. For the spine this axis points out of
  // the chest, so its y nears 1 when the body lies face up and -1 when it lies face down.
  Vec3 up(const std::string& clip, float time, std::string_view bone) {
    body->sample(clip, time);
    return holder->findDeep(bone)->transform().forward();
  }
};

// These three helpers look a clip up by name and use the result at once, so the name must be in
// the catalogue; moveAt also needs the clip to have a root track.
Vec3 moveAt(const std::string& move, float time) { return content::findClip(move)->findTrack("")->position.sample(time); }
float lengthOf(const std::string& name) { return content::findClip(name)->length(); }
float eventAt(const std::string& name, std::string_view event) { return content::findClip(name)->eventTime(event); }

// Bounds the straight-line distance between the points, not each axis apart: errors of 0.08 on
// both x and z make about 0.113 and fail a tolerance of 0.1.
void expectNear(const Vec3& a, const Vec3& b, float tol, const std::string& what) {
  EXPECT_LE(glm::length(a - b), tol) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                     << ", " << b.z << ")";
}

// The wrap mode every clip the game plays must have.
TEST(ClipCatalogue, EveryClipTheGamePlaysExistsWithItsWrapMode) {
  const std::vector<std::string> loops{
      "footballer_ballcarrier_s_idle", "footballer_ballcarrier_idle",  "footballer_defender_idle_02",
      "footballer_defender_idle_01",   "footballer_defender_wr_idle",  "footballer_ballcarrier_ready",
      "footballer_ballcarrier_walk",   "footballer_ballcarrier_run",   "footballer_defender_walk",
      "footballer_defender_run",       "footballer_defender_run_TL",   "footballer_defender_run_TR",
      "footballer_defender_defend",    "footballer_defender_bedefended"};
  const std::vector<std::string> held{
      "footballer_ballcarrier_trip_front_middle_", "footballer_ballcarrier_trip_back_middle_hold",
      "footballer_ballcarrier_trip_back_middle_",  "footballer_ballcarrier_trip_front_middle_hold",
      "footballer_ballcarrier_trip_left_middle_",  "footballer_ballcarrier_trip_left_middle_hold",
      "footballer_ballcarrier_trip_right_middle_", "footballer_ballcarrier_trip_right_middle_hold",
      "footballer_defender_dash_middle_hold",      "footballer_ballcarrier_put down_"};
  std::vector<std::string> once{
      "footballer_defender_runstop_1", "footballer_defender_runstop_2", "footballer_defender_juke left",
      "footballer_defender_juke right", "footballer_defender_spin left", "footballer_defender_spin right",
      "footballer_ballcarrier_juke left", "footballer_ballcarrier_juke right", "footballer_ballcarrier_idle_juke left",
      "footballer_ballcarrier_idle_juke right", "footballer_ballcarrier_spin left", "footballer_ballcarrier_spin right",
      "bandao", "chaoshangstandup", "chaoxiastandup", "footballer_defender_dash_middle",
      "footballer_defender_dash_middle_hold_up", "footballer_ballcarrier_throwing", "footballer_ballcarrier_kick",
      "footballer_ballcarrier_happy_01", "footballer_ballcarrier_happy_02", "footballer_ballcarrier_happy_03",
      "footballer_defender_happy_01", "footballer_defender_happy_02", "footballer_ballcarrier_sad_01",
      "footballer_ballcarrier_sad_02", "footballer_defender_sad_01", "footballer_defender_sad_02",
      "footballer_ballcarrier_letsgo", "footballer_ballcarrier_getballgoback",
      "footballer_ballcarrier_getballgoback_pass_right", "footballer_ballcarrier_getballgoback_pass_left",
      "footballer_ballcarrier_pass_right", "footballer_ballcarrier_pass_left", "footballer_ballcarrier_run_catchballl",
      "footballer_defender_breakloose_right", "footballer_defender_breakloose_left", "footballer_defender_missdefend",
      "Move_footballer_juke left", "Move_footballer_juke right", "Move_footballer_idle_juke left_",
      "Move_footballer_idle_juke right_", "Move_footballer_spin left", "Move_footballer_spin right",
      "Move_footballer_stumble_left", "Move_footballer_trip_front_middle_", "Move_footballer_trip_front_middle_hold",
      "Move_footballer_trip_back_middle_", "Move_footballer_trip_back_middle_hold", "Move_footballer_trip_left_middle_",
      "Move_footballer_trip_left_middle_hold", "Move_footballer_trip_right_middle_",
      "Move_footballer_trip_right_middle_hold", "Move_footballer_dash_middle_", "Move_footballer_dash_middle_hold",
      "Move_footballer_receiving_far_01_", "Move_footballer_receiving_far_02_", "Move_footballer_receiving_far_03_",
      "Move_footballer_receiving_far_04_", "Move_footballer_kick_", "Move_footballer_getballgoback",
      "Move_footballer_getballgoback_pass", "Move_footballer_pass_left", "Move_footballer_breakloose_right_",
      "Move_footballer_breakloose_left_", "Move_footballer_missdefend", "Move_footballer_throwing_"};
  // The catch clips come from the timing table, so a row added there must have its clip in the
  // catalogue too.
  for (const auto& c : t::kCatches) once.emplace_back(c.clip);
  const auto expectWrap = [](const std::vector<std::string>& names, WrapMode wrap) {
    for (const std::string& n : names) {
      const eng::ClipPtr c = content::findClip(n);
      // A failed ASSERT leaves only this lambda: the rest of the current list is skipped, but the
      // other lists are still checked.
      ASSERT_NE(c, nullptr) << n;
      EXPECT_EQ(c->wrapMode(), wrap) << n;
      EXPECT_GT(c->length(), 0.0f) << n;
    }
  };
  expectWrap(loops, WrapMode::Loop);
  expectWrap(held, WrapMode::ClampForever);
  expectWrap(once, WrapMode::Once);
  // Together with the lookups above, equal counts mean that a clip added to the catalogue fails
  // here until it is listed with a wrap mode. This relies on no name being listed twice.
  EXPECT_EQ(content::clipCatalogue().size(), loops.size() + held.size() + once.size());
  for (const eng::ClipPtr& c : content::moveClips()) EXPECT_TRUE(content::isMoveClip(c->name()));
}

// Every timing and displacement the game logic relies on, one row per rule.
TEST(ClipCatalogue, TimingsAndDisplacementsHold) {
  // One model serves all the rows. Each check samples its own clip before it reads a bone, so the
  // order of the rows does not matter.
  Model m;
  ASSERT_NE(m.body, nullptr);
  // A check that is stored first and run at the end of the test, so that the rule's text can be
  // attached to whatever fails inside it.
  struct Row {
    std::string rule;
    std::function<void()> check;
  };
  // Divides the final displacement by the clip's length, taking the root track to start at the
  // origin: 3 along x in 1.5 s is an average of 2 per second.
  const auto averageVelocity = [](const std::string& move) { return moveAt(move, lengthOf(move)) / lengthOf(move); };
  // Hips and head must both be low, so a crouch with the head up does not count as lying. A head
  // between 0.6 and 1.4 satisfies neither this test nor the standing one.
  const auto onGround = [&](const std::string& clip, float time) {
    return m.point(clip, time, content::rig::kBip01).y < t::kOnGroundHipHeight &&
           m.point(clip, time, content::rig::kHead).y < 0.6f;
  };
  const auto standing = [&](const std::string& clip, float time) { return m.point(clip, time, content::rig::kHead).y > 1.4f; };
  std::vector<Row> rows;
  for (const char* side : {"left", "right"}) {
    const std::string s = side;
    // The row runs after this loop has ended, so the side and the helper are captured by value.
    rows.push_back({"juke " + s + " velocity", [=] {
                      const Vec3 v = s == "left" ? t::kJukeLeftVelocity : t::kJukeRightVelocity;
                      expectNear(averageVelocity("Move_footballer_juke " + s), v, 1e-4f, s);
                      // Body clip and move clip must end together, otherwise the root would go on
                      // sliding after the pose has finished, or stop before it.
                      EXPECT_FLOAT_EQ(lengthOf("footballer_ballcarrier_juke " + s), lengthOf("Move_footballer_juke " + s));
                    }});
    rows.push_back({"spin " + s + " a metre aside and ahead", [=] {
                      const Vec3 d = moveAt("Move_footballer_spin " + s, lengthOf("Move_footballer_spin " + s));
                      // Left is negative x, as in the rig. The tolerance is a distance, so ending
                      // a left spin at (-0.95, 0, 1.05) is about 0.07 off and passes.
                      expectNear(d, Vec3{s == "left" ? -1.0f : 1.0f, 0.0f, 1.0f}, 0.1f, s);
                      EXPECT_FLOAT_EQ(lengthOf("footballer_ballcarrier_spin " + s), lengthOf("Move_footballer_spin " + s));
                    }});
  }
  rows.push_back({"stumble velocity", [=] {
                    expectNear(averageVelocity("Move_footballer_stumble_left"), t::kStumbleVelocity, 1e-4f, "stumble");
                    EXPECT_FLOAT_EQ(lengthOf("bandao"), lengthOf("Move_footballer_stumble_left"));
                  }});
  for (const auto& [clip, move] : {std::pair<std::string, std::string>{"footballer_defender_dash_middle", "Move_footballer_dash_middle_"},
                                   {"footballer_defender_dash_middle_hold_up", "Move_footballer_dash_middle_hold"}}) {
    // The clip names are copied because the loop variables are gone when the row runs. The model
    // is taken by reference and outlives the rows, since it is declared before them.
    rows.push_back({clip + " attack and reach", [=, &m] {
                      EXPECT_NEAR(moveAt(move, t::kDashAttackTime).z, t::kDashReach, 1e-4f);
                      float fastest = 0.0f;
                      // Finds the greatest forward speed from differences over steps of 1/240 s;
                      // moving 0.05 in one step is a speed of 12. The loop stops before a step
                      // would pass the attack time, so later motion does not count.
                      const float dt = 1.0f / 240.0f;
                      for (float x = 0.0f; x + dt <= t::kDashAttackTime; x += dt)
                        fastest = std::max(fastest, (moveAt(move, x + dt).z - moveAt(move, x).z) / dt);
                      EXPECT_NEAR(fastest, t::kDashAimSpeed, 1e-2f);
                      // Clip time is divided by the play speed to get game time: a 1.5 s clip
                      // played at 1.25 would take 1.2 s.
                      EXPECT_LT(lengthOf(clip) / t::kDashPlaySpeed, t::kTackleTimeout);
                      EXPECT_TRUE(onGround(clip, t::kDashLandTime + 0.1f));
                      EXPECT_TRUE(standing(clip, lengthOf(clip)));
                    }});
  }
  // What one trip must look like when it ends. The side is spliced into the clip names, and away
  // is the direction in which the move must carry the body; it has to be a unit vector for the
  // projection below. A front trip goes backwards and ends face up, a back trip goes forwards and
  // ends face down.
  struct Trip {
    std::string side;
    bool faceUp;
    Vec3 away;
  };
  for (const Trip& trip : {Trip{"front", true, Vec3{0, 0, -1}}, Trip{"back", false, Vec3{0, 0, 1}},
                           Trip{"left", true, Vec3{1, 0, 0}}, Trip{"right", true, Vec3{-1, 0, 0}}}) {
    for (const char* kind : {"_middle_", "_middle_hold"}) {
      const std::string clip = "footballer_ballcarrier_trip_" + trip.side + kind;
      const std::string move = "Move_footballer_trip_" + trip.side + kind;
      rows.push_back({clip + " falls before the tackle call", [=, &m] {
                        EXPECT_TRUE(onGround(clip, 0.95f));
                        EXPECT_TRUE(onGround(clip, lengthOf(clip)));
                        const float chest = m.up(clip, lengthOf(clip), content::rig::kSpine2).y;
                        // A y beyond 0.7 keeps the chest within about 45 degrees of straight up or
                        // straight down.
                        EXPECT_TRUE(trip.faceUp ? chest > 0.7f : chest < -0.7f) << chest;
                        const Vec3 d = moveAt(move, lengthOf(move));
                        // Splits the displacement into a part along away and a remainder. For the
                        // front trip, (0, 0, -1.2) gives 1.2 along it and nothing left over, while
                        // any drift to the side shows up in the second check.
                        EXPECT_GT(glm::dot(d, trip.away), 0.5f);
                        EXPECT_LT(glm::length(d - trip.away * glm::dot(d, trip.away)), 1e-4f);
                      }});
    }
  }
  // The first stand-up begins face up, as the front, left and right trips end, and the second face
  // down, as the back trip ends. Without this match the body would flip over when one clip follows
  // the other.
  rows.push_back({"stand-ups start lying as the trips end", [&] {
                    EXPECT_TRUE(onGround("chaoshangstandup", 0.0f));
                    EXPECT_GT(m.up("chaoshangstandup", 0.0f, content::rig::kSpine2).y, 0.7f);
                    EXPECT_TRUE(onGround("chaoxiastandup", 0.0f));
                    EXPECT_LT(m.up("chaoxiastandup", 0.0f, content::rig::kSpine2).y, -0.7f);
                    EXPECT_TRUE(standing("chaoshangstandup", lengthOf("chaoshangstandup")));
                    EXPECT_TRUE(standing("chaoxiastandup", lengthOf("chaoxiastandup")));
                  }});
  rows.push_back({"throw release", [] { EXPECT_FLOAT_EQ(eventAt("footballer_ballcarrier_throwing", t::kEventRelease), t::kThrowRelease); }});
  rows.push_back({"snap release", [] { EXPECT_FLOAT_EQ(eventAt("footballer_ballcarrier_letsgo", t::kEventRelease), t::kSnapRelease); }});
  rows.push_back({"kick contact at the ball", [&] {
                    EXPECT_FLOAT_EQ(eventAt("footballer_ballcarrier_kick", t::kEventContact), t::kKickContact);
                    // The offset along the toe bone's own z gives the tip of the foot rather than
                    // the joint. The kick's root motion is included so that the tip can be
                    // compared with the ball's place on the field.
                    const Vec3 toe = m.point("footballer_ballcarrier_kick", t::kKickContact, content::rig::kRToe,
                                             "Move_footballer_kick_", Vec3{0.0f, 0.0f, content::rigsize::kToeLength});
                    expectNear(toe, Vec3{t::kKickerOffset.x, t::kKickBallHeight, t::kKickerOffset.z}, t::kKickFootReach, "toe");
                  }});
  rows.push_back({"drop-back offset", [] {
                    expectNear(moveAt("Move_footballer_getballgoback", lengthOf("Move_footballer_getballgoback")),
                               t::kSnapGoBackOffset, 1e-4f, "drop-back");
                  }});
  for (bool right : {true, false}) {
    rows.push_back({std::string("hand-off ") + (right ? "right" : "left"), [=, &m] {
                      const std::string clip = std::string("footballer_ballcarrier_getballgoback_pass_") + (right ? "right" : "left");
                      // Both sides share one move clip; only the body clip differs.
                      Vec3 ball = m.point(clip, t::kHandOffTime, content::rig::kBallPoint, "Move_footballer_getballgoback_pass");
                      // Only the place over the ground counts here, so height is dropped: a ball
                      // at (0.3, 1.1, -2) is compared as (0.3, 0, -2).
                      ball.y = 0.0f;
                      expectNear(ball, right ? t::kHandOffRight : t::kHandOffLeft, t::kHandOffReach, clip);
                    }});
  }
  rows.push_back({"running back's catch", [] {
                    EXPECT_FLOAT_EQ(eventAt("footballer_ballcarrier_run_catchballl", t::kEventCatch), t::kRunCatchTake);
                    EXPECT_LE(lengthOf("footballer_ballcarrier_run_catchballl"), 1.0666666f);
                  }});
  rows.push_back({"holder's put-down", [&] {
                    const std::string clip = "footballer_ballcarrier_put down_";
                    // No move clip is named, so both targets are relative to a holder who stays in
                    // place.
                    expectNear(m.point(clip, 0.0f, content::rig::kBallPoint), t::kHolderBallInHands, 0.03f, "in hands");
                    expectNear(m.point(clip, lengthOf(clip), content::rig::kBallPoint), t::kBallPutDown, 0.03f, "put down");
                    EXPECT_LT(m.point(clip, 0.0f, content::rig::kBip01).y, 0.7f);  // kneeling
                  }});
  for (const t::CatchTiming& c : t::kCatches) {
    rows.push_back({std::string(c.clip), [&m, c] {
                      const std::string clip(c.clip), move(c.move);
                      EXPECT_FLOAT_EQ(eventAt(clip, t::kEventCatch), c.time);
                      EXPECT_FLOAT_EQ(lengthOf(clip), c.length);
                      expectNear(m.point(clip, c.time, content::rig::kBallPoint, move), c.hands, t::kCatchReach, clip);
                      // A catch without a move clip has an empty move name. The point above is
                      // then the body pose alone, and there is no root track whose travel could be
                      // checked.
                      if (!move.empty()) {
                        EXPECT_NEAR(moveAt(move, lengthOf(move)).z, c.hands.z, 1e-3f);
                      }
                    }});
  }
  // Body clips and their move clips are both held under the guard time, so neither pose nor root
  // motion is still running when it expires.
  for (const char* n : {"footballer_defender_breakloose_right", "footballer_defender_breakloose_left", "footballer_defender_missdefend",
                        "Move_footballer_breakloose_right_", "Move_footballer_breakloose_left_", "Move_footballer_missdefend"})
    rows.push_back({std::string(n) + " within the guard", [n] { EXPECT_LT(lengthOf(n), t::kShedGuard); }});
  rows.push_back({"run stops", [] {
                    EXPECT_NEAR(lengthOf("footballer_defender_runstop_1"), 0.4f, 1e-4f);
                    EXPECT_NEAR(lengthOf("footballer_defender_runstop_2"), 0.6f, 1e-4f);
                  }});
  for (const char* n : {"footballer_ballcarrier_happy_01", "footballer_ballcarrier_happy_02", "footballer_ballcarrier_happy_03",
                        "footballer_defender_happy_01", "footballer_defender_happy_02", "footballer_ballcarrier_sad_01",
                        "footballer_ballcarrier_sad_02", "footballer_defender_sad_01", "footballer_defender_sad_02"})
    rows.push_back({std::string(n) + " length", [n] {
                      EXPECT_GE(lengthOf(n), t::kEmotionMin);
                      EXPECT_LE(lengthOf(n), t::kEmotionMax);
                    }});
  rows.push_back({"spike lets go of the ball at the end", [] {
                    const float at = eventAt("footballer_ballcarrier_happy_02", t::kEventBallAway);
                    // The event must fall within the last 0.2 s: in a 3 s clip, later than 2.8 s.
                    EXPECT_GT(at, lengthOf("footballer_ballcarrier_happy_02") - 0.2f);
                  }});
  rows.push_back({"run leans tilt into the turn, in step with the run", [&] {
                    // Equal lengths keep the lean and the straight run on the same cycle. With 0.6
                    // s against 0.7 s the strides would drift apart as the loops repeat.
                    EXPECT_FLOAT_EQ(lengthOf("footballer_defender_run_TL"), lengthOf("footballer_defender_run"));
                    EXPECT_FLOAT_EQ(lengthOf("footballer_defender_run_TR"), lengthOf("footballer_ballcarrier_run"));
                    EXPECT_LT(m.point("footballer_defender_run_TL", 0.0f, content::rig::kHead).x, -0.1f);
                    EXPECT_GT(m.point("footballer_defender_run_TR", 0.0f, content::rig::kHead).x, 0.1f);
                  }});
  // The stored checks run only now. The trace lasts for one pass of the loop, so a failure names
  // just its own rule.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.rule);
    r.check();
  }
}

// The poses stay on and above the turf and inside a human's reach, at every tenth of a second.
TEST(ClipCatalogue, BodiesStayAboveTheGround) {
  Model m;
  for (const eng::ClipPtr& c : content::characterClips()) {
    // Both start values lie well beyond the heights a bone should reach, so the first bone read
    // replaces them.
    float lowest = 10.0f, highest = -10.0f;
    std::string where;
    // The small margin keeps rounding in the running sum from dropping the last pose: a 0.4 s clip
    // is read nine times, from 0 to 0.4.
    for (float time = 0.0f; time <= c->length() + 1e-4f; time += 0.05f) {
      m.body->sample(c->name(), time);
      for (const content::RigBone& b : content::kRigBones) {
        const float y = m.holder->findDeep(b.name)->transform().position().y;
        // This test must come before lowest is updated; afterwards y could not be below it and the
        // label would stay empty.
        if (y < lowest) where = std::string(b.name) + " at " + std::to_string(time);
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
      }
    }
    // The heights are those of the joints, so the sole of the foot and the crown of the head are
    // not measured themselves.
    EXPECT_GT(lowest, -0.06f) << c->name() << ": " << where;
    EXPECT_LT(highest, 2.9f) << c->name();
  }
}

}  // namespace
