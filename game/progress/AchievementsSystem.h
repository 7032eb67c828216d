#pragma once
// The thirty achievements: their texts and bonuses, what each is measured by, and obtaining
// one (once, for good). Everything is process-wide; the obtained flags live in GameData.
#include <array>

#include "game/progress/AchievementsType.h"

namespace game {

// What an achievement's threshold is compared with. Each achievement is tested only at the
// event that can move its measure (see EventManager).
enum class AchievementMeasure : std::int32_t {
  QUICK_WINS,         // WIN_COUNT_QUICK_GAME
  CHAMPIONSHIP_WINS,  // WIN_COUNT_CHAMPIONSHIPS
  CHAMPIONS,          // CHAMPION_COUNT
  MAXED_SKILLS,       // skills at the top level
  TOTAL_COINS,        // coins earned from matches
  FANS,               // current fans
  LEVEL,              // current popularity level
  RUN_YARDS,          // TOTAL_RUN_YARDS
  JUKES,              // TOTAL_JUKE
  SPINS,              // TOTAL_SPIN
  PASSES,             // TOTAL_PASS
};

struct AchievementCondition {
  AchievementMeasure measure;
  int threshold;  // obtained when the measure reaches it
};

class AchievementsSystem {
 public:
  static constexpr std::array<AchievementsContent, ACHIEVEMENTS_TYPE_COUNT> achievementsContents =
      std::to_array<AchievementsContent>({
      {"Rookie", "Win 5 matches in \nquicktime mode.", 50},
      {"Skilled", "Win 50 matches in \nquicktime mode.", 500},
      {"Simply Spectacular", "Win 100 matches in \nquicktime mode.", 1000},
      {"Starlet", "Win 5 matches in \nchampionship mode.", 50},
      {"Never Say Die", "Win 10 matches in \nchampionship mode.", 100},
      {"A Stunning Feat", "Win 50 matches in \nchampionship mode.", 500},
      {"Legendary ", "Win 100 matches in \nchampionship mode.", 1000},
      {"1 Brimvale Bowl", "Win 1 Brimvale Bowl.", 100},
      {"5 Brimvale Bowls", "Win 5 Brimvale Bowls.", 300},
      {"10 Brimvale Bowls", "Win 10 Brimvale Bowls.", 500},
      {"50 Brimvale Bowls", "Win 50 Brimvale Bowls.", 1000},
      {"Mad Skills", "Max out all the skills.", 1000},
      {"Economical", "Get 10000 coins.", 100},
      {"Strive", "Get 50000 coins.", 300},
      {"Arduous task", "Get 100000 coins.", 500},
      {"Proud Millionaire", "Get 1000000 coins.", 1000},
      {"Easy Does It", "Get 1000 fans.", 50},
      {"Stunner", "Get 10000 fans.", 100},
      {"So fascinated", "Get 100000 fans.", 300},
      {"Respect", "Popularity reaches \nLevel 10.", 100},
      {"Incredible", "Popularity reaches \nLevel 20.", 300},
      {"A Throne of Glory", "Popularity reaches \nLevel 50.", 500},
      {"Done and done", "Run for over 10000 \nyards.", 100},
      {"Can not stop", "Run for over 1000000 \nyards.", 500},
      {"Skill Collector A", "Perform 100 jukes.", 50},
      {"Skill Collector B", "Perform 500 jukes.", 100},
      {"Skill Collector C", "Perform 100 spins.", 50},
      {"Skill Collector D", "Perform 500 spins.", 100},
      {"Skill Collector E", "Perform 100 pass.", 50},
      {"Skill Collector F", "Perform 500 pass.", 100},
  });

  using M = AchievementMeasure;
  static constexpr std::array<AchievementCondition, ACHIEVEMENTS_TYPE_COUNT> conditions =
      std::to_array<AchievementCondition>({
      {M::QUICK_WINS, 5},        {M::QUICK_WINS, 50},          {M::QUICK_WINS, 100},
      {M::CHAMPIONSHIP_WINS, 5}, {M::CHAMPIONSHIP_WINS, 10},   {M::CHAMPIONSHIP_WINS, 50},
      {M::CHAMPIONSHIP_WINS, 100},
      {M::CHAMPIONS, 1},         {M::CHAMPIONS, 5},            {M::CHAMPIONS, 10},
      {M::CHAMPIONS, 50},
      {M::MAXED_SKILLS, 6},
      {M::TOTAL_COINS, 10000},   {M::TOTAL_COINS, 50000},      {M::TOTAL_COINS, 100000},
      {M::TOTAL_COINS, 1000000},
      {M::FANS, 1000},           {M::FANS, 10000},             {M::FANS, 100000},
      {M::LEVEL, 10},            {M::LEVEL, 20},               {M::LEVEL, 50},
      {M::RUN_YARDS, 10000},     {M::RUN_YARDS, 1000000},
      {M::JUKES, 100},           {M::JUKES, 500},
      {M::SPINS, 100},           {M::SPINS, 500},
      {M::PASSES, 100},          {M::PASSES, 500},
  });

  static const AchievementsContent& content(AchievementsType type);
  static bool isObtained(AchievementsType type);
  // Marks and stores the achievement and hands it to the pop-up, unless it was obtained before.
  static void obtainAchievement(AchievementsType type);
  // Obtains every achievement of the measure whose threshold the measure has reached now,
  // lowest first.
  static void check(AchievementMeasure measure);
  // The measure's current value.
  static double value(AchievementMeasure measure);
};

namespace detail {
// Several thresholds passed at once are obtained lowest first, so each measure's
// achievements must stand in rising order.
constexpr bool thresholdsRise(const std::array<AchievementCondition, ACHIEVEMENTS_TYPE_COUNT>& c) {
  for (std::size_t i = 0; i < c.size(); ++i)
    for (std::size_t j = i + 1; j < c.size(); ++j)
      if (c[i].measure == c[j].measure && c[i].threshold >= c[j].threshold) return false;
  return true;
}
}  // namespace detail
static_assert(detail::thresholdsRise(AchievementsSystem::conditions));

}  // namespace game
