#pragma once
// Position, rotation and scale of an object relative to its parent, with the world pose
// derived on demand (cached until something above changes).
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return *owner_; }

  // --- local pose ---
  const Vec3& localPosition() const { return localPosition_; }
  const Quat& localRotation() const { return localRotation_; }
  const Vec3& localScale() const { return localScale_; }
  void setLocalPosition(const Vec3& p);
  void setLocalRotation(const Quat& q);
  void setLocalScale(const Vec3& s);
  void setLocalPose(const Vec3& p, const Quat& q);
  Vec3 localEulerAngles() const;
  void setLocalEulerAngles(const Vec3& pitchYawRollDegrees);

  // --- world pose ---
  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(const Vec3& p);
  void setRotation(const Quat& q);
  void setPose(const Vec3& p, const Quat& q);
  Vec3 eulerAngles() const;
  void setEulerAngles(const Vec3& pitchYawRollDegrees);
  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const;

  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  // Turns forward so it points at `target` (up leaning towards `worldUp`).
  void lookAt(const Vec3& target, const Vec3& worldUp = kUp);
  void translate(const Vec3& worldDelta) { setPosition(position() + worldDelta); }
  // Rotates about the world vertical axis by `degrees`.
  void rotateYaw(float degrees);

  Vec3 transformPoint(const Vec3& local) const;
  Vec3 inverseTransformPoint(const Vec3& world) const;
  Vec3 transformDirection(const Vec3& local) const;
  Vec3 inverseTransformDirection(const Vec3& world) const;

  // --- hierarchy ---
  Transform* parent() const { return parent_; }
  // Re-parents; with keepWorldPose the object stays where it is in the world.
  void setParent(Transform* parent, bool keepWorldPose = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  // Direct child by name, or a path of names separated by '/'.
  Transform* find(std::string_view nameOrPath) const;
  // Any descendant by name, depth first in child order.
  Transform* findDeep(std::string_view name) const;
  bool isChildOf(const Transform& ancestor) const;
  Transform& root();
  int siblingIndex() const;

 private:
  friend class Object;
  void markDirty();
  void detachFromParent();

  Object* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_{kIdentity};
  Vec3 localScale_{1.0f};
  mutable Mat4 world_{1.0f};
  mutable bool dirty_ = true;
};

}  // namespace eng
