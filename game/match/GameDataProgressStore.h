#pragma once
// The match in progress kept in the saved data: the record is copied into and out of the
// saved-data holder, and each one stored is written to the file at once.
#include "game/match/MatchProgressStore.h"

namespace game {

class GameDataProgressStore : public MatchProgressStore {
 public:
  MatchProgress load() const override;
  void store(const MatchProgress& progress) override;

  // The one store the match controller uses unless told otherwise.
  static GameDataProgressStore& shared();
};

}  // namespace game
