#pragma once
// The two consumable items: a fans multiplier used up at game over, and slow motion that
// halves the game's speed for five seconds of real time.
#include <array>
#include <string>

namespace game {

class GameItem {
 public:
  enum class Type : int { MORE_FANS = 0, SLOW_MOTION = 1 };
  static constexpr int ITEM_COUNT = 2;
  static_assert(ITEM_COUNT == static_cast<int>(Type::SLOW_MOTION) + 1, "ITEM_COUNT follows the last Type");
  static constexpr float TIME_SLOW_MOTION = 5.0f;

  static constexpr std::array<int, ITEM_COUNT> itemCostList = std::to_array<int>({4000, 2000});
  static const std::array<std::string, ITEM_COUNT> itemDesribeList;

  static int getItemCost(Type type);
  static const std::string& getItemDescribe(Type type);
  static int getItemAmounts(Type type);
  static bool hasItem(Type type);
  // Adds to the stock and returns it; paying is the store's business.
  static int buyItem(Type type, int count);
  // Takes one unit and starts its effect; nothing without stock.
  static void useItem(Type type);
  static void equipItem(Type type);
  static void unequipItem(Type type);
  static bool isItemEquiped(Type type);
  static bool isItemUsing(Type type);
  // Share of the slow motion still to run (0 for the other item).
  static float remainPercent(Type type);
  // Once per rendered frame: ends slow motion after its time.
  static void update();
  // A new match: no effect running.
  static void reset();
  static void forceStopUseItem(Type type);

 private:
  static void onUseItemEnter(Type type);
  static void onUseItemExit(Type type);

  static std::array<bool, ITEM_COUNT> itemsIsUsing;
  static std::array<float, ITEM_COUNT> itemsReamianTime;
  static float slowMotionStartTime;
};

}  // namespace game
