#pragma once
// The match controller's global state: present for the whole match, reacts to nothing.
#include "game/core/State.h"

namespace game {

class Stadium;

class GlobalStadiumState : public SingletonState<GlobalStadiumState, Stadium> {};

}  // namespace game
