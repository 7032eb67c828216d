/*
 * Passes each call on to the sixman_web_storage functions. Mounting also registers sync() as the
 * StorageSync listener, after the folder is mounted.
 */
#include "engine/backends/web/WebStorage.h"

#include "engine/backends/web/WebPlatform.h"
#include "engine/base/StorageSync.h"

namespace eng::web {

void WebStorage::mount(const std::string& folder) {
  sixman_web_storage_mount(folder.c_str());
  StorageSync::setListener(&WebStorage::sync);
}

WebStorage::State WebStorage::state() {
  switch (sixman_web_storage_state()) {
    case 1: return State::Persistent;
    case 2: return State::Volatile;
    // Codes other than 1 and 2 count as still loading.
    default: return State::Loading;
  }
}

void WebStorage::sync() { sixman_web_storage_sync(); }

int WebStorage::completedSyncs() { return sixman_web_storage_syncs(); }

}  // namespace eng::web
