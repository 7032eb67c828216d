#pragma once
// Whole-file replacement that a crash cannot leave half written: the new contents go to a
// temporary file in the same folder, are flushed to disk and renamed over the old file. The
// previous file can be kept beside it as a backup.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace game {

enum class FlushStage {
  TempWritten,       // the temporary file is complete and on disk
  OldMovedToBackup,  // the previous file now sits under the backup name
};

enum class FileState {
  Missing,
  NotRegular,  // a folder, a pipe, a device: never opened for reading
  TooLong,     // no line break within the size cap
  Unreadable,  // exists but cannot be opened or read
  Incomplete,  // the first line has no line break after it
  Complete,
};

// What to do with the file being replaced.
enum class OldFile { KeepAsBackup, Discard };

class AtomicFile {
 public:
  // Far above any real save file; a longer first line is not read at all.
  static constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

  // Tests stop a write at a stage, as if the process died there: the hook returns false.
  using FaultHook = std::function<bool(FlushStage)>;
  static void setFaultHook(FaultHook hook);

  static std::string tempPath(const std::string& path);
  static std::string backupPath(const std::string& path);
  // Where a file that could not be read is kept aside.
  static std::string damagedPath(const std::string& path);

  // True when the new contents are in place under `path`. With KeepAsBackup the old file
  // becomes the backup, but only when it is a complete regular file. Otherwise `error` says
  // why not (it is also logged) and the backup is untouched.
  static bool write(const std::string& path, std::string_view contents, OldFile old, std::string& error);

  // The first line of a file, without its line break. Only regular files are opened, and a
  // line is read up to kMaxLineBytes. A file is complete when that line ends with a line
  // break, as every file this game writes does.
  static FileState readFirstLine(const std::string& path, std::string& line);
  // Why a file in that state was not read, for the log ("is a folder, a pipe or a device").
  static const char* describe(FileState state);
};

}  // namespace game
