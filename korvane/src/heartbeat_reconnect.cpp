// The heartbeat of a quiet connection, and what a lost connection leads to: a new attempt
// every reconnect delay until a logon succeeds or the reconnect time-out runs out, or,
// before the first logon and once reconnecting is off, the final close.
#include <strings.h>

#include "authentication_client_session_impl.h"
#include "base/logging.h"
#include "korvane/net_logging.h"
#include "korvane/session_configuration.h"

namespace korvane {
namespace net {

namespace {

// The configured heartbeat interval counts in ticks of this many seconds.
constexpr int kHeartBeatTickSeconds = 5;

bool SameIgnoringCase(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

}  // namespace

void AuthenticationClientSessionImpl::StartHeartBeat() {
  idle_ticks_ = 0;
  // Setting the expiry cancels the wait of the tick it replaces.
  heartbeat_timer_.expires_after(timings_.heartbeat_tick);
  heartbeat_timer_.async_wait([this](const boost::system::error_code& error) { OnHeartBeatTimer(error); });
}

void AuthenticationClientSessionImpl::OnHeartBeatTimer(const boost::system::error_code& error) {
  const State current = state();
  if (error || (current != STATE_LOGGING_ON && current != STATE_LOGGED_ON)) {
    NET_LOG(WARNING) << Prefix()
                     << "Heart Beat Timer Error:" << (error ? error.message() : std::string("not connected"));
    return;
  }
  ++idle_ticks_;
  if (idle_ticks_ >= configuration_->GetHeartBeatInterval() / kHeartBeatTickSeconds && heartbeat_ok_.load()) {
    const std::string xml = MakeRequestEnvelope("HeartBeat").GetDoc();
    NET_LOG(INFO) << Prefix() << RedactXmlForLog(xml);
    DoSend(FrameXml(xml));
  }
  heartbeat_timer_.expires_after(timings_.heartbeat_tick);
  heartbeat_timer_.async_wait([this](const boost::system::error_code& error) { OnHeartBeatTimer(error); });
}

void AuthenticationClientSessionImpl::ProcessHeartBeatReply(CMarkup& document) {
  document.IntoElem();
  if (!document.FindElem()) return;
  const std::string tag = document.GetTagName();
  if (SameIgnoringCase(tag, "ANSWER")) {
    if (document.GetAttrib("Result") == "1") heartbeat_ok_.store(true);
    return;
  }
  if (SameIgnoringCase(tag, "ERROR") && heartbeat_ok_.exchange(false)) {
    reconnect_disabled_.store(true);
    delegate_->HandleError(ERR_CONNECTION_FAILED);
    delegate_->HandleDisconnect(ERR_CONNECTION_FAILED);
  }
}

void AuthenticationClientSessionImpl::OnConnectionError() {
  DCHECK(io_.RunsOnCurrentThread());
  const State current = state();
  if (current == STATE_CLOSED || current == STATE_DISCONNECTING) return;
  if (pending_operations_ > 0) {
    state_.store(STATE_CLOSE_PENDING);
    return;
  }
  state_.store(STATE_CLOSED);
  {
    Lock hold(conversation_lock_);
    session_code_.clear();
  }
  if (stream_) CloseStream();
  waiting_.clear();
  in_flight_.clear();
  writing_ = false;
  if (reconnect_disabled_.load() || reconnect_timed_out_) {
    if (logged_on_.load()) {
      delegate_->HandleDisconnect(ERR_CONNECTION_FAILED);
    } else {
      delegate_->HandleLogon(ERR_CONNECTION_FAILED, std::string(), std::string());
    }
    // No connection follows, whose start would tell the decode thread that this one is
    // over: a boundary of its own does, so that what it left unanswered is told.
    decode_.HandOverBoundary();
    unanswered_.Finish();
    io_.Stop();
    return;
  }
  if (!reconnect_timeout_timer_) {
    reconnect_timeout_timer_ = std::make_unique<boost::asio::steady_timer>(io_.context());
    reconnect_timeout_timer_->expires_after(std::chrono::seconds(configuration_->GetReconnectTimeout()));
    const std::uint64_t generation = ++reconnect_timeout_generation_;
    reconnect_timeout_timer_->async_wait(
        [this, generation](const boost::system::error_code& error) { OnReconnectTimer(error, generation); });
  }
  delegate_->HandleError(ERR_CONNECTION_FAILED);
  retry_timer_.expires_after(timings_.reconnect_delay);
  retry_timer_.async_wait([this](const boost::system::error_code& error) {
    if (!error) DoConnect();
  });
}

void AuthenticationClientSessionImpl::CancelReconnectTimeout() {
  // Destroying the timer ends a wait still pending as cancelled; one whose time ran out
  // just before, and whose completion waits behind this step, finds itself outdated. A
  // time-out that was handled already is undone: the logon ends the reconnect cycle.
  reconnect_timeout_timer_.reset();
  ++reconnect_timeout_generation_;
  reconnect_timed_out_ = false;
}

void AuthenticationClientSessionImpl::OnReconnectTimer(const boost::system::error_code& error,
                                                       std::uint64_t generation) {
  if (error || generation != reconnect_timeout_generation_) {
    NET_LOG(INFO) << Prefix() << "Cancel reconnect timer!";
    return;
  }
  reconnect_timed_out_ = true;
  NET_LOG(INFO) << Prefix() << "Reconnect timeout.";
  // The next lost connection after a logon starts a time-out of its own.
  reconnect_timeout_timer_.reset();
}

void AuthenticationClientSessionImpl::StopReconnect() {
  heartbeat_ok_.store(false);
  reconnect_disabled_.store(true);
  NET_LOG(INFO) << Prefix() << "Stop Reconnect.";
}

}  // namespace net
}  // namespace korvane
