#pragma once
// The match scene's screens in one place: the in-scene screens and the creators of the
// large ones, so the match and the tools around it reach any of them by what it is.
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIBase.h"

namespace game {

class UIEndDown;
class UIHalftime;
class UIPause;
class UIPlaying;
class UISetFormation;
class UISnap;

class MatchScreens : public MonoInstance<MatchScreens> {
 public:
  eng::Ref<UIBase> uiGuessCoin;  // its creator
  eng::Ref<UIBase> uiPrepare;    // its creator
  eng::Ref<UISetFormation> uiSetFormation;
  eng::Ref<UISnap> uiSnap;
  eng::Ref<UIPlaying> uiPlaying;
  eng::Ref<UIEndDown> uiEndDown;
  eng::Ref<UIPause> uiPause;
  eng::Ref<UIHalftime> uiHalftime;
  eng::Ref<UIBase> uiGameOver;  // its creator
  eng::Ref<UIBase> uiStore;     // its creator
};

}  // namespace game
