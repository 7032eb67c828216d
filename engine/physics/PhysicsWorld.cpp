/*
 * Advances the registered colliders and bodies one fixed step at a time and turns the contacts it
 * finds into collision and trigger callbacks. testPair fills a PairRecord, the resolve functions
 * correct bodies from it, and the event code compares this step's records with the last step's.
 * Both record lists stay sorted by keyLess, because lookup, merging and event building all rely on
 * that order. Handlers may change the world during delivery, so a dropped record is nulled in
 * place and erased only when no event can refer to it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Gravity.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RayQueries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace eng {

namespace {
// Keeps the list sorted by creation id and refuses duplicates. findPairs relies on this order to
// give each pair its older collider first.
template <typename T>
void insertByCreation(std::vector<T*>& list, T& item) {
  const auto at = std::lower_bound(list.begin(), list.end(), item.creationId(),
                                   [](const T* x, std::uint64_t id) { return x->creationId() < id; });
  if (at != list.end() && *at == &item) return;
  list.insert(at, &item);
}

// Zero stands for an immovable side: no body, or one that is not dynamic. A dynamic body with a
// mass of zero or less counts as mass 1.
double inverseMass(const Rigidbody* b) {
  if (!b || !b->isDynamic()) return 0.0;
  return b->mass > 0.0f ? 1.0 / static_cast<double>(b->mass) : 1.0;
}
}  // namespace

PhysicsWorld::PhysicsWorld() {
  previous_.reserve(64);
  current_.reserve(64);
  leftover_.reserve(8);
  dynamicColliders_.reserve(8);
  events_.reserve(128);
  collision_.contacts.reserve(ContactManifold::kMaxPoints);
}

// Colliders and bodies may outlive the world, so their back pointers are cleared;
// Rigidbody::onDisable tests world_ before calling back.
PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_) {
    c->world_ = nullptr;
    c->body_ = nullptr;
  }
  for (Rigidbody* b : bodies_) b->world_ = nullptr;
}

PhysicsWorld* PhysicsWorld::find() {
  Engine* engine = Engine::tryCurrent();
  PhysicsWorld* world = engine ? engine->subsystem<PhysicsWorld>() : nullptr;
  if (!world) {
    // The flag is static, so the warning appears once per process, not once per engine.
    static bool logged = false;
    if (!logged) {
      logged = true;
      Log::warning("no physics world: colliders and bodies stay out of the simulation");
    }
  }
  return world;
}

// --- membership ---

void PhysicsWorld::addCollider(Collider& c) {
  if (c.world_ == this) return;
  c.world_ = this;
  // Only a body already registered here is found. One added later sets bodiesDirty_, and the next
  // step looks again.
  c.body_ = bodyFor(c);
  c.refreshWorldShape();
  insertByCreation(colliders_, c);
}

void PhysicsWorld::removeCollider(Collider& c) {
  if (c.world_ != this) return;
  // Records hold raw collider pointers, so they are cleared before the collider leaves. The other
  // side gets no exit event for it.
  dropPairs(&c, nullptr);
  std::erase(colliders_, &c);
  c.world_ = nullptr;
  c.body_ = nullptr;
}

void PhysicsWorld::addBody(Rigidbody& b) {
  if (b.world_ == this) return;
  b.world_ = this;
  insertByCreation(bodies_, b);
  bodiesDirty_ = true;
}

void PhysicsWorld::removeBody(Rigidbody& b) {
  if (b.world_ != this) return;
  std::erase(bodies_, &b);
  b.world_ = nullptr;
  // Cleared at once, since the pointer may not outlive the body. The dirty flag then lets the next
  // step find another body higher up.
  for (Collider* c : colliders_)
    if (c->body_ == &b) c->body_ = nullptr;
  bodiesDirty_ = true;
}

// The nearest registered body wins, searching from the collider's own object up through its
// parents.
Rigidbody* PhysicsWorld::bodyFor(const Collider& c) const {
  for (const Object* o = &c.object(); o; o = o->parentObject())
    for (const auto& comp : o->components())
      if (auto* b = dynamic_cast<Rigidbody*>(comp.get()); b && b->world_ == this) return b;
  return nullptr;
}

void PhysicsWorld::refreshBodies() {
  for (Collider* c : colliders_) c->body_ = bodyFor(*c);
  bodiesDirty_ = false;
}

// Nulls records instead of erasing them, so the indices in events_ and the references held during
// delivery stay valid. The test for a null x keeps already dropped records from matching a null c.
void PhysicsWorld::dropPairs(const Collider* c, const Object* o) {
  const auto involved = [&](const Collider* x) { return x && (x == c || (o && &x->object() == o)); };
  for (auto* list : {&previous_, &current_, &leftover_})
    for (PairRecord& r : *list)
      if (involved(r.a) || involved(r.b)) r.a = r.b = nullptr;
}

void PhysicsWorld::layerChanged(Object& object, int) {
  // Whatever the pairs were, they start afresh under the new layer.
  dropPairs(nullptr, &object);
}

// --- the step ---

bool PhysicsWorld::keyLess(const PairRecord& x, const PairRecord& y) {
  // The trigger flag is part of the key, so a pair that switches between solid and trigger exits
  // as one kind and enters as the other.
  if (x.idA != y.idA) return x.idA < y.idA;
  if (x.idB != y.idB) return x.idB < y.idB;
  return x.trigger < y.trigger;
}

void PhysicsWorld::physicsStep(float dt) {
  if (busy_) {
    Log::error("physics step requested while the world is stepping; ignored");
    return;
  }
  busy_ = true;
  ++steps_;
  // Pairs dropped since the last step go without an exit event. Erasing keeps the rest sorted for
  // wasTouching.
  std::erase_if(previous_, [](const PairRecord& r) { return !r.a; });
  // Must precede the loop below, which sorts colliders into dynamicColliders_ by their body.
  if (bodiesDirty_) refreshBodies();
  for (Rigidbody* b : bodies_)
    if (b->isDynamic()) b->syncFromTransform();
  dynamicColliders_.clear();
  for (Collider* c : colliders_) {
    c->refreshWorldShape();
    if (c->body_ && c->body_->isDynamic()) dynamicColliders_.push_back(c);
  }
  resolveLeftoverOverlaps();
  integrateBodies(dt);
  for (Collider* c : dynamicColliders_) c->refreshWorldShape();  // only they have moved
  findPairs();
  resolve();
  // Contacts changed only position_, so it is written to the transform here. Driven bodies record
  // their position after pushApart, which keeps the push out of their next measured velocity.
  for (Rigidbody* b : bodies_) {
    if (b->isDynamic()) b->writeTransform();
    if (b->isDriven()) b->endStep();
  }
  // Comes after resolve(), because these pairs have already had their bounce.
  mergeLeftoverPairs();
  buildEvents();
  deliverEvents();
  // Swapping must wait until delivery is over, as each event holds an index into one of the two
  // lists.
  previous_.swap(current_);
  current_.clear();
  std::erase_if(previous_, [](const PairRecord& r) { return !r.a; });
  busy_ = false;
}

void PhysicsWorld::integrateBodies(float dt) {
  const glm::dvec3 g{Gravity::value()};
  for (Rigidbody* b : bodies_) {
    if (b->isDynamic())
      b->integrate(static_cast<double>(dt), g);
    else if (b->isDriven())
      b->measureDrivenMotion(dt);
  }
}

bool PhysicsWorld::wasTouching(const PairRecord& key) const {
  const auto it = std::lower_bound(previous_.begin(), previous_.end(), key, keyLess);
  return it != previous_.end() && !keyLess(key, *it);
}

// Runs the cheap rejections before the contact generation. On false the record may be partly
// filled, so callers use it only on true.
bool PhysicsWorld::testPair(Collider& a, Collider& b, PairRecord& r) {
  if (!a.isMobile() && !b.isMobile()) return false;
  if (a.body_ && a.body_ == b.body_) return false;  // parts of one body
  const bool trigger = a.isTrigger || b.isTrigger;
  const int la = a.object().layer(), lb = b.object().layer();
  if (trigger ? !matrix_.triggers(la, lb) : !matrix_.collides(la, lb)) return false;
  if (!a.bounds_.overlaps(b.bounds_, kContactOffset)) return false;
  if (!generateContacts(a.shape_, b.shape_, kContactOffset, r.manifold)) return false;
  r.idA = a.creationId();
  r.idB = b.creationId();
  r.trigger = trigger;
  // The ids and the trigger flag must be set by now, as wasTouching searches by them. At a
  // separation of 0.005 a new pair is refused, while one that touched last step is kept.
  if (r.manifold.minSeparation() > 0.0f && !wasTouching(r)) return false;
  r.a = &a;
  r.b = &b;
  const Vec3 va = a.body_ ? a.body_->pointVelocity() : Vec3{0.0f};
  const Vec3 vb = b.body_ ? b.body_->pointVelocity() : Vec3{0.0f};
  // Taken before this pair is resolved, so handlers see the speed of approach rather than that of
  // the rebound.
  r.relativeVelocity = vb - va;
  return true;
}

void PhysicsWorld::resolveLeftoverOverlaps() {
  leftover_.clear();
  for (Collider* d : dynamicColliders_) {
    for (Collider* o : colliders_) {
      if (o == d || o->isTrigger || d->isTrigger) continue;
      const bool otherDynamic = o->body_ && o->body_->isDynamic();
      if (otherDynamic && o->creationId() < d->creationId()) continue;  // met from its side
      // The older collider must be a, or the key would not match the same pair in current_ and
      // previous_.
      Collider& a = d->creationId() < o->creationId() ? *d : *o;
      Collider& b = &a == d ? *o : *d;
      // Only real overlap counts here; a pair merely within the contact offset is left to
      // findPairs.
      if (!testPair(a, b, scratchRecord_) || scratchRecord_.manifold.minSeparation() >= 0.0f) continue;
      leftover_.push_back(scratchRecord_);
      resolveDynamic(leftover_.back());
    }
  }
  std::sort(leftover_.begin(), leftover_.end(), keyLess);
}

// Tests every pair once: 10 colliders make 45 tests. Walking the creation-ordered list with j
// after i yields current_ already sorted by keyLess.
void PhysicsWorld::findPairs() {
  current_.clear();
  const std::size_t n = colliders_.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (testPair(*colliders_[i], *colliders_[j], scratchRecord_)) current_.push_back(scratchRecord_);
}

void PhysicsWorld::mergeLeftoverPairs() {
  // A pair that touched before the flight but not after it still touched in this step.
  for (const PairRecord& r : leftover_) {
    const auto it = std::lower_bound(current_.begin(), current_.end(), r, keyLess);
    // When both lists hold the pair, the record from after the flight is kept. Inserting at the
    // lower bound preserves the order.
    if (it == current_.end() || keyLess(r, *it)) current_.insert(it, r);
  }
}

// Triggers never push. A driven body against a collider without a body, or with a static one, is
// reported but not moved.
void PhysicsWorld::resolve() {
  for (PairRecord& r : current_) {
    if (r.trigger) continue;
    Rigidbody* ba = r.a->body_;
    Rigidbody* bb = r.b->body_;
    if ((ba && ba->isDynamic()) || (bb && bb->isDynamic()))
      resolveDynamic(r);
    else if (ba && bb && ba->isDriven() && bb->isDriven())
      pushApart(r);
  }
}

void PhysicsWorld::resolveDynamic(PairRecord& r) {
  const float minSep = r.manifold.minSeparation();
  if (minSep >= 0.0f) return;  // touching within the offset, not yet in
  Rigidbody* ba = r.a->body_;
  Rigidbody* bb = r.b->body_;
  const double ia = inverseMass(ba), ib = inverseMass(bb);
  const double total = ia + ib;
  // Neither side can move, and the divisions below need a positive total.
  if (total <= 0.0) return;
  const glm::dvec3 n{r.manifold.normal};

  // Out of the overlap at once, shared by inverse mass.
  const double depth = -static_cast<double>(minSep);
  // The normal points towards a, so a moves along it and b against it. With masses 1 and 3 and an
  // overlap of 0.04, a moves 0.03 and b 0.01.
  if (ia > 0.0) ba->position_ += n * (depth * ia / total);
  if (ib > 0.0) bb->position_ -= n * (depth * ib / total);

  // A driven body contributes its measured velocity, so it can knock a dynamic one away although
  // the impulse never changes its own motion.
  const glm::dvec3 va = ia > 0.0 ? ba->velocity_ : glm::dvec3{ba ? ba->pointVelocity() : Vec3{0.0f}};
  const glm::dvec3 vb = ib > 0.0 ? bb->velocity_ : glm::dvec3{bb ? bb->pointVelocity() : Vec3{0.0f}};
  const glm::dvec3 rel = va - vb;
  const double vn = glm::dot(rel, n);
  if (vn >= 0.0) return;  // already separating
  double e = PhysicsMaterial::combine(r.a->material.restitution, r.b->material.restitution);
  if (-vn < static_cast<double>(bounceThreshold)) e = 0.0;
  const double mu = std::max(0.0f, PhysicsMaterial::combine(r.a->material.friction, r.b->material.friction));
  // For mass 1 against an immovable side, vn = -4 and e = 0.5 give jn = 6, which turns -4 into +2
  // along the normal.
  const double jn = -(1.0 + e) * vn / total;
  glm::dvec3 impulse = n * jn;
  const glm::dvec3 vt = rel - n * vn;
  const double vtLen = glm::length(vt);
  // Skips a vanishing slide, whose length is a divisor below. With jn = 6, friction 0.4, total 1
  // and a slide of 1, friction could give 2.4 but only the 1 that stops the slide is used.
  if (vtLen > 1e-9) {
    // Friction slows the sliding, never reverses it.
    const double jt = std::min(mu * jn, vtLen / total);
    impulse -= vt * (jt / vtLen);
  }
  if (ia > 0.0) ba->velocity_ += impulse * ia;
  if (ib > 0.0) bb->velocity_ -= impulse * ib;
}

void PhysicsWorld::pushApart(PairRecord& r) {
  const float depth = -r.manifold.minSeparation();
  if (depth <= 0.0f) return;
  Rigidbody& ba = *r.a->body_;
  Rigidbody& bb = *r.b->body_;
  Vec3 dir{r.manifold.normal.x, 0.0f, r.manifold.normal.z};
  if (glm::length(dir) < 1e-4f) {
    // One lies over the other: part them along the line between the bodies.
    const Vec3 d = ba.transform().position() - bb.transform().position();
    dir = Vec3{d.x, 0.0f, d.z};
    // With no horizontal offset either, a fixed direction avoids normalizing a zero vector.
    if (glm::length(dir) < 1e-4f) dir = kRight;
  }
  dir = glm::normalize(dir);
  // Each body takes half. At the default limit an overlap of 0.03 moves each by 0.015, while one
  // of 0.2 moves each by only 0.025 in this step.
  const float move = std::min(0.5f * depth, pushApartPerStep);
  ba.transform().setPosition(ba.transform().position() + dir * move);
  bb.transform().setPosition(bb.transform().position() - dir * move);
}

// --- events ---

void PhysicsWorld::buildEvents() {
  // Walks both sorted lists in parallel. Previous (1,2), (1,3) and current (1,3), (2,3) give exit
  // for (1,2), stay for (1,3) and enter for (2,3).
  events_.clear();
  std::size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    if (j == current_.size() || (i < previous_.size() && keyLess(previous_[i], current_[j]))) {
      events_.push_back({true, static_cast<std::uint32_t>(i++), Phase::Exit});
    } else if (i == previous_.size() || keyLess(current_[j], previous_[i])) {
      events_.push_back({false, static_cast<std::uint32_t>(j++), Phase::Enter});
    } else {
      events_.push_back({false, static_cast<std::uint32_t>(j++), Phase::Stay});
      ++i;
    }
  }
}

void PhysicsWorld::deliverEvents() {
  // Handlers may disable colliders, change layers or deactivate objects: every such change
  // drops the pair records involved (a and b become null), and no record is added or moved
  // while this runs, so each check below sees the current truth.
  for (std::size_t k = 0; k < events_.size(); ++k) {
    const PendingEvent e = events_[k];
    PairRecord& r = (e.previous ? previous_ : current_)[e.index];
    if (!r.a) continue;
    deliverSide(r, e.phase, true);
    // A handler on the first side may have dropped the pair, and then the second side hears
    // nothing.
    if (!r.a) continue;
    deliverSide(r, e.phase, false);
  }
}

void PhysicsWorld::deliverSide(PairRecord& r, Phase phase, bool toA) {
  Collider* self = toA ? r.a : r.b;
  Collider* other = toA ? r.b : r.a;
  Object* targets[2] = {&self->object(), nullptr};
  // The body's object is added only when it differs, so no component is called twice for one side.
  if (self->body_ && &self->body_->object() != targets[0]) targets[1] = &self->body_->object();

  if (!r.trigger) {
    collision_.collider = other;
    collision_.object = &other->object();
    collision_.layer = other->object().layer();
    // The record stores b minus a, which is already "other minus self" for a; b needs the opposite
    // sign. Normals are turned likewise, so they point towards the receiver.
    collision_.relativeVelocity = toA ? r.relativeVelocity : -r.relativeVelocity;
    collision_.contacts.clear();
    for (int i = 0; i < r.manifold.count; ++i) {
      ContactPoint p = r.manifold.points[static_cast<std::size_t>(i)];
      if (!toA) p.normal = -p.normal;
      collision_.contacts.push_back(p);
    }
  }
  for (Object* target : targets) {
    if (!target) continue;
    target->forEachComponent([&](Component& c) {
      if (!r.a) return;  // a handler before this one dropped the pair
      if (r.trigger) {
        switch (phase) {
          case Phase::Enter: c.onTriggerEnter(*other); break;
          case Phase::Stay: c.onTriggerStay(*other); break;
          case Phase::Exit: c.onTriggerExit(*other); break;
        }
      } else {
        switch (phase) {
          case Phase::Enter: c.onCollisionEnter(collision_); break;
          case Phase::Stay: c.onCollisionStay(collision_); break;
          case Phase::Exit: c.onCollisionExit(collision_); break;
        }
      }
    });
  }
}

// --- queries ---

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, std::uint32_t layerMask,
                           bool hitTriggers, RaycastHit& out) {
  const float len = glm::length(direction);
  // Written as negated comparisons so that NaN is rejected too.
  if (!(len > 1e-12f) || !(maxDistance >= 0.0f)) return false;
  const Vec3 d = direction / len;
  bool found = false;
  float best = maxDistance;
  for (Collider* c : colliders_) {
    if (c->isTrigger && !hitTriggers) continue;
    const int layer = c->object().layer();
    // The range check comes first because shifting by a negative or too large count is undefined.
    // Layer 3 needs mask bit 8.
    if (layer < 0 || layer >= Layers::kCount || !(layerMask >> layer & 1u)) continue;
    // Transforms may have changed since the last step, so the shape is read afresh.
    c->refreshWorldShape();
    float t = 0.0f;
    Vec3 normal{0.0f};
    // Passing best as the limit discards farther hits inside the shape test.
    if (!raycastShape(c->shape_, origin, d, best, t, normal)) continue;
    if (found && t >= best) continue;  // on a tie the earlier collider wins
    found = true;
    best = t;
    out.point = origin + d * t;
    out.normal = normal;
    out.distance = t;
    out.collider = c;
  }
  return found;
}

}  // namespace eng
