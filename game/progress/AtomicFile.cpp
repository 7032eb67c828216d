#include "game/progress/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace game {

namespace {

AtomicFile::FaultHook& faultHook() {
  static AtomicFile::FaultHook hook;
  return hook;
}

bool continueAfter(FlushStage stage) {
  const AtomicFile::FaultHook& hook = faultHook();
  return !hook || hook(stage);
}

std::string errorText() { return std::strerror(errno); }

bool writeAndSync(const std::string& path, std::string_view contents) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    eng::Log::warning("Cannot open " + path + " for writing: " + errorText());
    return false;
  }
  std::size_t done = 0;
  bool ok = true;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (!ok) eng::Log::warning("Cannot write " + path + ": " + errorText());
  if (::close(fd) != 0 && ok) {
    eng::Log::warning("Cannot close " + path + ": " + errorText());
    ok = false;
  }
  return ok;
}

// Makes the renames themselves durable.
void syncFolder(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = std::filesystem::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void AtomicFile::setFaultHook(FaultHook hook) { faultHook() = std::move(hook); }

std::string AtomicFile::tempPath(const std::string& path) { return path + ".tmp"; }
std::string AtomicFile::backupPath(const std::string& path) { return path + ".bak"; }

bool AtomicFile::write(const std::string& path, std::string_view contents) {
  const std::string temp = tempPath(path);
  if (!writeAndSync(temp, contents)) {
    std::remove(temp.c_str());
    return false;
  }
  if (!continueAfter(FlushStage::TempWritten)) return false;

  // Only a complete file is worth keeping as the backup; a damaged one would push the last
  // good backup out.
  std::string ignored;
  if (readFirstLine(path, ignored) == FileState::Complete) {
    if (std::rename(path.c_str(), backupPath(path).c_str()) != 0) {
      eng::Log::warning("Cannot keep a backup of " + path + ": " + errorText());
    }
  }
  if (!continueAfter(FlushStage::OldMovedToBackup)) return false;

  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    eng::Log::warning("Cannot replace " + path + ": " + errorText());
    std::remove(temp.c_str());
    return false;
  }
  syncFolder(path);
  return true;
}

FileState AtomicFile::readFirstLine(const std::string& path, std::string& line) {
  line.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileState::Missing;
  std::getline(in, line);
  const bool complete = !in.eof() && !in.fail();
  if (!line.empty() && line.back() == '\r') line.pop_back();  // a file edited on another system
  return complete ? FileState::Complete : FileState::Incomplete;
}

}  // namespace game
