#include "sessions/secondary_session_connection.h"

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "win32/code_page.h"

namespace common_api {

namespace {

using korvane::net::SessionConfiguration;

std::string Narrow(std::u16string_view text) { return win32::WideToMultiByte(text, CP_ACP); }

}  // namespace

SecondarySessionConnection::SecondarySessionConnection(korvane::net::TcpClientSession::Delegate* delegate,
                                                       korvane_common::PacketOption option, ProxyUse proxy)
    : delegate_(delegate), option_(option), proxy_(proxy) {}

SecondarySessionConnection::~SecondarySessionConnection() { Shutdown(); }

void SecondarySessionConnection::Shutdown() {
  delivering_.store(false);
  boost::shared_ptr<korvane::net::TcpClientSession> dropped;
  {
    std::lock_guard<std::mutex> hold(session_lock_);
    dropped.swap(session_);
  }
  // Joins the session's threads, outside the lock that their last callbacks may still take.
  dropped.reset();
}

void SecondarySessionConnection::Connect(const std::u16string& host, unsigned port, const std::string& session_code) {
  // The configuration must not change under a live session.
  Shutdown();
  if (proxy_ == kFollowsProxySetting && CConfigData::GetInstance()->IsProxyUsed()) {
    const sProxySetiingInfoP proxy = CCommData::GetInstance()->GetProxyData();
    configuration_.SetProxyService(SessionConfiguration::PROXY_SOCKS5, Narrow(proxy.IP), Narrow(proxy.Port),
                                   Narrow(proxy.UserName), Narrow(proxy.UserPassword));
  } else {
    // A proxy of an earlier logon must not outlive the setting that chose it.
    configuration_.SetProxyService(SessionConfiguration::PROXY_DIRECT, "", "", "", "");
  }
  configuration_.SetLogonType(SessionConfiguration::LOGON_TYPE_CLIENT);
  auto session = boost::make_shared<korvane::net::TcpClientSession>(&configuration_, delegate_, option_);
  session->Bind(Narrow(host).c_str(), std::to_string(port).c_str());
  {
    std::lock_guard<std::mutex> hold(session_lock_);
    session_ = session;
  }
  delivering_.store(true);
  session->Connect(session_code);
}

}  // namespace common_api
