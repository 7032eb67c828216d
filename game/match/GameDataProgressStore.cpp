/*
 * Copies a match record field by field between a MatchProgress value and the static fields of
 * GameData. load() reads memory and returns a separate copy; store() overwrites the fields and
 * then saves them. The two lists mirror each other, so a field added to the record needs a line in
 * both or it is lost on the way.
 */
#include "game/match/GameDataProgressStore.h"

#include "game/progress/GameData.h"

namespace game {

MatchProgress GameDataProgressStore::load() const {
  MatchProgress p;
  // Copied, not tested: the remaining fields are filled in whatever it says, so the caller has to
  // look at this flag itself.
  p.hasSavedProgress = GameData::hasSavedProgress;
  p.isGuessCoinQuit = GameData::isGuessCoinQuit;
  p.guessCoinResult = GameData::guessCoinResult;
  p.isOpponentSelectOffensive = GameData::isOpponentSelectOffensive;
  p.currentTime = GameData::currentTime;
  p.userScore = GameData::userScore;
  p.opponentScore = GameData::opponentScore;
  p.isUserOffensive = GameData::isUserOffensive;
  p.downCount = GameData::downCount;
  p.scrimmageLine = GameData::scrimmageLine;
  p.targetLine = GameData::targetLine;
  // The record holds the step as a plain int; this cast and the one in store() must stay a
  // matching pair.
  p.currentGameStep = static_cast<int>(GameData::currentGameStep);
  p.userRunYards = GameData::userRunYards;
  p.userPassYards = GameData::userPassYards;
  p.user1stCount = GameData::user1stCount;
  p.userPerfectCount = GameData::userPerfectCount;
  p.opponentRunYards = GameData::opponentRunYards;
  p.opponentPassYards = GameData::opponentPassYards;
  p.opponent1stCount = GameData::opponent1stCount;
  p.opponentPerfectCount = GameData::opponentPerfectCount;
  return p;
}

void GameDataProgressStore::store(const MatchProgress& p) {
  GameData::hasSavedProgress = p.hasSavedProgress;
  GameData::isGuessCoinQuit = p.isGuessCoinQuit;
  GameData::guessCoinResult = p.guessCoinResult;
  GameData::isOpponentSelectOffensive = p.isOpponentSelectOffensive;
  GameData::currentTime = p.currentTime;
  GameData::userScore = p.userScore;
  GameData::opponentScore = p.opponentScore;
  GameData::isUserOffensive = p.isUserOffensive;
  GameData::downCount = p.downCount;
  GameData::scrimmageLine = p.scrimmageLine;
  GameData::targetLine = p.targetLine;
  GameData::currentGameStep = static_cast<GameStep>(p.currentGameStep);
  GameData::userRunYards = p.userRunYards;
  GameData::userPassYards = p.userPassYards;
  GameData::user1stCount = p.user1stCount;
  GameData::userPerfectCount = p.userPerfectCount;
  GameData::opponentRunYards = p.opponentRunYards;
  GameData::opponentPassYards = p.opponentPassYards;
  GameData::opponent1stCount = p.opponent1stCount;
  GameData::opponentPerfectCount = p.opponentPerfectCount;
  // On disk at once: a match whose app is killed, crashes or loses its power resumes from
  // its last end of down instead of being lost with the memory.
  GameData::saveProgress();
  GameData::saveData();
}

GameDataProgressStore& GameDataProgressStore::shared() {
  // Built on first use. It has no fields of its own, so another instance would read and write the
  // same match.
  static GameDataProgressStore store;
  return store;
}

}  // namespace game
