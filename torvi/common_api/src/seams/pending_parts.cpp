#include "seams/pending_parts.h"

#include <atomic>

namespace common_api {

namespace {

PendingParts g_defaults;
std::atomic<PendingParts*> g_parts{&g_defaults};

}  // namespace

PendingParts& GetPendingParts() { return *g_parts.load(); }

void SetPendingPartsForTesting(PendingParts* parts) { g_parts.store(parts ? parts : &g_defaults); }

}  // namespace common_api
