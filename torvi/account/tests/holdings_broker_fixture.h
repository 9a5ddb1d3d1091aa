// The fixture of the stock holding and cover tests against the test broker: trader02 signed
// on through the client module's own sessions, with B1 the current account, unless a test
// signs another login on.

#ifndef TORVI_ACCOUNT_TESTS_HOLDINGS_BROKER_FIXTURE_H_
#define TORVI_ACCOUNT_TESTS_HOLDINGS_BROKER_FIXTURE_H_

#include <gtest/gtest.h>

#include <memory>

#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"

namespace account_testing {

class HoldingsBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override { SignOn(testsupport::kSecondTrader, testsupport::kSecondTraderPassword, "B1"); }
  // The broker started with its prices still, and `login` signed on to `account`, its current
  // account; with `push_rates`, a rate registration hears the currency's rate at once, as
  // scripts/run starts the broker.
  void SignOn(const char* login, const char* password, const char* account, bool push_rates = false) {
    broker_.RegisterDevice(login);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    options.push_rates_on_registration = push_rates;
    broker_.Start(options);
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, login, password, account));
  }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
};

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_HOLDINGS_BROKER_FIXTURE_H_
