#pragma once
// Named prefab builders and named assets. A missing name gives null; callers log what
// they need to.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace eng {

class Object;
class Scene;

// Builds a prefab's objects in `scene` under `parent` (may be null) and returns its root.
using PrefabBuilder = std::function<Object*(Scene& scene, Object* parent)>;

class Resources {
 public:
  void registerPrefab(std::string name, PrefabBuilder builder);
  bool hasPrefab(std::string_view name) const;
  // Builds the prefab in the active scene; its components wake once it is complete.
  Object* instantiate(std::string_view name, Object* parent = nullptr);

  // An asset that stays loaded.
  template <typename T>
  void add(std::string name, std::shared_ptr<T> asset) {
    std::shared_ptr<void> keep = asset;
    assets_.insert_or_assign(std::move(name), Entry{typeid(T), keep, nullptr, true});
  }
  // An asset made on first use and released by unloadUnused when nobody holds it.
  template <typename T>
  void addFactory(std::string name, std::function<std::shared_ptr<T>()> factory) {
    assets_.insert_or_assign(std::move(name), Entry{typeid(T), nullptr, [f = std::move(factory)]() -> std::shared_ptr<void> { return f(); }, false});
  }
  template <typename T>
  std::shared_ptr<T> get(std::string_view name) {
    auto it = assets_.find(name);
    if (it == assets_.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
    Entry& e = it->second;
    if (!e.value && e.factory) e.value = e.factory();
    return std::static_pointer_cast<T>(e.value);
  }
  bool hasAsset(std::string_view name) const { return assets_.find(name) != assets_.end(); }
  // Drops made assets that nobody else holds (they are made again when asked for).
  std::size_t unloadUnused();
  void clear();

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<void> value;
    std::function<std::shared_ptr<void>()> factory;
    bool pinned;
  };
  std::map<std::string, PrefabBuilder, std::less<>> prefabs_;
  std::map<std::string, Entry, std::less<>> assets_;
};

}  // namespace eng
