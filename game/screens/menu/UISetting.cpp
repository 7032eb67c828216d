/*
 * Keeps the two sound settings in GameData and mirrors them in the audio and the "off" pictures. A
 * click flips the flag, tells the audio controller if there is one, and redraws both pictures from
 * the flags. Nothing is written to storage until the screen hides.
 */
#include "game/screens/menu/UISetting.h"

#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/presentation/AudioController.h"
#include "game/progress/GameData.h"
#include "game/ui/BackKey.h"
#include "game/ui/MyButton.h"
#include "game/ui/SceneScreens.h"

namespace game {

namespace {
void showWhen(const eng::Ref<eng::ScreenPicture>& picture, bool shown) {
  if (eng::ScreenPicture* p = picture.get()) p->object().setActive(shown);
}
}  // namespace

void UISetting::show() {
  UIScreen::show();
  showSwitches();
  GameController::showFeatureView(FeatureViewPosType::RIGHT);
}

// Saving here covers both ways out of the screen and writes once, however often the switches were
// flipped.
void UISetting::hide() {
  UIScreen::hide();
  GameData::saveMusicOn();
  GameData::saveSoundEffectOn();
  GameData::saveData();
}

void UISetting::showSwitches() {
  showWhen(imgMusicOff, !GameData::isMusicOn);
  showWhen(imgEffectOff, !GameData::isSoundEffectOn);
}

void UISetting::onUpdate(float) {
  if (!canReadInput()) return;
  AudioController* audio = AudioController::instance;
  if (takeClick(btMusic)) {
    GameData::isMusicOn = !GameData::isMusicOn;
    // Without an audio controller the flag still flips and is still saved.
    if (audio) GameData::isMusicOn ? audio->turnOnMusic() : audio->turnOffMusic();
    showSwitches();
  }
  if (takeClick(btEffect)) {
    GameData::isSoundEffectOn = !GameData::isSoundEffectOn;
    if (audio) GameData::isSoundEffectOn ? audio->turnOnEffect() : audio->turnOffEffect();
    showSwitches();
  }
  // The switches above are separate tests, but leaving is a single choice, with changing team
  // first.
  if (takeClick(btChangeTeam)) {
    switchToScreen(ScreenId::UISelectTeam);
  } else if (BackKey::pressed() || takeClick(btBack)) {
    switchToScreen(ScreenId::UIMainMenu);
  }
}

}  // namespace game
