/*
 * Runs the client module against a test broker and gives tests small helpers to read the outcome.
 * The constructor registers the devices of four logins before the broker starts. Start brings up
 * the broker and then creates the module, which SignOn and FlushUi use, so it has to come before
 * them.
 */
#include "broker_session_fixture.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "win32/code_page.h"
#include "win32/tchar.h"

// An empty status list counts as connected.
bool AllServersConnected(const ServerConnectStatus& status) {
  for (const auto& entry : status.GetServerStatusList()) {
    if (entry.status != ServerConnectStatus::STATUS_CONNECTED) return false;
  }
  return true;
}

// A missing entry fails the test without ending it, and the caller goes on with "disconnected".
ServerConnectStatus::ServerStatus StatusOf(const ServerConnectStatus& status, ServerConnectStatus::ServerType type) {
  for (const auto& entry : status.GetServerStatusList()) {
    if (entry.type == type) return entry.status;
  }
  ADD_FAILURE() << "no status entry of server " << type;
  return ServerConnectStatus::STATUS_DISCONNECTED;
}

// Matches do not overlap: "aa" is found twice in "aaaa". `part` must not be empty, since the
// search moves on by its length.
int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

BrokerSessionTest::BrokerSessionTest() {
  for (const char* login :
       {testsupport::kTrader, testsupport::kFirstLogonUser, testsupport::kLatinUser, testsupport::kChineseUser}) {
    broker_.RegisterDevice(login);
  }
}

BrokerSessionTest::~BrokerSessionTest() = default;

void BrokerSessionTest::Start(testbroker::BrokerOptions options, bool net_event_window) {
  broker_.Start(options);
  module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
  if (net_event_window) module_->delegate()->RegistNetEvent(&module_->main_window());
}

::testing::AssertionResult BrokerSessionTest::SignOn(const char* login, const char* password, const char* account) {
  return module_->SignOn(broker_, login, password, account);
}

void BrokerSessionTest::SetSignOnThrough(const testbroker::Socks5Proxy& proxy) {
  sProxySetiingInfoP settings;
  wcscpy_s(settings.ProxyType, u"Socks5");
  wcscpy_s(settings.IP, u"127.0.0.1");
  wcscpy_s(settings.Port, win32::Utf8ToUtf16(std::to_string(proxy.port())).c_str());
  CCommData::GetInstance()->SetProxyData(settings);
  testsupport::ClientModuleForTesting::SetSignOn(broker_, testsupport::kTrader, testsupport::kTraderPassword);
  CConfigData::GetInstance()->SetProxyUseStatus(1);
}

void BrokerSessionTest::FlushUi() {
  bool flushed = false;
  // The closure writes to a local by reference, so the function has to wait for it to run before
  // returning.
  module_->delegate()->PostTaskToMainThread(FROM_HERE, testsupport::MakeClosure([&] { flushed = true; }));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return flushed; }));
}
