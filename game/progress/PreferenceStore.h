#pragma once
// The process-wide key-value store behind the saved data. It loads its file lazily on first
// use and writes it back only on `flush`, atomically, keeping the previous good file as a
// backup.
//
// Loading: the main file is read whenever its first line gives at least one valid entry
// (skipped entries are logged); the backup is read when the main file is missing or gives
// none. A main file that had contents but gave nothing is renamed aside (".damaged") by the
// first flush; loading alone never changes anything on disk. When
// the career came from a file with any fault (entries skipped, no final line break, a value
// out of its domain), nothing this session saves replaces the backup.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/progress/PreferenceValue.h"

namespace game {

class PreferenceStore {
 public:
  static constexpr const char* kFileName = "sixman_save.txt";
  // Keys this version does not use (a newer version may have written them) kept at most.
  static constexpr std::size_t kMaxUnusedKeys = 2000;

  // Where the file lives; forgets the loaded table so the next use reads this file.
  // An empty path keeps the table in memory only.
  static void setFilePath(std::string path);
  static const std::string& filePath();
  // No file, on purpose (a replayed match, a pinned run): the table lives in memory, and a
  // flush writes nothing and reports no failure. The next setFilePath ends it.
  static void keepInMemoryOnly();

  static std::int32_t getInt(const std::string& key, std::int32_t defaultValue);
  static std::string getString(const std::string& key, const std::string& defaultValue);
  static float getFloat(const std::string& key, float defaultValue);
  static bool getBool(const std::string& key, bool defaultValue);

  static void setInt(const std::string& key, std::int32_t value);
  static void setString(const std::string& key, const std::string& value);
  static void setFloat(const std::string& key, float value);
  static void setBool(const std::string& key, bool value);

  static bool hasKey(const std::string& key);
  static void deleteAll();
  static bool isChanged();

  // The loaded file held a value outside its domain or otherwise not to be trusted: this
  // session's flushes leave the backup as it is.
  static void distrustLoadedFile();

  // Writes the whole table when anything has changed since loading. True when the file was
  // written; a failed write is also reported to SaveHealth.
  static bool flush();

  static const PreferenceTable& table();
  // Forgets the table as a restart of the process would; the file stays.
  static void unload();

 private:
  template <typename T>
  static T get(const std::string& key, const T& defaultValue);
  static void set(const std::string& key, PreferenceValue value);
};

}  // namespace game
