#pragma once
// The user's career numbers and the rules that turn a finished match into coins and fans and
// price the skill upgrades. The values themselves live in GameData.
#include <array>
#include <string>

#include "game/core/GameTypes.h"
#include "game/progress/SkillType.h"

namespace game {

// What the user's side did in a finished match.
struct MatchFacts {
  MatchReulstType result = MatchReulstType::Null;
  int totalYards = 0;  // rushing plus passing, whole yards truncated toward zero
  int score = 0;
  int firstDownCount = 0;
  int perfectCount = 0;
};

// What the match earned; the game-over screen counts these up.
struct MatchRewards {
  int coins = 0;
  int fans = 0;
};

class UserCenter {
 public:
  static constexpr std::array<std::array<int, MAX_UPGRADE_LEVEL>, SKILL_TYPE_COUNT> skillUpgradeCoinsList =
      std::to_array<std::array<int, MAX_UPGRADE_LEVEL>>({
          {1000, 2500, 5000, 10000, 25000},
          {1000, 2500, 5000, 10000, 25000},
          {1000, 2500, 5000, 10000, 25000},
          {1000, 2500, 5000, 10000, 25000},
          {2500, 5000, 10000, 25000, 50000},
          {2500, 5000, 10000, 25000, 50000},
      });
  static constexpr int UPGRADE_PRICE_FACTOR = 4;

  static TeamName getTeamName();
  static void setTeamName(TeamName team);
  static int getFans();
  static void setFans(int fans);
  static void addFans(int fans);
  // Popularity from fans: fans / 500 up to 2000 fans, then fans / 2000 + 3.
  static float getLevel();

  static int getSkillUpgradeLevel(SkillType skill);
  // One level up unless already at the top; returns the level now. Coins are not touched.
  static int upgradeSkill(SkillType skill);
  static bool isSkillFullUpgrade(SkillType skill);
  // Price of the next level; 0 at the top level.
  static int getSkillUpgradeCoins(SkillType skill);
  // Pays for and takes the next level when affordable, and reports the upgrade to the
  // career events; false when nothing happened.
  static bool buySkillUpgrade(SkillType skill);
  // The upgrade screen's line for the skill's next step ("SPIN +5% ability", "PASS Max").
  static std::string getSkillUpgradeDescribe(SkillType skill);

  static int baseFans(MatchReulstType result);
  static int resultCoinBonus(MatchReulstType result);
  // Credits a finished match's coins and fans (doubling the fans with the equipped
  // multiplier in stock, which uses one unit) and returns both amounts. The match controller
  // copies them into its addCoins / addFans.
  static MatchRewards onGameOver(const MatchFacts& facts);
};

}  // namespace game
