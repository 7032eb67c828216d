#pragma once
// The settings: music and sound effects on or off (heard at once, saved when the screen
// closes) and the way to change team.
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIScreen.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class MyButton;

class UISetting : public MonoInstance<UISetting, UIScreen> {
 public:
  eng::Ref<MyButton> btBack;
  eng::Ref<MyButton> btChangeTeam;
  eng::Ref<MyButton> btMusic;
  eng::Ref<MyButton> btEffect;
  eng::Ref<eng::ScreenPicture> imgMusicOff;  // shown while the music is off
  eng::Ref<eng::ScreenPicture> imgEffectOff;

  UISetting() : MonoInstance(ScreenId::UISetting) {}

  void show() override;
  void hide() override;

  void onUpdate(float deltaTime) override;

 private:
  void showSwitches();
};

}  // namespace game
