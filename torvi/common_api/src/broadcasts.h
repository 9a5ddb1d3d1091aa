// The API delegate's broadcast manager, which the client module's models register with.

#ifndef TORVI_COMMON_API_SRC_BROADCASTS_H_
#define TORVI_COMMON_API_SRC_BROADCASTS_H_

#include "common_api/broadcast_manage2.h"

inline IBroadcastManage* Broadcasts() { return IBroadcastManage2::Manager(); }

#endif  // TORVI_COMMON_API_SRC_BROADCASTS_H_
