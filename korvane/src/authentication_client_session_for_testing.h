// Reaches the trade session's receive path without a server: the session is put into a
// chosen state as if a connection had brought it there, and received bytes are decoded on
// the calling thread, as the decode thread decodes a connection's reads.
//
// The session's I/O thread never sees that connection: whatever the conversation sends,
// and the heartbeat it would start, belong to an attempt the I/O thread never made, and are
// dropped there. A close the conversation asks for still runs, on the I/O thread, as it
// would without a stream. Use one object for one conversation, from one thread; never call
// Connect on it.

#ifndef KORVANE_SRC_AUTHENTICATION_CLIENT_SESSION_FOR_TESTING_H_
#define KORVANE_SRC_AUTHENTICATION_CLIENT_SESSION_FOR_TESTING_H_

#include <cstdint>
#include <string>

#include "base/logging.h"

#include "authentication_client_session_impl.h"

namespace korvane {
namespace net {

class AuthenticationClientSessionForTesting {
 public:
  using State = AuthenticationClientSessionImpl::State;
  using BoundValues = AuthenticationClientSessionImpl::BoundValues;

  AuthenticationClientSessionForTesting(SessionConfiguration* configuration,
                                        AuthenticationClientSession::Delegate* delegate)
      : impl_(configuration, delegate) {}
  AuthenticationClientSessionForTesting(const AuthenticationClientSessionForTesting&) = delete;
  AuthenticationClientSessionForTesting& operator=(const AuthenticationClientSessionForTesting&) = delete;

  // Once, before Receive. `logged_on` says whether an earlier connection of the session had
  // logged on, so that this one is a reconnect. Not STATE_DISCONNECTING: a close under way
  // is the I/O thread's, and without one the session would never end.
  void Enter(State state, bool logged_on, const BoundValues& values) {
    DCHECK_NE(state, State::STATE_DISCONNECTING);
    {
      AuthenticationClientSessionImpl::Lock hold(impl_.conversation_lock_);
      impl_.bound_values_ = values;
    }
    // The calling thread is the only one to decode: a boundary the I/O thread hands over
    // (the end of the session) would otherwise start a new connection's decoder under the
    // caller's read.
    impl_.decode_.Stop();
    // One attempt ahead of the I/O thread's count, which stays where it is.
    impl_.current_attempt_.store(impl_.current_attempt_.load() + 1);
    impl_.BeginConnection();
    impl_.logged_on_.store(logged_on);
    impl_.reconnect_disabled_.store(!logged_on);
    impl_.state_.store(state);
  }

  // One read's bytes.
  void Receive(const char* data, std::uint32_t count) { impl_.ConsumeChunk(data, count); }

  // The user's answer to a step the delegate was handed, as HandleSMS gives it.
  void AnswerStep(const char* answer_xml, const std::string& value) { impl_.DoUserStep(answer_xml, value); }

  State state() const { return impl_.state(); }

 private:
  AuthenticationClientSessionImpl impl_;
};

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_SRC_AUTHENTICATION_CLIENT_SESSION_FOR_TESTING_H_
