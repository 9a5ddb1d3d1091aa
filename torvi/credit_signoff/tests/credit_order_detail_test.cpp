/*
 * Checks how a margin reply is turned into an account's balance figures, and how the detail item
 * joins a balance, a list of handling executives and a held order into the values it shows. The
 * arithmetic tests pass replies straight to ApplyMarginQueryValue and compare the resulting
 * fields. The maintenance percentages come from the shared CCommData instance, so a scope object
 * sets them for each of those tests and puts the old ones back. The last test fills a detail item
 * step by step, balance first, because the name lookup needs the handling executive's ID from it.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include <boost/make_shared.hpp>

#include "common_api/account_balance_data.h"
#include "common_api/comm_data.h"
#include "credit_signoff/credit_order_detail_item.h"
#include "credit_signoff/credit_order_item.h"
#include "credit_test_support.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/replies/system_user_replies.h"
#include "torviapi/trade_push_records.h"

namespace {

using credit_test::Put;

// The maintenance percentages of the futures and stock options accounts for the test's scope.
class ScopedMaintainPercent {
 public:
  // The old percentages are read in the initializers, which run before the body overwrites them.
  ScopedMaintainPercent(double futures, double stock)
      : futures_(CCommData::GetInstance()->GetFutureMaintainMarginPercent()),
        stock_(CCommData::GetInstance()->GetStockMaintainMarginPercent()) {
    CCommData::GetInstance()->AddMaintainMarginPercent(futures, stock, 0);
  }
  ~ScopedMaintainPercent() { CCommData::GetInstance()->AddMaintainMarginPercent(futures_, stock_, 0); }

 private:
  double futures_;
  double stock_;
};

// Gives an initial margin of 100000 * 0.1 = 10000 and a cash balance of 50000 - 10 = 49990. Only
// the profit or loss varies, so the expected figures can be worked out by hand.
ClientMarginQueryValueRsp FuturesReply(double pl) {
  ClientMarginQueryValueRsp reply;
  reply.MarginAccountType = 0;
  reply.ClientMargin = 100000;
  reply.MarginPercent = 0.1;
  reply.OpenBal = 50000;
  reply.CashIO = 0;
  reply.Levy = 0;
  reply.ExchangeFee = 0;
  reply.Commission = 10;
  reply.PL = pl;
  reply.CreditLimit = 0;
  return reply;
}

TEST(CreditOrderDetailTest, MarginFiguresOfAFuturesAccount) {
  ScopedMaintainPercent percent(80, 50);
  struct Case {
    double pl;
    double net_asset;
    double margin_call;
    double buying_power;
  } const cases[] = {{2000, 51990, 0, 41980}, {-45000, 4990, 3010, -5020}};
  // For a loss of 45000 the net asset is 49990 - 45000 = 4990, which is 8000 - 4990 = 3010 short
  // of the maintenance margin. The buying power is 49990 - 10 - 45000 - 10000 = -5020 and may go
  // negative, while the margin call is 0 when nothing is short.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pl);
    CAccountBalanceData balance;
    // Built anew for each case because ApplyMarginQueryValue may write to the reply it is given.
    ClientMarginQueryValueRsp reply = FuturesReply(c.pl);
    CCreditOrderDetailItem::ApplyMarginQueryValue(balance, reply);
    EXPECT_DOUBLE_EQ(balance.m_dInitialMargin, 10000);
    EXPECT_DOUBLE_EQ(balance.m_dMaintainMargin, 8000);
    EXPECT_DOUBLE_EQ(balance.m_dCashBalance, 49990);
    EXPECT_DOUBLE_EQ(balance.m_dBuyingPower, c.buying_power) << "the charges count twice";
    EXPECT_DOUBLE_EQ(balance.m_dNetAssetValue, c.net_asset);
    EXPECT_DOUBLE_EQ(balance.m_dMarginCall, c.margin_call);
    EXPECT_DOUBLE_EQ(balance.m_dProfitLoss, c.pl);
    EXPECT_DOUBLE_EQ(balance.m_dMarginLevel, 0.1);
  }
}

TEST(CreditOrderDetailTest, TypesPeriodsAndNoValueMarks) {
  ScopedMaintainPercent percent(80, 50);
  // The stock options type takes the adjusted premium instead of the profit and its own
  // maintenance percentage.
  CAccountBalanceData stock;
  ClientMarginQueryValueRsp reply = FuturesReply(2000);
  reply.MarginAccountType = 1;
  reply.AdjustedPremium = 500;
  reply.Period = 1;
  reply.CashFreeze = DBL_MAX;
  // DBL_MAX means no value. Taken as a number it would swamp the cash balance, but the buying
  // power below still starts from 49990.
  reply.Levy = DBL_MAX;
  CCreditOrderDetailItem::ApplyMarginQueryValue(stock, reply);
  // 50 percent of the initial margin of 10000; the futures percentage would give 8000.
  EXPECT_DOUBLE_EQ(stock.m_dMaintainMargin, 5000);
  // Comes to 40480. The profit of 2000 in the reply plays no part for this type.
  EXPECT_DOUBLE_EQ(stock.m_dBuyingPower, 49990 - 10 + 500 - 10000);
  EXPECT_EQ(std::u16string(stock.m_szPeriod), u"Day Trade");
  EXPECT_EQ(reply.Levy, 0) << "the no-value mark is cleared in the reply";
  EXPECT_EQ(reply.CashFreeze, 0);
  // Only period 1 is day trading here; 0 and 2 both give the overnight text.
  for (int period : {0, 2}) {
    CAccountBalanceData futures;
    ClientMarginQueryValueRsp other = FuturesReply(0);
    other.Period = period;
    CCreditOrderDetailItem::ApplyMarginQueryValue(futures, other);
    EXPECT_EQ(std::u16string(futures.m_szPeriod), u"Overnight") << period;
  }
  // A global futures account keeps only the margin level and the credit limit.
  CAccountBalanceData global;
  ClientMarginQueryValueRsp third = FuturesReply(2000);
  third.MarginAccountType = 2;
  third.CreditLimit = 7000;
  CCreditOrderDetailItem::ApplyMarginQueryValue(global, third);
  EXPECT_DOUBLE_EQ(global.m_dCreditLimit, 7000);
  EXPECT_DOUBLE_EQ(global.m_dBuyingPower, 0);
  EXPECT_DOUBLE_EQ(global.m_dInitialMargin, 0);
}

TEST(CreditOrderDetailTest, TheHandlingAesNameAndTheOrdersTexts) {
  auto balance = boost::make_shared<CAccountBalanceData>();
  tagCLIENT_MARGINVALUES_LIST_RSP values;
  values.TotalItem = 1;
  values.Items = new tagCLIENT_MARGINVALUES_LIST_RSP::_ItemDataStream[1]();
  Put(values.Items[0].HandlingAE, "ae01");
  // Supplies the ID that SetHandlingAEName looks for, so it comes before the lookup.
  balance->SetData(&values);
  CCreditOrderDetailItem detail;
  detail.SetAccountBalance(balance);
  tagHANDLING_AE_LIST_RSP list;
  list.TotalItem = 3;
  list.Items = new tagHANDLING_AE_LIST_RSP::_ItemDataStream[3]();
  Put(list.Items[0].UserID, "AE02");
  Put(list.Items[0].UserName, "Other");
  Put(list.Items[1].UserID, "AE01");
  Put(list.Items[1].UserName, "Dealer One");
  Put(list.Items[2].UserID, "ae01");
  Put(list.Items[2].UserName, "Second");
  detail.SetHandlingAEName(&list);
  EXPECT_EQ(detail.GetHandlingAEName(), CString(u"Dealer One")) << "the first match in any letter case";
  // Cuts the list to its first entry, AE02, so the lookup finds no match.
  list.TotalItem = 1;
  detail.SetHandlingAEName(&list);
  EXPECT_EQ(detail.GetHandlingAEName(), CString(u"Dealer One")) << "no match keeps the name";

  EXPECT_EQ(detail.GetCreditReasonText(), CString()) << "without an order";
  tagCREDIT_ORDER_PUSH_RSP push;
  Put(push.AccountID, "b1");
  Put(push.Currency, "HKD");
  Put(push.RequestBy, "trader02");
  Put(push.ErrDesc, "CID:3,C:-25000,L:100000,M:150000");
  auto row = boost::make_shared<CAECreditOrderItem>();
  row->SetByCreditOrderPush(&push);
  detail.SetOrderItem(row);
  EXPECT_EQ(detail.GetAccountID(), CString(u"B1"));
  EXPECT_EQ(detail.GetCurrency(), CString(u"HKD"));
  EXPECT_EQ(detail.GetRequestBy(), CString(u"TRADER02"));
  EXPECT_FALSE(detail.GetCreditReasonText().IsEmpty());
  // The detail shares this balance and does not copy it, so a change made after SetAccountBalance
  // shows through.
  balance->m_dProfitLoss = -1;
  EXPECT_EQ(detail.IsProfitOrLoss(), -1);
}

}  // namespace
