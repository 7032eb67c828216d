#pragma once
// Holds the channel to the host application; without one installed it is the no-host channel.
#include <memory>

#include "game/host/HostChannel.h"

namespace game {

class HostBridge {
 public:
  static void setChannel(std::unique_ptr<HostChannel> channel);
  static HostChannel& channel();
  // Back to no host.
  static void reset();
};

}  // namespace game
