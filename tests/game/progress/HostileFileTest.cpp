// A good career in the backup and something hostile where the main file should be. Each case
// runs the game's start-up and one save in a child process under a time limit, and checks: no
// crash, no hang, a warning, and the backup exactly as it was.
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>

#include "engine/base/Log.h"
#include "tests/game/progress/SavedGameFixture.h"
#include "tests/support/ChildProcess.h"

namespace game {
namespace {

using test_support::ChildOutcome;
using test_support::ChildProcess;
using CC = ChampionshipsController;

// Differs from the 0 of a fresh career, so finding it after a launch proves that the saved career
// was read.
constexpr int kCareerCoins = 1234;

// The text with the whole number stored under `key` replaced.
std::string withValue(std::string text, const std::string& key, long long value) {
  // Starting at the semicolon makes the key match as a whole and not as the tail of a longer one.
  // It also means the first entry of the line, with no semicolon before it, is not found.
  const std::string start = "; " + key + " : ";
  const std::size_t at = text.find(start);
  // An absent key leaves the text as it was. A case built on it would then fail for lack of a
  // complaint instead of passing unnoticed.
  if (at == std::string::npos) return text;
  const std::size_t from = at + start.size();
  // The number ends at the next blank: in "; coins : 1234 : System.Int32" the four digits are
  // replaced, whatever the length of the new value.
  text.replace(from, text.find(' ', from) - from, std::to_string(value));
  return text;
}

// The key must be in the text, and not as its first entry; there is no check for a failed search
// here. atoi stops at the blank after the number.
int storedValue(const std::string& text, const std::string& key) {
  const std::string start = "; " + key + " : ";
  return std::atoi(text.c_str() + text.find(start) + start.size());
}

enum class Folder { Writable, ReadOnly };

struct HostileCase {
  const char* name;
  // Puts the hostile thing under the main file's path, given the good career's text.
  void (*makeMain)(const std::string& path, const std::string& good);
  // False leaves the coins unchecked; it does not claim that the backup went unused.
  bool readsBackup;  // the career must come from the backup
  // Also decides whether the test goes on to a second launch from the new file.
  bool saveFails;
  Folder folder = Folder::Writable;
};

// GoogleTest calls this to print a parameter; without it the raw bytes of the struct would appear.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Line breaks are left out, because only the first line of a file is read and one in the middle
// would cut the garbage short. Skipped bytes are drawn again, so the result has exactly n.
std::string randomBytes(std::size_t n) {
  std::string s;
  while (s.size() < n) {
    const char c = static_cast<char>(eng::Random::nextBits() & 0xff);
    if (c != '\n') s += c;
  }
  return s;
}

const HostileCase kCases[] = {
    {"Truncated", [](const std::string& p, const std::string& g) { writeText(p, g.substr(0, g.size() / 2)); }, false,
     false},
    {"Binary", [](const std::string& p, const std::string&) { writeText(p, randomBytes(4096) + "\n"); }, true, false},
    {"NulInsideKeys",
     [](const std::string& p, const std::string& g) {
       // Position 4 counted from the semicolon lies two letters into the key, so "coins" becomes
       // "co", a NUL, "ins". The rest of the entry stays well formed.
       std::string text = g;
       for (const char* key : {"; coins : ", "; fans : "}) text.insert(text.find(key) + 4, 1, '\0');
       writeText(p, text);
     },
     false, false},
    {"OnlyNulBytes", [](const std::string& p, const std::string&) { writeText(p, std::string(4096, '\0') + "\n"); },
     true, false},
    {"HugeLine",
     [](const std::string& p, const std::string&) {
       // Each entry is valid by itself. The line is refused only for its length, twice the cap or
       // more.
       std::string text;
       for (int i = 0; text.size() < 2 * AtomicFile::kMaxLineBytes; ++i)
         text += "junk_" + std::to_string(i) + " : 1 : System.Int32 ; ";
       writeText(p, text + "\n");
     },
     true, false},
    {"IntMaxValues",
     [](const std::string& p, const std::string& g) {
       std::string text = g;
       for (const char* key : {"coins", "fans", "championships_season", "item_count_0", "statistics_3", "match_my_score_0_0"})
         text = withValue(text, key, INT_MAX);
       writeText(p, text);
     },
     false, false},
    {"OutOfRangeCounter",
     [](const std::string& p, const std::string& g) { writeText(p, withValue(g, "completed_match_count", 7)); }, false,
     false},
    {"InconsistentCounter",
     [](const std::string& p, const std::string& g) {
       // One less than the career recorded. Unlike the 7 in the case above, the number alone does
       // not look wrong; it takes a comparison with the season's results.
       writeText(p, withValue(g, "completed_match_count", storedValue(g, "completed_match_count") - 1));
     },
     false, false},
    {"Directory", [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); }, true, true},
    {"Fifo", [](const std::string& p, const std::string&) { ::mkfifo(p.c_str(), 0644); }, true, false},
    {"SymlinkToADevice", [](const std::string& p, const std::string&) { std::filesystem::create_symlink("/dev/zero", p); },
     true, false},
    {"UnwritableFolder", [](const std::string& p, const std::string& g) { writeText(p, g); }, false, true,
     Folder::ReadOnly},
};

// The parent prepares the files and judges the outcome; the launch itself runs in a forked child,
// so a crash or an endless read ends the child and not the test program. The two talk through the
// line startAndSave() prints.
class HostileFileTest : public testing::SavedGameTest, public ::testing::WithParamInterface<HostileCase> {
 protected:
  // A career some way into its second season.
  std::string goodCareer() {
    startGame();
    CC::startNewChampionships();
    for (int i = 0; i < 6; ++i) CC::fakeVS();
    CC::startNewChampionships();
    // Leaves the second season partly played, so results, scores and counters hold real values for
    // the cases to damage.
    CC::userCompelteCurrentMatch(21.0f, 14.0f, MatchReulstType::Win);
    CC::userCompelteCurrentMatch(28.0f, 7.0f, MatchReulstType::Win);
    GameData::coins = kCareerCoins;
    GameData::saveAllData();
    const std::string text = readFile();
    // Only the returned text survives. The loaded state and the file go, so each case alone
    // decides what lies at the main path.
    restartProcess();
    std::filesystem::remove(path());
    return text;
  }

  // What the game does on a launch, reported on stdout for the parent to check.
  int startAndSave(Folder folder) {
    // Root may write anywhere; a read-only folder only holds for somebody else.
    if (folder == Folder::ReadOnly && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 3;
    // A forked child starts with a copy of the parent's memory. This drops it, so the launch has
    // to read the files.
    restartProcess();
    eng::ScopedLogCapture log;
    startGame();
    const int coins = GameData::coins;
    GameData::saveAllData();
    // The test reads this line with sscanf from the start of the output, so the two formats must
    // change together and nothing may be printed before it.
    std::printf("coins %d complaints %d failed %d\n", coins,
                log->count(eng::LogLevel::Warning) + log->count(eng::LogLevel::Error),
                SaveHealth::failedThisSession() ? 1 : 0);
    for (const eng::LogLine& line : log->lines()) std::printf("  %s\n", line.text.c_str());
    return 0;
  }
};

TEST_P(HostileFileTest, NoCrashNoHangAWarningAndTheBackupIntact) {
  const HostileCase& c = GetParam();
  // Seeded ahead of the career and the random bytes, so every run meets the same input.
  eng::Random::seed(5);
  const std::string good = goodCareer();
  const std::string backup = AtomicFile::backupPath(path());
  writeText(backup, good);
  c.makeMain(path(), good);
  const std::filesystem::path folder = std::filesystem::path(path()).parent_path();
  // Comes after both files are in place, since nothing could be created in the folder any more.
  if (c.folder == Folder::ReadOnly) std::filesystem::permissions(folder, std::filesystem::perms(0555));

  const ChildOutcome run =
      ChildProcess::fork([this, &c] { return startAndSave(c.folder); }).wait(std::chrono::seconds(20));
  // Restored before the first ASSERT, which returns from the test on failure and would leave a
  // folder whose files cannot be removed.
  std::filesystem::permissions(folder, std::filesystem::perms(0755));
  ASSERT_FALSE(run.timedOut) << run.describe();
  ASSERT_TRUE(run.exitedWith(0)) << run.describe();
  // If the child's line is missing or malformed these stay -1, and the checks on complaints and
  // failed do not pass.
  int coins = -1, complaints = -1, failed = -1;
  std::sscanf(run.out.c_str(), "coins %d complaints %d failed %d", &coins, &complaints, &failed);
  EXPECT_GT(complaints, 0) << run.describe();
  EXPECT_EQ(failed, c.saveFails ? 1 : 0) << run.describe();
  if (c.readsBackup) {
    EXPECT_EQ(coins, kCareerCoins) << run.describe();
  }
  EXPECT_TRUE(readFile(backup) == good) << "the backup changed\n" << run.describe();

  // Where the save went through, the next launch starts cleanly from it.
  if (!c.saveFails) {
    // This launch runs in the parent, which has not loaded the hostile file itself, and reads what
    // the child saved.
    restartProcess();
    eng::ScopedLogCapture log;
    startGame();
    // The message is built only when the expectation fails, and then the log has at least one line
    // for front().
    EXPECT_EQ(log->count(eng::LogLevel::Warning) + log->count(eng::LogLevel::Error), 0) << log->lines().front().text;
    if (c.readsBackup) {
      EXPECT_EQ(GameData::coins, kCareerCoins);
    }
  }
}

using FullDiskTest = testing::SavedGameTest;

// The disk fills up half way through writing: the save fails, says so, and the files that
// were there stay as they were.
TEST_F(FullDiskTest, AWriteThatRunsOutOfRoomIsReportedAndLeavesTheOldFiles) {
  // Two saves, so that both files exist: the second one moves 10 to the backup and leaves 11 in
  // the main file.
  for (const int coins : {10, 11}) {
    PreferenceStore::setInt("coins", coins);
    ASSERT_TRUE(PreferenceStore::flush());
  }
  const std::string main = readFile(), backup = readFile(AtomicFile::backupPath(path()));
  const ChildOutcome run = ChildProcess::fork([this] {
                             // A file size limit stands in for the full disk.
                             ::signal(SIGXFSZ, SIG_IGN);
                             // The 4096 characters stored below cannot fit in 256 bytes. With
                             // SIGXFSZ ignored the write returns an error instead of ending the
                             // child. The limit holds for the child only, so the parent can still
                             // write.
                             const rlimit limit{256, 256};
                             ::setrlimit(RLIMIT_FSIZE, &limit);
                             restartProcess();
                             eng::ScopedLogCapture log;
                             PreferenceStore::setString("history", std::string(4096, 'x'));
                             const bool written = PreferenceStore::flush();
                             std::printf("written %d failed %d: %s\n", written ? 1 : 0,
                                         SaveHealth::failedThisSession() ? 1 : 0, SaveHealth::firstFailure().c_str());
                             return 0;
                           }).wait(std::chrono::seconds(20));
  ASSERT_TRUE(run.exitedWith(0)) << run.describe();
  // The failure names the temporary file: the save stopped there, before it touched either of the
  // old files.
  EXPECT_NE(run.out.find("written 0 failed 1: Cannot write " + AtomicFile::tempPath(path())), std::string::npos)
      << run.describe();
  EXPECT_EQ(readFile(), main);
  EXPECT_EQ(readFile(AtomicFile::backupPath(path())), backup);
  // The half-written temporary file must not be left lying around either.
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::tempPath(path())));
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, HostileFileTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
