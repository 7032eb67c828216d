#pragma once
// A named node of a scene: a transform, a layer, an active flag and its components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace eng {

class Scene;

class Object {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  std::uint64_t id() const { return id_; }
  HandleId handleId() const { return handle_; }

  int layer() const { return layer_; }
  void setLayer(int layer);
  // Sets the layer of this object and every descendant.
  void setLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // Destroys the object and its children at the end of the frame.
  void destroy();
  bool isDestroying() const { return destroying_; }

  template <typename T, typename... Args>
  T* addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  template <typename T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
  }
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const Transform* c : transform_.children())
      if (T* t = c->object().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    // Straight into `out`: a caller that keeps its list between calls allocates nothing.
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    for (const Transform* c : transform_.children()) c->object().getComponentsInChildren<T>(out, includeInactive);
  }
  template <typename T>
  T* getComponentInParent() const {
    for (const Object* o = this; o; o = o->parentObject())
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Object* parentObject() const { return transform_.parent() ? &transform_.parent()->object() : nullptr; }
  // Child by name or '/'-separated path; null when missing.
  Object* findChild(std::string_view nameOrPath) const;
  Object* findDeep(std::string_view name) const;

  // Calls `fn(component)` for every live component, in the order they were added; safe
  // against handlers that add or remove components meanwhile.
  template <typename Fn>
  void forEachComponent(Fn&& fn) {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!c->destroying_) fn(*c);
    }
  }

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class Component;

  void attach(std::unique_ptr<Component> component);
  void onParentChanged(bool wasActiveInHierarchy);
  void refreshActiveInHierarchy();
  bool parentActive() const;
  void removeDestroyedComponents();

  Scene* scene_;
  std::string name_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::uint64_t id_;
  HandleId handle_{};
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
};

}  // namespace eng
