/*
 * Samples keyframe curves and stores a clip's tracks and events. Curve::sample clamps times
 * outside the keys, finds the two keys around the time, then holds, lerps or runs a Catmull-Rom
 * spline using one more key on either side. The caller passes in the segment index to remember
 * between calls, so sampling changes nothing in the curve and a shared clip can serve several
 * players. Tracks are found by linear search and made on demand.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

Vec3 lerpValue(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }
float lerpValue(float a, float b, float t) { return a + (b - a) * t; }
Quat lerpValue(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, t); }

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the slopes. It can overshoot: 0, 1,
// 1, 0 gives 1.125 at t = 0.5.
template <typename T>
T catmullRom(const T& p0, const T& p1, const T& p2, const T& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vec3 smoothValue(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  return catmullRom(p0, p1, p2, p3, t);
}
float smoothValue(float p0, float p1, float p2, float p3, float t) { return catmullRom(p0, p1, p2, p3, t); }
// Component-wise through quaternions on the same hemisphere as p1, then normalised: close
// enough to a spline on the sphere for the small steps between keys.
Quat smoothValue(const Quat& p0, const Quat& p1, const Quat& p2, const Quat& p3, float t) {
  // q and -q are the same rotation, but adding components of opposite sign would cancel them out,
  // so neighbours are flipped to p1's side first.
  const auto aligned = [&](const Quat& q) {
    const Vec4 v{q.x, q.y, q.z, q.w};
    return glm::dot(q, p1) < 0.0f ? -v : v;
  };
  const Vec4 r = catmullRom(aligned(p0), Vec4{p1.x, p1.y, p1.z, p1.w}, aligned(p2), aligned(p3), t);
  const float lenSq = glm::dot(r, r);
  // A sum of almost zero length has no direction to normalise, so the earlier key stands in.
  if (lenSq < 1e-12f) return p1;
  const Vec4 n = r * (1.0f / std::sqrt(lenSq));
  return Quat{n.w, n.x, n.y, n.z};
}

}  // namespace

template <typename T>
T Curve<T>::sample(float t) const {
  // Index 0 holds no segment, so a search from here tries the first segment and then the binary
  // search.
  std::uint32_t segment = 0;
  return sample(t, segment);
}

template <typename T>
T Curve<T>::sample(float t, std::uint32_t& segment) const {
  if (keys.empty()) return T{};
  if (t <= keys.front().time || keys.size() == 1) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // i1: the first key later than t (first < t < last, so 1 <= i1 < n).
  const std::size_t n = keys.size();
  std::size_t i1 = segment;
  // Segment i runs from key i - 1 up to, but not including, key i: with keys at 0, 1 and 2, t = 1
  // gives i = 2. The bounds test comes first, so a stale index from another curve is rejected
  // before any key is read.
  const auto holds = [&](std::size_t i) { return i >= 1 && i < n && keys[i - 1].time <= t && t < keys[i].time; };
  if (!holds(i1)) {
    if (holds(i1 + 1)) {
      ++i1;
    } else {
      const auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe<T>& k) { return v < k.time; });
      i1 = static_cast<std::size_t>(it - keys.begin());
    }
    segment = static_cast<std::uint32_t>(i1);
  }
  const std::size_t i0 = i1 - 1;
  const Keyframe<T>& k0 = keys[i0];
  const Keyframe<T>& k1 = keys[i1];
  if (interpolation == Interpolation::Step) return k0.value;
  const float span = k1.time - k0.time;
  const float u = span > 0.0f ? (t - k0.time) / span : 1.0f;
  if (interpolation == Interpolation::Linear) return lerpValue(k0.value, k1.value, u);
  // The first and last keys are the same pose, so the neighbour across the seam is one key further
  // in: for A B C A, C comes before the first segment and B after the last. Without wrapping, the
  // end key doubles as its own neighbour.
  const bool wraps = cyclic && n > 2;
  const T& before = i0 > 0 ? keys[i0 - 1].value : (wraps ? keys[n - 2].value : k0.value);
  const T& after = i1 + 1 < n ? keys[i1 + 1].value : (wraps ? keys[1].value : k1.value);
  return smoothValue(before, k0.value, k1.value, after, u);
}

// The sample bodies live in this source file, so another value type needs its own line here, plus
// lerpValue and smoothValue overloads.
template struct Curve<Vec3>;
template struct Curve<Quat>;
template struct Curve<float>;

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f), wrapMode_(wrapMode) {}

// The reference holds only until another track is added, as push_back may move the elements.
NodeTrack& AnimationClip::track(std::string_view node) {
  for (NodeTrack& t : tracks_)
    if (t.node == node) return t;
  tracks_.push_back(NodeTrack{std::string(node), {}, {}, {}});
  return tracks_.back();
}

const NodeTrack* AnimationClip::findTrack(std::string_view node) const {
  for (const NodeTrack& t : tracks_)
    if (t.node == node) return &t;
  return nullptr;
}

PropertyTrack& AnimationClip::property(std::string_view node, std::string_view property) {
  for (PropertyTrack& p : properties_)
    if (p.node == node && p.property == property) return p;
  properties_.push_back(PropertyTrack{std::string(node), std::string(property), {}});
  return properties_.back();
}

void AnimationClip::addEvent(float time, std::string name) {
  const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                   [](float v, const ClipEvent& e) { return v < e.time; });
  events_.insert(at, ClipEvent{time, std::move(name)});
}

float AnimationClip::eventTime(std::string_view name) const {
  for (const ClipEvent& e : events_)
    if (e.name == name) return e.time;
  return -1.0f;
}

}  // namespace eng
