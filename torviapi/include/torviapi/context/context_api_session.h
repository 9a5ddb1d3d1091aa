// ContextAPISession: a caller's identity towards the context API. Every request carries a
// weak pointer to it, and a result reaches the caller's callback only while the session
// object exists.
//
// Ids start at 1 and are never reused. A session is created, used, disconnected and
// destroyed on one thread, the thread that receives its results. Disconnect (or the
// destructor, whichever comes first) tells every model once that the caller has gone;
// results already on their way still arrive until the object is destroyed.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CONTEXT_API_SESSION_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CONTEXT_API_SESSION_H_

#include <atomic>

#include "base/weak_ptr.h"

class ContextAPISession : public base::SupportsWeakPtr<ContextAPISession> {
 public:
  ContextAPISession();
  ContextAPISession(const ContextAPISession&) = delete;
  ContextAPISession& operator=(const ContextAPISession&) = delete;
  ~ContextAPISession();

  int GetSessionID() const { return session_id_; }
  void Disconnect();

  // The last id handed out; 0 before the first session.
  static std::atomic<int> s_session_id_increment;

 private:
  const int session_id_;
  bool disconnected_ = false;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_CONTEXT_API_SESSION_H_
