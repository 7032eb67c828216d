#pragma once
// Plays clips on an object and its descendants: one state per clip with its own time,
// speed, weight, layer and bone mask. Higher layers override lower ones; inside a layer the
// weights are normalised when they add up to more than one. Tracks bind to nodes by name
// once, when a clip is added (call rebind after building more of the hierarchy).
//
// Clip time advances with the scaled frame time in the animation step of the frame
// (AnimationSystem). With CullingType::BasedOnRenderers the pose is not written while the
// object is invisible, but clip time, fades and events still advance.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {

class Animation;

enum class CullingType { AlwaysAnimate, BasedOnRenderers };

class AnimationState {
 public:
  const std::string& name() const { return clip_->name(); }
  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length(); }

  bool enabled() const { return enabled_; }
  float weight() const { return weight_; }
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  float time() const { return time_; }
  // Jumps without firing the events in between.
  void setTime(float time) { time_ = time; }
  float normalizedTime() const;
  void setNormalizedTime(float t);
  int layer() const { return layer_; }
  WrapMode wrapMode() const { return wrap_; }
  void setWrapMode(WrapMode mode) { wrap_ = mode; }
  // A clip that plays once can hand over to what lies beneath it over its last `seconds`
  // (its pose fades out while its weight stays); 0: full weight to the end.
  void setBlendOutAtEnd(float seconds) { endBlend_ = seconds > 0.0f ? seconds : 0.0f; }
  float blendOutAtEnd() const { return endBlend_; }
  // The weight the pose uses now: the weight, faded near the end of a clip that plays once.
  float poseWeight() const;
  // Is a fade running, and where to.
  bool isFading() const { return fadeRate_ > 0.0f; }
  float targetWeight() const { return fadeTarget_; }

 private:
  friend class Animation;
  explicit AnimationState(ClipPtr clip) : clip_(std::move(clip)), wrap_(clip_->wrapMode()) {}

  ClipPtr clip_;
  std::uint32_t index_ = 0;  // in its Animation's states
  bool enabled_ = false;
  float weight_ = 0.0f;
  float speed_ = 1.0f;
  float time_ = 0.0f;
  int layer_ = 0;
  WrapMode wrap_;
  float fadeTarget_ = 0.0f;
  float fadeRate_ = 0.0f;    // weight per second; 0: no fade
  bool stopWhenFaded_ = false;
  float endBlend_ = 0.0f;
  bool firstStep_ = false;    // the step after (re)starting includes events at its start time
  bool finishing_ = false;    // reached its end this step: posed at the end, then stopped
  std::vector<int> trackChannel_;     // per node track: channel index or -1
  std::vector<int> propertyChannel_;  // per property track: channel index or -1
  std::vector<float> trackMask_;      // per node track: 1 inside the mask, 0 outside
  std::vector<std::pair<std::string, bool>> mixing_;  // mask roots and whether recursive
  // Per node track its position, rotation and scale curves' last key segments, and per
  // property track its curve's: where the next sample starts looking (time mostly moves on
  // by less than a key).
  mutable std::vector<std::uint32_t> trackKeys_;
  mutable std::vector<std::uint32_t> propertyKeys_;
};

class Animation : public Component {
 public:
  using EventListener = std::function<void(const AnimationState& state, const ClipEvent& event)>;

  Animation();
  ~Animation() override;

  // Adds (or replaces) the state of a clip, named as the clip; binds its tracks.
  AnimationState* addClip(ClipPtr clip);
  AnimationState* state(std::string_view name) const;
  const std::vector<std::unique_ptr<AnimationState>>& states() const { return states_; }
  // Binds every track again (after the hierarchy under this object changed); rest poses of
  // nodes bound before are kept.
  void rebind();

  // Starts the clip from its beginning at full weight and stops the others of its layer.
  bool play(std::string_view name);
  // Fades the clip in over `fadeLength` (from its start when it was not playing) while the
  // other clips of its layer fade out and stop.
  bool crossFade(std::string_view name, float fadeLength = 0.1f);
  // Moves the clip's weight towards `targetWeight` over `fadeLength`; a clip that was not
  // playing starts from its beginning at weight 0; blending to 0 stops it when it gets there.
  bool blend(std::string_view name, float targetWeight = 1.0f, float fadeLength = 0.3f);
  // Sets the weight at once (starting the clip when it was not playing); ends any fade.
  bool setWeight(std::string_view name, float weight);
  bool stop(std::string_view name);
  void stopAll();
  bool rewind(std::string_view name);
  // Poses the nodes with this clip alone at `time`, now; playing states are untouched.
  bool sample(std::string_view name, float time);

  bool isPlaying(std::string_view name) const;
  bool isPlaying() const;
  bool setSpeed(std::string_view name, float speed);
  // Negative when there is no such clip.
  float time(std::string_view name) const;
  bool setTime(std::string_view name, float time);
  // Puts `name` at the same point of its cycle (normalised time) as `reference`.
  bool alignCycle(std::string_view name, std::string_view reference);

  bool setLayer(std::string_view name, int layer);
  // Runs the clips of a layer in step: they share one normalised time.
  void setLayerSynchronized(int layer, bool synchronized = true);
  // Limits a clip to `bone` (and, when `recursive`, all its descendants). Several calls add up.
  bool addMixingTransform(std::string_view name, std::string_view bone, bool recursive = true);
  bool clearMixingTransforms(std::string_view name);

  CullingType cullingType() const { return culling_; }
  void setCullingType(CullingType type) { culling_ = type; }
  // Renderers report visibility; the Animation takes it from its object's callbacks too.
  void setVisible(bool visible) { visible_ = visible; }
  bool visible() const { return visible_; }

  void setEventListener(EventListener listener) { listener_ = std::move(listener); }

  // One animation step: advance clip time, fades and events by `deltaTime`, then write
  // the pose (unless culled). Called by the AnimationSystem.
  void step(float deltaTime);
  // Writes the pose of the current states (no time passes).
  void evaluate();

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onBecameVisible() override { visible_ = true; }
  void onBecameInvisible() override { visible_ = false; }

 private:
  // One animated node (or one property of a component on a node): what it is bound to.
  struct Channel {
    std::string node;
    std::string property;  // empty: the node's transform
    Ref<Object> object;
    Ref<Component> sink;
    int propertyId = -1;
  };
  // The same channel's rest value and the blend accumulators of the pose being built, kept
  // apart in a flat array so that building a pose walks plain numbers only.
  struct ChannelPose {
    Vec3 restPosition{0.0f};
    Quat restRotation{kIdentity};
    Vec3 restScale{1.0f};
    float restValue = 0.0f;
    Vec3 position{0.0f};
    Vec4 rotation{0.0f};
    Vec3 scale{0.0f};
    float value = 0.0f;
    float remaining = 1.0f;
    float layerSum = 0.0f;
    // Which parts a contributing track has a curve for: only those are written, so a clip
    // that only moves a node leaves the node's rotation to whoever else sets it.
    bool animatesPosition = false;
    bool animatesRotation = false;
    bool animatesScale = false;
    void startPose() {
      position = Vec3{0.0f};
      rotation = Vec4{0.0f};
      scale = Vec3{0.0f};
      value = 0.0f;
      remaining = 1.0f;
      layerSum = 0.0f;
      animatesPosition = animatesRotation = animatesScale = false;
    }
  };
  struct LayerSync {
    int layer;
    float normalizedTime;
  };

  void bindState(AnimationState& s);
  int channelFor(std::string_view node);
  int propertyChannelFor(std::string_view node, std::string_view property);
  Object* resolveNode(std::string_view node) const;
  void startState(AnimationState& s);
  void stopState(AnimationState& s);
  void advance(AnimationState& s, float deltaTime);
  void fireEvents(AnimationState& s, float from, float to, bool includeFrom);
  void applyPose(const AnimationState* only, float onlyTime);
  void refreshLayerOrder();
  LayerSync* syncOf(int layer);
  void updateMask(AnimationState& s);

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<AnimationState*> layerOrder_;  // highest layer first, then in adding order
  std::vector<AnimationState*> enabledInOrder_;  // the enabled ones of layerOrder_
  // Each state's enabled flag side by side, so a step finds the few playing states of a
  // hundred without visiting each.
  std::vector<std::uint8_t> enabledFlags_;
  bool enabledChanged_ = true;
  std::vector<Channel> channels_;
  std::vector<ChannelPose> pose_;  // one per channel
  std::vector<LayerSync> syncLayers_;
  EventListener listener_;
  CullingType culling_ = CullingType::AlwaysAnimate;
  bool visible_ = true;
  bool registered_ = false;
};

}  // namespace eng
