#pragma once
// Whether saving works this session. A failed save is never reported as success: the first
// failure is remembered with its reason, logged once, and offered once to whichever screen
// tells the player that progress cannot be kept. The game plays on regardless.
#include <string>

namespace game {

class SaveHealth {
 public:
  // A write of the saved data failed; `reason` names the file or folder.
  static void recordFailure(const std::string& reason);
  static bool failedThisSession();
  // The first failure's reason; empty while none has failed.
  static const std::string& firstFailure();
  // True once after the first failure, for the one message the player sees.
  static bool takeNotice();
  // A fresh session (tests, a new start of the process).
  static void reset();
};

}  // namespace game
