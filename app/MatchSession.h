#pragma once
// One match as the program plays it, headless or in the window: the career and settings
// made ready from the command line (or from a recording), the match scene with its screens,
// the user's part played by the autopilot, a recording, or the person at the keys,
// and what the match came to.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/MatchRecording.h"
#include "app/MatchSetup.h"
#include "app/Options.h"
#include "game/core/GameTypes.h"
#include "game/match/MatchLog.h"

namespace eng {
class Backend;
class Engine;
}  // namespace eng

namespace game {
class Autopilot;
class MatchInvariants;
}  // namespace game

namespace app {

class MatchBackend;

// What a match came to.
struct MatchSummary {
  MatchSetup setup;
  // The match reached its game over (else it was left, ran out of frames or got stuck).
  bool finished = false;
  int userScore = 0;
  int opponentScore = 0;
  game::MatchReulstType result = game::MatchReulstType::Null;
  int coins = 0;
  int fans = 0;
  // Run and pass yards of each side.
  float userRunYards = 0.0f;
  float userPassYards = 0.0f;
  float opponentRunYards = 0.0f;
  float opponentPassYards = 0.0f;
  std::uint64_t frames = 0;
  game::MatchTotals totals;
  std::uint64_t hash = 0;
};

class MatchSession {
 public:
  // A match needs far fewer frames than this: twenty times its length of play, and ten
  // minutes more.
  static std::uint64_t frameLimit(float minutes);

  ~MatchSession();

  // Makes the match ready on `platform` (a window, and then perhaps played by hand; paced
  // to the wall clock where someone watches); nothing, with the reason, when it cannot be
  // played. Load the scene with loadScene().
  static std::unique_ptr<MatchSession> create(const Options& options, eng::Backend& platform, bool window, bool paced,
                                              std::string& error);
  eng::Engine& engine() { return *engine_; }
  bool loadScene(std::string& error);

  // One frame; false once the match has been left, a play is stuck, the frames ran out or
  // a replay has given all its frames.
  bool step();
  // A frame of the stopped match held still on its last picture: game time stands, only the
  // window's own events come through, and nothing is recorded (nor does the scene fade to
  // the menus, which this run does not have).
  void holdFrame();
  // Why the match stopped without being left: empty when it was left as a player leaves.
  const std::string& problem() const { return problem_; }
  bool wasLeft() const { return left_; }

  const game::MatchLog* log() const;
  MatchSummary summary() const;
  // Writes the recording, if one was asked for; false with the reason.
  bool finish(std::string& error);

 private:
  MatchSession() = default;
  bool prepareCareer(const Options& options, std::string& error);
  bool restoreRecording(const Options& options, std::string& error);
  // The broken match check with the seed and the recording that plays it again.
  std::string invariantReport() const;

  std::uint64_t seed_ = 1;
  std::optional<MatchRecording> replay_;
  std::optional<MatchRecording> recording_;
  std::string recordPath_;
  std::string checkedReplay_;
  std::unique_ptr<game::Autopilot> autopilot_;
  std::unique_ptr<game::MatchInvariants> invariants_;
  std::unique_ptr<MatchBackend> backend_;
  std::unique_ptr<eng::Engine> engine_;
  std::uint64_t frames_ = 0;
  std::uint64_t framesAtEnd_ = 0;
  std::uint64_t limit_ = 0;
  bool stopped_ = false;
  bool left_ = false;
  std::string problem_;
};

}  // namespace app
