#pragma once
// The screen controller of a scene: it shows one current screen at a time and switches
// screens behind a full-screen curtain (0.5 s rising, one frame with the curtain closed in
// which the new screen comes up, 0.5 s falling, all in game time), or at once. It owns the
// scene's background picture and the two header bars, and tells one listener when a switch
// starts, reaches its midpoint and ends. While `isChangingUI` is set no screen reads input.
//
// A fade runs on scaled frame time, so a fade started while the game is paused (time scale
// 0) waits until time runs again: switch at once while paused.
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/host/SceneNumbers.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/match/hooks/ScreensHook.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIChangeEvenBase.h"
#include "game/ui/UITypes.h"

namespace eng {
class Object;
class ScreenPicture;
}  // namespace eng

namespace game {

class UIHeadBase;
class UIHeadCoin;
class UIHeadVS;

class UIController : public MonoInstance<UIController>, public ScreensHook {
 public:
  static constexpr float CURTAIN_CLOSED = 0.5f;  // full coverage on the picture tint scale
  static constexpr float HEADER_MOVE_TIME = 1.0f;
  static constexpr int MENU_SCENE = game::MENU_SCENE;
  static constexpr int MATCH_SCENE = game::MATCH_SCENE;
  static constexpr int LOADING_SCENE = game::LOADING_SCENE;

  // The screen the controller opens with when it starts (set before the scene starts).
  static inline eng::Ref<UIBase> startUI;

  eng::Ref<UIBase> lastUI;
  eng::Ref<UIBase> currentUI;
  bool isChangingUI = false;
  UIChangeType uiChangeType = UIChangeType::FADE;
  eng::Ref<eng::ScreenPicture> background;
  std::vector<std::shared_ptr<eng::Texture>> backgroudTextures;  // by BackgroundType
  eng::Ref<UIHeadCoin> uiHeadCoin;
  eng::Ref<UIHeadVS> uiHeadVS;
  eng::Ref<eng::ScreenPicture> curtain;
  // Carries the curtain; active only while a switch or a scene fade runs.
  eng::Ref<eng::Object> curtainCameraObject;
  std::shared_ptr<eng::Texture> originCurtainTexture;
  bool isHiding = false;
  bool isDelayOneFrame = false;
  bool isFadeToNextScene = false;
  UIChangeEvenBase* eventListener = nullptr;  // not owned; unregister before it dies
  eng::Ref<eng::Object> cankao;               // a layout guide, hidden when the scene runs

  static UIController* getInstance() { return instance; }

  void changeUI(UIBase* next, UIChangeType changeType);
  // Back to the screen before the current one, the way the last switch went.
  void backToPreUI();
  // The first screen of a scene, revealed from behind a closed curtain.
  void initUI(UIBase* ui, UIChangeType changeType);
  // Curtain down, headers out, then the loading scene, which loads scene `nextLevel`.
  void fadeToNextScene(int nextLevel) override;
  std::optional<int> sceneFadingTo() const override;
  void registerEventListener(UIChangeEvenBase* listener) override { eventListener = listener; }
  // Clears the listener if it is this one.
  void unregisterEventListener(const UIChangeEvenBase* listener) override;
  float curtainOpacity() const;
  // The screen on display now (during a switch, the one the curtain is about to cover).
  UIBase* displayedUI() const { return displayedUI_.get(); }

  bool isChanging() const override { return isChangingUI; }
  void startWithTeamVersus() override;
  void startWithMainMenu() override;
  void startWithChampionships() override;

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  void onUpdate(float deltaTime) override;

 private:
  void startFade();
  void switchAtOnce();
  void stopCurtain();
  bool curtainRunning() const;
  // Step 4 of a switch: the current screen, its background and its header.
  void showCurrentUI();
  void reachMidpoint();
  void finishFade();
  void setCurtainOpacity(float opacity);
  void setCurtainActive(bool active);
  UIHeadBase* headerOf(UIHeadType type) const;
  std::shared_ptr<eng::Texture> backgroundTexture(BackgroundType type) const;

  eng::Ref<UIBase> displayedUI_;
  bool sceneLoadAsked_ = false;
  float curtainOpacity_ = 0.0f;
  // The rules' screen controller while this is the registered controller.
  std::optional<HookRegistration<ScreensHook>> screensHook_;
};

}  // namespace game
