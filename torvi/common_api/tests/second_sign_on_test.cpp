// A second sign-on in one process, as another user: nothing of the first user's accounts,
// rights or sessions is left in the data cache or the connection status list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "broker_session_fixture.h"
#include "common_api/comm_data.h"
#include "sessions/torvispiapisingle.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/envelope_request_records.h"

namespace {

using testsupport::PumpUntil;

// The status list at each of its signals: "trade,feed,kline" with C (connected) or D.
class StatusHistory {
 public:
  explicit StatusHistory(ServerConnectStatus& status)
      : connection_(status.RegisterStatusCallback([this](ServerConnectStatus* changed) { Note(*changed); })) {}

  const std::vector<std::string>& seen() const { return seen_; }
  void clear() { seen_.clear(); }

 private:
  void Note(const ServerConnectStatus& status) {
    std::string line;
    for (const auto& entry : status.GetServerStatusList())
      line += entry.status == ServerConnectStatus::STATUS_CONNECTED ? 'C' : 'D';
    seen_.push_back(line);
  }

  std::vector<std::string> seen_;
  boost::signals2::scoped_connection connection_;
};

// The broker and the client module with its post-logon loader, as the terminal runs them.
class SecondSignOnTest : public ::testing::Test {
 protected:
  SecondSignOnTest() {
    for (const char* login : {testsupport::kTrader, testsupport::kSecondTrader}) broker_.RegisterDevice(login);
    broker_.Start();
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
  }
  ~SecondSignOnTest() override { module_.reset(); }

  UITorviApiDelegate* delegate() { return module_->delegate(); }
  ServerConnectStatus& status() { return *delegate()->GetServerConnectStatus(); }
  // Until the UI thread has handled what was posted to it before.
  void FlushUi() {
    bool flushed = false;
    delegate()->PostTaskToMainThread(FROM_HERE, testsupport::MakeClosure([&] { flushed = true; }));
    ASSERT_TRUE(PumpUntil([&] { return flushed; }));
  }

  // The user's sign-off: the logoff, answered.
  void SignOff() {
    RequestLogoffField field{};
    delegate()->LogOff(&field);
    ASSERT_TRUE(PumpUntil([&] { return delegate()->trade_session_for_testing()->isLogin() == 0; }))
        << "the logoff was never answered";
  }

  static std::vector<std::string> CachedAccounts() {
    CCommData* data = CCommData::GetInstance();
    data->GenerateAccountArry();
    std::vector<std::string> ids;
    for (int at = 0; at < data->GetAccountArry().GetSize(); ++at) {
      const auto& id = data->GetAccountArry()[at]->AccountID;
      ids.emplace_back(id, strnlen(id, sizeof id));
    }
    return ids;
  }

  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
};

TEST_F(SecondSignOnTest, AnotherUsersSignOnShowsNoneOfTheFirstUsersAccountsRightsOrSessions) {
  ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kSecondTrader, testsupport::kSecondTraderPassword, "B1"));
  CCommData* data = CCommData::GetInstance();
  ASSERT_NE(data->GetAccountDetail("B1"), nullptr) << "the first user's account was never cached";
  ASSERT_TRUE(AllServersConnected(status()));
  SignOff();

  StatusHistory history(status());
  history.clear();
  // trader01 holds several accounts, so the sign-on asks which one.
  ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kTrader, testsupport::kTraderPassword, "A2"));
  FlushUi();

  EXPECT_EQ(data->GetAccountDetail("B1"), nullptr);
  const std::vector<std::string> accounts = CachedAccounts();
  EXPECT_EQ(std::count(accounts.begin(), accounts.end(), "B1"), 0);
  EXPECT_EQ(std::count(accounts.begin(), accounts.end(), "A2"), 1) << "the account chosen at the logon";
  for (const auto& [short_key, account] : data->GetShortKeyIndex()) EXPECT_NE(account, "B1") << short_key;
  EXPECT_EQ(data->GetCurAccountID(), "A2");
  EXPECT_EQ(data->HaveThisRight(3), 1) << "trader01's title grants right 3";

  // Every session shows the new sign-on's own: the old ones went disconnected when the new
  // logon started, and each shows connected again only once its new session connected.
  ASSERT_FALSE(history.seen().empty());
  const auto all_down = std::find(history.seen().begin(), history.seen().end(), "DDD");
  ASSERT_NE(all_down, history.seen().end()) << "the first user's sessions never showed disconnected";
  EXPECT_EQ(std::find(history.seen().begin(), all_down, "CCC"), all_down)
      << "the old sessions showed connected after the new logon started";
  EXPECT_EQ(history.seen().back(), "CCC");
}

}  // namespace
