/*
 * Raises a team's tuning numbers towards fixed ceilings according to the championships won. The
 * count becomes a single fraction, and the two helpers apply it to single values and to ranges
 * alike. The set is changed in place from its present values, so it must be called on a team's own
 * copy and not on a set that others share.
 */
#include "game/team/TeamParameter.h"

#include <algorithm>

#include "engine/base/Rounding.h"

namespace game {

namespace {

// The ceiling is the strongest value, not always the largest, so a number can fall: an offset of
// 19 with a ceiling of 1 and f = 0.5 becomes 10.
float towards(float p, float pMax, float f) { return p + f * (pMax - p); }

// Both ends move on their own: {10, 19} towards {-2, 2} at f = 0.5 gives {4, 10.5}.
eng::Vec2 towards(const eng::Vec2& p, const eng::Vec2& pMax, float f) {
  return {towards(p.x, pMax.x, f), towards(p.y, pMax.y, f)};
}

}  // namespace

void TeamParameter::teamLevelUp(int championCount) {
  // Leaving here is more than a shortcut: even with f = 0 the code below would replace a negative
  // d_pass_timeStartTackle by the long starting delay, and the team would begin to shed blocks.
  if (championCount == 0) return;
  // Two championships give a share of 0.4 and f = 0.2; seven are clamped to a share of 1 and f =
  // 0.5.
  const float share = std::clamp(static_cast<float>(championCount) / MAX_LEVEL_UP_COUNT, 0.0f, 1.0f);
  const float f = share * MAX_LEVEL_PERCENTAGE;

  o_kickoff_probabilityResist = towards(o_kickoff_probabilityResist, o_kickoff_probabilityResist_max, f);
  o_kickoff_freezeTime = towards(o_kickoff_freezeTime, o_kickoff_freezeTime_max, f);
  d_kickoff_getRidOfTime = towards(d_kickoff_getRidOfTime, d_kickoff_getRidOfTime_max, f);
  // The count is blended as a float and then rounded, so small raises may change nothing: 1 at f =
  // 0.2 gives 1.4 and stays 1, while f = 0.5 gives 2.
  d_kickoff_minTackle =
      eng::roundToInt(towards(static_cast<float>(d_kickoff_minTackle), d_kickoff_minTackle_max, f));
  o_run_QBMaxSpeed = towards(o_run_QBMaxSpeed, o_run_QBMaxSpeed_max, f);
  o_run_QBProbabilityJuke = towards(o_run_QBProbabilityJuke, o_run_QBProbabilityJuke_max, f);
  o_run_QBProbabilityJuke_User = towards(o_run_QBProbabilityJuke_User, o_run_QBProbabilityJuke_User_max, f);
  o_run_QBProbabilityJuke_Last = towards(o_run_QBProbabilityJuke_Last, o_run_QBProbabilityJuke_Last_max, f);
  d_run_OnlyOneTackleWaveProbability =
      towards(d_run_OnlyOneTackleWaveProbability, d_run_OnlyOneTackleWaveProbability_max, f);
  o_pass_QBMaxPassDistance = towards(o_pass_QBMaxPassDistance, o_pass_QBMaxPassDistance_max, f);
  o_pass_QBPassDirectionOffset = towards(o_pass_QBPassDirectionOffset, o_pass_QBPassDirectionOffset_max, f);
  o_pass_QBPassDistanceOffset = towards(o_pass_QBPassDistanceOffset, o_pass_QBPassDistanceOffset_max, f);
  pass_maxReceiveSpeed = towards(pass_maxReceiveSpeed, pass_maxReceiveSpeed_max, f);
  o_pass_probabilityOffenseReceive =
      towards(o_pass_probabilityOffenseReceive, o_pass_probabilityOffenseReceive_max, f);
  o_pass_maxSpeedRunPos = towards(o_pass_maxSpeedRunPos, o_pass_maxSpeedRunPos_max, f);
  d_pass_maxSpeedManMark = towards(d_pass_maxSpeedManMark, d_pass_maxSpeedManMark_max, f);
  d_pass_manMarkMidFollowTime = towards(d_pass_manMarkMidFollowTime, d_pass_manMarkMidFollowTime_max, f);
  // A team that never sheds blocks on pass plays is raised from a long delay, so it does
  // shed them once it is stronger.
  const eng::Vec2 startTackle = d_pass_timeStartTackle.x < 0.0f ? TIME_START_TACKLE_MIN : d_pass_timeStartTackle;
  // At f = 0.1 a set of {-1, -1} starts from {30, 40} and becomes {27.5, 36.7}.
  d_pass_timeStartTackle = towards(startTackle, d_pass_timeStartTackle_max, f);
  d_pass_quickTakleReceiverProbabolity =
      towards(d_pass_quickTakleReceiverProbabolity, d_pass_quickTakleReceiverProbabolity_max, f);
  o_kick_maxKickSpeed = towards(o_kick_maxKickSpeed, o_kick_maxKickSpeed_max, f);
  o_kick_kickOffset = towards(o_kick_kickOffset, o_kick_kickOffset_max, f);
  o_global_maxSpeedResist = towards(o_global_maxSpeedResist, o_global_maxSpeedResist_max, f);
  d_global_maxSpeedTackle = towards(d_global_maxSpeedTackle, d_global_maxSpeedTackle_max, f);
}

}  // namespace game
