/*
 * Builds small physics scenes for the tests and turns the callbacks their objects receive into
 * lines of text that can be compared. Scene owns the harness and one log, and its helpers create
 * objects that already carry the colliders and bodies they need. A recorder attached with record()
 * appends to that log during step(), so lines from several objects appear in delivery order.
 * Attach it before the step whose events matter, because it hears nothing earlier.
 */
#pragma once
// A headless engine with a physics world, one fixed step per frame, and helpers that
// build the bodies the tests need.
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/Harness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace physics_test {

// Writes "<self> <event> <other>" for every collision and trigger callback it gets.
class EventRecorder : public eng::Component {
 public:
  explicit EventRecorder(std::vector<std::string>& log) : log_(log) {}
  void onCollisionEnter(const eng::Collision& c) override { note("enter", c); }
  void onCollisionStay(const eng::Collision& c) override { note("stay", c); }
  void onCollisionExit(const eng::Collision& c) override { note("exit", c); }
  void onTriggerEnter(eng::Collider& o) override { noteTrigger("trigger-enter", o); }
  void onTriggerStay(eng::Collider& o) override { noteTrigger("trigger-stay", o); }
  void onTriggerExit(eng::Collider& o) override { noteTrigger("trigger-exit", o); }

  // Enter, stay and exit all overwrite this, while trigger callbacks leave it alone. Before the
  // first collision it is a default Collision.
  eng::Collision last;  // the latest collision seen

 private:
  void note(const char* what, const eng::Collision& c) {
    // Stored by value so that a test can look at the contacts after the step has finished.
    last = c;
    log_.push_back(object().name() + " " + what + " " + c.object->name());
  }
  void noteTrigger(const char* what, eng::Collider& o) {
    log_.push_back(object().name() + " " + what + " " + o.object().name());
  }
  std::vector<std::string>& log_;
};

class Scene {
 public:
  Scene() : harness_({.frameTime = 0.02}) {
    // The world has to exist before a helper adds a collider, since a collider without one logs a
    // warning and stays out. The engine takes ownership, and world_ merely points at it.
    world_ = &harness_.engine().addSubsystem(std::make_unique<eng::PhysicsWorld>());
  }

  eng::Harness& harness() { return harness_; }
  eng::PhysicsWorld& world() { return *world_; }
  // One frame of 0.02 s: exactly one fixed step.
  void step(int steps = 1) { harness_.step(static_cast<std::uint64_t>(steps)); }

  eng::Object* object(const std::string& name, const eng::Vec3& position) {
    eng::Object* o = harness_.scene().createObject(name);
    o->transform().setPosition(position);
    return o;
  }

  eng::Object* ground(float restitution = 0.0f, float friction = 0.4f) {
    eng::Object* o = object("ground", eng::Vec3{0.0f});
    auto* p = o->addComponent<eng::PlaneCollider>();
    p->material = {restitution, friction};
    return o;
  }

  // A dynamic sphere.
  eng::Object* ball(const std::string& name, const eng::Vec3& position, float radius = 0.11f,
                    eng::PhysicsMaterial material = {}) {
    eng::Object* o = object(name, position);
    auto* body = o->addComponent<eng::Rigidbody>();
    // Without angular drag, spin changes in a test come from contacts and not from damping.
    body->angularDrag = 0.0f;
    auto* s = o->addComponent<eng::SphereCollider>();
    s->radius = radius;
    s->material = material;
    return o;
  }

  // A driven body with a capsule whose segment runs from `low` to `high` above its feet.
  eng::Object* player(const std::string& name, const eng::Vec3& feet, float low = 0.5f, float high = 1.4f,
                      float radius = 0.3f) {
    // The object's origin is at the feet. With the defaults the capsule reaches from 0.5 - 0.3 =
    // 0.2 m to 1.4 + 0.3 = 1.7 m above them.
    eng::Object* o = object(name, feet);
    o->addComponent<eng::Rigidbody>()->kind = eng::BodyKind::Driven;
    auto* c = o->addComponent<eng::CapsuleCollider>();
    c->radius = radius;
    // The segment is given in world coordinates, hence the added feet position.
    c->setWorldSegment(feet + eng::Vec3{0.0f, low, 0.0f}, feet + eng::Vec3{0.0f, high, 0.0f});
    return o;
  }

  // The returned reference is the scene's shared log, so clearing it also drops the lines of the
  // other recorded objects.
  std::vector<std::string>& record(eng::Object* o) {
    o->addComponent<EventRecorder>(log_);
    return log_;
  }
  std::vector<std::string>& log() { return log_; }

 private:
  eng::Harness harness_;
  eng::PhysicsWorld* world_;
  std::vector<std::string> log_;
};

}  // namespace physics_test
