#include "content/camera/CameraClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "content/look/LookTools.h"

namespace content {

namespace {

using eng::Vec3;

// One authored point of a flight: where the camera is and what it looks at.
struct FlightKey {
  float time;
  Vec3 position;
  Vec3 focus;
};

constexpr float kFlightSampleStep = 1.0f / 30.0f;

// A flight through the keys on smooth curves, written as dense linear keys so the camera
// looks at the focus all along the way; it holds its last view.
eng::ClipPtr buildFlight(const std::string& name, const std::vector<FlightKey>& keys) {
  eng::Vec3Curve position, focus;
  for (const FlightKey& k : keys) {
    position.add(k.time, k.position);
    focus.add(k.time, k.focus);
  }
  const float length = keys.back().time;
  auto clip = std::make_shared<eng::AnimationClip>(name, length, eng::WrapMode::ClampForever);
  eng::NodeTrack& track = clip->track(cameraclips::kEndCameraView);
  track.position.interpolation = eng::Interpolation::Linear;
  track.rotation.interpolation = eng::Interpolation::Linear;
  const int samples = static_cast<int>(std::ceil(length / kFlightSampleStep));
  for (int i = 0; i <= samples; ++i) {
    const float t = std::min(length, static_cast<float>(i) * kFlightSampleStep);
    const Vec3 p = position.sample(t);
    track.position.add(t, p);
    track.rotation.add(t, eng::lookRotation(focus.sample(t) - p));
  }
  return clip;
}

std::vector<FlightKey> mirrored(std::vector<FlightKey> keys) {
  for (FlightKey& k : keys) {
    k.position.x = -k.position.x;
    k.focus.x = -k.focus.x;
  }
  return keys;
}

// The celebration shots fly in the scorer's frame (+z is where he faces), the tackle shots
// in the field's frame; every view stays two metres or more from the player's head and
// inside the field's surround, also on the sideline.
std::vector<eng::ClipPtr> makeEndCameraClips() {
  using cameraclips::kCelebrationFocus;
  using cameraclips::kGroundFocus;
  const Vec3 chest{0.0f, kCelebrationFocus, 0.0f};
  const Vec3 ground{0.0f, kGroundFocus, 0.0f};
  // From high in front of him round to his right, closing in on his face.
  const std::vector<FlightKey> happy1{
      {0.0f, {-2.6f, 2.7f, 5.0f}, chest},
      {1.5f, {-1.3f, 1.9f, 4.4f}, chest},
      {3.0f, {1.3f, 1.6f, 3.4f}, chest},
  };
  // Over his shoulder from behind, round his side to the front.
  const std::vector<FlightKey> happy2{
      {0.0f, {1.9f, 3.4f, -4.3f}, chest},
      {1.4f, {3.7f, 2.4f, 0.4f}, chest},
      {3.2f, {1.7f, 1.6f, 3.6f}, chest},
  };
  // Down from above onto the spot of the tackle, from the right-hand side of the field.
  const std::vector<FlightKey> right{
      {0.0f, {4.4f, 3.8f, -3.2f}, ground},
      {1.3f, {4.2f, 2.3f, -0.8f}, ground},
      {2.6f, {3.3f, 1.4f, 1.4f}, ground},
  };
  return {
      buildFlight("happy_01_camera", happy1),
      buildFlight("happy_02_camera", happy2),
      buildFlight("RIGHT_camera", right),
      buildFlight("LEFT_camera", mirrored(right)),
  };
}

// A looping turn of the node itself through `keys` keys over `length`, each angle given by
// `angles` at the key's phase 0..1 (the last key repeats the first).
template <typename AnglesAt>
eng::ClipPtr buildShake(const std::string& name, float length, int keys, AnglesAt angles) {
  auto clip = std::make_shared<eng::AnimationClip>(name, length, eng::WrapMode::Loop);
  eng::QuatCurve& rotation = clip->track("").rotation;
  rotation.cyclic = true;
  for (int i = 0; i <= keys; ++i) {
    const int k = i == keys ? 0 : i;
    rotation.add(length * static_cast<float>(i) / static_cast<float>(keys), eng::fromEuler(angles(k, static_cast<float>(k) / keys)));
  }
  return clip;
}

std::vector<eng::ClipPtr> makeShakeClips() {
  // A sprint: small quick jolts in every direction, fixed but irregular.
  auto sprint = buildShake("shake", 0.48f, 12, [](int k, float) {
    const auto jolt = [k](std::uint32_t axis, float range) { return (patternHash(0x5a4b, static_cast<std::uint32_t>(k), axis) * 2.0f - 1.0f) * range; };
    return Vec3{jolt(0, 0.9f), jolt(1, 0.5f), jolt(2, 0.7f)};
  });
  // A run: a gentle nod twice a stride and a sway once.
  auto run = buildShake("shake_slow", 0.7f, 14, [](int, float phase) {
    const float a = 2.0f * eng::kPi * phase;
    return Vec3{0.45f * std::sin(2.0f * a), 0.0f, 0.6f * std::sin(a)};
  });
  return {sprint, run};
}

}  // namespace

const std::vector<eng::ClipPtr>& shakeClips() {
  static const std::vector<eng::ClipPtr> clips = makeShakeClips();
  return clips;
}

const std::vector<eng::ClipPtr>& endCameraClips() {
  static const std::vector<eng::ClipPtr> clips = makeEndCameraClips();
  return clips;
}

}  // namespace content
