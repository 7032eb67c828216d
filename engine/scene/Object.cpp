#include "engine/scene/Object.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace eng {

Object::Object(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this), id_(Engine::current().nextObjectId()) {
  handle_ = HandleTable::acquire(this);
}

Object::~Object() {
  HandleTable::release(handle_);
  for (auto& c : components_) HandleTable::release(c->handle_);
  // Children are deleted before their parents; whatever is left is only unlinked.
  for (Transform* c : transform_.children_) c->parent_ = nullptr;
  transform_.detachFromParent();
}

void Object::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  c.handle_ = HandleTable::acquire(&c);
  components_.push_back(std::move(component));
  Engine::current().registerComponent(c);
}

void Object::setLayer(int layer) {
  if (layer == layer_) return;
  const int previous = layer_;
  layer_ = layer;
  Engine::current().notifyLayerChanged(*this, previous);
}

void Object::setLayerRecursively(int layer) {
  setLayer(layer);
  for (Transform* c : transform_.children()) c->object().setLayerRecursively(layer);
}

bool Object::parentActive() const {
  const Object* p = parentObject();
  return !p || p->activeInHierarchy_;
}

namespace {
void setSubtreeActive(Object& o, bool active, void (*setter)(Object&, bool)) {
  setter(o, active);
  for (Transform* c : o.transform().children())
    if (c->object().activeSelf()) setSubtreeActive(c->object(), active, setter);
}
}  // namespace

void Object::refreshActiveInHierarchy() {
  const bool now = activeSelf_ && parentActive();
  if (now == activeInHierarchy_) return;
  setSubtreeActive(*this, now, [](Object& o, bool a) { o.activeInHierarchy_ = a; });
  if (now)
    Engine::current().activate(*this);
  else
    Engine::current().deactivate(*this);
}

void Object::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void Object::onParentChanged(bool) { refreshActiveInHierarchy(); }

void Object::destroy() { Engine::current().requestDestroy(*this); }

Object* Object::findChild(std::string_view path) const {
  Transform* t = transform_.find(path);
  return t ? &t->object() : nullptr;
}

Object* Object::findDeep(std::string_view name) const {
  Transform* t = transform_.findDeep(name);
  return t ? &t->object() : nullptr;
}

void Object::removeDestroyedComponents() {
  std::erase_if(components_, [](const std::unique_ptr<Component>& c) {
    if (!c->destroying_) return false;
    HandleTable::release(c->handle_);
    return true;
  });
}

}  // namespace eng
