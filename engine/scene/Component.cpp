/*
 * Passes a component's requests on to the current engine. A changed enabled flag is reported at
 * once, while destroy only queues the component. Delayed calls are scheduled under the component's
 * id, which lets the engine cancel them together.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag must already hold its new value, because the engine reads it to choose between waking
  // and disabling.
  Engine::current().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroying_ && object_->activeInHierarchy(); }

void Component::destroy() { Engine::current().requestDestroy(*this); }

TaskId Component::invoke(double delay, std::function<void()> fn, TimeBase base) {
  return Engine::current().scheduler().schedule(id_, delay, base, std::move(fn));
}

TaskId Component::invokeRepeating(double delay, double period, std::function<void()> fn, TimeBase base) {
  return Engine::current().scheduler().scheduleRepeating(id_, delay, period, base, std::move(fn));
}

bool Component::cancelInvoke(TaskId id) { return Engine::current().scheduler().cancel(id); }
void Component::cancelInvokes() { Engine::current().scheduler().cancelOwner(id_); }
bool Component::isInvoking() const { return Engine::current().scheduler().hasPending(id_); }

}  // namespace eng
