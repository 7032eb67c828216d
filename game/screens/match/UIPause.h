#pragma once
// The pause screen: resume, restart (quick matches only) and menu, over both teams' figures
// and logos; the match clock turns red while it is up. The pause state reads its buttons.
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/screens/match/TeamStatsTexts.h"
#include "game/ui/UIScreen.h"

namespace game {

class MyButton;
class UIHeadVS;

class UIPause : public MonoInstance<UIPause, UIScreen> {
 public:
  eng::Ref<MyButton> btResume;
  eng::Ref<MyButton> btRestart;
  eng::Ref<MyButton> btMenu;
  eng::Ref<UIHeadVS> uiHeadVS;
  eng::Ref<eng::Object> imgPauseTitle;
  eng::Ref<eng::Object> ojPauseButtons;
  TeamStatsTexts user;  // txtTotalYards_user … imgLogo_user
  TeamStatsTexts opponent;
  // Where resume and menu sit (fractions of the screen) beside the restart button (quick
  // matches) and without it (championship matches).
  eng::Vec2 posResume_QuickGame{0.5f, 0.5f};
  eng::Vec2 posMenu_QuickGame{0.5f, 0.3f};
  eng::Vec2 posResume_Championships{0.5f, 0.45f};
  eng::Vec2 posMenu_Championships{0.5f, 0.3f};

  UIPause() : MonoInstance(ScreenId::UIPause) {}

  void show() override;
  void hide() override;
  void onAppPause(bool paused) override;
};

}  // namespace game
