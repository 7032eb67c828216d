#include "game/progress/PreferenceStore.h"

#include "engine/base/Log.h"
#include "game/progress/AtomicFile.h"
#include "game/progress/PreferenceFormat.h"

namespace game {

namespace {

struct StoreState {
  std::string path;
  PreferenceTable table;
  bool loaded = false;
  bool changed = false;
};

StoreState& state() {
  static StoreState s;
  return s;
}

void load(StoreState& s) {
  s.loaded = true;
  s.changed = false;
  s.table.clear();
  if (s.path.empty()) return;

  std::string line;
  const FileState main = AtomicFile::readFirstLine(s.path, line);
  if (main != FileState::Complete) {
    std::string backupLine;
    const std::string backup = AtomicFile::backupPath(s.path);
    if (AtomicFile::readFirstLine(backup, backupLine) == FileState::Complete) {
      eng::Log::warning("Saved data: " + s.path + (main == FileState::Missing ? " is missing" : " is incomplete") +
                        "; reading the backup " + backup);
      line = std::move(backupLine);
    } else if (main == FileState::Incomplete) {
      eng::Log::warning("Saved data: " + s.path + " is incomplete and has no backup; reading what is there");
    } else {
      return;  // first launch
    }
  }
  PreferenceFormat::parse(line, s.table);
  eng::Log::debug("Saved data loaded from " + s.path, eng::LogLevel::Info);
}

StoreState& loaded() {
  StoreState& s = state();
  if (!s.loaded) load(s);
  return s;
}

}  // namespace

void PreferenceStore::setFilePath(std::string path) {
  StoreState& s = state();
  s.path = std::move(path);
  s.loaded = false;
  s.changed = false;
  s.table.clear();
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
  if (const T* value = std::get_if<T>(&it->second)) return *value;
  eng::Log::warning("Saved data: '" + key + "' holds a " + PreferenceFormat::typeName(it->second) +
                    ", not a " + PreferenceFormat::typeName(PreferenceValue(defaultValue)) + "; using the default");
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
  s.table[key] = std::move(value);
  s.changed = true;
}

void PreferenceStore::setInt(const std::string& key, std::int32_t value) { set(key, value); }
void PreferenceStore::setString(const std::string& key, const std::string& value) { set(key, value); }
void PreferenceStore::setFloat(const std::string& key, float value) { set(key, value); }
void PreferenceStore::setBool(const std::string& key, bool value) { set(key, value); }

bool PreferenceStore::hasKey(const std::string& key) { return loaded().table.count(key) != 0; }

void PreferenceStore::deleteAll() { loaded().table.clear(); }

bool PreferenceStore::isChanged() { return loaded().changed; }

bool PreferenceStore::flush() {
  StoreState& s = loaded();
  if (!s.changed) return false;
  if (s.path.empty()) {
    eng::Log::warning("Saved data: no data folder, nothing written");
    return false;
  }
  return AtomicFile::write(s.path, PreferenceFormat::serialise(s.table) + "\n");
}

const PreferenceTable& PreferenceStore::table() { return loaded().table; }

void PreferenceStore::unload() {
  StoreState& s = state();
  s.loaded = false;
  s.changed = false;
  s.table.clear();
}

}  // namespace game
