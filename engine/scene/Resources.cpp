#include "engine/scene/Resources.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace eng {

void Resources::registerPrefab(std::string name, PrefabBuilder builder) { prefabs_[std::move(name)] = std::move(builder); }

bool Resources::hasPrefab(std::string_view name) const { return prefabs_.find(name) != prefabs_.end(); }

Object* Resources::instantiate(std::string_view name, Object* parent) {
  auto it = prefabs_.find(name);
  if (it == prefabs_.end() || !it->second) return nullptr;
  Engine& engine = Engine::current();
  BuildScope scope(engine);
  return it->second(engine.scenes().activeScene(), parent);
}

std::size_t Resources::unloadUnused() {
  std::size_t n = 0;
  for (auto& [name, e] : assets_) {
    if (!e.pinned && e.value && e.value.use_count() == 1) {
      e.value.reset();
      ++n;
    }
  }
  return n;
}

void Resources::clear() {
  prefabs_.clear();
  assets_.clear();
}

}  // namespace eng
