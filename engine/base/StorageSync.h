#pragma once
// Some platforms hold files in memory until told to store them (a browser keeps them in its
// IndexedDB). Whoever completes a write of a file that must survive the process says so
// here; such a platform listens and stores the files then.
namespace eng {

class StorageSync {
 public:
  using Listener = void (*)();
  // One listener; null: none (files on a disk need nothing more).
  static void setListener(Listener listener);
  static void fileWritten();
};

}  // namespace eng
