/*
 * Shows the result page and runs the reward count as a small state machine: coins, a wait, fans,
 * then STOP. The count state and the dialog choice are static, so the match can set them before
 * the screen exists, and ShowNormal picks them up when the page appears. Each frame the rating
 * panel comes first, then the dialog, then the upgrade button, and the count advances just when
 * none of these takes the frame.
 */
#include "game/screens/match/UIGameOver.h"

#include <charconv>
#include <cmath>

#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/GameData.h"
#include "game/progress/UserCenter.h"
#include "game/team/Team.h"
#include "game/ui/BackKey.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/SceneScreens.h"
#include "game/ui/UIHeadCoin.h"
#include "game/ui/UIStoreSwiper.h"

namespace game {

namespace {

void setActive(const eng::Ref<eng::Object>& o, bool active) {
  if (eng::Object* p = o.get()) p->setActive(active);
}

void setText(const eng::Ref<MyText>& text, std::string_view value) {
  if (MyText* t = text.get()) t->setText(value);
}

// Without a stadium the rewards read as 0.
int earnedCoins() { return Stadium::instance ? Stadium::instance->addCoins : 0; }
int earnedFans() { return Stadium::instance ? Stadium::instance->addFans : 0; }

}  // namespace

void UIGameOver::showInfo(int amount, const char* what) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, amount).ptr;
  // The longest line built here is 31 characters: 14 of lead-in, up to 11 for an int, a space and
  // "coins". The reserve covers that, so repeated count-up frames reuse the buffer.
  infoLine_.reserve(48);
  infoLine_.assign("Your team get ");
  infoLine_.append(digits, end);
  infoLine_ += ' ';
  infoLine_ += what;
  setText(txtInfo, infoLine_);
}

int UIGameOver::affordableUpgrades() {
  int count = 0;
  for (int i = 0; i < SKILL_TYPE_COUNT; ++i) {
    const auto skill = static_cast<SkillType>(i);
    // Each skill is tested alone against the full balance, not as a running total: with 100 coins,
    // two steps at 80 each count as 2 although just one can be bought.
    if (!UserCenter::isSkillFullUpgrade(skill) && UserCenter::getSkillUpgradeCoins(skill) <= GameData::coins) ++count;
  }
  return count;
}

void UIGameOver::setDialog(bool shown, int index) {
  // An index outside the table turns the dialog off, which keeps the lookup in showDialog within
  // range.
  isShowDialog = shown && index >= 0 && index < DIALOG_COUNT;
  indexDialogDescribe = isShowDialog ? index : 0;
  // A screen that is not up needs no call, since show reaches showDialog through ShowNormal. While
  // the rating panel is up the dialog waits in the same way, until the panel closes.
  if (UIGameOver* screen = instance; screen && screen->isShowing() && !screen->isRatingShowing()) screen->showDialog();
}

void UIGameOver::startRewardCount() {
  if (UIGameOver* screen = instance) {
    screen->showInfo(0, "coins");
    screen->updateFlag = 0.0f;
    screen->hasPlayedNumUpSound = false;
  }
  // Set even without an instance, so a screen made later still starts counting instead of showing
  // the fans total.
  state = GameOverInfoState::INFO_FRAME_COINS;
}

void UIGameOver::resetToLaunch() {
  state = GameOverInfoState::STOP;
  shouldShowAdss = true;
  isShowDialog = false;
  indexDialogDescribe = 0;
}

bool UIGameOver::isRatingShowing() const {
  const UIRate5Star* r = uiRating5Star.get();
  return r && r->object().activeInHierarchy();
}

void UIGameOver::show() {
  UIScreen::show();
  // The invitation means nothing without a host to open the rating page.
  if (GameController::hasHost() && GameData::ReadShouldShowRating()) {
    // Saved before the panel appears, so the invitation is not repeated even if the game is closed
    // while it is up.
    GameData::SaveShouldShowRating(false);
    GameData::saveData();
    ShowUI5Star();
  } else {
    ShowNormal();
    // After the first normal showing the flag stays down until resetToLaunch raises it.
    if (shouldShowAdss) {
      GameController::showFullScreenSmall();
      shouldShowAdss = false;
    }
  }
  GameController::hideFeatureView();
}

void UIGameOver::ShowUI5Star() {
  setActive(ojNormal, false);
  if (UIRate5Star* r = uiRating5Star.get()) r->object().setActive(true);
}

void UIGameOver::ShowNormal() {
  setActive(ojNormal, true);
  if (UIRate5Star* r = uiRating5Star.get()) r->object().setActive(false);
  const Stadium* s = Stadium::instance;
  if (eng::ScreenPicture* img = imgMatchResult.get()) {
    // The match result is the index into textureResultList; -1 stands for no stadium, and a value
    // outside the list hides the picture.
    const int result = s ? static_cast<int>(s->matchResult) : -1;
    img->object().setActive(result >= 0 && result < static_cast<int>(textureResultList.size()));
    if (result >= 0 && result < static_cast<int>(textureResultList.size())) img->texture = textureResultList[static_cast<std::size_t>(result)];
  }
  // Restart and next exclude each other: a championship match offers next, other modes offer
  // restart.
  const bool championship = isChampionshipMode(GameController::gameMode);
  if (MyButton* b = btRestart.get()) b->object().setActive(!championship);
  if (MyButton* b = btNext.get()) b->object().setActive(championship);
  if (s) {
    if (s->blueTeam) setText(txtScore_user, std::to_string(s->blueTeam->score));
    if (s->redTeam) setText(txtScore_opponent, std::to_string(s->redTeam->score));
    fillTeamStats(user, s->blueTeam);
    fillTeamStats(opponent, s->redTeam);
  }
  const int upgrades = affordableUpgrades();
  setActive(ojUpgrade, upgrades > 0);
  if (upgrades > 0) setText(txtUpgradeCount, std::to_string(upgrades));
  showDialog();
  // With no count under way the fans total is shown at once. Otherwise the line is left to
  // countUp, which would overwrite it anyway.
  if (state == GameOverInfoState::STOP) showInfo(earnedFans(), "fans");
}

void UIGameOver::showDialog() {
  setActive(ojDialog, isShowDialog);
  if (isShowDialog) {
    setText(txtDialogDescribe, strDialogDescribe[static_cast<std::size_t>(indexDialogDescribe)]);
    ignoreInput();
  } else {
    acceptInput();
  }
}

// The dialog's OK button is left out, as it is the one that must still answer.
void UIGameOver::ignoreInput() {
  for (MyButton* b : {btRestart.get(), btMenu.get(), btUpgrade.get(), btNext.get()})
    if (b) b->isIgnoreInput = true;
}

void UIGameOver::acceptInput() {
  for (MyButton* b : {btRestart.get(), btMenu.get(), btUpgrade.get(), btNext.get()})
    if (b) b->isIgnoreInput = false;
}

// Leaving may cut a count short, for instance on the way to the store. The state therefore goes to
// STOP, the line jumps to the fans total, the header gets its level and coins directly, and the
// counting sound is stopped.
void UIGameOver::hide() {
  UIScreen::hide();
  state = GameOverInfoState::STOP;
  showInfo(earnedFans(), "fans");
  if (UIHeadCoin* coins = UIHeadCoin::instance) {
    coins->setLevle(UserCenter::getLevel());
    coins->updateCoins();
  }
  MatchHooks::sound().stopSound(AudioName::NUM_UP);
}

void UIGameOver::readRatingPanel() {
  UIRate5Star* r = uiRating5Star.get();
  if (!r) return;
  // Closing goes through ShowNormal, which also brings up a dialog that was waiting behind the
  // panel.
  if (takeClick(r->btBack) || BackKey::pressed()) return ShowNormal();
  if (takeClick(r->btRate)) {
    ShowNormal();
    GameController::directToMarket();
  }
}

void UIGameOver::onUpdate(float deltaTime) {
  if (!canReadInput()) return;
  if (isRatingShowing()) return readRatingPanel();
  if (isShowDialog) {
    if (takeClick(btOk)) {
      isShowDialog = false;
      showDialog();
    }
    // Returning here holds the count where it is until OK is taken.
    return;
  }
  if (takeClick(btUpgrade)) {
    // Set before the switch, so the store can find which page to open when it comes up.
    UIStoreSwiper::storeType = StoreType::UPGRADE;
    switchToScreen(ScreenId::UIStoreSwiper);
    return;
  }
  countUp(deltaTime);
}

void UIGameOver::countUp(float deltaTime) {
  SoundHook& sound = MatchHooks::sound();
  switch (state) {
    case GameOverInfoState::INFO_FRAME_COINS:
    case GameOverInfoState::INFO_FRAME_FANS: {
      const bool coins = state == GameOverInfoState::INFO_FRAME_COINS;
      const int amount = coins ? earnedCoins() : earnedFans();
      const char* what = coins ? "coins" : "fans";
      if (!hasPlayedNumUpSound) {
        hasPlayedNumUpSound = true;
        sound.playSound(AudioName::NUM_UP);
      }
      // The speed grows with the amount: 300 coins run at 150 a second and 40 fans at 20 a second,
      // each taking two seconds. An amount of 0 fails the check below and finishes in its first
      // frame.
      updateFlag += deltaTime * static_cast<float>(amount) * COUNT_RATE;
      if (updateFlag < static_cast<float>(amount)) {
        showInfo(static_cast<int>(std::floor(updateFlag)), what);
        return;
      }
      // The last step usually overshoots, so the exact amount is written in place of updateFlag.
      showInfo(amount, what);
      sound.stopSound(AudioName::NUM_UP);
      if (coins) {
        state = GameOverInfoState::INFO_WAIT;
        timeRegulator.reset();
        if (UIHeadCoin* header = UIHeadCoin::instance) header->updateCoins();
      } else {
        state = GameOverInfoState::STOP;
        if (UIHeadCoin* header = UIHeadCoin::instance) header->updateLevel(UserCenter::getLevel());
        sound.playSound(AudioName::SKILL_UP);
      }
      return;
    }
    case GameOverInfoState::INFO_WAIT:
      if (!timeRegulator.isReady(deltaTime)) return;
      state = GameOverInfoState::INFO_FRAME_FANS;
      // The fans count shares these fields with the coins count, so both must start afresh, or the
      // fans would begin at the old coins figure and without sound.
      updateFlag = 0.0f;
      hasPlayedNumUpSound = false;
      return;
    // STOP and the states without a case here leave the line as it is.
    default:
      return;
  }
}

}  // namespace game
