#pragma once
// Saved files in the browser: a folder of the in-memory file system backed by IndexedDB. Its
// files are loaded when the page starts, before the game reads them, and stored back after
// every complete write (eng::StorageSync), so closing the tab loses nothing that was saved.
#include <string>

namespace eng::web {

class WebStorage {
 public:
  enum class State { Loading, Persistent, Volatile };

  // Mounts the browser's storage at `folder` and starts loading it.
  static void mount(const std::string& folder);
  // Loading until the saved files are in place; Volatile when the browser keeps nothing
  // (a private window, storage switched off): the game runs and forgets on close.
  static State state();
  // Stores the folder's files now (one store at a time; the last request always runs).
  static void sync();
  static int completedSyncs();
};

}  // namespace eng::web
