#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Engine.h"

namespace eng {

Object* Scene::createObject(std::string name, Object* parent) {
  auto owned = std::make_unique<Object>(*this, std::move(name));
  Object* raw = owned.get();
  objects_.push_back(std::move(owned));
  if (parent) raw->transform().setParent(&parent->transform(), false);
  return raw;
}

Object* Scene::find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (!o->activeInHierarchy() || o->isDestroying() || o->name() != first) continue;
    if (slash == std::string_view::npos) return o.get();
    if (o->parentObject()) continue;  // a path starts at a root
    if (Object* c = o->findChild(path.substr(slash + 1)); c && c->activeInHierarchy()) return c;
  }
  return nullptr;
}

Object* Scene::findIncludingInactive(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->isDestroying() && o->name() == name) return o.get();
  return nullptr;
}

std::vector<Object*> Scene::rootObjects() const {
  std::vector<Object*> out;
  for (const auto& o : objects_)
    if (!o->parentObject()) out.push_back(o.get());
  return out;
}

std::unique_ptr<Object> Scene::release(Object* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [object](const auto& p) { return p.get() == object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  objects_.erase(it);
  return owned;
}

void Scene::adopt(std::unique_ptr<Object> object) {
  object->scene_ = this;
  // Keep creation order so iteration stays stable whatever moved where.
  auto pos = std::upper_bound(objects_.begin(), objects_.end(), object->id(),
                              [](std::uint64_t id, const auto& p) { return id < p->id(); });
  objects_.insert(pos, std::move(object));
}

}  // namespace eng
