#pragma once
// Teaches the controls by animating them: the match screen's juke, spin and tackle buttons
// and the snap screen's formation buttons pulse, a phone tilts in front of the camera
// (steering) and a finger flicks (passing and kicking). The phone and the finger are made
// when first needed and thrown away when their hint stops.
#include <array>

#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/tutorial/OperationHintType.h"

namespace eng {
class Camera;
class Object;
}  // namespace eng

namespace game {

class MyButton;
class UIPlaying;
class UISnap;

class OperationHint : public MonoInstance<OperationHint> {
 public:
  // The pulse every taught button carries, and the clips of the phone and the finger.
  static constexpr const char* ATTENTION_CLIP = "button_attention";
  static constexpr const char* PHONE_RESOURCE = "phone";
  static constexpr const char* FINGER_RESOURCE = "finger";

  std::array<bool, OPERATION_HINT_COUNT> playingFlags{};
  eng::Ref<UIPlaying> uiPlaying;
  eng::Ref<UISnap> uiSnap;
  eng::Ref<eng::Object> ojPhone;
  eng::Ref<eng::Object> ojFinger;
  eng::Ref<eng::Camera> mainCamera;

  static OperationHint* getInstance() { return instance; }

  // Starts the hint unless it plays already.
  void playerHint(OperationHintType type);
  // Stops it if it plays.
  void stopHint(OperationHintType type);
  bool isPlaying(OperationHintType type) const;
  void stopAll();

  void onUpdate(float deltaTime) override;

 private:
  // The buttons a hint pulses (none for the phone and the finger).
  std::array<MyButton*, 2> buttonsOf(OperationHintType type) const;
  eng::Object* makeOrReplay(eng::Ref<eng::Object>& made, const char* resource, eng::Object* parent);
};

}  // namespace game
