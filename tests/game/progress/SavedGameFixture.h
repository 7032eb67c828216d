#pragma once
// A fresh temporary data folder per test, with every process-wide holder of saved data reset,
// and a way to "restart the process" without losing the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "game/championship/ChampionshipsController.h"
#include "game/core/TimeScale.h"
#include "game/host/GameController.h"
#include "game/host/HostBridge.h"
#include "game/host/ProcessState.h"
#include "game/progress/AchievementsHint.h"
#include "game/progress/AtomicFile.h"
#include "game/progress/DataFolder.h"
#include "game/progress/GameData.h"
#include "game/progress/GameItem.h"
#include "game/progress/PreferenceStore.h"
#include "game/progress/SaveHealth.h"

namespace game::testing {

class SavedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = baseFolder() / ("sixman_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    resetProcessState();
    path_ = DataFolder::useFolder(folder_.string());
    eng::Time::reset();
    eng::Random::seed(7);
  }

  void TearDown() override {
    resetProcessState();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  // Where the test's data folder is made.
  virtual std::filesystem::path baseFolder() const { return std::filesystem::temp_directory_path(); }

  // Everything in memory is forgotten, as when the process ends; the files stay.
  void restartProcess() {
    resetProcessState();
    DataFolder::useFolder(folder_.string());
  }
  // Loads the saved data the way the game starts up.
  void startGame() {
    GameController::init();
    GameData::init();
    ChampionshipsController::init();
  }

  const std::string& path() const { return path_; }
  std::string readFile(const std::string& p) const {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string readFile() const { return readFile(path_); }
  void writeFile(const std::string& p, const std::string& text) const {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
  }
  void writeFile(const std::string& text) const { writeFile(path_, text); }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

}  // namespace game::testing
