// The API delegate's broadcast manager, which the client module's models register with.
#ifndef COMMON_API_BROADCASTS_H_
#define COMMON_API_BROADCASTS_H_

#include "common_api/broadcast_manage2.h"

inline IBroadcastManage* Broadcasts() { return IBroadcastManage2::Manager(); }

#endif  // COMMON_API_BROADCASTS_H_
