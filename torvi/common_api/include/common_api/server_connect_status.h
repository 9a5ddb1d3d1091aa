// ServerConnectStatus: whether the trade, data-feed and market-data servers are connected,
// as the user sees it, with a signal fired on every change.
//
// The API delegate owns the one instance. The sessions change it from their own threads by
// posting the change to the UI thread (PostServerStatusChange); everything here, the
// listeners included, runs on the UI thread, so a listener may touch windows.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_SERVER_CONNECT_STATUS_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_SERVER_CONNECT_STATUS_H_

#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/signals2/connection.hpp>

class ServerConnectStatus {
 public:
  enum ServerType {
    SERVER_TRADE = 0,
    SERVER_DATA_FEED = 1,
    // The K-line server.
    SERVER_MARKET_DATA = 2,
  };
  enum ServerStatus {
    // For the data feed and market data: the session code has been accepted.
    STATUS_CONNECTED = 0,
    STATUS_DISCONNECTED = 1,
  };
  struct ServerStatusEntry {
    ServerType type;
    ServerStatus status;
  };
  using StatusCallback = boost::function<void(ServerConnectStatus*)>;

  // Trade, data feed and market data, in that order, all disconnected.
  ServerConnectStatus();
  ServerConnectStatus(const ServerConnectStatus&) = delete;
  ServerConnectStatus& operator=(const ServerConnectStatus&) = delete;
  ~ServerConnectStatus();

  // Sets the entry of `type` and fires the signal, also when the status did not change.
  void SetServerStatus(ServerType type, ServerStatus status);

  // Sets every connected entry disconnected, firing the signal for each: the sessions of an
  // earlier sign-on are gone once a new one starts.
  void SetAllDisconnected();

  // Calls `callback` at once, so that the listener shows the current state, then on every
  // change for as long as the returned connection is kept; releasing it ends the listening.
  boost::signals2::scoped_connection RegisterStatusCallback(const StatusCallback& callback);

  // The entries in creation order; the list never grows or shrinks.
  const std::vector<ServerStatusEntry>& GetServerStatusList() const { return server_status_list_; }

 private:
  class Signal;

  std::vector<ServerStatusEntry> server_status_list_;
  std::unique_ptr<Signal> status_changed_;
};

// From any thread: posts SetServerStatus of the delegate's status list to the UI thread.
void PostServerStatusChange(ServerConnectStatus::ServerType type, ServerConnectStatus::ServerStatus status);
// From any thread: posts SetAllDisconnected of the delegate's status list to the UI thread.
void PostAllServersDisconnected();

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_SERVER_CONNECT_STATUS_H_
