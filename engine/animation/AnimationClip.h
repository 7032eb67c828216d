#pragma once
// An animation clip: keyframed tracks for named nodes (local position, rotation, scale) and
// for named scalar properties, a length, a wrap mode and named events at times.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace eng {

enum class WrapMode {
  Once,          // stops at the end
  Loop,          // starts over
  ClampForever,  // holds the last frame and keeps playing
};

enum class Interpolation {
  Step,    // the value of the key at or before the time
  Linear,  // straight between keys (slerp for rotations)
  Smooth,  // Catmull-Rom through the keys
};

template <typename T>
struct Keyframe {
  float time;
  T value;
};

template <typename T>
struct Curve {
  std::vector<Keyframe<T>> keys;  // ascending times
  Interpolation interpolation = Interpolation::Smooth;
  // The first and last keys are the same pose of a cycle: smooth curves run through the
  // seam as if the keys went on.
  bool cyclic = false;

  bool empty() const { return keys.empty(); }
  // Clamped to the first and last key outside their span.
  T sample(float t) const;
  // The same, starting the search for the keys around `t` at `segment` (the index of the
  // key after the last segment sampled) and leaving the one found there: a player's clips
  // move on by less than a key a frame, so this finds it at once.
  T sample(float t, std::uint32_t& segment) const;
  Curve& add(float time, const T& value) {
    keys.push_back({time, value});
    return *this;
  }
};

using Vec3Curve = Curve<Vec3>;
using QuatCurve = Curve<Quat>;
using FloatCurve = Curve<float>;

// The pose of one node: an empty curve leaves that part at the node's rest value.
struct NodeTrack {
  std::string node;  // a descendant's name or '/'-path; empty: the animated object itself
  Vec3Curve position;
  QuatCurve rotation;
  Vec3Curve scale;
};

// A named scalar of a component on a node (see AnimatedProperty.h).
struct PropertyTrack {
  std::string node;
  std::string property;
  FloatCurve curve;
};

struct ClipEvent {
  float time;
  std::string name;
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // The track of `node`, made on first use.
  NodeTrack& track(std::string_view node);
  const NodeTrack* findTrack(std::string_view node) const;
  const std::vector<NodeTrack>& tracks() const { return tracks_; }

  PropertyTrack& property(std::string_view node, std::string_view property);
  const std::vector<PropertyTrack>& properties() const { return properties_; }

  // Kept in time order; events at equal times keep the order they were added in.
  void addEvent(float time, std::string name);
  const std::vector<ClipEvent>& events() const { return events_; }
  // The time of the first event with this name, or a negative value.
  float eventTime(std::string_view name) const;

 private:
  std::string name_;
  float length_;
  WrapMode wrapMode_;
  std::vector<NodeTrack> tracks_;
  std::vector<PropertyTrack> properties_;
  std::vector<ClipEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace eng
