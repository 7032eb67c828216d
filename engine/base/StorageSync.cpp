/*
 * Holds one process-wide callback, which fileWritten runs synchronously; with null it does
 * nothing.
 */
#include "engine/base/StorageSync.h"

namespace eng {

namespace {
StorageSync::Listener g_listener = nullptr;
}  // namespace

void StorageSync::setListener(Listener listener) { g_listener = listener; }

void StorageSync::fileWritten() {
  if (g_listener) g_listener();
}

}  // namespace eng
