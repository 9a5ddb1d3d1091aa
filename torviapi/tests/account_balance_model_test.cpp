// The account balance model on the real road: one margin-values subscription per key,
// every caller of the key answered on each push, the maintenance percentages from the
// general settings, and the subscription withdrawn with the key's last caller.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "context_model_test_support.h"
#include "korvane/packet_option.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context/account_balance_model.h"
#include "torviapi/context/currency_account_balance.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "torviapi/trade_push_records.h"

namespace context_test {
namespace {

using namespace korvane_common;
using Balance = boost::shared_ptr<const CurrencyAccountBalance>;

system_general_settings_list_t* Settings(double fio, double eo, double gfio) {
  auto* settings = new system_general_settings_list_t;
  settings->MaintainMarginPercent = fio;
  settings->MaintainMarginPercent_EO = eo;
  settings->MaintainMarginPercent_GFIO = gfio;
  return settings;
}

class AccountBalanceModelTest : public ContextModelTest {
 protected:
  void Ask(ContextAPISession* session, MarketMarginAccountType market, const char* currency, Received<Balance>& into,
           const system_general_settings_list_t* settings = nullptr) {
    OnUi([&] {
      api()->RequestAccountBalanceWithDetails("AC1", settings, market, currency, session->AsWeakPtr(), FROM_HERE,
                                              CollectInto(into));
    });
  }
  std::vector<std::string> Messages(std::vector<SentRequest> sent) {
    std::vector<std::string> names;
    for (const SentRequest& request : sent) names.push_back(request.message);
    return names;
  }
};

TEST_F(AccountBalanceModelTest, OneSubscriptionServesEveryCallerOfAKeyOnEachPush) {
  ContextAPISession* first_caller = NewSession();
  ContextAPISession* second_caller = NewSession();
  Received<Balance> first, second;
  Ask(first_caller, MARKET_HK_FUTURES, "HKD", first);
  Ask(second_caller, MARKET_HK_FUTURES, "HKD", second);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(Messages(sent), (std::vector<std::string>{"SYSTEM_GENERAL_SETTINGS_LIST", "CLIENT_MARGINVALUES_PUSH"}));
  EXPECT_NE(sent[1].xml.find("AccountID=\"AC1\" MarginAccountType=\"0\" Action=\"1\" Currency=\"HKD\""),
            std::string::npos)
      << sent[1].xml;
  EXPECT_EQ(first.size(), 0u);

  Push(BT_CLIENT_MARGINVALUES_PUSH, MarginPush("AC1", 0, "HKD", 1000));
  Push(BT_CLIENT_MARGINVALUES_PUSH, MarginPush("AC1", 0, "HKD", 2500));
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(first.threads[1], ui_thread());
  EXPECT_EQ(first.results[0], second.results[0]);
  EXPECT_EQ(first.results[0]->GetCashBalance(), 1000);
  EXPECT_EQ(first.results[1]->GetCashBalance(), 2500);
  EXPECT_EQ(first.results[1]->GetNetAssetValue(), 2500);
  // A published balance is never changed afterwards.
  EXPECT_EQ(first.results[0]->GetCashBalance(), 1000);

  // A further caller of a ready key is answered at once, without a new subscription.
  Received<Balance> third;
  Ask(NewSession(), MARKET_HK_FUTURES, "HKD", third);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third.results[0], first.results[1]);
}

TEST_F(AccountBalanceModelTest, KeysMapToMarginTypeAndSubscriptionCurrency) {
  struct Case {
    MarketMarginAccountType market;
    const char* currency;
    const char* registration;
    bool stock_option_formulas;
  };
  const Case cases[] = {
      {MARKET_HK_FUTURES, "USD", "MarginAccountType=\"2\" Action=\"1\" Currency=\"\"", false},
      {MARKET_HK_FUTURES, "CNY", "MarginAccountType=\"3\" Action=\"1\" Currency=\"CNY\"", false},
      {MARKET_HK_STOCK_OPTIONS, "CNY", "MarginAccountType=\"4\" Action=\"1\" Currency=\"CNY\"", true},
      {MARKET_GLOBAL_FUTURES, "JPY", "MarginAccountType=\"2\" Action=\"1\" Currency=\"JPY\"", false},
  };
  ContextAPISession* session = NewSession();
  Sent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currency);
    Received<Balance> got;
    Ask(session, c.market, c.currency, got);
    std::vector<SentRequest> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(sent.back().xml.find(c.registration), std::string::npos) << sent.back().xml;
    const int margin_type = AccountBalanceModel::MarginTypeOf(c.market, c.currency);
    // A record with transaction amount 300: only the stock-option NAV counts it.
    auto* push = MarginPush("AC1", margin_type,
                            c.market == MARKET_HK_FUTURES && std::string(c.currency) == "USD" ? "" : c.currency, 1000);
    push->TransactionAmount = 300;
    Push(BT_CLIENT_MARGINVALUES_PUSH, push);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.results[0]->GetNetAssetValue(), c.stock_option_formulas ? 1300 : 1000);
  }
}

TEST_F(AccountBalanceModelTest, TheLastCallersDisconnectUnsubscribesAndLatePushesAreIgnored) {
  ContextAPISession* first_caller = NewSession();
  ContextAPISession* second_caller = NewSession();
  Received<Balance> first, second;
  Ask(first_caller, MARKET_HK_FUTURES, "HKD", first);
  Ask(second_caller, MARKET_HK_FUTURES, "HKD", second);
  Sent();
  Push(BT_CLIENT_MARGINVALUES_PUSH, MarginPush("AC1", 0, "HKD", 1000));

  DestroySession(first_caller);
  EXPECT_TRUE(Sent().empty());
  Push(BT_CLIENT_MARGINVALUES_PUSH, MarginPush("AC1", 0, "HKD", 1100));
  EXPECT_EQ(first.size(), 1u);
  EXPECT_EQ(second.size(), 2u);

  // The last caller leaves while a push is on its way: the push reaches the context thread
  // behind the disconnect notice, still subscribed, and the model must let it pass.
  base::WaitableEvent release(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  Thread::PostTask(Thread::CORE, FROM_HERE, MakeClosure([&release] { release.Wait(); }));
  OnUi([&] { second_caller->Disconnect(); });
  manager_.Notify(BT_CLIENT_MARGINVALUES_PUSH, MarginPush("AC1", 0, "HKD", 1200));
  for (Thread::ID id : {Thread::API, Thread::DATA_FEED, Thread::DATA_FEED_TICKER}) delegate_->Flush(id);
  release.Signal();
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].xml.find("CLIENT_MARGINVALUES_PUSH AccountID=\"AC1\" MarginAccountType=\"0\" Action=\"0\""),
            std::string::npos)
      << sent[0].xml;
  EXPECT_EQ(second.size(), 2u);
}

TEST_F(AccountBalanceModelTest, SettingsArrivingLaterTakeEffectWithTheNextPush) {
  ContextAPISession* session = NewSession();
  Received<Balance> got;
  Ask(session, MARKET_HK_STOCK_OPTIONS, "HKD", got);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent[0].message, "SYSTEM_GENERAL_SETTINGS_LIST");
  Push(BT_CLIENT_MARGINVALUES_PUSH, MarginPush("AC1", 1, "HKD", 0, 1000));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.results[0]->GetMaintainMarginPercent(), 0);
  EXPECT_EQ(got.results[0]->GetMaintainMargin(), 0);

  // The settings answer re-sends the ready balance with the percent, not yet applied.
  Receive("<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" + std::to_string(sent[0].reference) +
          "\"><ANSWER API=\"SYSTEM_GENERAL_SETTINGS_LIST\" MaintainMarginPercent=\"70\" "
          "MaintainMarginPercent_EO=\"80\" MaintainMarginPercent_GFIO=\"90\"/></MESSAGE></TASKREPLY>");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got.results[1]->GetMaintainMarginPercent(), 80);
  EXPECT_EQ(got.results[1]->GetMaintainMargin(), 0);
  // Next push: 80 * 1000 / 100.
  Push(BT_CLIENT_MARGINVALUES_PUSH, MarginPush("AC1", 1, "HKD", 0, 1000));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got.results[2]->GetMaintainMargin(), 800);
}

TEST_F(AccountBalanceModelTest, SettingsGivenByACallerStandOverTheModelsOwnAnswer) {
  ContextAPISession* session = NewSession();
  Received<Balance> got;
  std::unique_ptr<system_general_settings_list_t> given(Settings(60, 0, 0));
  Ask(session, MARKET_HK_FUTURES, "HKD", got, given.get());
  given.reset();
  std::vector<SentRequest> sent = Sent();
  // The caller's settings came first, so the model does not ask.
  ASSERT_EQ(Messages(sent), (std::vector<std::string>{"CLIENT_MARGINVALUES_PUSH"}));
  Push(BT_CLIENT_MARGINVALUES_PUSH, MarginPush("AC1", 0, "HKD", 0, 1000));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.results[0]->GetMaintainMargin(), 600);
}

}  // namespace
}  // namespace context_test
