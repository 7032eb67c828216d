#include "game/progress/PreferenceStore.h"

#include <cstdio>
#include <iterator>
#include <set>

#include "engine/base/Log.h"
#include "game/progress/AtomicFile.h"
#include "game/progress/PreferenceFormat.h"
#include "game/progress/SaveHealth.h"

namespace game {

namespace {

struct StoreState {
  std::string path;
  PreferenceTable table;
  // Keys loaded from the file that this session has neither read nor written.
  std::set<std::string> unused;
  bool loaded = false;
  bool changed = false;
  // The file under `path` is a sound save, worth keeping as the backup on the next flush.
  bool mainIsGood = false;
  // What this session saves may push the backup out. Not once the career came from a file
  // with a fault: the backup then stays as it is until a later session loads cleanly.
  bool mayReplaceBackup = true;
  // The main file had contents but gave nothing; it is moved aside before the first write.
  bool mainIsDamaged = false;
  // Without a file on purpose: nothing to write, nothing to report.
  bool memoryOnly = false;
};

StoreState& state() {
  static StoreState s;
  return s;
}

// Nothing loaded; the path (or the want of one) stays.
void forget(StoreState& s) {
  std::string path = std::move(s.path);
  const bool memoryOnly = s.memoryOnly;
  s = StoreState{};
  s.path = std::move(path);
  s.memoryOnly = memoryOnly;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct FileRead {
  FileState state = FileState::Missing;
  int skipped = 0;
  bool hadText = false;  // the first line held something
};

FileRead readInto(const std::string& path, PreferenceTable& table) {
  std::string line;
  FileRead r;
  r.state = AtomicFile::readFirstLine(path, line);
  if (r.state != FileState::Complete && r.state != FileState::Incomplete) return r;
  // An editor's mark of the text encoding would otherwise become part of the first key.
  if (std::string_view(line).substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    eng::Log::warning("Saved data: " + path + " starts with a byte-order mark; it is ignored");
    line.erase(0, kByteOrderMark.size());
  }
  r.hadText = !line.empty();
  r.skipped = PreferenceFormat::parse(line, table);
  return r;
}

// Why a file gave no entry; empty for a file that is simply not there.
std::string whyNothing(const FileRead& r) {
  switch (r.state) {
    case FileState::Missing: return {};
    case FileState::Complete:
    case FileState::Incomplete:
      if (r.hadText) return "holds no valid entry";
      return r.state == FileState::Complete ? "holds an empty table" : "is empty";
    default: return AtomicFile::describe(r.state);
  }
}

bool isDamaged(const FileRead& r) {
  return r.hadText || r.state == FileState::TooLong || r.state == FileState::Unreadable;
}

// A file that had something in it but could not be read is moved out of the way when the game
// first saves, so that no save replaces it unseen, and kept for whoever wants to look at it.
// Until then nothing on disk changes: a session that only reads leaves the folder as it was.
void setAside(const std::string& path) {
  const std::string aside = AtomicFile::damagedPath(path);
  if (std::rename(path.c_str(), aside.c_str()) == 0)
    eng::Log::warning("Saved data: the unreadable " + path + " is kept as " + aside);
  else
    eng::Log::warning("Saved data: cannot move the unreadable " + path + " aside to " + aside);
}

void load(StoreState& s) {
  forget(s);
  s.loaded = true;
  if (s.path.empty()) return;

  const FileRead main = readInto(s.path, s.table);
  if (!s.table.empty()) {
    if (main.state == FileState::Incomplete)
      eng::Log::warning("Saved data: " + s.path + " has no line break at its end; read all the same");
    s.mainIsGood = main.state == FileState::Complete && main.skipped == 0;
    s.mayReplaceBackup = s.mainIsGood;
  } else {
    s.table.clear();
    const std::string backup = AtomicFile::backupPath(s.path);
    const FileRead old = readInto(backup, s.table);
    const std::string mainProblem = whyNothing(main);
    if (!s.table.empty()) {
      eng::Log::warning("Saved data: " + s.path + " " + (mainProblem.empty() ? "is missing" : mainProblem) +
                        "; reading the backup " + backup);
      s.mayReplaceBackup = old.state == FileState::Complete && old.skipped == 0;
    } else {
      s.table.clear();
      const std::string backupProblem = whyNothing(old);
      // An empty line is the store's own form of an empty table: nothing to say about it.
      const bool emptyTable = main.state == FileState::Complete && !main.hadText;
      if ((!mainProblem.empty() && !emptyTable) || !backupProblem.empty()) {
        eng::Log::warning("Saved data: " + s.path + " " + (mainProblem.empty() ? "is missing" : mainProblem) +
                          " and the backup " + (backupProblem.empty() ? "is missing" : backupProblem) +
                          "; starting from the defaults");
      }
    }
    s.mainIsDamaged = isDamaged(main);
  }
  for (const auto& entry : s.table) s.unused.insert(s.unused.end(), entry.first);
  eng::Log::debug("Saved data loaded from " + s.path, eng::LogLevel::Info);
}

StoreState& loaded() {
  StoreState& s = state();
  if (!s.loaded) load(s);
  return s;
}

void markUsed(StoreState& s, const std::string& key) {
  if (!s.unused.empty()) s.unused.erase(key);
}

// Keys a newer version may have written are kept, but only so many of them: junk must not
// grow the file for ever.
void dropExcessUnusedKeys(StoreState& s) {
  if (s.unused.size() <= PreferenceStore::kMaxUnusedKeys) return;
  const std::size_t total = s.unused.size(), kept = PreferenceStore::kMaxUnusedKeys;
  const auto first = std::next(s.unused.begin(), static_cast<std::ptrdiff_t>(kept));
  for (auto it = first; it != s.unused.end(); ++it) s.table.erase(*it);
  s.unused.erase(first, s.unused.end());
  eng::Log::warning("Saved data: " + std::to_string(total) + " keys in the file are not used by this version; the first " +
                    std::to_string(kept) + " are kept, " + std::to_string(total - kept) + " are dropped");
}

}  // namespace

void PreferenceStore::setFilePath(std::string path) {
  state().path = std::move(path);
  state().memoryOnly = false;
  unload();
}

void PreferenceStore::keepInMemoryOnly() {
  setFilePath("");
  state().memoryOnly = true;
}

const std::string& PreferenceStore::filePath() { return state().path; }

template <typename T>
T PreferenceStore::get(const std::string& key, const T& defaultValue) {
  StoreState& s = loaded();
  auto it = s.table.find(key);
  if (it == s.table.end()) {
    s.table.emplace(key, PreferenceValue(defaultValue));
    s.changed = true;
    return defaultValue;
  }
  markUsed(s, key);
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  eng::Log::warning("Saved data: '" + key + "' holds a " + PreferenceFormat::typeName(it->second) +
                    ", not a " + PreferenceFormat::typeName(PreferenceValue(defaultValue)) + "; using the default");
  distrustLoadedFile();
  return defaultValue;
}

std::int32_t PreferenceStore::getInt(const std::string& key, std::int32_t defaultValue) { return get(key, defaultValue); }
std::string PreferenceStore::getString(const std::string& key, const std::string& defaultValue) {
  return get(key, defaultValue);
}
float PreferenceStore::getFloat(const std::string& key, float defaultValue) { return get(key, defaultValue); }
bool PreferenceStore::getBool(const std::string& key, bool defaultValue) { return get(key, defaultValue); }

void PreferenceStore::set(const std::string& key, PreferenceValue value) {
  StoreState& s = loaded();
  markUsed(s, key);
  s.table[key] = std::move(value);
  s.changed = true;
}

void PreferenceStore::setInt(const std::string& key, std::int32_t value) { set(key, value); }
void PreferenceStore::setString(const std::string& key, const std::string& value) { set(key, value); }
void PreferenceStore::setFloat(const std::string& key, float value) { set(key, value); }
void PreferenceStore::setBool(const std::string& key, bool value) { set(key, value); }

bool PreferenceStore::hasKey(const std::string& key) { return loaded().table.count(key) != 0; }

void PreferenceStore::deleteAll() {
  StoreState& s = loaded();
  s.table.clear();
  s.unused.clear();
}

bool PreferenceStore::isChanged() { return loaded().changed; }

void PreferenceStore::distrustLoadedFile() { loaded().mayReplaceBackup = false; }

bool PreferenceStore::flush() {
  StoreState& s = loaded();
  if (!s.changed) return false;
  if (s.path.empty() && s.memoryOnly) return false;
  if (s.path.empty()) {
    eng::Log::warning("Saved data: no data folder, nothing written");
    SaveHealth::recordFailure("there is no data folder");
    return false;
  }
  dropExcessUnusedKeys(s);
  if (s.mainIsDamaged) {
    setAside(s.path);
    s.mainIsDamaged = false;
  }
  std::string error;
  const OldFile old = s.mainIsGood && s.mayReplaceBackup ? OldFile::KeepAsBackup : OldFile::Discard;
  if (!AtomicFile::write(s.path, PreferenceFormat::serialise(s.table) + "\n", old, error)) {
    SaveHealth::recordFailure(error);
    return false;
  }
  s.mainIsGood = true;
  return true;
}

const PreferenceTable& PreferenceStore::table() { return loaded().table; }

void PreferenceStore::unload() { forget(state()); }

}  // namespace game
