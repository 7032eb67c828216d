#include "game/match/hooks/MatchHooks.h"

#include "game/match/SavedCareer.h"

namespace game {

namespace {

template <typename Hook, typename Fallback = Hook>
struct Slot {
  Fallback fallback;
  Hook* registered = nullptr;
  Hook& get() { return registered ? *registered : fallback; }
};

Slot<ScoreBoardHook> g_scoreBoard;
Slot<TipsHook> g_tips;
Slot<SoundHook> g_sound;
Slot<FieldMarkersHook> g_fieldMarkers;
Slot<ScreensHook> g_screens;
// The career is already saved data; it needs no later part to answer.
Slot<CareerHook, SavedCareer> g_career;
Slot<CameraHook> g_camera;

}  // namespace

ScoreBoardHook& MatchHooks::scoreBoard() { return g_scoreBoard.get(); }
TipsHook& MatchHooks::tips() { return g_tips.get(); }
SoundHook& MatchHooks::sound() { return g_sound.get(); }
FieldMarkersHook& MatchHooks::fieldMarkers() { return g_fieldMarkers.get(); }
ScreensHook& MatchHooks::screens() { return g_screens.get(); }
CareerHook& MatchHooks::career() { return g_career.get(); }
CameraHook& MatchHooks::camera() { return g_camera.get(); }

void MatchHooks::setScoreBoard(ScoreBoardHook* hook) { g_scoreBoard.registered = hook; }
void MatchHooks::setTips(TipsHook* hook) { g_tips.registered = hook; }
void MatchHooks::setSound(SoundHook* hook) { g_sound.registered = hook; }
void MatchHooks::setFieldMarkers(FieldMarkersHook* hook) { g_fieldMarkers.registered = hook; }
void MatchHooks::setScreens(ScreensHook* hook) { g_screens.registered = hook; }
void MatchHooks::setCareer(CareerHook* hook) { g_career.registered = hook; }
void MatchHooks::setCamera(CameraHook* hook) { g_camera.registered = hook; }

void MatchHooks::clear() {
  g_scoreBoard.registered = nullptr;
  g_tips.registered = nullptr;
  g_sound.registered = nullptr;
  g_fieldMarkers.registered = nullptr;
  g_screens.registered = nullptr;
  g_career.registered = nullptr;
  g_camera.registered = nullptr;
}

}  // namespace game
