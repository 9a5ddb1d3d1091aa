// The fixture of the broker's tests: the shared test library's broker in the process, the
// terminal's environment around it, the log kept for inspection, and the context delegate
// over real process threads with the broadcast manager that request handles and push
// subscriptions need. A client connected through the fixture is the delegate's trade API.

#ifndef TOOLS_TESTBROKER_TESTS_BROKER_FIXTURE_FOR_TESTING_H_
#define TOOLS_TESTBROKER_TESTS_BROKER_FIXTURE_FOR_TESTING_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testbroker/broker_options.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/data_feed_client_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/reply_view_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "testsupport/trade_client_for_testing.h"
#include "torviapi/broadcast_manage.h"

namespace testbroker_test {

using testsupport::DataFeedClientForTesting;
using testsupport::EventLog;
using testsupport::FeedEvent;
using testsupport::kAccountLoginPassword;
using testsupport::kAccountLoginUser;
using testsupport::kAdministrationPassword;
using testsupport::kAdministrationUser;
using testsupport::kAeId;
using testsupport::kAePassword;
using testsupport::kAeUser;
using testsupport::kChinesePassword;
using testsupport::kChineseUser;
using testsupport::kFirstLogonPassword;
using testsupport::kFirstLogonUser;
using testsupport::kLatinPassword;
using testsupport::kLatinUser;
using testsupport::kLockedPassword;
using testsupport::kLockedUser;
using testsupport::kSecondTrader;
using testsupport::kSecondTraderPassword;
using testsupport::kTrader;
using testsupport::kTraderPassword;
using testsupport::ReplyView;
using testsupport::SessionEvent;
using testsupport::SignOn;
using testsupport::TradeClientForTesting;

class BrokerTest : public ::testing::Test {
 protected:
  BrokerTest();
  ~BrokerTest() override;

  // Starts the broker on the seed as it stands, on ephemeral ports (the market-data one
  // too); the price walk steps only when asked, unless `options` says otherwise.
  void StartBroker(testbroker::BrokerOptions options = testbroker::BrokerOptions()) { broker_.Start(options); }
  testbroker::SeedData& seed() { return broker_.seed(); }
  testbroker::BrokerServer& server() { return broker_.server(); }
  std::string trade_port() const { return broker_.trade_port(); }
  std::string data_feed_port() const { return broker_.data_feed_port(); }
  std::string market_data_port() const { return broker_.market_data_port(); }

  // A client signing on by device verification, made the delegate's trade API.
  std::unique_ptr<TradeClientForTesting> Connect(const std::string& login, const std::string& password);
  // `login` with a registered device, logged on to `account`; starts the broker with
  // `options`. Null when the logon fails.
  std::unique_ptr<TradeClientForTesting> LogOn(const std::string& login, const std::string& password,
                                               const std::string& account,
                                               testbroker::BrokerOptions options = testbroker::BrokerOptions());
  // trader01, logged on to account A1.
  std::unique_ptr<TradeClientForTesting> LogOnTrader(testbroker::BrokerOptions options = testbroker::BrokerOptions()) {
    return LogOn(kTrader, kTraderPassword, "A1", options);
  }
  // A data-feed client connected with the session code of `trader`'s logon, `*cursor` past
  // its connection in its events; null when either does not come.
  std::unique_ptr<DataFeedClientForTesting> ConnectFeed(TradeClientForTesting& trader, std::size_t* cursor);
  static std::string StoredCredential(const std::string& login, const std::string& name) {
    return testsupport::BrokerForTesting::StoredCredential(login, name);
  }

  testsupport::LogCaptureForTesting log_;
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  CBroadcastManage broadcast_;
  testsupport::ContextDelegateForTesting delegate_;
};

// The reply to `client`'s request `reference`; a failure when none comes.
ReplyView ReplyTo(TradeClientForTesting& client, long reference);

// A broker test whose requests go through one client, client_, which its SetUp signs on.
class ClientTest : public BrokerTest {
 protected:
  // The reply to client_'s request `reference`; a failure when none comes.
  ReplyView Wait(long reference) { return ReplyTo(*client_, reference); }

  std::unique_ptr<TradeClientForTesting> client_;
};

// The answer's values of `column` in its rows, separated by blanks; "error N" for an error.
std::string ListedValues(const ReplyView& reply, const char* column);
// "result R" of the answer's Result, or "error N" for an error.
std::string ResultOrError(const ReplyView& reply);

// `options` for a broker a test makes itself: its ports ephemeral, its certificate the test's.
testbroker::BrokerOptions OwnServerOptions(testbroker::BrokerOptions options);
// Why a broker of `seed` and OwnServerOptions(`options`) cannot be made; empty, with a test
// failure, when it is made.
std::string RefusedStart(const testbroker::SeedData& seed, const testbroker::BrokerOptions& options);

}  // namespace testbroker_test

#endif  // TOOLS_TESTBROKER_TESTS_BROKER_FIXTURE_FOR_TESTING_H_
