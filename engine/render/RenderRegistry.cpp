/*
 * Keeps one process-wide list of raw pointers per component kind, which the components join and
 * leave as they are enabled and disabled. The getters return the live lists, so a caller that may
 * trigger an add or remove while looping must walk a copy.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/render/RenderSystem.h"

namespace eng {

namespace {
// Each type gets its own static vector, built on first use.
template <typename T>
std::vector<T*>& list() {
  static std::vector<T*> items;
  return items;
}

// Kept sorted by creation id: enabling order must not change the drawing or event order.
template <typename T>
void insertSorted(T* item) {
  auto& v = list<T>();
  // A second add of the same item must stop here, or the sorted insert would list it twice.
  if (std::find(v.begin(), v.end(), item) != v.end()) return;
  auto at = std::lower_bound(v.begin(), v.end(), item,
                             [](const T* a, const T* b) { return a->creationId() < b->creationId(); });
  v.insert(at, item);
  // With no current engine this installs nothing, but the item stays listed.
  RenderSystem::ensureInstalled();
}

// Removing an item that is not listed changes nothing.
template <typename T>
void erase(T* item) {
  auto& v = list<T>();
  v.erase(std::remove(v.begin(), v.end(), item), v.end());
}
}  // namespace

const std::vector<Camera*>& RenderRegistry::cameras() { return list<Camera>(); }
const std::vector<Renderer*>& RenderRegistry::renderers() { return list<Renderer>(); }
const std::vector<ScreenPicture*>& RenderRegistry::pictures() { return list<ScreenPicture>(); }
const std::vector<ScreenText*>& RenderRegistry::texts() { return list<ScreenText>(); }

void RenderRegistry::add(Camera* c) { insertSorted(c); }
void RenderRegistry::remove(Camera* c) { erase(c); }
void RenderRegistry::add(Renderer* r) { insertSorted(r); }
void RenderRegistry::remove(Renderer* r) { erase(r); }
void RenderRegistry::add(ScreenPicture* p) { insertSorted(p); }
void RenderRegistry::remove(ScreenPicture* p) { erase(p); }
void RenderRegistry::add(ScreenText* t) { insertSorted(t); }
void RenderRegistry::remove(ScreenText* t) { erase(t); }

}  // namespace eng
