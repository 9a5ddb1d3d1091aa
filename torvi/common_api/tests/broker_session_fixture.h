// The fixture of the tests that run the client module against the test broker: the
// terminal's environment, the broker in the process with a device registered for the seed
// logins the tests use, the module over its threads with its main frame as the net-event
// window, and the post-logon loader's seam recorded.

#ifndef TORVI_COMMON_API_TESTS_BROKER_SESSION_FIXTURE_H_
#define TORVI_COMMON_API_TESTS_BROKER_SESSION_FIXTURE_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common_api/server_connect_status.h"
#include "pending_parts_recorder.h"
#include "testbroker/broker_options.h"
#include "testbroker/socks5_proxy.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"

bool AllServersConnected(const ServerConnectStatus& status);
ServerConnectStatus::ServerStatus StatusOf(const ServerConnectStatus& status, ServerConnectStatus::ServerType type);
int Occurrences(const std::string& text, const std::string& part);

class BrokerSessionTest : public ::testing::Test {
 protected:
  BrokerSessionTest();
  ~BrokerSessionTest() override;

  // Starts the broker, then the module; with `net_event_window` the main frame hears of the
  // sessions' events.
  void Start(testbroker::BrokerOptions options = testbroker::BrokerOptions(), bool net_event_window = true);
  ::testing::AssertionResult SignOn(const char* login = testsupport::kTrader,
                                    const char* password = testsupport::kTraderPassword, const char* account = "A1");
  // The data cache's sign-on of the seed's trader, through `proxy` (the proxy switched on).
  void SetSignOnThrough(const testbroker::Socks5Proxy& proxy);
  // Waits until the UI thread has handled what was posted to it before.
  void FlushUi();

  UITorviApiDelegate* delegate() { return module_->delegate(); }
  ServerConnectStatus& status() { return *module_->delegate()->GetServerConnectStatus(); }
  testsupport::MainWindowForTesting& main_window() { return module_->main_window(); }
  testsupport::LoginEventRecorderForTesting& login_event() { return module_->login_event(); }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  PendingPartsRecorder parts_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
};

#endif  // TORVI_COMMON_API_TESTS_BROKER_SESSION_FIXTURE_H_
