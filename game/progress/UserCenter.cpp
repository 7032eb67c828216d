/*
 * Turns match facts into coins and fans, and sells skill upgrades for those coins. The methods are
 * static and keep no state of their own: they read and write GameData, so coins credited by
 * onGameOver can be spent at once in buySkillUpgrade. An upgrade's price and text are both looked
 * up by the skill's current level, so they describe the next step and change as soon as
 * upgradeSkill raises it.
 */
#include "game/progress/UserCenter.h"

#include <algorithm>

#include "game/progress/EventManager.h"
#include "game/progress/GameData.h"
#include "game/progress/GameItem.h"
#include "game/progress/SavedLimits.h"

namespace game {

static_assert(SKILL_TYPE_COUNT == GameData::SKILL_COUNT, "the saved levels cover every skill");

namespace {

// Clamps, so a skill value outside the enum reads the first or last entry instead of running past
// the arrays.
int index(SkillType skill) { return std::clamp(static_cast<int>(skill), 0, SKILL_TYPE_COUNT - 1); }

constexpr std::array<const char*, SKILL_TYPE_COUNT> kSkillLabels =
    std::to_array<const char*>({"SPIN ", "JUKE ", "SPEED ", "PASS ", "PASS ", "SHOOT "});
// Indexed by the current level: entry 0 is what the first upgrade brings, and the sixth entry,
// "Max", belongs to the top level.
constexpr std::array<const char*, UPGRADE_LEVEL_COUNT> kAbilityTexts = std::to_array<const char*>({
    "+5% ability", "+10% ability", "+15% ability", "+20% ability", "+30% ability", "Max"});
constexpr std::array<const char*, UPGRADE_LEVEL_COUNT> kAccuracyTexts = std::to_array<const char*>({
    "+5% accuracy", "+10% accuracy", "+15% accuracy", "+20% accuracy", "+30% accuracy", "Max"});
constexpr std::array<const char*, UPGRADE_LEVEL_COUNT> kPassDistanceTexts = std::to_array<const char*>({
    "+5-yds distance", "+10-yds distance", "+15-yds distance", "+20-yds distance", "+25-yds distance", "Max"});
constexpr std::array<const char*, UPGRADE_LEVEL_COUNT> kKickDistanceTexts = std::to_array<const char*>({
    "+3-yds distance", "+6-yds distance", "+9-yds distance", "+12-yds distance", "+15-yds distance", "Max"});

}  // namespace

TeamName UserCenter::getTeamName() { return GameData::userTeam; }
void UserCenter::setTeamName(TeamName team) { GameData::userTeam = team; }
int UserCenter::getFans() { return GameData::fans; }
void UserCenter::setFans(int fans) { GameData::fans = fans; }
void UserCenter::addFans(int fans) { GameData::fans = addCapped(GameData::fans, fans); }

float UserCenter::getLevel() {
  const float fans = static_cast<float>(GameData::fans);
  // The two slopes meet at 2000 fans, where 2000 / 500 and 2000 / 2000 + 3 both give 4, so the
  // level does not jump there; 4000 fans give 5.
  return GameData::fans <= 2000 ? fans / 500.0f : fans / 2000.0f + 3.0f;
}

int UserCenter::getSkillUpgradeLevel(SkillType skill) { return GameData::skillLevelList[index(skill)]; }

int UserCenter::upgradeSkill(SkillType skill) {
  int& level = GameData::skillLevelList[index(skill)];
  if (level < MAX_UPGRADE_LEVEL) ++level;
  return level;
}

bool UserCenter::isSkillFullUpgrade(SkillType skill) { return getSkillUpgradeLevel(skill) == MAX_UPGRADE_LEVEL; }

int UserCenter::getSkillUpgradeCoins(SkillType skill) {
  const int level = getSkillUpgradeLevel(skill);
  // The price rows have no entry for the top level, so it must be caught before the lookup. A
  // first-row skill at level 0 costs 4 * 1000 = 4000.
  if (level >= MAX_UPGRADE_LEVEL || level < 0) return 0;
  return UPGRADE_PRICE_FACTOR * skillUpgradeCoinsList[index(skill)][level];
}

bool UserCenter::buySkillUpgrade(SkillType skill) {
  // Needed before the price check, because a full skill's price is 0 and would pass as affordable.
  if (isSkillFullUpgrade(skill)) return false;
  const int price = getSkillUpgradeCoins(skill);
  if (GameData::coins < price) return false;
  GameData::coins -= price;
  upgradeSkill(skill);
  // Here rather than in the screens, so every place that sells upgrades reports them.
  EventManager::onSkillUpgrade(skill);
  return true;
}

std::string UserCenter::getSkillUpgradeDescribe(SkillType skill) {
  const int s = index(skill);
  const int level = std::clamp(getSkillUpgradeLevel(skill), 0, MAX_UPGRADE_LEVEL);
  const char* text = nullptr;
  switch (skill) {
    case SkillType::PASS: text = kAccuracyTexts[level]; break;
    case SkillType::MAX_PASS_DISTANCE: text = kPassDistanceTexts[level]; break;
    case SkillType::KICK: text = kKickDistanceTexts[level]; break;
    default: text = kAbilityTexts[level]; break;
  }
  return std::string(kSkillLabels[s]) + text;
}

int UserCenter::baseFans(MatchReulstType result) {
  switch (result) {
    case MatchReulstType::Win: return 400;
    case MatchReulstType::Lose: return 100;
    case MatchReulstType::Planish: return 200;
    default: return 0;
  }
}

int UserCenter::resultCoinBonus(MatchReulstType result) { return result == MatchReulstType::Win ? 100 : 0; }

MatchRewards UserCenter::onGameOver(const MatchFacts& f) {
  MatchRewards r;
  // A win with 250 yards, score 21, 10 first downs and a perfectCount of 4 earns 400 + 4 + 63 =
  // 467 fans and 250 + 210 + 50 + 8 + 100 = 618 coins.
  r.fans = baseFans(f.result) + f.perfectCount + 3 * f.score;
  r.coins = f.totalYards + 10 * f.score + 5 * f.firstDownCount + 2 * f.perfectCount + resultCoinBonus(f.result);
  // The multiplier stays equipped; each match it doubles uses one unit.
  if (GameItem::isItemEquiped(GameItem::Type::MORE_FANS) && GameItem::hasItem(GameItem::Type::MORE_FANS)) {
    r.fans *= 2;
    GameItem::useItem(GameItem::Type::MORE_FANS);
  }
  GameData::coins = addCapped(GameData::coins, r.coins);
  GameData::fans = addCapped(GameData::fans, r.fans);
  return r;
}

}  // namespace game
