// The session to the trade server: one TLS connection, made directly or through a SOCKS5
// proxy, carrying framed XML documents.
//
// Unlike TcpClientSession it logs on by itself: once TLS is up it sends the logon request,
// answers the server's logon and single-sign-on steps (device registration, device
// verification, PIN change, account choice, two-factor code) and reports each step to its
// delegate through HandleLogon. Only after a successful logon does it pass the traffic
// through. It keeps a heartbeat, and after a lost connection it connects again every
// second and runs the whole logon again, until a time-out of the configuration runs out.
// Before the first successful logon a lost connection is final.
//
// Passwords, PINs, keys and challenge answers never reach the log; the device's
// credentials are kept enciphered in the registry under the login's key (crypt_decrypt.h).
//
// Threads: the operations may be called from any thread but the session's own two. The
// delegate is called on the session's I/O thread or its decode thread (HandleUnanswered
// also on a caller's, see there); it must return without waiting for the session and must
// not destroy it. Calling order: construct,
// Bind, Connect; SendXml once HandleLogon has reported 0; Disconnect; destroy. After its
// final close a session cannot connect again: a new logon takes a new session object.

#ifndef KORVANE_INCLUDE_KORVANE_AUTHENTICATION_CLIENT_SESSION_H_
#define KORVANE_INCLUDE_KORVANE_AUTHENTICATION_CLIENT_SESSION_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "korvane/net_errors.h"
#include "markup/markup.h"

namespace korvane {
namespace net {

class AuthenticationClientSessionImpl;
class SessionConfiguration;

class AuthenticationClientSession {
 public:
  // What HandleLogon's code means besides OK and the negative net errors.
  enum LogonStep : int {
    // A step needs the user or shows a result (device registration, SMS code, PIN change,
    // account choice): xml is the answer element; answer it with HandleSMS or its
    // other names.
    LOGON_STEP_USER = 1,
    // The server asks for a two-factor security code; as for LOGON_STEP_USER.
    LOGON_STEP_SECURITY_CODE = 2,
  };

  class Delegate {
   public:
    // A logon step ended. 0: logged on, with the session code and the whole reply of the
    // final step. LOGON_STEP_USER or LOGON_STEP_SECURITY_CODE: see LogonStep. Negative: the
    // logon failed; session_code is empty and xml the reply that carries the error (empty
    // when the connection failed: ERR_CONNECTION_FAILED, and for a reply refused because
    // it nested too deep: ERR_AUTHENTICATION_UNKNOW). Decode thread, or I/O thread for
    // ERR_CONNECTION_FAILED.
    virtual void HandleLogon(Error code, const std::string& session_code, const std::string& xml) = 0;
    // Never called by this session.
    virtual void HandleSend(unsigned int bytes) = 0;
    // A received packet that is not XML. Decode thread.
    virtual void HandleReadStream(unsigned int option, const char* data, unsigned int length) = 0;
    // A received document for the caller, as it came. Decode thread.
    virtual void HandleReadXml(const std::string& xml) = 0;
    // The same document as the session parsed it, for a delegate that hands it on to the
    // trading API (CTorviApi::HandleReadDocument) rather than have the text parsed again:
    // `document` holds `xml`, at any position, and may be moved about during the call but
    // not kept. By default the text goes to HandleReadXml. Decode thread.
    virtual void HandleReadDocument(const std::string& xml, CMarkup& /*document*/) { HandleReadXml(xml); }
    // ERR_CONNECTION_FAILED: the connection was lost and a new attempt follows (I/O
    // thread), or the server refused a heartbeat (decode thread).
    virtual void HandleError(Error code) = 0;
    // After a logon: the session closed (the code given to the close, 0 for Disconnect),
    // the connection was lost for good, or the server refused a heartbeat
    // (ERR_CONNECTION_FAILED).
    virtual void HandleDisconnect(Error code) = 0;
    // Callers' documents that no answer will reach, by their MESSAGE "Reference" (0 and
    // unreadable ones are not told). ERR_SOCKET_NOT_CONNECTED: one document, not sent, since
    // the session was not logged on (I/O thread; after the final close, the caller's thread
    // of SendXml). ERR_CONNECTION_FAILED: the documents sent
    // over a connection that was lost before their answers came, told once everything
    // received over it has been handed on: when the next connection attempt starts, or at
    // the final close (decode thread). A close the caller asked for tells nothing.
    virtual void HandleUnanswered(Error /*code*/, const std::vector<int>& /*references*/) {}

   protected:
    ~Delegate() = default;
  };

  // Neither `configuration` nor `delegate` is owned; both must outlive the session. Starts
  // the session's two threads and makes its TLS context; connects nowhere. Throws when a
  // thread or the TLS context cannot be made.
  AuthenticationClientSession(SessionConfiguration* configuration, Delegate* delegate);
  AuthenticationClientSession(const AuthenticationClientSession&) = delete;
  AuthenticationClientSession& operator=(const AuthenticationClientSession&) = delete;
  // Disconnects and waits for both threads. Never from inside a delegate call.
  ~AuthenticationClientSession();

  // The server and the sign-on. `registration` selects the device registration; the last
  // three texts are used only by it. Only the first Bind of a session counts.
  void Bind(const char* host, const char* port, const char* login_id, const char* password, bool registration,
            const char* id_number, const char* mobile_country_code, const char* mobile_number);
  void Connect();
  void Disconnect();
  // A TASK/MESSAGE document; the session stamps its session code into MESSAGE's "Session".
  // Text that does not parse is logged and dropped; a document that comes while the session
  // is not logged on is logged, dropped and told to HandleUnanswered.
  void SendXml(const char* xml);
  // No heartbeat is sent from now on, and a lost connection is final.
  void StopReconnect();
  // The password that the logons after a lost connection prove from now on: the user has
  // changed it while signed on, and the old one would only count as a wrong password.
  void ChangePassword(const char* password);

  // The user's answer to a step that HandleLogon reported with LOGON_STEP_USER or
  // LOGON_STEP_SECURITY_CODE: `answer_xml` is the xml it gave, `value` the SMS code, the
  // new PIN, the chosen account ID or the security code. One operation, three names.
  void HandleSMS(const char* answer_xml, const std::string& value);
  void HandleAccountSelection(const char* answer_xml, const std::string& value);
  void HandleForceChangePassword(const char* answer_xml, const std::string& value);
  // The AccountID of the last account logon this session sent: the one account of the
  // account list, or the one the user chose from it. Empty before the first. A reconnect's
  // logon takes the account logged on before again by itself while the list names it.
  std::string LogonAccount() const;

  // Test seam of the receive path's tests and benchmarks: `count` bytes as if read from a
  // logged-on connection, decoded and dispatched on the calling thread. Only on a session
  // that has not been told to Connect.
  void ReceiveForTesting(const char* data, std::uint32_t count);

 private:
  std::unique_ptr<AuthenticationClientSessionImpl> impl_;
};

}  // namespace net
}  // namespace korvane

#endif  // KORVANE_INCLUDE_KORVANE_AUTHENTICATION_CLIENT_SESSION_H_
