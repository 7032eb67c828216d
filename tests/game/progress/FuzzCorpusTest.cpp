// Every input the parser fuzzer starts from must also hold as an ordinary test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "tests/fuzz/PreferenceParserCheck.h"

namespace game {
namespace {

TEST(FuzzCorpusTest, EveryCorpusFileParsesAndRoundTrips) {
  const std::filesystem::path folder = std::filesystem::path(SIXMAN_SOURCE_DIR) / "tests" / "fuzz" / "corpus";
  // The directory iterator below throws on a missing folder, so the assertion ends the test here
  // with the path in the message.
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified; sorting makes failures appear in the same order everywhere.
  std::sort(files.begin(), files.end());
  // An empty folder would otherwise pass without a single check.
  ASSERT_FALSE(files.empty());
  eng::ScopedLogCapture quiet;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_TRUE(fuzz::preferenceParserHolds(text.str())) << file;
  }
}

}  // namespace
}  // namespace game
