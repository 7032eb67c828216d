#include "engine/scene/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace eng {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>(-1, "Untitled")), persistent_(std::make_unique<Scene>(-2, "Persistent")) {}

SceneManager::~SceneManager() = default;

void SceneManager::registerScene(int index, std::string name, SceneBuilder builder) {
  builders_[index] = Entry{std::move(name), std::move(builder)};
}

void SceneManager::loadScene(int index) { pending_ = index; }

Object* SceneManager::createObject(std::string name, Object* parent) {
  Scene& target = parent ? parent->scene() : *active_;
  return target.createObject(std::move(name), parent);
}

Object* SceneManager::find(std::string_view path) const {
  if (Object* o = active_->find(path)) return o;
  return persistent_->find(path);
}

void SceneManager::keepAcrossLoads(Object& root) {
  if (root.parentObject()) {
    Log::warning("only root objects can be kept across scene loads: " + root.name());
    return;
  }
  if (&root.scene() == persistent_.get()) return;
  Scene& from = root.scene();
  std::vector<Object*> subtree;
  std::vector<Transform*> stack{&root.transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    subtree.push_back(&t->object());
    for (Transform* c : t->children()) stack.push_back(c);
  }
  for (Object* o : subtree)
    if (auto owned = from.release(o)) persistent_->adopt(std::move(owned));
}

void SceneManager::unloadActive() {
  Engine& engine = Engine::current();
  for (Object* root : active_->rootObjects())
    if (Ref<Object>(root)) engine.destroyNow(*root);
}

void SceneManager::unloadAll() {
  Engine& engine = Engine::current();
  unloadActive();
  for (Object* root : persistent_->rootObjects())
    if (Ref<Object>(root)) engine.destroyNow(*root);
}

bool SceneManager::applyPendingLoad() {
  if (!pending_) return false;
  const int index = *pending_;
  pending_.reset();
  auto it = builders_.find(index);
  if (it == builders_.end()) {
    Log::error("no scene with index " + std::to_string(index));
    return false;
  }
  Engine& engine = Engine::current();
  unloadActive();
  active_ = std::make_unique<Scene>(index, it->second.name);
  {
    BuildScope scope(engine);
    if (it->second.builder) it->second.builder(*active_);
  }
  engine.notifySceneLoaded(index);
  return true;
}

}  // namespace eng
