#include "broker_session_fixture.h"

#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/pump_for_testing.h"

bool AllServersConnected(const ServerConnectStatus& status) {
  for (const auto& entry : status.GetServerStatusList()) {
    if (entry.status != ServerConnectStatus::STATUS_CONNECTED) return false;
  }
  return true;
}

ServerConnectStatus::ServerStatus StatusOf(const ServerConnectStatus& status, ServerConnectStatus::ServerType type) {
  for (const auto& entry : status.GetServerStatusList()) {
    if (entry.type == type) return entry.status;
  }
  ADD_FAILURE() << "no status entry of server " << type;
  return ServerConnectStatus::STATUS_DISCONNECTED;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

BrokerSessionTest::BrokerSessionTest() {
  for (const char* login : {testsupport::kTrader, testsupport::kFirstLogonUser, testsupport::kLatinUser,
                            testsupport::kChineseUser}) {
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

void BrokerSessionTest::FlushUi() {
  bool flushed = false;
  module_->delegate()->PostTaskToMainThread(FROM_HERE, testsupport::MakeClosure([&] { flushed = true; }));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return flushed; }));
}
