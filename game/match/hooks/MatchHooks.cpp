/*
 * Looks up the hook afresh on each call: an accessor reads the slot that a HookRegistration writes
 * and hands out a static default while that slot is null. Callers therefore get a usable reference
 * either way, but one kept for later would miss a new registration.
 */
#include "game/match/hooks/MatchHooks.h"

#include "game/match/SavedCareer.h"

namespace game {

template <typename Hook, typename Fallback>
Hook& MatchHooks::registeredOr() {
  // Built on first use and kept until the program ends, one for each Hook and Fallback pair, so
  // the reference stays valid.
  static Fallback fallback;
  Hook* hook = HookSlot<Hook>::registered;
  return hook ? *hook : fallback;
}

ScoreBoardHook& MatchHooks::scoreBoard() { return registeredOr<ScoreBoardHook>(); }
TipsHook& MatchHooks::tips() { return registeredOr<TipsHook>(); }
SoundHook& MatchHooks::sound() { return registeredOr<SoundHook>(); }
FieldMarkersHook& MatchHooks::fieldMarkers() { return registeredOr<FieldMarkersHook>(); }
ScreensHook& MatchHooks::screens() { return registeredOr<ScreensHook>(); }
MatchScreensHook& MatchHooks::matchScreens() { return registeredOr<MatchScreensHook>(); }
// The career is already saved data; it needs no later part to answer.
CareerHook& MatchHooks::career() { return registeredOr<CareerHook, SavedCareer>(); }
CameraHook& MatchHooks::camera() { return registeredOr<CameraHook>(); }
PlayingScreenHook& MatchHooks::playingScreen() { return registeredOr<PlayingScreenHook>(); }

// Each slot is a separate static with no common list, so a new kind of hook needs its own line
// here.
void MatchHooks::clear() {
  HookSlot<ScoreBoardHook>::registered = nullptr;
  HookSlot<TipsHook>::registered = nullptr;
  HookSlot<SoundHook>::registered = nullptr;
  HookSlot<FieldMarkersHook>::registered = nullptr;
  HookSlot<ScreensHook>::registered = nullptr;
  HookSlot<MatchScreensHook>::registered = nullptr;
  HookSlot<CareerHook>::registered = nullptr;
  HookSlot<CameraHook>::registered = nullptr;
  HookSlot<PlayingScreenHook>::registered = nullptr;
}

}  // namespace game
