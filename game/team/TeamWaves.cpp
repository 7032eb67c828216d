// Run defence in waves: only the active defenders chase the carrier, and each finished
// wave releases the next. After the last one the whole defence is let go.
#include "engine/scene/Transform.h"
#include "game/match/MessageDispatcher.h"
#include "game/players/Player.h"
#include "game/team/Team.h"

namespace game {

void Team::activateAndSendToTackle(Player* player) {
  if (!player) return;
  player->isActive = true;
  MessageDispatcher::sendMessage(nullptr, player, MessageType::MSG_GO_TACKLE);
}

void Team::setWaveActivePlayers(int k) {
  for (Player* p : players)
    if (p) p->isActive = false;
  if (k < 0 || k >= waveList.count) return;
  const TackleWave& wave = waveList.waves[static_cast<std::size_t>(k)];
  for (int i = 0; i < wave.count; ++i) {
    const int slot = wave.slots[static_cast<std::size_t>(i)];
    if (slot >= 0 && slot < PLAYER_COUNT) activateAndSendToTackle(players[static_cast<std::size_t>(slot)]);
  }
}

bool Team::startPlayerWave(int slot) {
  for (int k = waveIndex + 1; k < waveList.count; ++k) {
    if (!waveList.waves[static_cast<std::size_t>(k)].contains(slot)) continue;
    waveIndex = k;
    setWaveActivePlayers(k);
    return true;
  }
  return false;
}

bool Team::isPlayerInWaveList(int slot) const { return waveList.contains(slot); }

bool Team::isPlayerInCurrentWave(int slot) const {
  return waveIndex >= 0 && waveIndex < waveList.count && waveList.waves[static_cast<std::size_t>(waveIndex)].contains(slot);
}

void Team::completeWave(int slot) {
  if (isCompleteWave) return;
  if (waveIndex + 1 < waveList.count) {
    ++waveIndex;
    setWaveActivePlayers(waveIndex);
    return;
  }
  isCompleteWave = true;
  const Player* carrier = opponent ? opponent->ballHolder : nullptr;

  // The held defender nearest the carrier breaks free; without one, slot 0 goes.
  Player* freed = nullptr;
  float best = 0.0f;
  for (std::size_t i = 0; i < PLAYER_COUNT; ++i) {
    Player* p = players[i];
    if (!p || static_cast<int>(i) == slot || !carrier || p->getPlayerState() != PlayerState::BLOCKED) continue;
    const float d = glm::length(p->transform().position() - carrier->transform().position());
    if (!freed || d < best) {
      freed = p;
      best = d;
    }
  }
  activateAndSendToTackle(freed ? freed : players[0]);

  // Every defender still between the carrier and the goal goes for him.
  if (carrier) {
    const float carrierZ = carrier->getPosZ();
    const bool forward = opponent->attackDirection == AttackDirection::FORWARD;
    for (Player* p : players)
      if (p && (forward ? p->getPosZ() > carrierZ : p->getPosZ() < carrierZ)) activateAndSendToTackle(p);
  }
  MessageDispatcher::broadcastMessage(nullptr, MessageSendTarget::ALL_PLAYERS, MessageType::MSG_COMPLETE_WAVE);
}

}  // namespace game
