#pragma once
// A headless match of the computer against itself, as `sixman --headless --match --ai-vs-ai`
// plays it, for the whole-match tests; its saved data stays in memory.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/MatchSession.h"
#include "app/Options.h"
#include "engine/backends/headless/HeadlessBackend.h"

namespace test_support {

struct ComputerMatch {
  std::uint64_t seed = 1;
  float minutes = 3.0f;
  std::optional<int> opponent;  // drawn when not given

  // The loaded session, or null with the reason printed.
  std::unique_ptr<app::MatchSession> start(eng::HeadlessBackend& platform) const {
    app::Options o;
    o.headless = true;
    o.match = true;
    o.aiVsAi = true;
    o.seed = seed;
    o.minutes = minutes;
    o.opponent = opponent;
    o.savedDataInMemory = true;
    std::string error;
    std::unique_ptr<app::MatchSession> session = app::MatchSession::create(o, platform, false, false, error);
    if (!session || !session->loadScene(error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return nullptr;
    }
    return session;
  }
};

}  // namespace test_support
