#pragma once
// The device's back key (Escape on the desktop) as the screens read it. While the host's
// small full-screen advertisement is up, the key closes the advertisement and nothing
// else hears it that frame.
#include <cstdint>
#include <optional>

namespace game {

class BackKey {
 public:
  static bool pressed();
  // Forgets the frame whose key closed an advertisement (a fresh process).
  static void reset() { takenFrame_.reset(); }

 private:
  static inline std::optional<std::uint64_t> takenFrame_;
};

}  // namespace game
