#pragma once
// Scenes by index, built by registered builder functions. A load takes effect at the end of
// the frame; objects marked to survive loads live in the persistent scene.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"

namespace eng {

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void registerScene(int index, std::string name, SceneBuilder builder);
  bool hasScene(int index) const { return builders_.count(index) != 0; }

  // Asks for a scene; it replaces the active one at the end of the frame.
  void loadScene(int index);
  bool isLoadPending() const { return pending_.has_value(); }
  int pendingIndex() const { return pending_.value_or(-1); }

  Scene& activeScene() { return *active_; }
  int activeIndex() const { return active_->index(); }
  Scene& persistentScene() { return *persistent_; }

  // Moves a root object (with its children) into the persistent scene.
  void keepAcrossLoads(Object& root);

  // Objects are created in the active scene.
  Object* createObject(std::string name, Object* parent = nullptr);
  // Searches the active scene, then the persistent one.
  Object* find(std::string_view nameOrPath) const;
  template <typename T>
  T* findComponent() const {
    if (T* t = active_->findComponent<T>()) return t;
    return persistent_->findComponent<T>();
  }

 private:
  friend class Engine;
  // Applies a pending load now; false when nothing was pending or the index is unknown.
  bool applyPendingLoad();
  void unloadActive();
  void unloadAll();

  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  std::map<int, Entry> builders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::optional<int> pending_;
};

}  // namespace eng
