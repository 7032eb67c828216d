#pragma once
// The preset line-ups and routes, which run and pass formation is chosen, how often the
// offence repeats one, and how a preset becomes a line-up on the field for the coming play.
#include <array>
#include <string>

#include "game/core/GameTypes.h"
#include "game/players/RoleType.h"
#include "game/team/Formation.h"
#include "game/team/PresetFormation.h"

namespace game {

class Stadium;
class Team;

class FormationController {
 public:
  static constexpr int FORMATION_COUNT_RUN = 5;
  static constexpr int FORMATION_COUNT_PASS = 5;
  // Blitz routes for the run defence exist in the design but are never drawn.
  static constexpr float probabilityBlitz = 0.0f;
  static constexpr std::array<float, 6> blitzWeights = std::to_array<float>({0.18f, 0.18f, 0.18f, 0.18f, 0.18f, 0.1f});

  // The play choice's memory between plays (references into one object, so a reset is one
  // assignment).
  static int& repeatCount;
  static const Team*& preCtrlTeam;
  static OffensiveType& preOffensiveType;
  static int& preIndex_run;
  static int& preIndex_pass;
  static int& choosedFormationIndex_run;
  static int& choosedFormationIndex_pass;
  static std::array<PresetFormation, FORMATION_COUNT_PASS> passOffensiveFormationList;
  static std::array<PresetFormation, FORMATION_COUNT_PASS> passDefensiveFormationList;
  static std::array<PresetFormation, FORMATION_COUNT_RUN> runOffensiveFormationList;
  static std::array<PresetFormation, FORMATION_COUNT_RUN> runDefensiveFormationList;
  // At a kick-off the receiving team is the offence.
  static PresetFormation kickoffOffensiveFormation;
  static PresetFormation kickoffDefensiveFormation;
  static PresetFormation fieldGoalOffensiveFormation;
  static PresetFormation fieldGoalDefensiveFormation;
  static bool isInit;

  static void init();
  static RoleType covertStringToRole(const std::string& text);
  // The snap screen's arrows: the previous / next formation for the play type.
  static void changeFormationToLast(OffensiveType type);
  static void changeFormationToNext(OffensiveType type);
  static void setFormation(OffensiveType type, int index);
  // The computer's choice before its snap.
  static void setProperFormation(const Stadium& stadium, bool isTutorial);
  // The line-up of `team` (offence or defence) for the coming play.
  static Formation createFormation(const Team& team, bool isOffensive);
  static Formation createKickOffFormation(const Stadium& stadium, const PresetFormation& preset);
  // The match scene ends: forget the team it remembered.
  static void setStaticToNull();

  // The play choice's memory back to its start values (a fresh process; tests). The presets
  // stay loaded: they are authored and never change.
  static void resetAll();

 private:
  static void countRepeat(const Stadium& stadium);
};

}  // namespace game
