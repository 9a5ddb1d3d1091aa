// Reaches the data-feed, K-line and report sessions' receive path without a server: the
// session is put into a chosen state of a connection attempt the I/O thread never made,
// and received bytes are decoded on the calling thread, as the decode thread decodes a
// connection's reads. The session's own decode thread is stopped first, so that the calling
// thread is the only one to decode: a boundary the I/O thread hands over (the end of the
// session after a refused code) would otherwise start a new connection's decoder under
// the caller's read.
//
// The I/O thread has no socket for that attempt: the close after a decode failure is
// dropped there, and a heartbeat started by an accepted session code would find none when
// its tick comes. A refused session code still ends the session, as it would with a
// connection. Use one object for one conversation, from one thread; never call Connect on
// it.

#ifndef KORVANE_SRC_TCP_CLIENT_SESSION_FOR_TESTING_H_
#define KORVANE_SRC_TCP_CLIENT_SESSION_FOR_TESTING_H_

#include <cstdint>

#include "tcp_client_session_impl.h"

namespace korvane {
namespace net {

class TcpClientSessionForTesting {
 public:
  using State = TcpClientSessionImpl::State;

  TcpClientSessionForTesting(SessionConfiguration* configuration, TcpClientSession::Delegate* delegate,
                             korvane_common::PacketOption option)
      : impl_(configuration, delegate, option) {}
  TcpClientSessionForTesting(const TcpClientSessionForTesting&) = delete;
  TcpClientSessionForTesting& operator=(const TcpClientSessionForTesting&) = delete;

  // Once, before Receive.
  void Enter(State state) {
    impl_.decode_.Stop();
    impl_.BeginConnection();
    impl_.state_word_.store(TcpClientSessionImpl::Word(impl_.decoding_attempt_, state));
  }

  // One read's bytes.
  void Receive(const char* data, std::uint32_t count) { impl_.ConsumeChunk(data, count); }

  State state() const { return impl_.state(); }

 private:
  TcpClientSessionImpl impl_;
};

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_SRC_TCP_CLIENT_SESSION_FOR_TESTING_H_
