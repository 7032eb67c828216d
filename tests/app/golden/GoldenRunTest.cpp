// Golden determinism checks: fixed headless runs whose whole output is hashed and pinned.
// Any change of behaviour changes a hash. When a change of behaviour is deliberate, the
// commit that makes it puts the new value (the failure message prints it) in place of the
// pinned one and says in its message why the run now differs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/Modes.h"
#include "content/showcase/Showcase.h"
#include "engine/backends/headless/Harness.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDigest.h"
#include "game/host/ProcessState.h"

namespace {

// FNV-1a over bytes: small, and the same on every platform.
std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t value = 0xcbf29ce484222325ull;
  for (const char c : bytes) {
    value ^= static_cast<unsigned char>(c);
    value *= 0x100000001b3ull;
  }
  return value;
}

std::string hex(std::uint64_t v) {
  char text[19];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
  return text;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

constexpr const char* kHowToUpdate =
    "\nThis run behaves differently from the pinned one. If the change of behaviour is deliberate, put the "
    "value above in place of the pinned one in tests/app/golden/GoldenRunTest.cpp and say in the commit message "
    "why the run changed; otherwise find what changed it.";

// Three seasons in a row from seed 1 on one data folder, each a fresh launch of
// `sixman --headless --season --seed 1 --data-dir DIR`; the hash is of everything printed.
TEST(GoldenRun, ThreeSeasonsFromSeedOne) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sixman_golden_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  app::Options options;
  options.headless = true;
  options.season = true;
  options.seed = 1;
  options.seedGiven = true;
  options.dataDir = folder.string();

  std::string printed;
  for (int launch = 0; launch < 3; ++launch) {
    game::resetProcessState();
    ::testing::internal::CaptureStdout();
    const int status = app::runSeason(options);
    printed += ::testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0) << "launch " << launch + 1;
  }
  game::resetProcessState();
  std::filesystem::remove_all(folder);
  replaceAll(printed, folder.string(), "DIR");

  constexpr std::uint64_t kPinned = 0xc2d52e18f9c30daful;
  EXPECT_EQ(hex(fnv1a(printed)), hex(kPinned)) << kHowToUpdate << "\nThe run printed:\n" << printed;
}

// The showcase scene, headless from seed 1 for five seconds: the digest of every object's
// name, activity and world pose at the end (what `--headless --frames 300` prints), and the
// random draws made.
TEST(GoldenRun, TheShowcaseForThreeHundredFrames) {
  game::resetProcessState();
  eng::Harness h;
  content::registerShowcaseScenes(h.engine().scenes());
  h.loadScene(content::kShowcaseScene);
  h.step(300);
  constexpr std::uint64_t kPinned = 0xa4454b371a15ee1aull;
  constexpr std::uint64_t kPinnedDraws = 0;
  EXPECT_EQ(hex(eng::sceneDigest(h.scene())), hex(kPinned)) << kHowToUpdate;
  EXPECT_EQ(eng::Random::drawCount(), kPinnedDraws) << "random draws" << kHowToUpdate;
}

// A short quick match from seed 1, the autopilot at the screens, on a career kept in memory:
// everything `--headless --match` prints, the play lines and the event log's hash with it.
TEST(GoldenRun, AShortQuickMatchFromSeedOne) {
  game::resetProcessState();
  app::Options options;
  options.headless = true;
  options.match = true;
  options.seed = 1;
  options.minutes = 0.4f;  // quarters of 6 s of play
  options.opponent = 5;
  options.savedDataInMemory = true;
  ::testing::internal::CaptureStdout();
  const int status = app::runHeadlessMatch(options);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  game::resetProcessState();
  ASSERT_EQ(status, 0) << printed;
  constexpr std::uint64_t kPinned = 0x3c9aa4f7eb26ed55ull;
  EXPECT_EQ(hex(fnv1a(printed)), hex(kPinned)) << kHowToUpdate << "\nThe run printed:\n" << printed;
}

}  // namespace
