// CAsyncClientSocket: the updater's client socket, one TCP connection at a time, every
// operation asynchronous.
//
// Each socket runs one I/O thread of its own, started with the object. Every notification
// below is a virtual call on that thread, one at a time; a notification may call the
// operations again (the updater reconnects from OnClose). The operations may be called from
// any thread; each hands its work to the I/O thread and returns.
//
// Sends keep the caller's buffer: it must stay valid until OnSend reports it. Every send
// that AsyncSend accepted is reported by OnSend exactly once, sent or not, so that its
// owner can always free it. Buffers go out whole and in the order given.
//
// Lifetime: a derived class calls Shutdown in its destructor, since notifications reach its
// overrides; after Shutdown no notification runs and nothing can be started again.

#ifndef PLATFORM_KITS_NET_INCLUDE_NET_ASYNC_CLIENT_SOCKET_H_
#define PLATFORM_KITS_NET_INCLUDE_NET_ASYNC_CLIENT_SOCKET_H_

#include <memory>

class CAsyncClientSocket {
 public:
  // Errors the notifications carry besides the system's own error numbers (errno values).
  enum : int {
    NET_ERROR_NONE = 0,
    // The host did not resolve to an address.
    NET_ERROR_RESOLVE = -1,
    // No connection within the connect time-out.
    NET_ERROR_TIMEOUT = -2,
    // The connection was closed (by the peer, or by AsyncDisconnect for sends not yet out).
    NET_ERROR_CLOSED = -3,
  };
  static constexpr int kDefaultConnectTimeoutMs = 10000;

  CAsyncClientSocket();
  CAsyncClientSocket(const CAsyncClientSocket&) = delete;
  CAsyncClientSocket& operator=(const CAsyncClientSocket&) = delete;
  virtual ~CAsyncClientSocket();

  // Starts a connection to `host` (a name or an address) and `port`: OnConnect or
  // OnConnectError follows. False, starting nothing, while a connection is being made or is
  // open, or after Shutdown.
  bool AsyncConnect(const char* host, unsigned short port);
  // Queues `length` bytes at `buffer` behind the earlier sends; `tag` comes back with
  // OnSend. `flags` is reserved and must be 0. False, reporting nothing, when no
  // connection is open or `flags` is not 0.
  bool AsyncSend(const char* buffer, unsigned int length, int tag, int flags);
  // Closes the connection or the attempt under way, on the I/O thread after what was handed
  // to it before: sends not yet out are reported with NET_ERROR_CLOSED, and no OnClose or
  // OnConnectError follows. AsyncConnect succeeds again once that has run.
  void AsyncDisconnect();
  // For the next connection attempts; a value of 0 or less waits without limit.
  void SetConnectTimeout(int milliseconds);
  // Closes what is open and stops the I/O thread; not from the I/O thread. Idempotent.
  void Shutdown();

 protected:
  // The attempt ended without a connection (`error` an errno value or NET_ERROR_*).
  virtual void OnConnectError(int error) { (void)error; }
  virtual void OnConnect() {}
  // An open connection was lost or closed by the peer (NET_ERROR_CLOSED for an orderly
  // close). Sends not yet out have been reported before this call.
  virtual void OnClose(int error) { (void)error; }
  // Received bytes, valid only during the call.
  virtual void OnReceive(const char* data, unsigned int length) { (void)data, (void)length; }
  // One accepted send: out (error 0) or dropped with the connection.
  virtual void OnSend(const char* buffer, unsigned int length, int tag, int error) {
    (void)buffer, (void)length, (void)tag, (void)error;
  }
  // The connect time-out ran out: closes the attempt, which reports OnConnectError with
  // NET_ERROR_TIMEOUT.
  virtual void OnTimeout();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

#endif  // PLATFORM_KITS_NET_INCLUDE_NET_ASYNC_CLIENT_SOCKET_H_
