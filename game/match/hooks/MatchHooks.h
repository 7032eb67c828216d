#pragma once
// Where the presentation of the match plugs into the rules. Each hook answers with a
// do-nothing default until a real one is registered; registrations do not own the hook
// and must be cleared (set to null) before the hook dies.
#include "game/match/hooks/CameraHook.h"
#include "game/match/hooks/CareerHook.h"
#include "game/match/hooks/FieldMarkersHook.h"
#include "game/match/hooks/ScreensHook.h"
#include "game/match/hooks/ScoreBoardHook.h"
#include "game/match/hooks/SoundHook.h"
#include "game/match/hooks/TipsHook.h"

namespace game {

class MatchHooks {
 public:
  static ScoreBoardHook& scoreBoard();
  static TipsHook& tips();
  static SoundHook& sound();
  static FieldMarkersHook& fieldMarkers();
  static ScreensHook& screens();
  static CareerHook& career();
  static CameraHook& camera();

  static void setScoreBoard(ScoreBoardHook* hook);
  static void setTips(TipsHook* hook);
  static void setSound(SoundHook* hook);
  static void setFieldMarkers(FieldMarkersHook* hook);
  static void setScreens(ScreensHook* hook);
  static void setCareer(CareerHook* hook);
  static void setCamera(CameraHook* hook);
  // Every hook back to its default.
  static void clear();
};

}  // namespace game
