/*
 * Runs screen switches as a small state machine over the curtain's opacity. changeUI records the
 * old and new screens, then either finishes at once or starts a fade that onUpdate carries on: the
 * curtain rises while isHiding is set, the new screen comes up in the isDelayOneFrame step, and
 * with both flags clear the curtain falls. displayedUI_ is kept apart from lastUI because a switch
 * that interrupts a fade may replace a screen that never appeared. A fade to another scene uses
 * the same curtain but takes precedence in onUpdate.
 */
#include "game/ui/UIController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/ui/Loading.h"
#include "game/ui/StartUIConfig.h"
#include "game/ui/UIHeadCoin.h"
#include "game/ui/UIHeadVS.h"

namespace game {

namespace {

UIHeadType headOf(const UIBase* ui) { return ui ? ui->getHeadType() : UIHeadType::NULL_TYPE; }

// Whether the header over `to` is another than the one over `from`: another bar, or the
// coins bar with another title. No screen counts as no header.
bool headerDiffers(const UIBase* from, const UIBase* to) {
  const UIHeadType a = headOf(from), b = headOf(to);
  if (a != b) return true;
  // Both pointers are set whenever the coins test passes, since a null screen yields NULL_TYPE and
  // the two types are equal here.
  return a == UIHeadType::COIN && from->getHeadTitleType() != to->getHeadTitleType();
}

}  // namespace

void UIController::onCreate() {
  MonoInstance<UIController>::onCreate();
  if (eng::Object* guide = cankao.get()) guide->setActive(false);
  // A controller that is not the registered instance leaves the hook alone, so it does not take
  // the place of the one that is.
  if (isRegisteredInstance()) screensHook_.emplace(*this);
}

void UIController::onDestroy() {
  // startUI is static and would otherwise carry over to the next controller.
  startUI.reset();
  screensHook_.reset();
  MonoInstance<UIController>::onDestroy();
}

void UIController::onStart() {
  if (eng::ScreenPicture* c = curtain.get()) {
    // The curtain's own texture is remembered before the stadium picture replaces it; finishFade
    // or stopCurtain puts it back.
    originCurtainTexture = c->texture;
    if (auto stadium = backgroundTexture(BackgroundType::STADIUM)) c->texture = stadium;
  }
  if (UIBase* first = startUI.get()) initUI(first, UIChangeType::FADE);
}

void UIController::startWithTeamVersus() { StartUIConfig::startType = StartUIType::TEAM_VS; }
void UIController::startWithMainMenu() { StartUIConfig::startType = StartUIType::MAIN_MENU; }
void UIController::startWithChampionships() { StartUIConfig::startType = StartUIType::CHAMPINSHIPS; }

void UIController::unregisterEventListener(const UIChangeEvenBase* listener) {
  // The comparison keeps a listener that unregisters late from removing one registered after it.
  if (eventListener == listener) eventListener = nullptr;
}

std::shared_ptr<eng::Texture> UIController::backgroundTexture(BackgroundType type) const {
  const int i = toInt(type);
  if (i < 0 || i >= static_cast<int>(backgroudTextures.size())) return nullptr;
  return backgroudTextures[static_cast<std::size_t>(i)];
}

UIHeadBase* UIController::headerOf(UIHeadType type) const {
  switch (type) {
    case UIHeadType::COIN: return uiHeadCoin.get();
    case UIHeadType::VS_SCORE: return uiHeadVS.get();
    case UIHeadType::NULL_TYPE: break;
  }
  return nullptr;
}

float UIController::curtainOpacity() const { return curtainOpacity_; }

void UIController::setCurtainOpacity(float opacity) {
  // Kept here as well as on the picture, so a scene without a curtain still switches.
  curtainOpacity_ = opacity;
  if (eng::ScreenPicture* c = curtain.get()) c->colour.w = opacity;
}

void UIController::setCurtainActive(bool active) {
  if (eng::Object* o = curtainCameraObject.get()) o->setActive(active);
}

// A null screen is warned about but still carried through, which ends with no screen, background
// or header on display.
void UIController::changeUI(UIBase* next, UIChangeType changeType) {
  if (!next) eng::Log::warning("change to null UI");
  lastUI = currentUI;
  currentUI = next;
  uiChangeType = changeType;
  isChangingUI = true;
  if (changeType == UIChangeType::FADE)
    startFade();
  else
    switchAtOnce();
}

void UIController::startFade() {
  UIBase* last = lastUI.get();
  UIBase* next = currentUI.get();
  if (last) last->disableButtons();
  // A switch that comes while another is still running starts from where the curtain is.
  const bool running = curtainRunning();
  setCurtainActive(true);
  // A switch that interrupts a fade at opacity 0.3 goes on rising from 0.3, so the curtain does
  // not blink open; the clamp also brings the slightly overfull value set by initUI back to 0.5.
  setCurtainOpacity(running ? std::clamp(curtainOpacity(), 0.0f, CURTAIN_CLOSED) : 0.0f);
  isHiding = true;
  isDelayOneFrame = false;
  if (eng::Time::timeScale() <= 0.0f) eng::Log::warning("a screen fade started while time stands still waits until time runs again");
  // The header to send away belongs to the screen really on display, which need not be lastUI. A
  // bar already on its way out is skipped, because starting the move again would put it back at
  // its normal height.
  UIBase* shown = displayedUI_.get();
  if (headOf(shown) != UIHeadType::NULL_TYPE && headerDiffers(shown, next))
    if (UIHeadBase* h = headerOf(headOf(shown)); h && h->isShown() && h->state != UIHeadBase::MOVING_OUT)
      h->startMoveOut(HEADER_MOVE_TIME);
  if (eventListener) eventListener->onChangeEnter();
}

bool UIController::curtainRunning() const {
  return isHiding || isDelayOneFrame || curtainOpacity_ > 0.0f || (curtainCameraObject && curtainCameraObject->activeSelf());
}

void UIController::stopCurtain() {
  isHiding = false;
  isDelayOneFrame = false;
  setCurtainOpacity(0.0f);
  setCurtainActive(false);
  if (eng::ScreenPicture* c = curtain.get(); c && originCurtainTexture) c->texture = originCurtainTexture;
}

void UIController::switchAtOnce() {
  // An immediate switch ends any fade still running, or its curtain would stay up.
  const bool fadeCut = curtainRunning();
  if (fadeCut) stopCurtain();
  UIBase* shown = displayedUI_.get();
  if (shown && shown != currentUI.get()) {
    shown->hide();
    // The fade that was cut short may have left this screen's buttons disabled, and the step that
    // would have enabled them will not come any more.
    if (fadeCut) shown->enableButtons();
  }
  showCurrentUI();
  if (fadeCut)
    if (UIBase* cur = currentUI.get()) cur->enableButtons();
  // Cleared before the listener is told, so that a fade it starts from onChangeExit keeps its own
  // flag.
  isChangingUI = false;
  if (eventListener) eventListener->onChangeExit();
}

void UIController::showCurrentUI() {
  UIBase* cur = currentUI.get();
  // Recorded even when null, so that the next switch finds nothing to hide.
  displayedUI_ = cur;
  UIHeadCoin* coin = uiHeadCoin.get();
  UIHeadVS* vs = uiHeadVS.get();
  eng::ScreenPicture* bg = background.get();
  if (!cur) {
    if (bg) bg->object().setActive(false);
    if (coin) coin->hide();
    if (vs) vs->hide();
    return;
  }
  cur->show();
  if (bg) {
    const auto texture = backgroundTexture(cur->getBackgroundType());
    if (texture) bg->texture = texture;
    // A background without a texture is hidden, so the previous screen's picture does not stay
    // behind the new one.
    bg->object().setActive(cur->getBackgroundType() != BackgroundType::NULL_TYPE && texture != nullptr);
  }
  switch (cur->getHeadType()) {
    case UIHeadType::COIN:
      if (vs) vs->hide();
      if (coin) {
        coin->titleType = cur->getHeadTitleType();
        coin->show();
      }
      break;
    case UIHeadType::VS_SCORE:
      if (coin) coin->hide();
      if (vs) vs->show();
      break;
    case UIHeadType::NULL_TYPE:
      if (coin) coin->hide();
      if (vs) vs->hide();
      break;
  }
}

void UIController::reachMidpoint() {
  UIBase* last = lastUI.get();
  UIBase* cur = currentUI.get();
  // The old screen gets its buttons back now that it is covered, ready for its next showing, while
  // the new one waits for finishFade. In this order a switch from a screen to itself still ends
  // with the buttons disabled.
  if (last) last->enableButtons();
  if (cur) cur->disableButtons();
  // A bar left off its place (by a switch that came mid-fade) comes back in as well.
  if (UIHeadBase* h = headerOf(headOf(cur)); h && (headerDiffers(last, cur) || h->height() != h->normalHeight))
    h->startMoveIn(HEADER_MOVE_TIME);
  if (eventListener) eventListener->onChangeHalf();
}

void UIController::finishFade() {
  setCurtainOpacity(0.0f);
  setCurtainActive(false);
  isChangingUI = false;
  if (UIBase* cur = currentUI.get()) cur->enableButtons();
  if (eventListener) eventListener->onChangeExit();
  if (eng::ScreenPicture* c = curtain.get(); c && originCurtainTexture) c->texture = originCurtainTexture;
}

// With both references cleared, changeUI records no previous screen, so backToPreUI does nothing
// until another switch. In a fade the curtain starts at 0.51, past the closed mark, so the first
// update counts as fully risen even with a zero time step; the next one shows the screen.
void UIController::initUI(UIBase* ui, UIChangeType changeType) {
  lastUI.reset();
  currentUI.reset();
  changeUI(ui, changeType);
  // Closed, so the first screen comes up behind it (an immediate switch has no curtain up).
  if (changeType == UIChangeType::FADE) setCurtainOpacity(CURTAIN_CLOSED + 0.01f);
}

void UIController::backToPreUI() {
  // changeUI makes the current screen the last one, so calling this twice returns to where it
  // began.
  if (lastUI && currentUI) changeUI(lastUI.get(), uiChangeType);
}

void UIController::fadeToNextScene(int nextLevel) {
  GameController::nextLevel = nextLevel;
  isChangingUI = true;
  isFadeToNextScene = true;
  // The phase flags of a screen switch are dropped, since the scene fade starts its own rise from
  // zero.
  isHiding = false;
  isDelayOneFrame = false;
  sceneLoadAsked_ = false;
  if (eng::ScreenPicture* c = curtain.get())
    if (auto stadium = backgroundTexture(BackgroundType::STADIUM)) c->texture = stadium;
  setCurtainOpacity(0.0f);
  setCurtainActive(true);
  for (UIHeadBase* h : {static_cast<UIHeadBase*>(uiHeadCoin.get()), static_cast<UIHeadBase*>(uiHeadVS.get())})
    if (h && h->isShown()) h->startMoveOut(HEADER_MOVE_TIME);
  GameController::hideFeatureView();
}

std::optional<int> UIController::sceneFadingTo() const {
  if (!isFadeToNextScene) return std::nullopt;
  return GameController::nextLevel;
}

void UIController::onUpdate(float deltaTime) {
  if (isFadeToNextScene) {
    // The load is asked for once; after that the closed curtain stays until the scene goes.
    if (sceneLoadAsked_) return;
    const float opacity = curtainOpacity() + deltaTime;
    setCurtainOpacity(std::min(opacity, CURTAIN_CLOSED));
    if (opacity < CURTAIN_CLOSED) return;
    sceneLoadAsked_ = true;
    // When the load is refused, the flags are cleared and the curtain is taken away, so this scene
    // can be used again.
    if (!Loading::goTo(GameController::nextLevel)) {
      isFadeToNextScene = false;
      isChangingUI = false;
      stopCurtain();
    }
    return;
  }
  if (!isChangingUI || uiChangeType != UIChangeType::FADE) return;
  if (isHiding) {
    const float opacity = curtainOpacity() + deltaTime;
    if (opacity < CURTAIN_CLOSED) {
      setCurtainOpacity(opacity);
      return;
    }
    setCurtainOpacity(CURTAIN_CLOSED);
    isHiding = false;
    // The screen really on display, which is the last one unless a switch came mid-fade.
    if (UIBase* shown = displayedUI_.get(); shown && shown != currentUI.get()) shown->hide();
    // Nothing is on display during the closed frame, so a switch arriving now has no screen left
    // to hide.
    displayedUI_.reset();
    isDelayOneFrame = true;
    return;
  }
  if (isDelayOneFrame) {
    isDelayOneFrame = false;
    showCurrentUI();
    reachMidpoint();
    return;
  }
  // Opacity changes by the elapsed seconds, so falling from 0.5 takes half a second.
  const float opacity = curtainOpacity() - deltaTime;
  if (opacity > 0.0f) {
    setCurtainOpacity(opacity);
    return;
  }
  finishFade();
}

}  // namespace game
