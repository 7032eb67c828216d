#pragma once
// Where the presentation of the match plugs into the rules. Each hook answers with a
// do-nothing default until a real one is registered. A registration is an object owned by
// whatever implements the hook (a screen, a scene component, a test fixture): it registers
// in its constructor and puts the default back in its destructor, so a hook destroyed with
// its scene never leaves a dangling registration behind.
#include "game/match/hooks/CameraHook.h"
#include "game/match/hooks/CareerHook.h"
#include "game/match/hooks/FieldMarkersHook.h"
#include "game/match/hooks/MatchScreensHook.h"
#include "game/match/hooks/PlayingScreenHook.h"
#include "game/match/hooks/ScreensHook.h"
#include "game/match/hooks/ScoreBoardHook.h"
#include "game/match/hooks/SoundHook.h"
#include "game/match/hooks/TipsHook.h"

namespace game {

template <typename Hook>
class HookRegistration;

// The registered hook of one kind; only a registration writes it.
template <typename Hook>
class HookSlot {
  friend class MatchHooks;
  friend class HookRegistration<Hook>;
  static inline Hook* registered = nullptr;
};

class MatchHooks {
 public:
  static ScoreBoardHook& scoreBoard();
  static TipsHook& tips();
  static SoundHook& sound();
  static FieldMarkersHook& fieldMarkers();
  static ScreensHook& screens();
  static MatchScreensHook& matchScreens();
  static CareerHook& career();
  static CameraHook& camera();
  static PlayingScreenHook& playingScreen();

  // Every hook back to its default (a fresh process); live registrations then unregister
  // nothing when they end.
  static void clear();

 private:
  template <typename Hook, typename Fallback = Hook>
  static Hook& registeredOr();
};

// `hook` answers for its kind while this object lives. A later registration of the same
// kind takes over; whichever ends while it is the registered one puts the default back.
template <typename Hook>
class HookRegistration {
 public:
  explicit HookRegistration(Hook& hook) : hook_(&hook) { HookSlot<Hook>::registered = hook_; }
  ~HookRegistration() {
    if (HookSlot<Hook>::registered == hook_) HookSlot<Hook>::registered = nullptr;
  }
  HookRegistration(const HookRegistration&) = delete;
  HookRegistration& operator=(const HookRegistration&) = delete;

 private:
  Hook* hook_;
};

}  // namespace game
