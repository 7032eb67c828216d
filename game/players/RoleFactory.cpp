/*
 * Hands out role objects and takes them back, keeping the free ones in one ring queue per role
 * type, indexed by the enum value. createRole pops the oldest free role or has buildStarted make
 * one, and recycle pushes a returned role onto the list its type field names. The lists, the init
 * flag and the maker are static, so all callers share one pool. A reused role is not started
 * again, so what must be fresh for each player belongs in the role's enter().
 */
#include "game/players/RoleFactory.h"

#include <string>

#include "engine/base/Log.h"

namespace game {

std::array<RoleQueue, BaseRole::ROLE_COUNT> RoleFactory::roleList{};
bool RoleFactory::isInit = false;
RoleFactory::RoleMaker RoleFactory::maker_;

void RoleQueue::push(std::unique_ptr<BaseRole> role) {
  // True for a queue without storage as well (0 == 0), so the first push allocates four slots and
  // no modulo by zero is reached.
  if (count_ == ring_.size()) {
    // Full: unroll the ring into a larger one, oldest first.
    std::vector<std::unique_ptr<BaseRole>> grown(ring_.empty() ? 4 : ring_.size() * 2);
    // With four slots and head_ at 3, the old slots are read in the order 3, 0, 1, 2 and land in 0
    // to 3, which is why head_ restarts at 0.
    for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(ring_[(head_ + i) % ring_.size()]);
    ring_ = std::move(grown);
    head_ = 0;
  }
  ring_[(head_ + count_) % ring_.size()] = std::move(role);
  ++count_;
}

std::unique_ptr<BaseRole> RoleQueue::pop() {
  if (count_ == 0) return nullptr;
  std::unique_ptr<BaseRole> role = std::move(ring_[head_]);
  head_ = (head_ + 1) % ring_.size();
  --count_;
  return role;
}

void RoleQueue::clear() {
  ring_.clear();
  head_ = 0;
  count_ = 0;
}

void RoleFactory::initFactory() {
  // The lists are emptied only on the first call. recycle and warmUp call this too, or a later
  // first createRole would throw away the roles they had stored.
  if (isInit) return;
  for (RoleQueue& q : roleList) q.clear();
  isInit = true;
}

std::unique_ptr<BaseRole> RoleFactory::createRole(RoleType type, Player* owner) {
  initFactory();
  const int index = static_cast<int>(type);
  if (!isRoleTypeValue(index)) {
    eng::Log::debug("forget to instantiate the role");
    return nullptr;
  }
  if (!owner) return nullptr;
  RoleQueue& free = roleList[static_cast<std::size_t>(index)];
  if (!free.empty()) return free.pop();
  std::unique_ptr<BaseRole> role = buildStarted(type, *owner);
  if (!role) eng::Log::debug(std::string("forget to instantiate the role ") + roleTypeName(type));
  return role;
}

std::unique_ptr<BaseRole> RoleFactory::buildStarted(RoleType type, Player& owner) {
  std::unique_ptr<BaseRole> role = maker_ ? maker_(type) : buildRole(type);
  if (!role) return nullptr;
  role->type = type;
  role->start(owner);
  return role;
}

void RoleFactory::recycle(std::unique_ptr<BaseRole> role) {
  initFactory();
  if (!role) return;
  // The type is read before the role is moved away. A role whose type is out of range is not
  // stored and is destroyed on return.
  const int index = static_cast<int>(role->type);
  if (!isRoleTypeValue(index)) return;
  roleList[static_cast<std::size_t>(index)].push(std::move(role));
}

void RoleFactory::warmUp(Player& owner, std::size_t count) {
  initFactory();
  for (int i = 0; i < BaseRole::ROLE_COUNT; ++i) {
    const auto type = static_cast<RoleType>(i);
    RoleQueue& free = roleList[static_cast<std::size_t>(i)];
    while (free.size() < count) {
      std::unique_ptr<BaseRole> role = buildStarted(type, owner);
      // Without this break a type that yields no role would keep the loop running for ever, as its
      // list never grows.
      if (!role) break;
      free.push(std::move(role));
    }
  }
}

void RoleFactory::clear() {
  for (RoleQueue& q : roleList) q.clear();
}

void RoleFactory::print() {
  for (int i = 0; i < BaseRole::ROLE_COUNT; ++i)
    eng::Log::debug(std::string(roleTypeName(static_cast<RoleType>(i))) + " " +
                    std::to_string(roleList[static_cast<std::size_t>(i)].size()));
}

void RoleFactory::setRoleMaker(RoleMaker maker) {
  maker_ = std::move(maker);
  // Free roles from the previous maker must go, or createRole would hand them out before asking
  // the new one.
  clear();
}

}  // namespace game
