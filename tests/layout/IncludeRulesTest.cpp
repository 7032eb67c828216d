// The layers' include rules, checked over the source tree: dependencies point down only
// (app -> content -> game -> engine), the game never reaches a backend, and game/core is
// the bottom of the game layer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A rule is broken when the file's path starts with `from` and the include starts with
// `forbidden`, except where a non-empty `unless` also matches the include.
struct Rule {
  std::string_view from;       // folder of the including file, with a trailing slash
  std::string_view forbidden;  // include path prefix it may not use
  std::string_view unless;     // a prefix that stays allowed even though it matches `forbidden`
};

// Files in game/core/ fall under the game/ rules as well as their own. Their own rule forbids all
// of game/ and then lets game/core/ back in, so game/players/Player.h is reported and
// game/core/State.h is not.
constexpr Rule kRules[] = {
    {"engine/", "game/", ""},
    {"engine/", "content/", ""},
    {"engine/", "app/", ""},
    {"game/", "content/", ""},
    {"game/", "app/", ""},
    {"game/", "engine/backends/", ""},
    {"game/core/", "game/", "game/core/"},
    {"content/", "app/", ""},
};

// substr stops at the end of a shorter string, which then compares unequal. An empty prefix
// matches everything, which is why `unless` is tested for being empty first.
bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Every rule broken under `root`, one line each: "file:line includes path".
std::vector<std::string> violations(const fs::path& root) {
  std::vector<std::string> found;
  // This order is also the order of the report.
  for (const char* top : {"engine", "game", "content", "app"}) {
    if (!fs::exists(root / top)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const auto ext = entry.path().extension();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      // Relative to the root and with forward slashes on every platform, so that it compares with
      // the prefixes in kRules.
      const std::string name = fs::relative(file, root).generic_string();
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        constexpr std::string_view kInclude = "#include \"";
        // Only quoted includes that begin in the first column count; angle brackets and indented
        // lines are passed over.
        if (!startsWith(line, kInclude)) continue;
        const std::size_t end = line.find('"', kInclude.size());
        if (end == std::string::npos) continue;
        // A view into `line`, valid only until the next getline; the report below makes its own
        // copy.
        const std::string_view included = std::string_view(line).substr(kInclude.size(), end - kInclude.size());
        for (const Rule& r : kRules) {
          if (!startsWith(name, r.from) || !startsWith(included, r.forbidden)) continue;
          if (!r.unless.empty() && startsWith(included, r.unless)) continue;
          found.push_back(name + ":" + std::to_string(number) + " includes " + std::string(included));
        }
      }
    }
  }
  return found;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += "  " + l + "\n";
  return s;
}

TEST(IncludeRules, TheSourceTreeKeepsEveryLayerRule) {
  const std::vector<std::string> broken = violations(SIXMAN_SOURCE_DIR);
  EXPECT_TRUE(broken.empty()) << "includes that point up a layer or out of game/core:\n" << joined(broken);
}

TEST(IncludeRules, EachKindOfUpwardIncludeIsFound) {
  // The process id keeps test runs going on at the same time out of each other's tree.
  const fs::path root = fs::temp_directory_path() / ("sixman_include_rules_" + std::to_string(::getpid()));
  fs::remove_all(root);
  auto write = [&](const std::string& file, const std::string& include) {
    fs::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "#pragma once\n#include <vector>\n#include \"" << include << "\"\n";
  };
  write("engine/scene/A.h", "game/core/State.h");
  write("engine/base/B.cpp", "content/teams/TeamData.h");
  write("game/match/C.cpp", "engine/backends/sdl/SdlBackend.h");
  write("game/team/D.h", "content/look/Stadium.h");
  write("game/core/E.cpp", "game/players/Player.h");
  write("game/core/F.h", "game/core/State.h");      // allowed
  write("game/team/G.cpp", "game/match/Stadium.h");  // allowed
  write("content/look/H.cpp", "app/Options.h");
  const std::vector<std::string> broken = violations(root);
  // Removed before the comparison, which needs only the collected strings.
  fs::remove_all(root);
  // Sorted by path within each top folder, with the folders in scan order, so game comes before
  // content. F.h and G.cpp must not appear.
  const std::vector<std::string> expected = {
      "engine/base/B.cpp:3 includes content/teams/TeamData.h", "engine/scene/A.h:3 includes game/core/State.h",
      "game/core/E.cpp:3 includes game/players/Player.h",      "game/match/C.cpp:3 includes engine/backends/sdl/SdlBackend.h",
      "game/team/D.h:3 includes content/look/Stadium.h",       "content/look/H.cpp:3 includes app/Options.h",
  };
  EXPECT_EQ(broken, expected) << joined(broken);
}

}  // namespace
