#pragma once
// The process-wide key-value store behind the saved data. It loads its file lazily on first
// use and writes it back only on `flush`, atomically, keeping the previous file as a backup.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/progress/PreferenceValue.h"

namespace game {

class PreferenceStore {
 public:
  static constexpr const char* kFileName = "sixman_save.txt";

  // Where the file lives; forgets the loaded table so the next use reads this file.
  // An empty path keeps the table in memory only.
  static void setFilePath(std::string path);
  static const std::string& filePath();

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

  // Writes the whole table when anything has changed since loading. True when the file was
  // written.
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
