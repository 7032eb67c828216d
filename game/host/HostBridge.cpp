/*
 * Owns the installed channel and falls back to one shared no-host object, so channel() can answer
 * with a reference and its callers need no null check.
 */
#include "game/host/HostBridge.h"

namespace game {

namespace {
std::unique_ptr<HostChannel>& installed() {
  static std::unique_ptr<HostChannel> channel;
  return channel;
}
NoHostChannel& noHost() {
  static NoHostChannel channel;
  return channel;
}
}  // namespace

void HostBridge::setChannel(std::unique_ptr<HostChannel> channel) { installed() = std::move(channel); }

HostChannel& HostBridge::channel() {
  HostChannel* c = installed().get();
  return c ? *c : noHost();
}

void HostBridge::reset() { installed().reset(); }

}  // namespace game
