#pragma once
// A fixture member that resets the game's process-wide state when it is made and again when
// it goes: declared first, it runs before every other member is built and after every other
// member is gone, so hook registrations and scenes of the fixture start and end clean.
#include "game/host/ProcessState.h"

namespace game::testing {

struct FreshProcess {
  FreshProcess() { resetProcessState(); }
  ~FreshProcess() { resetProcessState(); }
  FreshProcess(const FreshProcess&) = delete;
  FreshProcess& operator=(const FreshProcess&) = delete;
};

}  // namespace game::testing
