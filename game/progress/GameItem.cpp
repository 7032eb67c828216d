/*
 * Tracks stock and running effects of the two consumable items. Stock and equipped flags live in
 * GameData, while what is running now sits in static arrays here, indexed by Type. useItem takes a
 * unit and starts the effect; for slow motion that also records a start time and switches
 * TimeScale, and update must then be called regularly to count the time down and end it. The fans
 * item has no timer: its flag stays set until forceStopUseItem or reset clears it.
 */
#include "game/progress/GameItem.h"

#include "engine/base/Time.h"
#include "game/core/TimeScale.h"
#include "game/progress/GameData.h"
#include "game/progress/SavedLimits.h"

namespace game {

static_assert(GameItem::ITEM_COUNT == GameData::ITEM_COUNT, "the saved item counts cover every item");

const std::array<std::string, GameItem::ITEM_COUNT> GameItem::itemDesribeList =
    std::to_array<std::string>({"Multiply the fans.", "Slow down the \naction in 5s."});
std::array<bool, GameItem::ITEM_COUNT> GameItem::itemsIsUsing{};
std::array<float, GameItem::ITEM_COUNT> GameItem::itemsReamianTime{};
float GameItem::slowMotionStartTime = 0.0f;

namespace {
// A value outside the enum falls back to slot 0, the fans item, so the array accesses below stay
// in bounds.
int index(GameItem::Type type) {
  const int i = static_cast<int>(type);
  return (i >= 0 && i < GameItem::ITEM_COUNT) ? i : 0;
}
bool& equippedFlag(GameItem::Type type) {
  return type == GameItem::Type::MORE_FANS ? GameData::isMultFanEquiped : GameData::isSlowMotionEquiped;
}
void saveEquippedFlag(GameItem::Type type) {
  if (type == GameItem::Type::MORE_FANS)
    GameData::saveIsMultFanEquiped();
  else
    GameData::saveIsSlowMotionEquiped();
}
}  // namespace

int GameItem::getItemCost(Type type) { return itemCostList[index(type)]; }
const std::string& GameItem::getItemDescribe(Type type) { return itemDesribeList[index(type)]; }
int GameItem::getItemAmounts(Type type) { return GameData::itemCountList[index(type)]; }
bool GameItem::hasItem(Type type) { return getItemAmounts(type) > 0; }

int GameItem::buyItem(Type type, int count) {
  int& stock = GameData::itemCountList[index(type)];
  // The stock saturates at kMaxSavedCount: 999,999,990 plus 20 gives 1,000,000,000. A zero or
  // negative count leaves it as it was.
  if (count > 0) stock = addCapped(stock, count);
  return stock;
}

void GameItem::useItem(Type type) {
  int& stock = GameData::itemCountList[index(type)];
  if (stock <= 0) return;
  // A second press while slow motion runs would only waste a unit.
  if (type == Type::SLOW_MOTION && isItemUsing(type)) return;
  --stock;
  onUseItemEnter(type);
}

void GameItem::equipItem(Type type) {
  equippedFlag(type) = true;
  saveEquippedFlag(type);
}

void GameItem::unequipItem(Type type) {
  equippedFlag(type) = false;
  saveEquippedFlag(type);
}

bool GameItem::isItemEquiped(Type type) { return equippedFlag(type); }
bool GameItem::isItemUsing(Type type) { return itemsIsUsing[index(type)]; }

float GameItem::remainPercent(Type type) {
  if (type != Type::SLOW_MOTION) return 0.0f;
  // A fraction, not a number out of 100: 2 seconds left gives 2 / 5 = 0.4.
  return itemsReamianTime[index(type)] / TIME_SLOW_MOTION;
}

void GameItem::onUseItemEnter(Type type) {
  itemsIsUsing[index(type)] = true;
  if (type != Type::SLOW_MOTION) return;
  itemsReamianTime[index(type)] = TIME_SLOW_MOTION;
  slowMotionStartTime = eng::Time::realtimeSinceStartup();
  TimeScale::setSlowMotion(true);
}

void GameItem::onUseItemExit(Type type) {
  itemsReamianTime[index(type)] = 0.0f;
  itemsIsUsing[index(type)] = false;
  if (type == Type::SLOW_MOTION) TimeScale::setSlowMotion(false);
}

void GameItem::update() {
  const int i = index(Type::SLOW_MOTION);
  if (!itemsIsUsing[i]) return;
  // Real time, so the effect lasts five seconds however slowly the game runs.
  const float now = eng::Time::realtimeSinceStartup();
  // Started at 100, a call at 103 leaves 100 + 5 - 103 = 2 seconds; the first call after 105 ends
  // the effect.
  if (now - slowMotionStartTime > TIME_SLOW_MOTION) {
    onUseItemExit(Type::SLOW_MOTION);
  } else {
    itemsReamianTime[i] = slowMotionStartTime + TIME_SLOW_MOTION - now;
  }
}

void GameItem::reset() {
  // Slow motion still running from the last match would otherwise hold the world at half
  // speed with no timer left to end it.
  if (itemsIsUsing[index(Type::SLOW_MOTION)]) TimeScale::setSlowMotion(false);
  // Clears the fans flag too; stock and equipped flags are left alone.
  itemsIsUsing.fill(false);
  itemsReamianTime.fill(0.0f);
}

// Does not check that the effect is running, and the spent unit is not given back.
void GameItem::forceStopUseItem(Type type) { onUseItemExit(type); }

}  // namespace game
