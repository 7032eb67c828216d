/*
 * Keeps the header's coin count, level display and video button in step with the game's state.
 * Coins arrive through a callback that onStart hands to GameController. The level is one float
 * whose whole part gives the number and whose fraction fills the bar; updateLevel only sets a
 * target, and onUpdate then walks the shown level towards it frame by frame. The video button is
 * asked about at intervals, but its clicks are read on each update while it is active.
 */
#include "game/ui/UIHeadCoin.h"

#include <cmath>
#include <string>

#include "engine/base/Time.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDefine.h"
#include "game/host/GameController.h"
#include "game/progress/GameData.h"
#include "game/progress/UserCenter.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"

namespace game {

void UIHeadCoin::onStart() {
  UIHeadBase::onStart();
  if (!GlobalDefine::isInit) GlobalDefine::init();
  // Scaled in place and before setLevle below, which draws the bar from these sizes. A second run
  // would scale them again.
  originLevelWidth *= GlobalDefine::screenScale.x;
  originLevelHeight *= GlobalDefine::screenScale.y;
  GameController::onCoinsChanged = [this] { updateCoins(); };
  updateCoins();
  setLevle(UserCenter::getLevel());
}

void UIHeadCoin::onDestroy() {
  // The callback captures this header, so it must not outlive it. Destroying a header that is not
  // the registered one leaves the callback alone.
  if (isRegisteredInstance()) GameController::onCoinsChanged = nullptr;
  MonoInstance<UIHeadCoin, UIHeadBase>::onDestroy();
}

void UIHeadCoin::updateCoins() {
  if (MyText* t = txtCoins.get()) t->setText(std::to_string(GameData::coins));
}

void UIHeadCoin::showLevel(float level) {
  level = level > 0.0f ? level : 0.0f;
  levelUpdateFlag = level;
  const float whole = std::floor(level);
  // Level 2.25 gives 2 here, the text "LV 3" since the shown number starts at one, and a bar a
  // quarter full.
  currentLevelInt = static_cast<int>(whole);
  if (MyText* t = txtLevel.get()) t->setText("LV " + std::to_string(currentLevelInt + 1));
  if (eng::ScreenPicture* bar = imgLevel.get()) {
    bar->pixelInset.width = originLevelWidth * (level - whole);
    bar->pixelInset.height = originLevelHeight;
  }
}

void UIHeadCoin::setLevle(float level) {
  isUpdateLevel = false;
  showLevel(level);
}

// Going from 1.8 to 2.1 at 0.3 levels a second takes one second, and the text changes from "LV 2"
// to "LV 3" when the count passes 2.
void UIHeadCoin::updateLevel(float to) {
  levelFrom = levelUpdateFlag;
  levelTo = to;
  // Only ever counts up; a lower level is shown at once.
  if (to <= levelFrom) {
    setLevle(to);
    return;
  }
  isUpdateLevel = true;
}

bool UIHeadCoin::showsMovieButton(HeadTitleType title) {
  if (!GameController::canShowAdsVersion() || title == HeadTitleType::GAME_NAME) return false;
  if (title != HeadTitleType::SETTING) return true;
  // Read anew before the flag is used, so the settings title goes by the stored choice.
  GameData::readHasSelectTeam();
  return GameData::hasSelectTeam;
}

void UIHeadCoin::show() {
  UIHeadBase::show();
  for (int i = 0; i < HEAD_TITLE_TYPE_COUNT; ++i)
    if (eng::Object* o = ojTitles[static_cast<std::size_t>(i)].get()) o->setActive(i == toInt(titleType));
  if (eng::Object* o = ObjectButton.get()) o->setActive(showsMovieButton(titleType));
}

void UIHeadCoin::enableButtons() {
  if (MyButton* b = btMovie.get()) b->setState(GameController::isVideoReady() ? ButtonState::Normal : ButtonState::Disable);
}

void UIHeadCoin::disableButtons() {
  if (MyButton* b = btMovie.get()) b->setState(ButtonState::Disable);
}

void UIHeadCoin::pollVideo() {
  const bool ready = GameController::isVideoReady();
  MyButton* button = btMovie.get();
  // With no texture for this state the picture keeps the one it has.
  if (const auto& tex = MovieTextures[ready ? 0 : 1]) {
    // Through the button when it is the button's picture, so its looks keep this face.
    if (button && button->picture() == guiMovie.get())
      button->changeMainTexture(tex);
    else if (eng::ScreenPicture* p = guiMovie.get())
      p->texture = tex;
  }
  if (MyButton* b = button) {
    // Only a disabled button is set to Normal, so a poll doesn't disturb another state, such as a
    // press in progress.
    if (ready && b->state == ButtonState::Disable) b->setState(ButtonState::Normal);
    if (!ready) b->setState(ButtonState::Disable);
  }
}

void UIHeadCoin::onUpdate(float deltaTime) {
  moveBar(deltaTime);
  if (isUpdateLevel) {
    const float next = levelUpdateFlag + deltaTime * levelUpdateSpeed;
    // Landing through setLevle shows exactly the target, not the overshoot of a long frame, and
    // ends the count.
    if (next >= levelTo) {
      setLevle(levelTo);
    } else {
      showLevel(next);
    }
  }
  // The level count above runs even when the button is missing or hidden; polling and clicks do
  // not.
  const eng::Object* container = ObjectButton.get();
  if (!container || !container->activeInHierarchy()) return;
  const float now = eng::Time::realtimeSinceStartup();
  if (now - LastUpdateTime >= TimeUpdate) {
    LastUpdateTime = now;
    pollVideo();
  }
  if (MyButton* b = btMovie.get(); b && b->isClick) {
    // Cleared before the video starts, so one click asks for one video.
    b->isClick = false;
    GameController::playVideo();
  }
}

}  // namespace game
