// Where the replies and pushes that the secondary sessions' APIs parse go: the request
// handles waiting for them, and the broadcast manager's subscribers. Any thread.

#ifndef TORVI_COMMON_API_SRC_SESSIONS_SECONDARY_SESSION_LINKS_H_
#define TORVI_COMMON_API_SRC_SESSIONS_SECONDARY_SESSION_LINKS_H_

struct BasePushRespond;
struct _ReferenceNoType;
struct error_rsp;

namespace common_api {

// The handle waiting under the record's (or the error's) reference number gets both.
void DeliverReply(_ReferenceNoType* rsp, error_rsp* error);
// The push reaches its subscribers on its type's thread.
void DeliverPush(unsigned char type, BasePushRespond* push);

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_SESSIONS_SECONDARY_SESSION_LINKS_H_
