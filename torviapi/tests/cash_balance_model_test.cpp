// The cash balance model on the real road: the account's markets from its details, one
// list request per market, the base balances of each market's currencies, the voucher
// pushes and the rate table, each change answered to every session of the account.
//
// Figures are unrounded IEEE sums of binary-fraction rates (HKF: CNY 1.25, USD 7.75; NHK:
// HKD 0.125, JPY 0.0078125), so each is exact and worked out by hand in its comment.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "context_model_test_support.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context/market_amount_cash_balance_container.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "torviapi/trade_push_records.h"

namespace context_test {
namespace {

using Cash = boost::shared_ptr<const MarketAmountCashBalanceContainer>;
using Groups = std::vector<boost::shared_ptr<const MarketAmountCashBalance>>;

Groups GroupsOf(const Cash& cash) {
  Groups groups;
  cash->GetContainer(&groups);
  return groups;
}

// A cash voucher push as the trade server sends it.
std::string VoucherPush(const char* account, const char* market, const char* currency, int type, int status,
                        double amount) {
  return std::string(
             "<TASKREPLY><MESSAGE Type=\"DFReqReply\"><ANSWER API=\"CLIENT_VOUCHER_PUSH\" "
             "BroadcastSymbol=\"") +
         account + "\" AccountType=\"" + market + "\" Currency=\"" + currency + "\" VoucherType=\"" +
         std::to_string(type) + "\" VoucherStatus=\"" + std::to_string(status) + "\" Amount=\"" +
         std::to_string(amount) + "\"/></MESSAGE></TASKREPLY>";
}

class CashBalanceModelTest : public ContextModelTest {
 protected:
  void Ask(ContextAPISession* session, const std::string& account, Received<Cash>& into) {
    OnUi([&] { api()->RequestCashBalance(account, session->AsWeakPtr(), FROM_HERE, CollectInto(into)); });
  }
  // The currency list comes as an ANSWER element, the other lists as ANSWERS.
  void Reply(const SentRequest& request, const std::string& api, const std::string& rows, int total) {
    const std::string tag = api == "ACCOUNT_CURRENCY_LIST" ? "ANSWER" : "ANSWERS";
    Receive("<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" + std::to_string(request.reference) + "\"><" + tag +
            " API=\"" + api + "\" TotalItem=\"" + std::to_string(total) + "\">" + rows + "</" + tag +
            "></MESSAGE></TASKREPLY>");
  }
  static std::vector<SentRequest> Named(const std::vector<SentRequest>& sent, const std::string& name) {
    std::vector<SentRequest> named;
    for (const SentRequest& request : sent) {
      if (request.message == name) named.push_back(request);
    }
    return named;
  }
  static bool Holds(const SentRequest& request, const std::string& text) {
    return request.xml.find(text) != std::string::npos;
  }
  // Follows AC1 with the markets of `flags` and answers its details; the list requests
  // and the rest of what was sent remain in `sent`.
  void FollowAccount(ContextAPISession* session, Received<Cash>& into, int flags, std::vector<SentRequest>& sent) {
    Ask(session, "AC1", into);
    sent = Sent();
    const auto details = Named(sent, "ACCOUNT_DETAILS_LIST");
    ASSERT_EQ(details.size(), 1u);
    Reply(details[0], "ACCOUNT_DETAILS_LIST",
          "<R AccountID=\"AC1\" AccountTypeFlag=\"" + std::to_string(flags) + "\"/>", 1);
    const auto more = Sent();
    sent.insert(sent.end(), more.begin(), more.end());
  }
};

TEST_F(CashBalanceModelTest, FollowsListsBaseBalancesVouchersAndRates) {
  ContextAPISession* session = NewSession();
  Received<Cash> got;
  std::vector<SentRequest> sent;
  FollowAccount(session, got, 7, sent);
  const auto lists = Named(sent, "CLIENT_CASHBALANCE_LIST");
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_TRUE(Holds(lists[0], R"(AccountID="AC1" AccountType="FIO" Currency="")"));
  EXPECT_TRUE(Holds(lists[1], R"(AccountType="EO")"));
  EXPECT_TRUE(Holds(lists[2], R"(AccountType="GFIO")"));
  const auto vouchers = Named(sent, "CLIENT_VOUCHER_PUSH");
  ASSERT_EQ(vouchers.size(), 1u);
  EXPECT_TRUE(Holds(vouchers[0], R"(AccountID="AC1" Action="1")"));
  // The details answer itself: three groups, no rows, no rates yet.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.threads[0], ui_thread());
  Groups groups = GroupsOf(got.results[0]);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_TRUE(groups[0]->FindIfHelper("FIO"));
  EXPECT_TRUE(groups[2]->FindIfHelper("GFIO"));
  EXPECT_FALSE(groups[0]->HasBeenReady());

  const auto currency_list = Named(sent, "ACCOUNT_CURRENCY_LIST");
  ASSERT_EQ(currency_list.size(), 1u);
  Reply(currency_list[0], "ACCOUNT_CURRENCY_LIST", "<R Currency=\"HKD\"/><R Currency=\"USD\"/><R Currency=\"JPY\"/>",
        3);
  Sent();

  // A HK futures list asks for the base balances in HKD, CNY and USD.
  Reply(lists[0], "CLIENT_CASHBALANCE_LIST",
        "<R AccountID=\"AC1\" AccountType=\"FIO\" Currency=\"HKD\" Unsettled=\"100\" Unpresented=\"50\"/>"
        "<R AccountID=\"AC1\" AccountType=\"FIO\" Currency=\"CNY\" Unsettled=\"0\" Unpresented=\"40\"/>",
        2);
  ASSERT_EQ(got.size(), 2u);
  auto margins = Named(Sent(), "CLIENT_MARGINVALUES_PUSH");
  ASSERT_EQ(margins.size(), 3u);
  EXPECT_TRUE(Holds(margins[0], R"(MarginAccountType="0" Action="1" Currency="HKD")"));
  EXPECT_TRUE(Holds(margins[1], R"(MarginAccountType="3" Action="1" Currency="CNY")"));
  EXPECT_TRUE(Holds(margins[2], R"(MarginAccountType="2" Action="1" Currency="")"));
  // A failed list leaves its group without rows and asks for nothing.
  AnswerError(lists[1].reference);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(got.size(), 2u);
  // Non-HK futures ask in every account currency.
  Reply(lists[2], "CLIENT_CASHBALANCE_LIST",
        "<R AccountID=\"AC1\" AccountType=\"GFIO\" Currency=\"USD\" Unsettled=\"0\" Unpresented=\"0\"/>", 1);
  ASSERT_EQ(got.size(), 3u);
  margins = Named(Sent(), "CLIENT_MARGINVALUES_PUSH");
  ASSERT_EQ(margins.size(), 3u);
  EXPECT_TRUE(Holds(margins[0], R"(MarginAccountType="2" Action="1" Currency="HKD")"));
  EXPECT_TRUE(Holds(margins[2], R"(MarginAccountType="2" Action="1" Currency="JPY")"));

  for (auto [exchange, currency, rate] :
       {std::tuple{"HKF", "CNY", 1.25}, {"HKF", "USD", 7.75}, {"NHK", "HKD", 0.125}, {"NHK", "JPY", 0.0078125}})
    Push(BT_FOREX_RATE_PUSH, RatePush(exchange, currency, rate));
  ASSERT_EQ(got.size(), 4u);
  groups = GroupsOf(got.results[3]);
  ASSERT_TRUE(groups[0]->HasBeenReady());
  // FIO: unsettled 100; unpresented 50 + 1.25 x 40; HKD equivalent the same.
  EXPECT_EQ(groups[0]->prev_balance(), 0);
  EXPECT_EQ(groups[0]->unsettled_withdrawal(), 100);
  EXPECT_EQ(groups[0]->unpresented_deposit(), 100);
  EXPECT_EQ(groups[2]->fx_rate(), 8);

  // Base balances: HKD available 1000 - 100 + 200; CNY 800.
  Push(BT_CLIENT_MARGINVALUES_PUSH, MarginPush("AC1", 0, "HKD", 1000, 0, 200));
  Push(BT_CLIENT_MARGINVALUES_PUSH, MarginPush("AC1", 3, "CNY", 800));
  ASSERT_EQ(got.size(), 6u);
  groups = GroupsOf(got.results[5]);
  // prev 1000 + 1.25 x 800; available 1100 + 1000; HKD equivalent 1150 + 1.25 x 840.
  EXPECT_EQ(groups[0]->prev_balance(), 2000);
  EXPECT_EQ(groups[0]->today_io(), 200);
  EXPECT_EQ(groups[0]->available(), 2100);
  EXPECT_EQ(groups[0]->equivalent_hkd(), 2200);

  // A pending withdrawal of 30 HKD: unsettled 130, available unchanged.
  Receive(VoucherPush("AC1", "FIO", "HKD", 2, 1, 30));
  ASSERT_EQ(got.size(), 7u);
  groups = GroupsOf(got.results[6]);
  EXPECT_EQ(groups[0]->unsettled_withdrawal(), 130);
  EXPECT_EQ(groups[0]->available(), 2100);
  EXPECT_EQ(got.threads[6], ui_thread());
  // Snapshots handed out never change.
  EXPECT_EQ(GroupsOf(got.results[3])[0]->prev_balance(), 0);
  EXPECT_EQ(GroupsOf(got.results[5])[0]->unsettled_withdrawal(), 100);
}

TEST_F(CashBalanceModelTest, SessionsJoinAndLeaveAnAccount) {
  ContextAPISession* first_caller = NewSession();
  ContextAPISession* early_caller = NewSession();
  Received<Cash> first, early, refused;
  Ask(first_caller, "AC1", first);
  // A session asking before the details waits for them.
  Ask(early_caller, "AC1", early);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(Named(sent, "ACCOUNT_DETAILS_LIST").size(), 1u);
  EXPECT_EQ(early.size(), 0u);
  Reply(Named(sent, "ACCOUNT_DETAILS_LIST")[0], "ACCOUNT_DETAILS_LIST", "<R AccountID=\"AC1\" AccountTypeFlag=\"1\"/>",
        1);
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(early.size(), 1u);
  EXPECT_EQ(first.results[0], early.results[0]);
  Sent();

  // A session asking once the groups exist is answered at once, with no new request; a
  // session asking a second time is refused.
  ContextAPISession* late_caller = NewSession();
  Received<Cash> late;
  Ask(late_caller, "AC1", late);
  Ask(first_caller, "AC2", refused);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(late.size(), 1u);

  DestroySession(early_caller);
  DestroySession(late_caller);
  EXPECT_TRUE(Sent().empty());
  Receive(VoucherPush("AC1", "FIO", "HKD", 1, 1, 10));
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(refused.size(), 0u);

  // The last caller gives the account up and its voucher push is withdrawn.
  OnUi([&] { first_caller->Disconnect(); });
  sent = Sent();
  ASSERT_EQ(Named(sent, "CLIENT_VOUCHER_PUSH").size(), 1u);
  EXPECT_TRUE(Holds(Named(sent, "CLIENT_VOUCHER_PUSH")[0], R"(Action="0")"));
  Receive(VoucherPush("AC1", "FIO", "HKD", 1, 1, 10));
  EXPECT_EQ(first.size(), 2u);

  // Following it again starts over: the details are cached, the lists go out anew.
  Received<Cash> again;
  Ask(NewSession(), "AC1", again);
  sent = Sent();
  EXPECT_EQ(Named(sent, "ACCOUNT_DETAILS_LIST").size(), 0u);
  EXPECT_EQ(Named(sent, "CLIENT_CASHBALANCE_LIST").size(), 1u);
  EXPECT_EQ(again.size(), 1u);
}

TEST_F(CashBalanceModelTest, BaseBalanceSubscriptionsEndWithTheAccount) {
  ContextAPISession* session = NewSession();
  Received<Cash> got;
  std::vector<SentRequest> sent;
  FollowAccount(session, got, 2, sent);
  const auto lists = Named(sent, "CLIENT_CASHBALANCE_LIST");
  ASSERT_EQ(lists.size(), 1u);
  Reply(lists[0], "CLIENT_CASHBALANCE_LIST", "", 0);
  // Stock options ask in HKD and CNY.
  ASSERT_EQ(Named(Sent(), "CLIENT_MARGINVALUES_PUSH").size(), 2u);
  OnUi([&] { session->Disconnect(); });
  const auto withdrawn = Named(Sent(), "CLIENT_MARGINVALUES_PUSH");
  ASSERT_EQ(withdrawn.size(), 2u);
  EXPECT_TRUE(Holds(withdrawn[0], R"(MarginAccountType="1" Action="0")"));
  EXPECT_TRUE(Holds(withdrawn[1], R"(MarginAccountType="4" Action="0")"));
}

TEST_F(CashBalanceModelTest, AccountsWithoutMarketsOrGivenDetails) {
  // No market: one empty snapshot when the details come; a later session gets nothing.
  Received<Cash> none, none_later;
  std::vector<SentRequest> sent;
  FollowAccount(NewSession(), none, 0, sent);
  EXPECT_EQ(Named(sent, "CLIENT_CASHBALANCE_LIST").size(), 0u);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(GroupsOf(none.results[0]).empty());
  Ask(NewSession(), "AC1", none_later);
  Settle();
  EXPECT_EQ(none_later.size(), 0u);

  // The account as the caller names it keys the lists, whatever case the details carry.
  Received<Cash> lower;
  Ask(NewSession(), "ac3", lower);
  Reply(Named(Sent(), "ACCOUNT_DETAILS_LIST")[0], "ACCOUNT_DETAILS_LIST",
        "<R AccountID=\"ac3\" AccountTypeFlag=\"4\"/>", 1);
  const auto lower_lists = Named(Sent(), "CLIENT_CASHBALANCE_LIST");
  ASSERT_EQ(lower_lists.size(), 1u);
  EXPECT_TRUE(Holds(lower_lists[0], R"(AccountID="ac3" AccountType="GFIO")"));
  EXPECT_EQ(lower.size(), 1u);

  // Details and settings given by the caller: no details request, and the base balances
  // carry the settings, so no settings request either.
  tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream details;
  std::strncpy(details.AccountID, "AC4", sizeof(details.AccountID) - 1);
  details.AccountTypeFlag = 1;
  system_general_settings_list_t settings;
  settings.MaintainMarginPercent = 70;
  Received<Cash> given;
  ContextAPISession* session = NewSession();
  OnUi([&] {
    api()->RequestCashBalanceWithACDetails("AC4", &details, &settings, session->AsWeakPtr(), FROM_HERE,
                                           CollectInto(given));
  });
  sent = Sent();
  EXPECT_EQ(Named(sent, "ACCOUNT_DETAILS_LIST").size(), 0u);
  const auto given_lists = Named(sent, "CLIENT_CASHBALANCE_LIST");
  ASSERT_EQ(given_lists.size(), 1u);
  EXPECT_EQ(given.size(), 1u);
  Reply(given_lists[0], "CLIENT_CASHBALANCE_LIST", "", 0);
  sent = Sent();
  EXPECT_EQ(Named(sent, "SYSTEM_GENERAL_SETTINGS_LIST").size(), 0u);
  EXPECT_EQ(Named(sent, "CLIENT_MARGINVALUES_PUSH").size(), 3u);
}

}  // namespace
}  // namespace context_test
