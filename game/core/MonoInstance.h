#pragma once
// Base of scene components that exist once per scene: the component registers itself as
// `instance` when it is created and clears the registration when destroyed, but only if it
// is the registered one (a rejected duplicate must not unregister the live singleton).
// `Base` lets a singleton also be some other kind of component (a screen, a header bar).
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

template <typename T, typename Base = eng::Component>
class MonoInstance : public Base {
 public:
  using Base::Base;
  static inline T* instance = nullptr;

  void onCreate() override {
    registerInstance();
    Base::onCreate();
  }
  void onDestroy() override {
    Base::onDestroy();
    unregisterInstance();
  }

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
