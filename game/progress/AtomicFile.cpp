/*
 * Replaces a whole file through a temporary neighbour and reads back the first line of a file
 * under a size cap. A write goes temporary file, flush, optional move of the old file to the
 * backup name, rename into place, folder flush; each step relies on the one before it. The reader
 * also serves the writer, which uses it to judge whether the old file deserves to become the
 * backup. Failures come back as an error text or a FileState, not as exceptions of this code's
 * own.
 */
#include "game/progress/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/StorageSync.h"

namespace game {

namespace {

// A local static is built on first use, so the hook can be set or read whatever the order in which
// other globals are initialised.
AtomicFile::FaultHook& faultHook() {
  static AtomicFile::FaultHook hook;
  return hook;
}

bool continueAfter(FlushStage stage) {
  const AtomicFile::FaultHook& hook = faultHook();
  return !hook || hook(stage);
}

std::string errorText() { return std::strerror(errno); }

bool failWith(std::string& error, std::string text) {
  eng::Log::warning(text);
  error = std::move(text);
  return false;
}

bool writeAndSync(const std::string& path, std::string_view contents, std::string& error) {
  // A temporary file left by a process that died is replaced, never written through: it
  // could be a link pointing anywhere.
  ::unlink(path.c_str());
  // O_EXCL makes the open fail if something has taken the name again since the unlink, instead of
  // writing into it.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return failWith(error, "Cannot open " + path + " for writing: " + errorText());
  std::size_t done = 0;
  bool ok = true;
  while (done < contents.size()) {
    // A write may accept only part of the data: if 6 of 10 bytes go out, the next round sends 4
    // from offset 6. An interrupted call moved nothing and is simply repeated.
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  // The contents must be on disk before the caller renames the file; otherwise a power cut could
  // leave the final name on a file with missing data.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (!ok) {
    // The text is taken before close, which may overwrite errno.
    const std::string why = errorText();
    ::close(fd);
    return failWith(error, "Cannot write " + path + ": " + why);
  }
  if (::close(fd) != 0) return failWith(error, "Cannot close " + path + ": " + errorText());
  return true;
}

// Makes the renames themselves durable.
void syncFolder(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare file name has no parent path, so the working folder is flushed instead.
  if (folder.empty()) folder = std::filesystem::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failure here is not reported, since the new file is already in place by then.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Reads from `fd` until the first line break, at most kMaxLineBytes.
FileState readLine(int fd, std::string& line) {
  constexpr std::size_t kChunk = 64 * 1024;
  while (true) {
    const std::size_t start = line.size();
    line.resize(start + kChunk);
    const ssize_t n = ::read(fd, line.data() + start, kChunk);
    if (n < 0) {
      // Cuts off the chunk that was never filled, so a retry starts at the same offset.
      line.resize(start);
      if (errno == EINTR) continue;
      return FileState::Unreadable;
    }
    line.resize(start + static_cast<std::size_t>(n));
    // Earlier chunks held no line break, so the search starts at the new bytes.
    const std::size_t end = line.find('\n', start);
    if (end != std::string::npos) {
      // The break's position is the line's length: exactly 1048576 bytes still pass, one more is
      // too long.
      if (end > AtomicFile::kMaxLineBytes) return FileState::TooLong;
      line.resize(end);
      return FileState::Complete;
    }
    if (line.size() > AtomicFile::kMaxLineBytes) return FileState::TooLong;
    // End of file without a line break. The text read so far stays in the line, and an empty file
    // ends here too.
    if (n == 0) return FileState::Incomplete;
  }
}

}  // namespace

void AtomicFile::setFaultHook(FaultHook hook) { faultHook() = std::move(hook); }

std::string AtomicFile::tempPath(const std::string& path) { return path + ".tmp"; }
std::string AtomicFile::backupPath(const std::string& path) { return path + ".bak"; }
std::string AtomicFile::damagedPath(const std::string& path) { return path + ".damaged"; }

bool AtomicFile::write(const std::string& path, std::string_view contents, OldFile old, std::string& error) {
  error.clear();
  const std::string temp = tempPath(path);
  if (!writeAndSync(temp, contents, error)) {
    ::unlink(temp.c_str());
    return false;
  }
  // A stop requested by the hook leaves the temporary file lying there, as a dead process would;
  // the next write unlinks it first.
  if (!continueAfter(FlushStage::TempWritten)) {
    error = "the write of " + path + " was cut short";
    return false;
  }

  // Only a complete file is worth keeping as the backup; a damaged one would push the last
  // good backup out.
  std::string ignored;
  if (old == OldFile::KeepAsBackup && readFirstLine(path, ignored) == FileState::Complete) {
    // From here until the next rename nothing sits under the path itself; the old contents are
    // under the backup name and the new ones in the temporary file. A failed backup is only logged
    // and the replacement goes on.
    if (std::rename(path.c_str(), backupPath(path).c_str()) != 0) {
      eng::Log::warning("Cannot keep a backup of " + path + ": " + errorText());
    }
  }
  if (!continueAfter(FlushStage::OldMovedToBackup)) {
    error = "the write of " + path + " was cut short";
    return false;
  }

  // Both names are in the same folder, so the rename swaps the file in one step and a reader sees
  // either the old or the new one.
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = errorText();
    ::unlink(temp.c_str());
    return failWith(error, "Cannot replace " + path + ": " + why);
  }
  syncFolder(path);
  eng::StorageSync::fileWritten();
  return true;
}

FileState AtomicFile::readFirstLine(const std::string& path, std::string& line) {
  line.clear();
  // Whatever is not a regular file is never opened: a pipe would wait for a writer for ever
  // and a device such as /dev/zero never ends.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
  if (!S_ISREG(info.st_mode)) return FileState::NotRegular;
  // O_NONBLOCK keeps the open from waiting if a pipe has taken the file's place since the stat.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? FileState::Missing : FileState::Unreadable;
  // It may have been swapped since the check above.
  FileState state = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? readLine(fd, line) : FileState::NotRegular;
  ::close(fd);
  // Only Complete and Incomplete hand text back; for the other states the buffer, which can exceed
  // 1 MiB, is emptied and released.
  if (state != FileState::Complete && state != FileState::Incomplete) {
    line.clear();
    line.shrink_to_fit();
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();  // a file edited on another system
  return state;
}

const char* AtomicFile::describe(FileState state) {
  switch (state) {
    case FileState::Missing: return "is missing";
    case FileState::NotRegular: return "is not a regular file (a folder, a pipe or a device)";
    case FileState::TooLong: return "has a first line longer than 1 MiB";
    case FileState::Unreadable: return "cannot be read";
    case FileState::Incomplete: return "is incomplete";
    case FileState::Complete: return "is complete";
  }
  return "is in an unknown state";
}

}  // namespace game
