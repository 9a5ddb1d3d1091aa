/*
 * Keeps one process-wide broker pointer in an atomic, null until one is set, so threads swap and
 * read it without a lock.
 */
#include "win32/remote_windows.h"

#include <atomic>

#include "remote_broker.h"

namespace win32 {
namespace {
std::atomic<RemoteWindowBroker*> g_broker{nullptr};
}

void SetRemoteWindowBroker(RemoteWindowBroker* broker) { g_broker.store(broker); }

namespace internal {
RemoteWindowBroker* CurrentRemoteBroker() { return g_broker.load(); }
}  // namespace internal

}  // namespace win32
