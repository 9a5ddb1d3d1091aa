// The client session of the data-feed, K-line and report servers: one TCP connection,
// direct or through a SOCKS5 proxy, carrying framed messages.
//
// The session does not log on: it is given the session code of the trade logon, stamps
// it into every XML message it sends and, when its delegate asks, proves it to the server
// ("SessionVerifyReq") before it reports the connection as made. It keeps a heartbeat and,
// whenever the connection fails or is lost, closes it, tells the delegate and connects
// again a second later, without limit. A rejected session code ends the session.
//
// Threads: the operations below may be called from any thread but the session's own two;
// they hand their work to the session's I/O thread and return. The delegate is called on
// the I/O thread or the decode thread (HandleUnanswered also on a caller's, see Delegate);
// it must return without waiting for the session and must not destroy it. Calling order:
// construct, Bind, Connect; SendXml and SendStream once HandleConnect has been called;
// Disconnect or destroy. A session that has disconnected cannot connect again.

#ifndef KORVANE_INCLUDE_KORVANE_TCP_CLIENT_SESSION_H_
#define KORVANE_INCLUDE_KORVANE_TCP_CLIENT_SESSION_H_

#include <memory>
#include <string>
#include <vector>

#include "korvane/net_errors.h"
#include "korvane/packet_option.h"
#include "markup/markup.h"

namespace korvane {
namespace net {

class SessionConfiguration;
class TcpClientSessionImpl;

class TcpClientSession {
 public:
  class Delegate {
   public:
    // The connection is usable. I/O thread, or the decode thread once the server has
    // accepted the session code.
    virtual void HandleConnect() = 0;
    // Never called by this session.
    virtual void HandleSend(unsigned int bytes) = 0;
    // A received XML document for the delegate, as it came. Decode thread.
    virtual void HandleReadXml(const std::string& xml) = 0;
    // The same document as the session parsed it, for a delegate that hands it on to an
    // API object (CTorviDFApi::HandleReadDocument) rather than have the text parsed again:
    // `document` holds `xml`, at any position, and may be moved about during the call but
    // not kept. By default the text goes to HandleReadXml. Decode thread.
    virtual void HandleReadDocument(const std::string& xml, CMarkup& /*document*/) { HandleReadXml(xml); }
    // A received message that is not XML, with the frame's own option. Decode thread.
    virtual void HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption option) = 0;
    // ERR_CONNECTION_FAILED: the connection failed or was lost (I/O thread; a new
    // attempt follows), or the server refused a heartbeat (decode thread).
    virtual void HandleError(Error code) = 0;
    // The server rejected the session code; the session has ended. Decode thread.
    virtual void HandleDisconnect() = 0;
    // True makes the session dispatch a received message on `*effective` instead of the
    // frame's option. Decode thread.
    virtual bool HackMessageOption(korvane_common::PacketOption option,
                                   korvane_common::PacketOption* effective) const = 0;
    // True makes the session verify its session code at every connection and hold
    // traffic back until the server accepts it. I/O and decode threads.
    virtual bool EnableSessionVerify() const = 0;
    // Callers' requests that no answer will reach, by their reference numbers (a
    // document's MESSAGE "Reference", a stream's SendStream argument; 0 and unreadable
    // ones are not told). ERR_SOCKET_NOT_CONNECTED: one request, not sent, since the
    // session was not connected (I/O thread; once the session has ended, the caller's
    // thread of SendXml or SendStream). ERR_CONNECTION_FAILED: the requests sent over a
    // connection that was lost or closed before their answers came, told once everything
    // received over it has been handed on: when the next connection attempt starts, or as
    // the session ends (decode thread).
    virtual void HandleUnanswered(Error /*code*/, const std::vector<int>& /*references*/) {}
    // The reference of the request that a received binary message answers; 0 for none.
    // Decode thread, before HandleReadStream.
    virtual int ReferenceOfStream(const char* /*data*/, unsigned int /*length*/,
                                  korvane_common::PacketOption /*option*/) const {
      return 0;
    }

   protected:
    ~Delegate() = default;
  };

  // Neither `configuration` nor `delegate` is owned; both must outlive the session.
  // Starts the session's two threads; makes no connection. Throws when a thread cannot
  // be started.
  TcpClientSession(SessionConfiguration* configuration, Delegate* delegate, korvane_common::PacketOption option);
  TcpClientSession(const TcpClientSession&) = delete;
  TcpClientSession& operator=(const TcpClientSession&) = delete;
  // Disconnects and waits for both threads; the delegate may still be called meanwhile
  // with what was received before. Never from inside a delegate call.
  ~TcpClientSession();

  // The server's host name or address and port. Stored at once, unsynchronised: call it
  // before Connect.
  void Bind(const char* host, const char* port);
  void Connect(const std::string& session_code);
  void Disconnect();
  // Sends a TASK/MESSAGE document with the session code as its "Session" attribute. A
  // document that does not parse is logged and dropped; one that arrives while the session
  // is not connected is logged, dropped and told to HandleUnanswered.
  void SendXml(const char* xml);
  // Sends a copy of the bytes framed with `option`; a request whose answer is awaited gives
  // its `reference` (0 for none). Bytes that arrive while the session is not connected (a
  // connection being made again, a proxy handshake or verification under way included) are
  // logged, dropped and told to HandleUnanswered: the server must not see them before the
  // verification.
  void SendStream(const char* data, unsigned int length, korvane_common::PacketOption option, int reference = 0);

 private:
  std::unique_ptr<TcpClientSessionImpl> impl_;
};

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_INCLUDE_KORVANE_TCP_CLIENT_SESSION_H_
