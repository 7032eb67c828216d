#pragma once
// Half time: the pause screen's figures without its title and buttons, under its own title
// and a button to play the second half (Stadium `isButtonSecondHalf`). It shows and hides
// the pause screen with itself.
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIScreen.h"

namespace game {

class MyButton;
class UIPause;

class UIHalftime : public MonoInstance<UIHalftime, UIScreen> {
 public:
  eng::Ref<UIPause> uiPause;
  eng::Ref<MyButton> btResume;
  eng::Ref<eng::Object> imgPauseTitle;
  eng::Ref<eng::Object> ojPauseButtons;

  UIHalftime() : MonoInstance(ScreenId::UIHalftime) {}

  void show() override;
  void hide() override;
  bool isShowing() const override;
  void onUpdate(float deltaTime) override;
};

}  // namespace game
