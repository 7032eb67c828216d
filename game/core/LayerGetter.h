#pragma once
// The game's collision layers by name, registered in the engine's layer table.
#include <array>

namespace game {

enum class MyLayer : int {
  BOUNDRY = 0, BALL, GROUND, PLAYER, GOAL, POSTS, COIN, CURTAIN, LIST_LOGO, UI_PLAYER,
  LIST_STATISTICS_DATA, LIST_STATISTICS_MATCH, PHONE, SELECT_TEAM_DIALOG, PLAYER_OUT_SIDE,
};

class LayerGetter {
 public:
  static constexpr int LAYER_COUNT = 15;
  static_assert(LAYER_COUNT == static_cast<int>(MyLayer::PLAYER_OUT_SIDE) + 1, "LAYER_COUNT follows the last MyLayer");
  static const std::array<const char*, LAYER_COUNT> layerNames;
  static std::array<int, LAYER_COUNT> layers;
  static bool isInit;

  // Registers every name in the engine's layer table (once) and records its number.
  static void init();
  static int getLayer(MyLayer layer);
  static int getLayer(int index);
  // Forgets the registration, as at launch; the next lookup registers again.
  static void reset();
};

}  // namespace game
