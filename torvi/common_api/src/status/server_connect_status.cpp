/*
 * Keeps one status for each of the trade, data-feed and market-data servers and tells subscribers
 * when one is set. The two Post functions can be called from session threads: they queue the
 * change for the main thread, where the list is written and the callbacks run. The list has no
 * lock and relies on this.
 */
#include "common_api/server_connect_status.h"

#include <algorithm>

#include <boost/signals2/signal.hpp>

#include "base/bind.h"
#include "base/logging.h"
#include "common_api/ui_torvi_api_delegate.h"

class ServerConnectStatus::Signal : public boost::signals2::signal<void(ServerConnectStatus*)> {};

ServerConnectStatus::ServerConnectStatus()
    : server_status_list_{{SERVER_TRADE, STATUS_DISCONNECTED},
                          {SERVER_DATA_FEED, STATUS_DISCONNECTED},
                          {SERVER_MARKET_DATA, STATUS_DISCONNECTED}},
      status_changed_(std::make_unique<Signal>()) {}

// Defined here because deleting the signal needs its complete type.
ServerConnectStatus::~ServerConnectStatus() = default;

void ServerConnectStatus::SetServerStatus(ServerType type, ServerStatus status) {
  auto it = std::find_if(server_status_list_.begin(), server_status_list_.end(),
                         [type](const ServerStatusEntry& entry) { return entry.type == type; });
  DCHECK(it != server_status_list_.end());
  // DCHECK does nothing in release builds, so an unknown type is turned away here as well.
  if (it == server_status_list_.end()) return;
  // The old status is not compared, so setting the same one again also runs the callbacks.
  it->status = status;
  (*status_changed_)(this);
}

// Subscribers are called once per server that was connected, so twice when two were. Any other
// status is left as it is.
void ServerConnectStatus::SetAllDisconnected() {
  for (std::size_t at = 0; at < server_status_list_.size(); ++at) {
    if (server_status_list_[at].status == STATUS_CONNECTED)
      SetServerStatus(server_status_list_[at].type, STATUS_DISCONNECTED);
  }
}

// The callback runs once before it is connected, so a subscriber starts from the current statuses.
// The caller must keep the returned connection, whose destruction ends the subscription.
boost::signals2::scoped_connection ServerConnectStatus::RegisterStatusCallback(const StatusCallback& callback) {
  callback(this);
  return status_changed_->connect(callback);
}

void PostServerStatusChange(ServerConnectStatus::ServerType type, ServerConnectStatus::ServerStatus status) {
  // The registered delegate, not GetInstance: a session's last callbacks may come while the
  // delegate is being destroyed, and must not make a new one.
  auto* delegate = static_cast<UITorviApiDelegate*>(ContextAPIDelegate::s_ptr);
  if (!delegate) return;
  // Unretained keeps nothing alive, so the status object must outlast the queued task.
  delegate->PostTaskToMainThread(
      FROM_HERE, base::Bind(&ServerConnectStatus::SetServerStatus, base::Unretained(delegate->GetServerConnectStatus()),
                            type, status));
}

void PostAllServersDisconnected() {
  auto* delegate = static_cast<UITorviApiDelegate*>(ContextAPIDelegate::s_ptr);
  if (!delegate) return;
  delegate->PostTaskToMainThread(FROM_HERE, base::Bind(&ServerConnectStatus::SetAllDisconnected,
                                                       base::Unretained(delegate->GetServerConnectStatus())));
}
