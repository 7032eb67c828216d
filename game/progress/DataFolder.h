#pragma once
// The folder that holds the saved data: the one given on the command line, else
// $XDG_DATA_HOME/sixman, else ~/.local/share/sixman.
#include <optional>
#include <string>

namespace game {

class DataFolder {
 public:
  // The folder by the rule above from the given values (empty = not set).
  static std::optional<std::string> choose(const std::string& option, const std::string& xdgDataHome,
                                           const std::string& home);
  // Chooses from the process environment without touching the disk. Empty when no folder
  // can be found (logged).
  static std::optional<std::string> locate(const std::string& option);
  // Chooses from the process environment and creates the folder when missing. Empty when no
  // folder can be found or made (logged).
  static std::optional<std::string> resolve(const std::string& option);
  // Points the preference store at its file inside `folder`; returns the file's path.
  static std::string useFolder(const std::string& folder);
};

}  // namespace game
