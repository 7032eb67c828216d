#pragma once
// The role pool: one first-in-first-out free list per role type, shared by every player of
// both teams. A role object is built (and started) only when its list is empty; after that
// the same objects go round, so a play allocates no roles once the pool is warm.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "game/players/BaseRole.h"
#include "game/players/RoleType.h"

namespace game {

class Player;

// A first-in-first-out list of role objects that grows only when full.
class RoleQueue {
 public:
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  void push(std::unique_ptr<BaseRole> role);
  std::unique_ptr<BaseRole> pop();
  const BaseRole* at(std::size_t i) const { return ring_[(head_ + i) % ring_.size()].get(); }
  void clear();

 private:
  std::vector<std::unique_ptr<BaseRole>> ring_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

class RoleFactory {
 public:
  // Builds a bare role object of a type's class; null for a type no class serves.
  using RoleMaker = std::function<std::unique_ptr<BaseRole>(RoleType)>;

  static std::array<RoleQueue, BaseRole::ROLE_COUNT> roleList;
  static bool isInit;

  static void initFactory();
  // A role of `type` for `owner`: the oldest free one, or a new one started for him.
  // Null for a type outside the list or without an owner.
  static std::unique_ptr<BaseRole> createRole(RoleType type, Player* owner);
  static void recycle(std::unique_ptr<BaseRole> role);
  // Builds (and starts, for `owner`) free roles until every type has `count` of them, so
  // that play never has to build one.
  static void warmUp(Player& owner, std::size_t count);
  // Drops every free role (roles players still hold stay theirs).
  static void clear();
  // Each type's name and how many of its roles are free (debug log).
  static void print();

  // The role classes the game plays (see RoleCatalogue.cpp).
  static std::unique_ptr<BaseRole> buildRole(RoleType type);
  // Tests put their own roles in; null restores the game's.
  static void setRoleMaker(RoleMaker maker);

 private:
  // A new role of `type`, started for `owner`; null for a type no class serves.
  static std::unique_ptr<BaseRole> buildStarted(RoleType type, Player& owner);
  static RoleMaker maker_;
};

}  // namespace game
