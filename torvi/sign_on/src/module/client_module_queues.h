// The client module's REQUEST queue, where a dialog's requests wait until that thread sends
// them. The sign-on library does not link the client module (the client module links it),
// so it looks the queue's getter up among the loaded modules when it needs it.

#ifndef TORVI_SIGN_ON_SRC_MODULE_CLIENT_MODULE_QUEUES_H_
#define TORVI_SIGN_ON_SRC_MODULE_CLIENT_MODULE_QUEUES_H_

namespace sign_on {

// Drops the queued requests of `owner`, and its request handles that wait for an answer.
// Without the client module loaded only the waiting handles are dropped.
void WithdrawRequestsOf(void* owner);

}  // namespace sign_on

#endif  // TORVI_SIGN_ON_SRC_MODULE_CLIENT_MODULE_QUEUES_H_
