// SecondarySessionConnection: the network half that the data-feed, K-line and report
// sessions share: one plain TCP session of the network library at a time, built from a
// server address of the data cache and the trade logon's session code, directly or
// through the SOCKS5 proxy the current setting names.
//
// Threads: Connect and Shutdown run on the REQUEST thread (Shutdown also on the UI thread
// once REQUEST has stopped); WithSession may be called from any thread but the session's
// own two. An old session is dropped only after its callbacks have been switched off
// (Delivering() turns false) and its threads have ended, before the next one is built, so
// no callback of an old session reaches the new one's owner.

#ifndef TORVI_COMMON_API_SRC_SESSIONS_SECONDARY_SESSION_CONNECTION_H_
#define TORVI_COMMON_API_SRC_SESSIONS_SECONDARY_SESSION_CONNECTION_H_

#include <atomic>
#include <mutex>
#include <string>

#include <boost/shared_ptr.hpp>

#include "korvane/packet_option.h"
#include "korvane/session_configuration.h"
#include "korvane/tcp_client_session.h"

namespace common_api {

class SecondarySessionConnection {
 public:
  enum ProxyUse { kFollowsProxySetting, kAlwaysDirect };

  // `delegate` (not owned) receives the session's callbacks; `option` frames what it sends.
  SecondarySessionConnection(korvane::net::TcpClientSession::Delegate* delegate, korvane_common::PacketOption option,
                             ProxyUse proxy);
  SecondarySessionConnection(const SecondarySessionConnection&) = delete;
  SecondarySessionConnection& operator=(const SecondarySessionConnection&) = delete;
  ~SecondarySessionConnection();

  // Replaces the session with a new one connecting to `host`:`port` with `session_code`.
  void Connect(const std::u16string& host, unsigned port, const std::string& session_code);
  // Drops the session: its callbacks stop, then its threads end. Nothing without one.
  void Shutdown();

  // Runs `call` on the session under the session lock, when there is one; false when
  // there is none.
  template <class Call>
  bool WithSession(Call call) {
    std::lock_guard<std::mutex> hold(session_lock_);
    if (!session_) return false;
    call(*session_);
    return true;
  }
  // Whether a callback comes from the current session (and not from one being dropped).
  bool Delivering() const { return delivering_.load(); }

  // Tests: the settings the last connection was made with.
  const korvane::net::SessionConfiguration& configuration_for_testing() const { return configuration_; }

 private:
  korvane::net::TcpClientSession::Delegate* const delegate_;
  const korvane_common::PacketOption option_;
  const ProxyUse proxy_;
  korvane::net::SessionConfiguration configuration_;
  std::mutex session_lock_;
  boost::shared_ptr<korvane::net::TcpClientSession> session_;
  std::atomic<bool> delivering_{false};
};

}  // namespace common_api

#endif  // TORVI_COMMON_API_SRC_SESSIONS_SECONDARY_SESSION_CONNECTION_H_
