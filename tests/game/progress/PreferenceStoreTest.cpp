/*
 * Checks the way of a setting in both directions: through the table PreferenceStore keeps in
 * memory, the single text line PreferenceFormat makes of it, and the main, temporary, backup and
 * damaged files that AtomicFile handles. A set call changes the table only, flush() writes it, and
 * unload() makes the next access read from disk, which is why it stands between saving and
 * checking. Many tests write the main file and the backup by hand, then check which one the load
 * takes, what it logs and what the next flush leaves on disk. The fault hook and the storage
 * listener belong to the whole process, so a test that sets one puts it back to null.
 */
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/StorageSync.h"
#include "game/progress/PreferenceFormat.h"
#include "tests/game/progress/SavedGameFixture.h"

namespace game {
namespace {

using testing::SavedGameTest;
using PreferenceStoreTest = SavedGameTest;

TEST_F(PreferenceStoreTest, EveryValueTypeSurvivesAFlushAndAReload) {
  PreferenceStore::setInt("coins", 120);
  PreferenceStore::setInt("lowest", INT_MIN);
  PreferenceStore::setString("stat_match_result_0", "21:14");
  // Holds the separators themselves, escapes that are already part of the text, and a final
  // backslash that ends up right before the separator in the file.
  PreferenceStore::setString("awkward", "a ; b : c;d:e \\ \\: \\; end\\");
  PreferenceStore::setString("empty", "");
  PreferenceStore::setString("key:with;marks", " : ");
  // 0.1 has no exact binary form. The comparison after the reload is exact, so enough digits must
  // be written to give back the same float.
  PreferenceStore::setFloat("ratio", 0.1f);
  PreferenceStore::setFloat("negative", -2.5f);
  PreferenceStore::setBool("yes", true);
  PreferenceStore::setBool("no", false);
  ASSERT_TRUE(PreferenceStore::flush());

  const std::string text = readFile();
  EXPECT_NE(text.find("stat_match_result_0 : 21\\:14 : System.String"), std::string::npos) << text;
  EXPECT_NE(text.find("empty :  : System.String"), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');
  // The whole table is one line with its break at the very end. Only the first line is read back,
  // and a missing break is how a file that was cut short is recognised.
  EXPECT_EQ(text.find('\n'), text.size() - 1);

  PreferenceStore::unload();
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 120);
  EXPECT_EQ(PreferenceStore::getInt("lowest", 0), INT_MIN);
  EXPECT_EQ(PreferenceStore::getString("stat_match_result_0", "x"), "21:14");
  EXPECT_EQ(PreferenceStore::getString("awkward", "x"), "a ; b : c;d:e \\ \\: \\; end\\");
  EXPECT_EQ(PreferenceStore::getString("empty", "x"), "");
  EXPECT_EQ(PreferenceStore::getString("key:with;marks", "x"), " : ");
  EXPECT_EQ(PreferenceStore::getFloat("ratio", 0.0f), 0.1f);
  EXPECT_EQ(PreferenceStore::getFloat("negative", 0.0f), -2.5f);
  EXPECT_TRUE(PreferenceStore::getBool("yes", false));
  EXPECT_FALSE(PreferenceStore::getBool("no", true));
  // Ten values were set. A read that missed its key would have inserted a default and made the
  // table larger.
  EXPECT_EQ(PreferenceStore::table().size(), 10u);
}

// Random texts over the characters that matter to the format survive the round trip.
TEST(PreferenceFormatTest, TextsMadeOfSeparatorCharactersRoundTrip) {
  eng::Random::seed(3);
  const std::string alphabet = " :;\\ab";
  for (int n = 0; n < 500; ++n) {
    PreferenceTable table;
    for (int e = 0; e < 3; ++e) {
      std::string key, value;
      // A key has at least one character, while a value may be empty.
      const int keyLength = eng::Random::range(1, 8), valueLength = eng::Random::range(0, 8);
      for (int i = 0; i < keyLength; ++i) key += alphabet[eng::Random::range(0, 6)];
      for (int i = 0; i < valueLength; ++i) value += alphabet[eng::Random::range(0, 6)];
      // Two equal random keys overwrite each other, so the table may hold fewer than three
      // entries. The result is compared with the table itself, so that does no harm.
      table[key] = value;
    }
    PreferenceTable back;
    eng::ScopedLogCapture log;
    EXPECT_EQ(PreferenceFormat::parse(PreferenceFormat::serialise(table), back), 0);
    EXPECT_EQ(back, table) << PreferenceFormat::serialise(table);
  }
}

TEST_F(PreferenceStoreTest, EntriesLoadInAnyOrder) {
  const std::string a = "coins : 120 : System.Int32", b = "stat_match_result_0 : 21\\:14 : System.String",
                    c = "in_tutorial : 0 : System.Int32";
  const std::string orders[] = {a + " ; " + b + " ; " + c, c + " ; " + a + " ; " + b, b + " ; " + c + " ; " + a};
  PreferenceTable first;
  for (const std::string& line : orders) {
    writeFile(line + "\n");
    PreferenceStore::unload();
    // The first order supplies the table that the others are measured against.
    if (first.empty()) first = PreferenceStore::table();
    EXPECT_EQ(PreferenceStore::table(), first) << line;
  }
  // The loop only shows that the orders agree; a value misread the same way each time would pass
  // it. These two checks pin down the content.
  EXPECT_EQ(std::get<std::string>(first.at("stat_match_result_0")), "21:14");
  EXPECT_EQ(first.size(), 3u);
}

TEST_F(PreferenceStoreTest, AFlushWithNothingChangedLeavesTheFileAlone) {
  // Hand-written order and spacing that the store would never produce itself.
  const std::string original = "fans : 7 : System.Int32 ; coins : 3 : System.Int32\n";
  writeFile(original);
  // Catches a rewrite that happens to produce the same bytes, which comparing the text cannot.
  const auto stamp = std::filesystem::last_write_time(path());
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 3);
  EXPECT_EQ(PreferenceStore::getInt("fans", 0), 7);
  // False is the answer for nothing to write as well as for a failed write. The checks that follow
  // tell the two apart.
  EXPECT_FALSE(PreferenceStore::flush());
  EXPECT_EQ(readFile(), original);
  EXPECT_EQ(std::filesystem::last_write_time(path()), stamp);
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::backupPath(path())));

  // Reading a missing key inserts its default, which is a change.
  EXPECT_EQ(PreferenceStore::getInt("music_on", 1), 1);
  EXPECT_TRUE(PreferenceStore::flush());
  EXPECT_NE(readFile().find("music_on : 1 : System.Int32"), std::string::npos);
}

TEST_F(PreferenceStoreTest, NothingIsWrittenOnAFirstLaunchWithoutChanges) {
  EXPECT_FALSE(PreferenceStore::flush());
  EXPECT_FALSE(std::filesystem::exists(path()));
}

// One file as found on disk, the table that must come out of it, and whether the log must
// complain. Where no warning is expected, a needless one fails the test too.
struct MalformedCase {
  const char* name;
  // A std::string and not a C string, since one of the inputs contains a NUL byte.
  std::string fileText;
  PreferenceTable expected;
  bool warns;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class MalformedInputTest : public SavedGameTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedInputTest, LoadsWhatIsSoundAndSkipsTheRest) {
  const MalformedCase& c = GetParam();
  writeFile(c.fileText);
  // Opened before table(), because the load only happens on that first access and its warnings
  // come with it.
  eng::ScopedLogCapture log;
  EXPECT_EQ(PreferenceStore::table(), c.expected);
  const int complaints = log->count(eng::LogLevel::Warning) + log->count(eng::LogLevel::Error);
  if (c.warns)
    EXPECT_GT(complaints, 0);
  else
    EXPECT_EQ(complaints, 0);
  // A default is still available for every skipped key.
  EXPECT_EQ(PreferenceStore::getInt("never_stored", 42), 42);
}

// The sound entry beside the damaged one. Losing it along with its neighbour would fail the case.
const PreferenceTable kCoins12{{"coins", 12}};

// A lone line break is a complete, empty table and loads in silence, while a file of no bytes
// lacks the break and warns. For a repeated key the later entry counts: 1, then 12, gives 12. The
// binary case states its length, 15, because the string would otherwise end at the NUL in its
// middle.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedInputTest,
    ::testing::Values(
        MalformedCase{"EmptyLineOfAnEmptyTable", "\n", {}, false},
        MalformedCase{"EmptyFile", "", {}, true},
        MalformedCase{"TruncatedMidEntry", "coins : 12 : System.Int32 ; fans : 3", kCoins12, true},
        MalformedCase{"TruncatedInsideTypeName", "coins : 12 : System.Int32 ; fans : 3 : System.In", kCoins12, true},
        MalformedCase{"FewerThanThreeParts", "coins : 12 : System.Int32 ; fans : 7 ; lonely\n", kCoins12, true},
        MalformedCase{"EmptyPieceBetweenEntries", "coins : 12 : System.Int32 ;  ; \n", kCoins12, true},
        MalformedCase{"IntegerThatIsText", "coins : 12 : System.Int32 ; fans : lots : System.Int32\n", kCoins12, true},
        MalformedCase{"IntegerTooLarge", "coins : 12 : System.Int32 ; fans : 99999999999 : System.Int32\n", kCoins12,
                      true},
        MalformedCase{"IntegerWithBlanks", "coins : 12 : System.Int32 ; fans :  5  : System.Int32\n", kCoins12, true},
        MalformedCase{"FloatWithComma", "coins : 12 : System.Int32 ; ratio : 1,5 : System.Single\n", kCoins12, true},
        MalformedCase{"FloatNotFinite", "coins : 12 : System.Int32 ; ratio : inf : System.Single\n", kCoins12, true},
        MalformedCase{"BooleanNotTrueOrFalse", "coins : 12 : System.Int32 ; flag : yes : System.Boolean\n", kCoins12,
                      true},
        MalformedCase{"UnsupportedType", "coins : 12 : System.Int32 ; big : 1 : System.Int64\n", kCoins12, true},
        MalformedCase{"MoreThanThreeParts", "coins : 12 : System.Int32 : extra\n", kCoins12, true},
        MalformedCase{"KeyTwiceLastWins", "coins : 1 : System.Int32 ; coins : 12 : System.Int32\n", kCoins12, true},
        MalformedCase{"WindowsLineEnding", "coins : 12 : System.Int32\r\n", kCoins12, false},
        MalformedCase{"OnlyTheFirstLineCounts", "coins : 12 : System.Int32\nfans : 3 : System.Int32\n", kCoins12, false},
        MalformedCase{"BinaryGarbage", std::string("\x01\xff : \x00 ; ;;:: \\", 15) + "\n", {}, true}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

// The text is not converted to a number. The caller gets its default, 5, and the log names the
// key.
TEST_F(PreferenceStoreTest, AValueOfAnotherTypeGivesTheDefault) {
  writeFile("coins : many : System.String\n");
  eng::ScopedLogCapture log;
  EXPECT_EQ(PreferenceStore::getInt("coins", 5), 5);
  EXPECT_TRUE(log->contains("coins"));
}

// The parameter is the stage of the flush after which it is cut off.
class InterruptedFlushTest : public SavedGameTest, public ::testing::WithParamInterface<FlushStage> {};

TEST_P(InterruptedFlushTest, LeavesTheOldFileReadable) {
  PreferenceStore::setInt("coins", 10);
  ASSERT_TRUE(PreferenceStore::flush());
  const FlushStage stopAt = GetParam();
  // The hook is asked at the stages of a flush, and false stops it there with the files as they
  // are at that moment.
  AtomicFile::setFaultHook([stopAt](FlushStage stage) { return stage != stopAt; });
  PreferenceStore::setInt("coins", 20);
  {
    eng::ScopedLogCapture dying;
    EXPECT_FALSE(PreferenceStore::flush());
  }

  // The process died there; the next start finds the old complete file.
  AtomicFile::setFaultHook(nullptr);
  PreferenceStore::unload();
  eng::ScopedLogCapture log;
  // Where the 10 comes from depends on the stage. Cut off after the temporary file, the main file
  // is still in place; cut off after the move, only the backup holds it.
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 10);

  // And the next save goes through and keeps the old file as the backup.
  PreferenceStore::setInt("coins", 30);
  ASSERT_TRUE(PreferenceStore::flush());
  PreferenceStore::unload();
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 30);
  // The abandoned flush may have left its temporary file behind. The next complete save has to use
  // it up or remove it.
  EXPECT_FALSE(std::filesystem::exists(AtomicFile::tempPath(path())));
  EXPECT_NE(readFile(AtomicFile::backupPath(path())).find("coins : 10 :"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Stages, InterruptedFlushTest,
                         ::testing::Values(FlushStage::TempWritten, FlushStage::OldMovedToBackup),
                         [](const ::testing::TestParamInfo<FlushStage>& info) {
                           return std::string(info.param == FlushStage::TempWritten ? "AfterTheTemporaryFile"
                                                                                     : "AfterTheBackup");
                         });

// The cut entry has neither a type nor a line break, so the main file yields nothing. A file that
// only lacks the break but has a whole entry is still read, as a later test shows.
TEST_F(PreferenceStoreTest, ADamagedFileFallsBackToTheBackup) {
  writeFile(AtomicFile::backupPath(path()), "coins : 10 : System.Int32\n");
  writeFile("coins : 2");  // cut short by a crash outside the game
  eng::ScopedLogCapture log;
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 10);
  EXPECT_TRUE(log->contains("backup"));

  // A damaged main file never replaces the good backup.
  PreferenceStore::setInt("coins", 11);
  ASSERT_TRUE(PreferenceStore::flush());
  EXPECT_EQ(readFile(AtomicFile::backupPath(path())), "coins : 10 : System.Int32\n");
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeWrittenIsReportedAndNothingIsLost) {
  DataFolder::useFolder("/nonexistent_sixman_folder/deeper");
  PreferenceStore::setInt("coins", 3);
  eng::ScopedLogCapture log;
  EXPECT_FALSE(PreferenceStore::flush());
  EXPECT_TRUE(log->contains("/nonexistent_sixman_folder/deeper"));
  // The failed flush leaves the table as it was, so play goes on with the value in memory.
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 3);
}

// A platform that keeps files in memory (the browser) stores them when told a write is
// complete: after every flush that reached the file, and never after one that did not.
int g_storedWrites = 0;
// A plain function has no state of its own, hence the counter at file level, which the test sets
// to zero before use.
void countStoredWrite() { ++g_storedWrites; }

TEST_F(PreferenceStoreTest, EveryCompleteWriteIsReportedForStorageAndNoFailedOne) {
  g_storedWrites = 0;
  eng::StorageSync::setListener(&countStoredWrite);
  PreferenceStore::setInt("coins", 1);
  ASSERT_TRUE(PreferenceStore::flush());
  PreferenceStore::setInt("coins", 2);
  ASSERT_TRUE(PreferenceStore::flush());
  EXPECT_EQ(g_storedWrites, 2);

  // The first of two different failures: this flush is stopped halfway, the one after the change
  // of folder cannot write at all. Neither may raise the count above 2.
  AtomicFile::setFaultHook([](FlushStage stage) { return stage != FlushStage::OldMovedToBackup; });
  PreferenceStore::setInt("coins", 3);
  EXPECT_FALSE(PreferenceStore::flush());
  AtomicFile::setFaultHook(nullptr);
  DataFolder::useFolder("/nonexistent_sixman_folder/deeper");
  PreferenceStore::setInt("coins", 4);
  eng::ScopedLogCapture log;
  EXPECT_FALSE(PreferenceStore::flush());
  EXPECT_EQ(g_storedWrites, 2);
  // The listener outlives the test; left in place it would go on counting the flushes of later
  // ones.
  eng::StorageSync::setListener(nullptr);
}

// The first usable source wins. A folder given as the option is taken as it stands, whereas the
// XDG folder gets /sixman and the home folder /.local/share/sixman appended. A relative XDG path
// is passed over, and with no source left there is no folder.
TEST(DataFolderTest, ChoosesTheCommandLineThenXdgThenHome) {
  struct Case {
    std::string option, xdg, home;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"/tmp/given", "/xdg", "/home/u", "/tmp/given"},
      {"", "/xdg", "/home/u", "/xdg/sixman"},
      {"", "", "/home/u", "/home/u/.local/share/sixman"},
      {"", "relative/xdg", "/home/u", "/home/u/.local/share/sixman"},
      {"", "", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(DataFolder::choose(c.option, c.xdg, c.home), c.expected) << c.option << c.xdg;
}

// Two missing levels are asked for at once, so creating only the last one would not do.
TEST_F(PreferenceStoreTest, ResolvingCreatesAMissingFolder) {
  const std::string folder = std::filesystem::path(path()).parent_path() / "a" / "b";
  EXPECT_EQ(DataFolder::resolve(folder), folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // useFolder() gives back the full path of the file inside the folder, not the folder.
  EXPECT_EQ(DataFolder::useFolder(folder), folder + "/" + PreferenceStore::kFileName);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using testing::SavedGameTest;
using LoadRuleTest = SavedGameTest;

// Its 10 coins differ from the default and from what the main files in these tests hold, so the
// number read tells which file was used.
const std::string kGoodBackup = "coins : 10 : System.Int32 ; fans : 4 : System.Int32\n";

TEST_F(LoadRuleTest, AGarbageMainFileIsSetAsideAndNeverPushesOutTheBackup) {
  // It ends in a line break and so counts as complete. It is rejected for having no valid entry,
  // not for being cut short.
  const std::string garbage = "\x01\x7f garbage without one entry \xff\xfe ::;;\n";
  writeFile(AtomicFile::backupPath(path()), kGoodBackup);
  writeFile(garbage);
  eng::ScopedLogCapture log;
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 10);
  EXPECT_TRUE(log->contains("holds no valid entry; reading the backup"));
  // Reading alone changes nothing on disk.
  EXPECT_EQ(readFile(), garbage);

  PreferenceStore::setInt("coins", 11);
  ASSERT_TRUE(PreferenceStore::flush());
  // The save moves the unreadable file here and not into the backup, where it would replace the
  // last good career.
  EXPECT_EQ(readFile(AtomicFile::damagedPath(path())), garbage);
  EXPECT_EQ(readFile(AtomicFile::backupPath(path())), kGoodBackup);
  PreferenceStore::unload();
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 11);
}

// One whole entry is enough for the main file to be used in spite of the missing break: 30 is
// read, not the backup's 10. The doubt about the file lasts for the session and is ended by the
// unload further down.
TEST_F(LoadRuleTest, AMainFileWithoutItsFinalLineBreakIsReadAndLeavesTheBackupAlone) {
  writeFile(AtomicFile::backupPath(path()), kGoodBackup);
  writeFile("coins : 30 : System.Int32");  // edited by hand
  eng::ScopedLogCapture log;
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 30);
  EXPECT_TRUE(log->contains("no line break"));
  // The career now comes from a file with a fault: nothing this session saves pushes out the
  // backup, however often it saves.
  for (int n = 0; n < 2; ++n) {
    PreferenceStore::setInt("coins", 31 + n);
    ASSERT_TRUE(PreferenceStore::flush());
  }
  EXPECT_EQ(readFile(AtomicFile::backupPath(path())), kGoodBackup);
  // A clean start from there rotates as usual.
  PreferenceStore::unload();
  PreferenceStore::setInt("coins", 40);
  ASSERT_TRUE(PreferenceStore::flush());
  // The backup is the 32 of the second save, the main file this session started from. It has no
  // fans entry, because the table came from the main file alone and nothing was merged in from the
  // old backup.
  EXPECT_EQ(readFile(AtomicFile::backupPath(path())), "coins : 32 : System.Int32\n");
}

// A lone line break is accepted as an empty table when there is nothing else, but a backup with
// entries is preferred to it. There is no content to preserve, so no damaged copy is made.
TEST_F(LoadRuleTest, AnEmptyMainFileGivesWayToTheBackupWithoutBeingSetAside) {
  for (const char* empty : {"", "\n"}) {
    writeFile(AtomicFile::backupPath(path()), kGoodBackup);
    writeFile(empty);
    // Without this the second round would be answered from the table loaded in the first.
    PreferenceStore::unload();
    eng::ScopedLogCapture log;
    EXPECT_EQ(PreferenceStore::getInt("coins", 0), 10) << "'" << empty << "'";
    EXPECT_TRUE(log->contains("reading the backup"));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::damagedPath(path())));
  }
}

TEST_F(LoadRuleTest, OnlyRegularFilesAreReadAndOnlyUpToTheCap) {
  const std::string folder = std::filesystem::path(path()).parent_path();
  const std::string fifo = folder + "/fifo", link = folder + "/zero", dir = folder + "/dir", big = folder + "/big",
                    edge = folder + "/edge";
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here. The file's
  // kind has to be noticed without such a wait.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Reading /dev/zero never meets a line break or an end. The link is judged by what it points to.
  std::filesystem::create_symlink("/dev/zero", link);
  std::filesystem::create_directory(dir);
  // One byte over the cap, and the next file exactly at it. The line break is not counted, so the
  // second is still Complete.
  writeFile(big, std::string(AtomicFile::kMaxLineBytes + 1, 'x') + "\n");
  writeFile(edge, std::string(AtomicFile::kMaxLineBytes, 'x') + "\n");
  const std::pair<std::string, FileState> cases[] = {
      {fifo, FileState::NotRegular}, {link, FileState::NotRegular}, {dir, FileState::NotRegular},
      {big, FileState::TooLong},     {edge, FileState::Complete},   {folder + "/none", FileState::Missing},
  };
  for (const auto& [file, expected] : cases) {
    std::string line;
    EXPECT_EQ(AtomicFile::readFirstLine(file, line), expected) << file;
    // Only a complete read hands over text; for the other states the line stays empty, so no
    // partial line can be mistaken for content.
    EXPECT_EQ(line.size(), expected == FileState::Complete ? AtomicFile::kMaxLineBytes : 0u) << file;
  }
}

// Keys that nothing asked for are carried along up to kMaxUnusedKeys. With 1000 more than that in
// the file and one of them read, 999 are too many, and the save drops them with a single warning.
TEST_F(LoadRuleTest, KeysThisVersionDoesNotUseAreKeptOnlyUpToABound) {
  std::string text = "coins : 5 : System.Int32";
  const int junk = static_cast<int>(PreferenceStore::kMaxUnusedKeys) + 1000;
  char name[16];
  for (int i = 0; i < junk; ++i) {
    // Padding with zeros makes alphabetical and numerical order agree, which the checks on the
    // kept names depend on. Two characters, five digits and the final NUL need 8 of the 16 bytes.
    std::snprintf(name, sizeof name, "u_%05d", i);
    text += std::string(" ; ") + name + " : 1 : System.Int32";
  }
  writeFile(text + "\n");
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 5);
  EXPECT_EQ(PreferenceStore::getInt("u_02999", 0), 1);  // used this session, so never dropped
  PreferenceStore::setInt("coins", 6);
  {
    eng::ScopedLogCapture log;
    ASSERT_TRUE(PreferenceStore::flush());
    EXPECT_EQ(log->count(eng::LogLevel::Warning), 1);
    EXPECT_TRUE(log->contains("999 are dropped"));
  }
  PreferenceStore::unload();
  const PreferenceTable& kept = PreferenceStore::table();
  // The bound covers unused keys only. The two on top are coins and u_02999, which were read in
  // this session.
  EXPECT_EQ(kept.size(), PreferenceStore::kMaxUnusedKeys + 2);
  EXPECT_TRUE(kept.count("u_01999") && kept.count("u_02999") && !kept.count("u_02000"));
  // The next session, using the same keys, has nothing more to drop.
  EXPECT_EQ(PreferenceStore::getInt("u_02999", 0), 1);
  PreferenceStore::setInt("coins", 7);
  // Opened after the reads, so it records this flush alone. The file is now exactly at the bound,
  // and a warning here would mean that every session loses more keys.
  eng::ScopedLogCapture log;
  ASSERT_TRUE(PreferenceStore::flush());
  EXPECT_EQ(log->count(eng::LogLevel::Warning), 0);
}

TEST_F(LoadRuleTest, ANulInAKeyAndAByteOrderMarkAreNotLostSilently) {
  // The literal is split after the mark because a hex escape takes in all hex digits that follow,
  // and the c of coins is one.
  writeFile(std::string("\xEF\xBB\xBF") + "coins : 5 : System.Int32 ; fa" + std::string(1, '\0') +
            "ns : 3 : System.Int32 ; music_on : 0 : System.Int32\n");
  eng::ScopedLogCapture log;
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 5);
  EXPECT_TRUE(log->contains("byte-order mark"));
  EXPECT_TRUE(log->contains("NUL character in its key, skipped: 'fa\\x00ns'"));
  // What remains is coins and music_on. The mark did not become part of the first key, and the
  // entry with the NUL was skipped without harming the one after it.
  EXPECT_EQ(PreferenceStore::table().size(), 2u);
}

// The second flush fails as well, since the change is still unsaved, but adds no second error to
// the log. takeNotice() is true once and then false, so the player is told a single time.
TEST_F(LoadRuleTest, AFailedSaveIsReportedOnceAndPlayGoesOn) {
  DataFolder::useFolder("/nonexistent_sixman_folder");
  PreferenceStore::setInt("coins", 3);
  eng::ScopedLogCapture log;
  EXPECT_FALSE(SaveHealth::failedThisSession());
  EXPECT_FALSE(PreferenceStore::flush());
  EXPECT_FALSE(PreferenceStore::flush());
  EXPECT_TRUE(SaveHealth::failedThisSession());
  EXPECT_NE(SaveHealth::firstFailure().find("/nonexistent_sixman_folder"), std::string::npos);
  EXPECT_EQ(log->count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(SaveHealth::takeNotice());
  EXPECT_FALSE(SaveHealth::takeNotice());
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 3);
}

// No folder by chance is a failure the player is told of; no file on purpose (a replay) is not.
TEST_F(LoadRuleTest, ATableKeptInMemoryOnPurposeReportsNoFailureUntilAPathIsSetAgain) {
  eng::ScopedLogCapture log;
  PreferenceStore::keepInMemoryOnly();
  PreferenceStore::setInt("coins", 3);
  // False again means that nothing was written. SaveHealth tells this from a real failure, which
  // the next two checks confirm.
  EXPECT_FALSE(PreferenceStore::flush());
  EXPECT_FALSE(SaveHealth::failedThisSession());
  EXPECT_EQ(log->count(eng::LogLevel::Warning) + log->count(eng::LogLevel::Error), 0);
  EXPECT_EQ(PreferenceStore::getInt("coins", 0), 3);

  // Setting a path ends the deliberate in-memory mode, even when the path leads to no file. The
  // same kind of flush is now recorded as a failed save.
  PreferenceStore::setFilePath("");
  PreferenceStore::setInt("coins", 4);
  EXPECT_FALSE(PreferenceStore::flush());
  EXPECT_TRUE(SaveHealth::failedThisSession());
}

}  // namespace
}  // namespace game
