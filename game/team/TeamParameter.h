#pragma once
// The tuning numbers that make one team strong or weak: speeds, probabilities and delays the
// roles read. Pairs are (minimum, maximum) ranges a role draws from uniformly.
#include "engine/base/Math.h"

namespace game {

class TeamParameter {
 public:
  float o_kickoff_probabilityResist = 0.0f;
  eng::Vec2 o_kickoff_freezeTime{0.0f, 0.0f};
  eng::Vec2 d_kickoff_getRidOfTime{0.0f, 0.0f};
  int d_kickoff_minTackle = 0;
  float o_run_QBMaxSpeed = 0.0f;
  float o_run_QBProbabilityJuke = 0.0f;
  float o_run_QBProbabilityJuke_User = 0.0f;
  float o_run_QBProbabilityJuke_Last = 0.0f;
  float d_run_OnlyOneTackleWaveProbability = 0.0f;
  float o_pass_QBMaxPassDistance = 0.0f;  // yards
  float o_pass_QBPassDirectionOffset = 0.0f;  // degrees
  eng::Vec2 o_pass_QBPassDistanceOffset{0.0f, 0.0f};  // yards
  float pass_maxReceiveSpeed = 0.0f;
  float o_pass_probabilityOffenseReceive = 0.0f;
  float o_pass_maxSpeedRunPos = 0.0f;
  float d_pass_maxSpeedManMark = 0.0f;
  eng::Vec2 d_pass_manMarkMidFollowTime{0.0f, 0.0f};
  // A negative minimum means a blocked defender never sheds its block while the pass is on.
  eng::Vec2 d_pass_timeStartTackle{0.0f, 0.0f};
  float d_pass_quickTakleReceiverProbabolity = 0.0f;
  float o_kick_maxKickSpeed = 0.0f;
  float o_kick_kickOffset = 0.0f;  // degrees
  float o_global_maxSpeedResist = 0.0f;
  float d_global_maxSpeedTackle = 0.0f;

  // The strongest a set can be raised to.
  static constexpr float o_kickoff_probabilityResist_max = 0.95f;
  static constexpr eng::Vec2 o_kickoff_freezeTime_max{1.0f, 2.0f};
  static constexpr eng::Vec2 d_kickoff_getRidOfTime_max{1.0f, 2.0f};
  static constexpr float d_kickoff_minTackle_max = 3.0f;
  static constexpr float o_run_QBMaxSpeed_max = 7.0f;
  static constexpr float o_run_QBProbabilityJuke_max = 1.0f;
  static constexpr float o_run_QBProbabilityJuke_User_max = 0.8f;
  static constexpr float o_run_QBProbabilityJuke_Last_max = 0.8f;
  static constexpr float d_run_OnlyOneTackleWaveProbability_max = 0.2f;
  static constexpr float o_pass_QBMaxPassDistance_max = 50.0f;
  static constexpr float o_pass_QBPassDirectionOffset_max = 1.0f;
  static constexpr eng::Vec2 o_pass_QBPassDistanceOffset_max{-2.0f, 2.0f};
  static constexpr float pass_maxReceiveSpeed_max = 7.0f;
  static constexpr float o_pass_probabilityOffenseReceive_max = 1.0f;
  static constexpr float o_pass_maxSpeedRunPos_max = 7.0f;
  static constexpr float d_pass_maxSpeedManMark_max = 7.0f;
  static constexpr eng::Vec2 d_pass_manMarkMidFollowTime_max{1.0f, 1.5f};
  static constexpr eng::Vec2 d_pass_timeStartTackle_max{5.0f, 7.0f};
  static constexpr float d_pass_quickTakleReceiverProbabolity_max = 0.95f;
  static constexpr float o_kick_maxKickSpeed_max = 22.0f;
  static constexpr float o_kick_kickOffset_max = 1.0f;
  static constexpr float o_global_maxSpeedResist_max = 7.0f;
  static constexpr float d_global_maxSpeedTackle_max = 7.0f;

  static constexpr int MAX_LEVEL_UP_COUNT = 5;
  static constexpr float MAX_LEVEL_PERCENTAGE = 0.5f;
  // Where a team that never sheds blocks on pass plays starts from when it is raised.
  static constexpr eng::Vec2 TIME_START_TACKLE_MIN{30.0f, 40.0f};

  // Moves every number towards its maximum by a share that grows with the championships
  // won (half the way at five or more). Raising the same set again raises it again.
  void teamLevelUp(int championCount);
};

}  // namespace game
