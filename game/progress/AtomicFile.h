#pragma once
// Whole-file replacement that a crash cannot leave half written: the new contents go to a
// temporary file in the same folder, are flushed to disk and renamed over the old file. The
// previous complete file is kept beside it as a backup.
#include <functional>
#include <string>
#include <string_view>

namespace game {

enum class FlushStage {
  TempWritten,       // the temporary file is complete and on disk
  OldMovedToBackup,  // the previous file now sits under the backup name
};

enum class FileState { Missing, Incomplete, Complete };

class AtomicFile {
 public:
  // Tests stop a write at a stage, as if the process died there: the hook returns false.
  using FaultHook = std::function<bool(FlushStage)>;
  static void setFaultHook(FaultHook hook);

  static std::string tempPath(const std::string& path);
  static std::string backupPath(const std::string& path);

  // True when the new contents are in place under `path`.
  static bool write(const std::string& path, std::string_view contents);

  // The first line of a file, without its line break. A file is complete when that line
  // ends with a line break, as every file this game writes does.
  static FileState readFirstLine(const std::string& path, std::string& line);
};

}  // namespace game
