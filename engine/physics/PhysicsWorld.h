#pragma once
// The physics world: every enabled collider and body of the running engine, stepped once
// per fixed step after the components' physics-step callbacks.
//
// One step, in this order: every collider's world shape is read from its transform; a
// dynamic body that code left overlapping something (a teleport, the ball's anti-tunnelling
// correction) bounces off it first; dynamic bodies fly (gravity, drag, spin); pairs whose
// layers meet are tested; dynamic bodies bounce off what they penetrate; overlapping driven
// bodies are eased apart on the ground plane; then the pairs touching in this step are
// compared with the previous step and the enter / stay / exit events go out, pair by pair
// in creation order, to every component of both objects (and of the body's object when the
// collider sits below it).
//
// A pair starts touching when the shapes meet (separation <= 0) and keeps touching until
// they are more than kContactOffset apart, so resting and pushed-apart contacts do not
// flicker. Collision::relativeVelocity is the other body's velocity minus this one's.
#include <cstdint>
#include <vector>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactGeneration.h"
#include "engine/scene/Collision.h"
#include "engine/scene/Subsystem.h"

namespace eng {

class Collider;
class Rigidbody;

struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
};

class PhysicsWorld : public Subsystem {
 public:
  static constexpr float kContactOffset = 0.01f;
  // A driven body moves at most this far per step (m) when eased out of an overlap.
  static constexpr float kDefaultPushApartPerStep = 0.025f;
  // Approach speeds below this (m/s) do not bounce, so a resting body settles.
  static constexpr float kDefaultBounceThreshold = 0.5f;
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current engine's world; null (logged once) when the engine has none.
  static PhysicsWorld* find();

  CollisionMatrix& collisionMatrix() { return matrix_; }
  const CollisionMatrix& collisionMatrix() const { return matrix_; }
  float pushApartPerStep = kDefaultPushApartPerStep;
  float bounceThreshold = kDefaultBounceThreshold;

  void physicsStep(float fixedDeltaTime) override;
  void layerChanged(Object& object, int previousLayer) override;

  // The nearest hit along the ray within maxDistance on the masked layers; triggers only
  // when asked. A ray starting inside a collider does not hit that collider.
  bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, std::uint32_t layerMask, bool hitTriggers,
               RaycastHit& out);

  std::size_t colliderCount() const { return colliders_.size(); }
  std::uint64_t stepCount() const { return steps_; }

  // --- called by colliders and bodies as they enter and leave ---
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(Rigidbody& b);
  void removeBody(Rigidbody& b);

 private:
  struct PairRecord {
    Collider* a = nullptr;  // lower creation id; null once the pair was dropped
    Collider* b = nullptr;
    std::uint64_t idA = 0;
    std::uint64_t idB = 0;
    bool trigger = false;
    Vec3 relativeVelocity{0.0f};  // b's minus a's
    ContactManifold manifold;     // normal from b towards a
  };
  enum class Phase : std::uint8_t { Enter, Stay, Exit };
  struct PendingEvent {
    bool previous;
    std::uint32_t index;
    Phase phase;
  };

  static bool keyLess(const PairRecord& x, const PairRecord& y);
  Rigidbody* bodyFor(const Collider& c) const;
  void refreshBodies();
  bool wasTouching(const PairRecord& key) const;
  // Tests a pair (a created before b); fills `out` when the layers meet and they touch.
  bool testPair(Collider& a, Collider& b, PairRecord& out);
  void resolveLeftoverOverlaps();
  void integrateBodies(float dt);
  void findPairs();
  void mergeLeftoverPairs();
  void resolveDynamic(PairRecord& r);
  void pushApart(PairRecord& r);
  void resolve();
  void buildEvents();
  void deliverEvents();
  void deliverSide(PairRecord& r, Phase phase, bool toA);
  void dropPairs(const Collider* c, const Object* o);

  CollisionMatrix matrix_;
  std::vector<Collider*> colliders_;  // creation order
  std::vector<Rigidbody*> bodies_;    // creation order
  std::vector<PairRecord> previous_;
  std::vector<PairRecord> current_;
  std::vector<PairRecord> leftover_;  // overlaps found before this step's flight
  std::vector<Collider*> dynamicColliders_;
  std::vector<PendingEvent> events_;
  Collision collision_;
  PairRecord scratchRecord_;
  std::uint64_t steps_ = 0;
  bool bodiesDirty_ = false;
  bool busy_ = false;
};

}  // namespace eng
