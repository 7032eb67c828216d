/*
 * Picks the folder for saved data and points the preference store at its file there. The choice
 * itself is a pure function of three strings; locate feeds it the environment, and resolve also
 * creates the folder. Only useFolder changes shared state, the store's file path.
 */
#include "game/progress/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "game/progress/PreferenceStore.h"

namespace game {

// With no option, an XDG value of "data" is relative and skipped, so a home of "/h" gives
// "/h/.local/share/sixman". The option is taken as it stands, even when relative.
std::optional<std::string> DataFolder::choose(const std::string& option, const std::string& xdgDataHome,
                                              const std::string& home) {
  namespace fs = std::filesystem;
  if (!option.empty()) return option;
  // A relative XDG path is invalid by the XDG rules and is ignored.
  if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) return (fs::path(xdgDataHome) / "sixman").string();
  if (!home.empty()) return (fs::path(home) / ".local" / "share" / "sixman").string();
  return std::nullopt;
}

std::optional<std::string> DataFolder::locate(const std::string& option) {
  // getenv returns null for an unset variable, which a std::string cannot be built from, hence the
  // empty strings below.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::optional<std::string> folder = choose(option, xdg ? xdg : "", home ? home : "");
  if (!folder) eng::Log::warning("No data folder: neither --data-dir, XDG_DATA_HOME nor HOME is set");
  return folder;
}

std::optional<std::string> DataFolder::resolve(const std::string& option) {
  std::optional<std::string> folder = locate(option);
  if (!folder) return std::nullopt;
  std::error_code ec;
  std::filesystem::create_directories(*folder, ec);
  // An existing folder is no error for create_directories, so its return value is not used; the
  // error code and the folder check decide.
  if (ec || !std::filesystem::is_directory(*folder)) {
    eng::Log::warning("Cannot create the data folder " + *folder + ": " + ec.message());
    return std::nullopt;
  }
  return folder;
}

std::string DataFolder::useFolder(const std::string& folder) {
  const std::string path = (std::filesystem::path(folder) / PreferenceStore::kFileName).string();
  PreferenceStore::setFilePath(path);
  return path;
}

}  // namespace game
