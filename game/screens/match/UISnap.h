#pragma once
// Waiting for the snap. While the user's team lines up to run or pass, two buttons change
// the formation; a touch on them must not snap, so the snap state asks `isInputRect`.
#include "engine/base/Rect.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIScreen.h"

namespace game {

class MyButton;

class UISnap : public MonoInstance<UISnap, UIScreen> {
 public:
  // Fractions of the screen around the two change-formation buttons.
  eng::Rect excludeRectForTouchContinue_left;
  eng::Rect excludeRectForTouchContinue_right;
  eng::Ref<eng::Object> ojChangeFormation;
  eng::Ref<MyButton> btChangeLeft;
  eng::Ref<MyButton> btChangeRight;

  UISnap() : MonoInstance(ScreenId::UISnap) {}

  // A touch at `point` (fractions of the screen) may snap: it is not on the formation
  // controls while they are up.
  bool isInputRect(const eng::Vec2& point) const;
  // Whether the user's team lines up for a run or pass that it may change the formation of.
  static bool canChangeFormation();

  void show() override;
  void hide() override;
};

}  // namespace game
