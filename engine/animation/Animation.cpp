/*
 * Plays named clips on a tree of objects and blends them by layer and weight. Adding a clip binds
 * its tracks to channels, which are shared by all clips that drive the same node or property. The
 * play, fade and weight calls only change the states; step then moves times, fires events, moves
 * fades, writes the blended pose and last of all stops finished states. channels_ and pose_ are
 * parallel arrays, as are states_ and enabledFlags_, and must grow together.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace eng {

namespace {

// The time at which a state's tracks are read.
float sampleTime(const AnimationState& s, float time) {
  const float len = s.length();
  if (len <= 0.0f) return 0.0f;
  // fmod keeps the sign of the time, so a negative result is moved up by one length. In a 2 second
  // clip, 5 reads at 1 and -0.5 reads at 1.5.
  if (s.wrapMode() == WrapMode::Loop) {
    float t = std::fmod(time, len);
    if (t < 0.0f) t += len;
    return t;
  }
  return std::clamp(time, 0.0f, len);
}

// Rotations are summed as plain vectors in x, y, z, w order; applyPose turns the sum back into a
// Quat, whose constructor takes w first.
Vec4 toVec4(const Quat& q) { return Vec4{q.x, q.y, q.z, q.w}; }

}  // namespace

// Not wrapped or clamped: a ClampForever state runs on past its end and then gives more than 1. A
// clip without length gives 0.
float AnimationState::normalizedTime() const { return length() > 0.0f ? time_ / length() : 0.0f; }
void AnimationState::setNormalizedTime(float t) { time_ = t * length(); }

// Fades a forward-running Once state out over its last endBlend_ seconds, without touching
// weight_. With length 2 and endBlend_ 0.5, a time of 1.75 gives half the weight, and the end
// gives 0, so lower layers or the rest pose take over smoothly.
float AnimationState::poseWeight() const {
  if (endBlend_ <= 0.0f || wrap_ != WrapMode::Once || speed_ <= 0.0f) return weight_;
  return weight_ * clamp01((length() - time_) / endBlend_);
}

Animation::Animation() = default;
Animation::~Animation() = default;

AnimationState* Animation::addClip(ClipPtr clip) {
  if (!clip) {
    Log::error("Animation::addClip: no clip");
    return nullptr;
  }
  for (auto& s : states_) {
    if (s->name() == clip->name()) {
      // A replaced clip keeps its state's settings but binds its own tracks.
      s->clip_ = std::move(clip);
      // Time, weight, layer, speed and mixing survive the swap, but the wrap mode is taken from
      // the new clip. Pointers to the state stay valid.
      s->wrap_ = s->clip_->wrapMode();
      bindState(*s);
      return s.get();
    }
  }
  states_.push_back(std::unique_ptr<AnimationState>(new AnimationState(std::move(clip))));
  AnimationState* s = states_.back().get();
  // The index is the state's place in both states_ and enabledFlags_, so the flag must be added in
  // the same call.
  s->index_ = static_cast<std::uint32_t>(states_.size() - 1);
  enabledFlags_.push_back(0);
  bindState(*s);
  refreshLayerOrder();
  return s;
}

AnimationState* Animation::state(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

// Looks again for nodes and components that channels could not find or have since lost. Channels
// that are still bound are left alone.
void Animation::rebind() {
  for (Channel& c : channels_) {
    if (c.property.empty()) {
      if (!c.object) c.object = resolveNode(c.node);
    } else if (!c.sink) {
      c.propertyId = -1;
      c.sink = nullptr;
      Object* o = resolveNode(c.node);
      if (!o) continue;
      for (const auto& comp : o->components())
        if (auto* p = dynamic_cast<AnimatedProperty*>(comp.get())) {
          const int id = p->animatedPropertyId(c.property);
          if (id >= 0) {
            c.sink = comp.get();
            c.propertyId = id;
            // The index of the channel is also that of its pose, so the pose must already exist
            // when this runs. The value found now is what the property is blended towards when
            // weights add up to less than 1.
            pose_[static_cast<std::size_t>(&c - channels_.data())].restValue = p->animatedValue(id);
            break;
          }
        }
    }
  }
  // A node found just now may lie under a mixing bone, so the masks are worked out again.
  for (auto& s : states_) updateMask(*s);
}

// An empty name means the object itself. A bare name that findChild misses is searched for deeper
// down, while a path with a slash has to match as written.
Object* Animation::resolveNode(std::string_view node) const {
  if (node.empty()) return &object();
  if (Object* o = object().findChild(node)) return o;
  if (node.find('/') == std::string_view::npos) return object().findDeep(node);
  return nullptr;
}

// Returns the channel for a node's transform, making it on first use. The rest pose is read at
// that moment, so clips should be added before anything moves the node. A missing node still gets
// a channel, which keeps track and channel indices aligned; applyPose skips writing it.
int Animation::channelFor(std::string_view node) {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].property.empty() && channels_[i].node == node) return static_cast<int>(i);
  Channel c;
  ChannelPose pose;
  c.node = std::string(node);
  if (Object* o = resolveNode(node)) {
    c.object = o;
    pose.restPosition = o->transform().localPosition();
    pose.restRotation = o->transform().localRotation();
    pose.restScale = o->transform().localScale();
  } else {
    Log::warning("Animation on " + object().name() + ": no node " + std::string(node));
  }
  channels_.push_back(std::move(c));
  pose_.push_back(pose);
  return static_cast<int>(channels_.size() - 1);
}

int Animation::propertyChannelFor(std::string_view node, std::string_view property) {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].property == property && channels_[i].node == node) return static_cast<int>(i);
  Channel c;
  c.node = std::string(node);
  c.property = std::string(property);
  channels_.push_back(std::move(c));
  pose_.emplace_back();
  // Needs both the channel and its pose in place, since it fills in the last pair as well as any
  // other unbound one.
  rebind();
  if (!channels_.back().sink)
    Log::warning("Animation on " + object().name() + ": no property " + std::string(property) + " on " +
                 std::string(node));
  return static_cast<int>(channels_.size() - 1);
}

// Ties track k of the clip to entry k of the state's channel, mask and key arrays. It must run
// again whenever the clip changes, or the indices would refer to the old tracks.
void Animation::bindState(AnimationState& s) {
  const AnimationClip& clip = *s.clip_;
  s.trackChannel_.clear();
  for (const NodeTrack& t : clip.tracks()) s.trackChannel_.push_back(channelFor(t.node));
  s.propertyChannel_.clear();
  for (const PropertyTrack& p : clip.properties()) s.propertyChannel_.push_back(propertyChannelFor(p.node, p.property));
  // Three slots per track, for position, rotation and scale in that order; applyPose finds them at
  // 3 * k.
  s.trackKeys_.assign(clip.tracks().size() * 3, 0u);
  s.propertyKeys_.assign(clip.properties().size(), 0u);
  updateMask(s);
}

void Animation::updateMask(AnimationState& s) {
  s.trackMask_.assign(s.trackChannel_.size(), 1.0f);
  // Without mixing bones the state drives its whole clip. With them, a node counts if it is one of
  // the bones or lies below a recursive one; a node that cannot be resolved gets 0. Property
  // tracks are not masked.
  if (s.mixing_.empty()) return;
  for (std::size_t k = 0; k < s.trackChannel_.size(); ++k) {
    Object* node = channels_[static_cast<std::size_t>(s.trackChannel_[k])].object.get();
    bool inside = false;
    for (const auto& [bone, recursive] : s.mixing_) {
      Object* root = resolveNode(bone);
      if (!root || !node) continue;
      if (node == root || (recursive && node->transform().isChildOf(root->transform()))) inside = true;
    }
    s.trackMask_[k] = inside ? 1.0f : 0.0f;
  }
}

void Animation::refreshLayerOrder() {
  // Highest layer first, creation order within a layer: layer by layer, so the order is
  // stable without the buffer a stable sort would take.
  layerOrder_.clear();
  // Each pass finds the highest layer below the previous one, then appends its states. Layers 0,
  // 5, 0, 2 come out as 5, 2, 0, 0, and the loop ends when no lower layer is left.
  bool below = false;
  int previous = 0;
  for (;;) {
    bool found = false;
    int layer = 0;
    for (const auto& s : states_)
      if ((!below || s->layer_ < previous) && (!found || s->layer_ > layer)) {
        layer = s->layer_;
        found = true;
      }
    if (!found) break;
    for (const auto& s : states_)
      if (s->layer_ == layer) layerOrder_.push_back(s.get());
    previous = layer;
    below = true;
  }
  // Room for every state at once, so a first blend of many clips late in play allocates nothing.
  enabledInOrder_.reserve(layerOrder_.size());
  // The cached list of enabled states follows this order, so it has to be rebuilt too.
  enabledChanged_ = true;
}

Animation::LayerSync* Animation::syncOf(int layer) {
  for (LayerSync& l : syncLayers_)
    if (l.layer == layer) return &l;
  return nullptr;
}

// Enables a state at its start and leaves the weight to the caller. firstStep_ lets an event at
// the very start time fire.
void Animation::startState(AnimationState& s) {
  if (!s.enabled_) enabledChanged_ = true;
  s.enabled_ = true;
  enabledFlags_[s.index_] = 1;
  s.time_ = 0.0f;
  s.firstStep_ = true;
  // A state joining a synchronised layer picks up the shared phase: at 0.25, a 2 second clip
  // starts at 0.5.
  if (LayerSync* sync = syncOf(s.layer_)) s.time_ = sync->normalizedTime * s.length();
}

// Clears everything that belongs to one run, so a later start does not inherit an old fade. Layer,
// speed, wrap mode and mixing stay.
void Animation::stopState(AnimationState& s) {
  if (s.enabled_) enabledChanged_ = true;
  s.enabled_ = false;
  enabledFlags_[s.index_] = 0;
  s.finishing_ = false;
  s.time_ = 0.0f;
  s.weight_ = 0.0f;
  s.fadeRate_ = 0.0f;
  s.fadeTarget_ = 0.0f;
  s.stopWhenFaded_ = false;
  s.firstStep_ = false;
}

// Switches at once: other states on the same layer stop, other layers go on. A state that is
// already playing starts over.
bool Animation::play(std::string_view name) {
  AnimationState* s = state(name);
  if (!s) return false;
  for (auto& o : states_)
    if (o.get() != s && o->layer_ == s->layer_) stopState(*o);
  startState(*s);
  s->weight_ = 1.0f;
  s->fadeRate_ = 0.0f;
  s->fadeTarget_ = 1.0f;
  s->stopWhenFaded_ = false;
  return true;
}

bool Animation::crossFade(std::string_view name, float fadeLength) {
  AnimationState* s = state(name);
  if (!s) return false;
  // A state that is already running keeps its time and weight, so repeated calls do not restart
  // it.
  if (!s->enabled_) {
    startState(*s);
    s->weight_ = 0.0f;
  }
  const float len = fadeLength > 0.0f ? fadeLength : 0.0f;
  const auto fadeTo = [len](AnimationState& st, float target, bool stopAtZero) {
    st.fadeTarget_ = target;
    st.stopWhenFaded_ = stopAtZero;
    if (len <= 0.0f) {
      st.weight_ = target;
      st.fadeRate_ = 0.0f;
    } else {
      // The whole fade takes `len`, from wherever the weight is now.
      st.fadeRate_ = 1.0f / len;
    }
  };
  fadeTo(*s, 1.0f, false);
  for (auto& o : states_) {
    if (o.get() == s || o->layer_ != s->layer_ || !o->enabled_) continue;
    fadeTo(*o, 0.0f, true);
    // A fade of zero length has no rate, and step passes over states without one, so the stop has
    // to happen here.
    if (o->weight_ <= 0.0f) stopState(*o);
  }
  return true;
}

// Moves one state's weight and leaves the rest of its layer alone, unlike crossFade.
bool Animation::blend(std::string_view name, float targetWeight, float fadeLength) {
  AnimationState* s = state(name);
  if (!s) return false;
  if (!s->enabled_) {
    if (targetWeight <= 0.0f) return true;  // nothing to blend out
    startState(*s);
    s->weight_ = 0.0f;
  }
  s->fadeTarget_ = std::max(0.0f, targetWeight);
  s->stopWhenFaded_ = s->fadeTarget_ <= 0.0f;
  if (fadeLength <= 0.0f) {
    s->weight_ = s->fadeTarget_;
    s->fadeRate_ = 0.0f;
    if (s->stopWhenFaded_) stopState(*s);
  } else {
    // The rate is chosen so that the change takes fadeLength from any weight: 0.25 to 1 over 0.5
    // seconds is 1.5 per second. The small minimum keeps the rate above zero when the weight is
    // already at its target, so step still finishes the fade and can stop the state.
    s->fadeRate_ = std::max(std::fabs(s->fadeTarget_ - s->weight_), 1e-6f) / fadeLength;
  }
  return true;
}

// Sets the weight directly and cancels a running fade. At weight 0 the state stays enabled and its
// time goes on.
bool Animation::setWeight(std::string_view name, float weight) {
  AnimationState* s = state(name);
  if (!s) return false;
  if (!s->enabled_) startState(*s);
  s->weight_ = std::max(0.0f, weight);
  s->fadeTarget_ = s->weight_;
  s->fadeRate_ = 0.0f;
  s->stopWhenFaded_ = false;
  return true;
}

bool Animation::stop(std::string_view name) {
  AnimationState* s = state(name);
  if (!s) return false;
  stopState(*s);
  return true;
}

void Animation::stopAll() {
  for (auto& s : states_) stopState(*s);
}

// Moves only the time; weight, fade and whether the state is enabled stay as they are.
bool Animation::rewind(std::string_view name) {
  AnimationState* s = state(name);
  if (!s) return false;
  s->time_ = 0.0f;
  return true;
}

// Writes the pose of this one state at the given time, whether or not it is playing. Its own time
// does not move and no events fire.
bool Animation::sample(std::string_view name, float time) {
  AnimationState* s = state(name);
  if (!s) return false;
  applyPose(s, time);
  return true;
}

bool Animation::isPlaying(std::string_view name) const {
  const AnimationState* s = state(name);
  return s && s->enabled_;
}

bool Animation::isPlaying() const {
  for (const auto& s : states_)
    if (s->enabled_) return true;
  return false;
}

bool Animation::setSpeed(std::string_view name, float speed) {
  AnimationState* s = state(name);
  if (!s) return false;
  s->speed_ = speed;
  return true;
}

// Gives -1 for an unknown name; a stopped state gives 0 unless its time was set since.
float Animation::time(std::string_view name) const {
  const AnimationState* s = state(name);
  return s ? s->time_ : -1.0f;
}

bool Animation::setTime(std::string_view name, float time) {
  AnimationState* s = state(name);
  if (!s) return false;
  s->time_ = time;
  return true;
}

bool Animation::alignCycle(std::string_view name, std::string_view reference) {
  AnimationState* s = state(name);
  const AnimationState* r = state(reference);
  if (!s || !r) return false;
  float n = r->normalizedTime();
  // Only the phase within the cycle is wanted: 2.25 becomes 0.25. It is then scaled by the other
  // clip's length, so half way through one clip is half way through the other.
  if (r->wrap_ == WrapMode::Loop) n -= std::floor(n);
  s->setNormalizedTime(n);
  return true;
}

bool Animation::setLayer(std::string_view name, int layer) {
  AnimationState* s = state(name);
  if (!s) return false;
  s->layer_ = layer;
  refreshLayerOrder();
  return true;
}

void Animation::setLayerSynchronized(int layer, bool synchronized) {
  LayerSync* existing = syncOf(layer);
  // The shared phase starts at 0, and the layer's states are moved to it on the next step in which
  // one of them has weight.
  if (synchronized && !existing) syncLayers_.push_back(LayerSync{layer, 0.0f});
  if (!synchronized && existing)
    syncLayers_.erase(std::remove_if(syncLayers_.begin(), syncLayers_.end(), [layer](const LayerSync& l) { return l.layer == layer; }),
                      syncLayers_.end());
}

bool Animation::addMixingTransform(std::string_view name, std::string_view bone, bool recursive) {
  AnimationState* s = state(name);
  if (!s) return false;
  // Bones are stored by name and looked up again at each mask update, but an unknown one is turned
  // down here. Several bones on one state add up.
  if (!resolveNode(bone)) {
    Log::warning("Animation on " + object().name() + ": no mixing bone " + std::string(bone));
    return false;
  }
  s->mixing_.emplace_back(std::string(bone), recursive);
  updateMask(*s);
  return true;
}

bool Animation::clearMixingTransforms(std::string_view name) {
  AnimationState* s = state(name);
  if (!s) return false;
  s->mixing_.clear();
  updateMask(*s);
  return true;
}

// Covers the times after `from` up to and including `to`, so an event lying exactly between two
// steps fires once. includeFrom adds the start itself, for a first step or a new cycle.
void Animation::fireEvents(AnimationState& s, float from, float to, bool includeFrom) {
  if (!listener_) return;
  for (const ClipEvent& e : s.clip_->events()) {
    const bool after = includeFrom ? e.time >= from : e.time > from;
    if (after && e.time <= to) listener_(s, e);
  }
}

void Animation::advance(AnimationState& s, float delta) {
  const float len = s.length();
  const float prev = s.time_;
  const bool first = s.firstStep_;
  // Cleared before any event fires, so a listener that restarts the state can set it again.
  s.firstStep_ = false;
  s.time_ += delta;
  switch (s.wrap_) {
    case WrapMode::Loop:
      // A clip without length would keep the loop below subtracting 0 for ever.
      if (len <= 0.0f) {
        s.time_ = 0.0f;
        break;
      }
      if (delta >= 0.0f) {
        // Events of every cycle passed this step, in order.
        float start = prev;
        // With length 1, a step from 0.9 by 1.3 fires the events after 0.9 up to 1, then those
        // from 0 to 1, then those from 0 to 0.2, and leaves the time at 0.2.
        bool include = first;
        while (s.time_ >= len) {
          fireEvents(s, start, len, include);
          s.time_ -= len;
          start = 0.0f;
          include = true;
          // A listener may have stopped the state, and its remaining events must then not fire.
          if (!s.enabled_) return;
        }
        fireEvents(s, start, s.time_, include);
      } else {
        // Running backwards wraps the time but fires no events.
        s.time_ = sampleTime(s, s.time_);
      }
      break;
    case WrapMode::Once:
      if (s.time_ >= len || s.time_ < 0.0f) {
        fireEvents(s, prev, len, first);
        // The last pose is the end of the clip, so a move clip carries its whole length.
        s.time_ = s.time_ < 0.0f ? 0.0f : len;
        // Only marks the state. Stopping it here would clear its weight before step has written
        // the last pose.
        s.finishing_ = true;
      } else {
        fireEvents(s, prev, s.time_, first);
      }
      break;
    case WrapMode::ClampForever:
      // The time runs on past the end while sampling holds the last pose, so events are looked for
      // only until the end is reached. The state stays enabled until something stops it.
      if (prev < len || first) fireEvents(s, prev, std::min(s.time_, len), first);
      break;
  }
}

void Animation::step(float deltaTime) {
  // Synchronised layers share one normalised time advancing at their weighted mean rate.
  for (LayerSync& sync : syncLayers_) {
    // States without weight or length have no say in the rate. At speed 1, a 1 second clip with
    // weight 0.75 and a 0.5 second clip with weight 0.25 give 1.25 cycles per second. If no state
    // has weight, the layer stands still.
    float weightSum = 0.0f, rate = 0.0f;
    for (auto& s : states_)
      if (s->enabled_ && s->layer_ == sync.layer && s->weight_ > 0.0f && s->length() > 0.0f) {
        weightSum += s->weight_;
        rate += s->weight_ * s->speed_ / s->length();
      }
    if (weightSum > 0.0f) {
      const float delta = rate / weightSum * deltaTime;
      for (auto& s : states_)
        if (s->enabled_ && s->layer_ == sync.layer) {
          // Each state is first put at the shared phase and then advanced by the same share of its
          // own length, which also fires its events.
          s->time_ = sampleTime(*s, sync.normalizedTime * s->length());
          advance(*s, delta * s->length());
        }
      sync.normalizedTime += delta;
      sync.normalizedTime -= std::floor(sync.normalizedTime);
    }
  }
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (!enabledFlags_[i]) continue;
    AnimationState& s = *states_[i];
    // States on synchronised layers were already moved above and would otherwise advance twice.
    if (!syncOf(s.layer_)) advance(s, deltaTime * s.speed_);
    // A listener may have stopped the state during advance, so this is asked again.
    if (!s.enabled_ || s.fadeRate_ <= 0.0f) continue;
    s.weight_ = moveTowards(s.weight_, s.fadeTarget_, s.fadeRate_ * deltaTime);
    // The comparison relies on moveTowards landing exactly on the target. A fade to a weight above
    // 0 ends here without stopping the state.
    if (s.weight_ == s.fadeTarget_) {
      s.fadeRate_ = 0.0f;
      if (s.stopWhenFaded_ && s.weight_ <= 0.0f) stopState(s);
    }
  }
  // When culled, times, events and fades still run; just the pose is not written.
  if (culling_ != CullingType::BasedOnRenderers || visible_) applyPose(nullptr, 0.0f);
  // Only an enabled state can be finishing.
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (enabledFlags_[i] && states_[i]->finishing_) stopState(*states_[i]);
}

// Writes the pose for the current times without moving them, and does so even when culled.
void Animation::evaluate() { applyPose(nullptr, 0.0f); }

// Builds all channels first and writes them at the end. `remaining` is the share of a channel that
// higher layers have left over. If layer 1 has weight 0.25 and layer 0 has weight 1, layer 1 gives
// a quarter, 0.75 remains, and layer 0 fills that. With `only` set, one state is posed alone at
// full weight.
void Animation::applyPose(const AnimationState* only, float onlyTime) {
  for (ChannelPose& c : pose_) c.startPose();
  const auto contribute = [this](const AnimationState& s, float time, float weight, bool normalise) {
    const AnimationClip& clip = *s.clip_;
    const float t = sampleTime(s, time);
    const std::vector<NodeTrack>& tracks = clip.tracks();
    std::uint32_t* keys = s.trackKeys_.data();
    for (std::size_t k = 0; k < tracks.size(); ++k) {
      float w = weight * s.trackMask_[k];
      if (w <= 0.0f) continue;
      ChannelPose& c = pose_[static_cast<std::size_t>(s.trackChannel_[k])];
      // Weights on one layer are scaled down when they exceed 1 together, but not up: 1 and 1
      // become a half each, while a lone 0.4 stays 0.4.
      if (normalise && c.layerSum > 1.0f) w /= c.layerSum;
      w *= c.remaining;
      const NodeTrack& tr = tracks[k];
      std::uint32_t* trackKeys = keys + 3 * k;
      // A track without position keys adds the rest position, so that the weights still add up for
      // clips that do have them. The flag stays unset, so a position that no clip keys is not
      // written.
      if (tr.position.empty()) {
        c.position += w * c.restPosition;
      } else {
        c.animatesPosition = true;
        c.position += w * tr.position.sample(t, trackKeys[0]);
      }
      if (tr.rotation.empty()) {
        c.rotation += w * toVec4(c.restRotation);
      } else {
        c.animatesRotation = true;
        Quat q = tr.rotation.sample(t, trackKeys[1]);
        // A quaternion and its negative are the same rotation. Bringing each to the rest
        // rotation's side keeps them from cancelling out in the weighted sum.
        if (glm::dot(q, c.restRotation) < 0.0f) q = -q;
        c.rotation += w * toVec4(q);
      }
      if (tr.scale.empty()) {
        c.scale += w * c.restScale;
      } else {
        c.animatesScale = true;
        c.scale += w * tr.scale.sample(t, trackKeys[2]);
      }
    }
    for (std::size_t k = 0; k < clip.properties().size(); ++k) {
      ChannelPose& c = pose_[static_cast<std::size_t>(s.propertyChannel_[k])];
      float w = weight;
      if (normalise && c.layerSum > 1.0f) w /= c.layerSum;
      c.value += w * c.remaining * clip.properties()[k].curve.sample(t, s.propertyKeys_[k]);
    }
  };
  const auto sumLayer = [this](const AnimationState& s) {
    const float w = s.poseWeight();
    for (std::size_t k = 0; k < s.trackChannel_.size(); ++k)
      pose_[static_cast<std::size_t>(s.trackChannel_[k])].layerSum += w * s.trackMask_[k];
    for (int ci : s.propertyChannel_) pose_[static_cast<std::size_t>(ci)].layerSum += w;
  };

  if (only) {
    // A sum of 1 marks these channels as fully driven, so after the pose none of the rest value is
    // mixed in. Nodes masked out for this state add nothing and set no flags, and so are not
    // written.
    for (std::size_t k = 0; k < only->trackChannel_.size(); ++k)
      pose_[static_cast<std::size_t>(only->trackChannel_[k])].layerSum = 1.0f;
    for (int ci : only->propertyChannel_) pose_[static_cast<std::size_t>(ci)].layerSum = 1.0f;
    contribute(*only, onlyTime, 1.0f, false);
    for (ChannelPose& c : pose_) c.remaining = 1.0f - std::min(1.0f, c.layerSum);
  } else {
    // Only the enabled states count, highest layer first; a layer whose states add no
    // weight changes nothing.
    if (enabledChanged_) {
      enabledInOrder_.clear();
      for (AnimationState* s : layerOrder_)
        if (s->enabled_) enabledInOrder_.push_back(s);
      enabledChanged_ = false;
    }
    const std::vector<AnimationState*>& states = enabledInOrder_;
    std::size_t i = 0;
    while (i < states.size()) {
      const int layer = states[i]->layer_;
      std::size_t end = i;
      while (end < states.size() && states[end]->layer_ == layer) ++end;
      // The sums over the whole layer must be complete before the first contribution, because
      // contribute divides by them.
      bool any = false;
      for (std::size_t j = i; j < end; ++j)
        if (states[j]->poseWeight() > 0.0f) {
          sumLayer(*states[j]);
          any = true;
        }
      if (any) {
        for (std::size_t j = i; j < end; ++j) {
          const AnimationState& s = *states[j];
          const float w = s.poseWeight();
          if (w > 0.0f) contribute(s, s.time_, w, true);
        }
        for (ChannelPose& c : pose_) {
          // A layer sum of 0.6 leaves 0.4 of the share for the layers below; 1 or more leaves
          // nothing. The sum is then cleared for the next layer.
          c.remaining *= 1.0f - std::min(1.0f, c.layerSum);
          c.layerSum = 0.0f;
        }
      }
      i = end;
    }
  }

  // Every driven node is written once, with what the layers built.
  for (std::size_t i = 0; i < pose_.size(); ++i) {
    const ChannelPose& c = pose_[i];
    // Such nodes keep whatever other code has set on them.
    if (c.remaining >= 1.0f) continue;  // nothing drove it this time
    const float rest = c.remaining;
    const Channel& ch = channels_[i];
    if (ch.property.empty()) {
      Object* o = ch.object.get();
      if (!o) continue;
      Transform& tr = o->transform();
      if (c.animatesRotation) {
        // The transform normalises what it is given.
        const Vec4 r = c.rotation + rest * toVec4(c.restRotation);
        // Opposed rotations can add up to almost nothing, which has no direction to normalise, so
        // the rest rotation is used instead.
        const Quat q = glm::dot(r, r) > 1e-12f ? Quat{r.w, r.x, r.y, r.z} : c.restRotation;
        if (c.animatesPosition)
          tr.setLocalPose(c.position + rest * c.restPosition, q);
        else
          tr.setLocalRotation(q);
      } else if (c.animatesPosition) {
        tr.setLocalPosition(c.position + rest * c.restPosition);
      }
      if (c.animatesScale) tr.setLocalScale(c.scale + rest * c.restScale);
    } else if (Component* comp = ch.sink.get()) {
      if (auto* p = dynamic_cast<AnimatedProperty*>(comp)) p->setAnimatedValue(ch.propertyId, c.value + rest * c.restValue);
    }
  }
}

// Without a running engine the component stays unregistered, and a later enable tries again.
void Animation::onEnable() {
  if (registered_) return;
  if (Engine* e = Engine::tryCurrent()) {
    AnimationSystem::of(*e).add(*this);
    registered_ = true;
  }
}

void Animation::onDisable() {
  if (!registered_) return;
  if (Engine* e = Engine::tryCurrent())
    if (AnimationSystem* sys = e->subsystem<AnimationSystem>()) sys->remove(*this);
  registered_ = false;
}

// The system was given a reference to this object, so it has to be removed before the object goes.
// After an earlier disable this does nothing.
void Animation::onDestroy() { onDisable(); }

}  // namespace eng
