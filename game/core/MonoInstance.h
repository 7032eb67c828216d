#pragma once
// Base of scene components that exist once per scene: the component registers itself as
// `instance` when it is created and clears the registration when destroyed, but only if it
// is the registered one (a rejected duplicate must not unregister the live singleton).
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

template <typename T>
class MonoInstance : public eng::Component {
 public:
  static inline T* instance = nullptr;

  void onCreate() override { registerInstance(); }
  void onDestroy() override { unregisterInstance(); }

 protected:
  // True when this component is now the registered instance.
  bool registerInstance() {
    T* self = static_cast<T*>(this);
    if (instance && instance != self) {
      eng::Log::warning(instance->object().name() + " instance should be singleton!");
      return false;
    }
    instance = self;
    return true;
  }
  void unregisterInstance() {
    if (instance == static_cast<T*>(this)) instance = nullptr;
  }
  bool isRegisteredInstance() const { return instance == static_cast<const T*>(this); }
};

}  // namespace game
