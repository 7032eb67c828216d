/*
 * Maps the game's layer indices to engine layer numbers through a table filled on the first
 * lookup. Both lookups end in the integer form, which triggers the registration, so callers need
 * not call init themselves.
 */
#include "game/core/LayerGetter.h"

#include "engine/base/Log.h"
#include "engine/scene/Layers.h"

namespace game {

// The order must match MyLayer, whose values index this array; a wrong count fails to compile, but
// two swapped names do not.
const std::array<const char*, LayerGetter::LAYER_COUNT> LayerGetter::layerNames = std::to_array<const char*>({
    "Boundry", "Ball", "Ground", "Player", "Goal", "Posts", "Coin", "Curtain", "List_Logo", "UI_Player",
    "List_Statistics_Data", "List_Statistics_Match", "Phone", "SelectTeamDialog", "Player_OutSide"});
std::array<int, LayerGetter::LAYER_COUNT> LayerGetter::layers{};
bool LayerGetter::isInit = false;

void LayerGetter::init() {
  for (int i = 0; i < LAYER_COUNT; ++i) {
    const int number = eng::Layers::define(layerNames[static_cast<std::size_t>(i)]);
    if (number < 0) eng::Log::error(std::string("no free layer for ") + layerNames[static_cast<std::size_t>(i)]);
    // A name that gets no layer shares the default one.
    layers[static_cast<std::size_t>(i)] = number < 0 ? eng::Layers::kDefault : number;
  }
  isInit = true;
}

int LayerGetter::getLayer(int index) {
  if (!isInit) init();
  if (index < 0 || index >= LAYER_COUNT) return eng::Layers::kDefault;
  return layers[static_cast<std::size_t>(index)];
}

void LayerGetter::reset() {
  layers = {};
  isInit = false;
}

int LayerGetter::getLayer(MyLayer layer) { return getLayer(static_cast<int>(layer)); }

}  // namespace game
