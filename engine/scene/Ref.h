#pragma once
// A weak handle to an Object or Component that may be destroyed; it reads as null afterwards.
#include <cstddef>
#include <type_traits>

#include "engine/scene/Handle.h"

namespace eng {

class Object;
class Component;

template <typename T>
class Ref {
  static constexpr bool kIsObject = std::is_same_v<std::remove_cv_t<T>, Object>;
  using Base = std::conditional_t<kIsObject, Object, Component>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) id_ = static_cast<const Base*>(target)->handleId();
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : id_(other.handleId()) {}

  T* get() const {
    void* raw = HandleTable::resolve(id_);
    return raw ? static_cast<T*>(static_cast<Base*>(raw)) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { id_ = {}; }
  HandleId handleId() const { return id_; }

 private:
  HandleId id_;
};

}  // namespace eng
