#pragma once
// A scene owns its objects, kept in creation order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace eng {

class Scene {
 public:
  Scene(int index, std::string name) : index_(index), name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int index() const { return index_; }
  const std::string& name() const { return name_; }

  // A new active object at the origin, under `parent` when given.
  Object* createObject(std::string name, Object* parent = nullptr);

  // The first active object with this name (or '/'-separated path from a root), in
  // creation order; null when there is none.
  Object* find(std::string_view nameOrPath) const;
  Object* findIncludingInactive(std::string_view name) const;
  std::vector<Object*> rootObjects() const;
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  std::size_t objectCount() const { return objects_.size(); }

  // The first (all) live component of type T on active objects, in creation order.
  template <typename T>
  T* findComponent() const {
    for (const auto& o : objects_)
      if (o->activeInHierarchy() && !o->isDestroying())
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      if (o->activeInHierarchy() && !o->isDestroying())
        for (T* t : o->getComponents<T>()) out.push_back(t);
    return out;
  }

 private:
  friend class Engine;
  friend class SceneManager;
  std::unique_ptr<Object> release(Object* object);
  void adopt(std::unique_ptr<Object> object);

  int index_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;
};

}  // namespace eng
