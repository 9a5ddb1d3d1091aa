// The trade pushes end to end: each push text as the server sends it goes through the trade
// API's dispatch and parser to the broadcast manager, and reaches a subscriber of its type
// on that type's delivery thread with its record filled.
#include <cfloat>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "push_subscriber_for_testing.h"
#include "recording_spi_for_testing.h"
#include "test_context_delegate.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/new_symbols_list_rsp.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/torvi_api.h"
#include "torviapi/trade_push_records.h"

namespace {

using torviapi_test::Subscriber;
using torviapi_test::TestContextDelegate;
using Thread = TorviProcessThread;
using MarginType = korvane_common::MarginAccountTypeType;

// GBK text of 中, 文, 备注 and 新合约.
const char kGbkZhong[] = "\xD6\xD0";
// Each character takes two bytes here and becomes one UTF-16 unit in the record, so the expected
// texts below are given as UTF-16 literals.
const char kGbkWen[] = "\xCE\xC4";
const char kGbkRemark[] = "\xB1\xB8\xD7\xA2";
const char kGbkNewContract[] = "\xD0\xC2\xBA\xCF\xD4\xBC";

// Repeats a whole text, which the fill constructor of std::string cannot do for a character of two
// bytes. Zero or negative times give an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// The client module's part for new symbols: after its own stores it hands the record to the
// broadcast manager under type 36.
class PushTradeSpi : public RecordingSpi {
 public:
  // Keeps a reference to the manager, so the manager has to outlive this object; the fixture
  // ensures that by its member order.
  explicit PushTradeSpi(CBroadcastManage& manager) : manager_(manager) {}
  // Counts each non-null error and notifies the record in either case.
  // EachPushFillsItsRecordAndReachesItsSubscriberOnItsThread expects the count to stay 0.
  void OnRsp_new_symbols_list(tagNEW_SYMBOLS_LIST_RSP* rsp, error_rsp* error) override {
    new_symbols_errors += error != nullptr;
    manager_.Notify(BT_NEW_SYMBOLS_LIST, rsp);
  }

 private:
  CBroadcastManage& manager_;
};

using Subscribe = std::function<void(CBroadcastManage&, void* visitor, const PushCallback&)>;
using Check = std::function<void(const BasePushRespond&)>;

// Turns a check on a concrete record into one on the base type, so that cases with different
// records fit in one vector. Record must be named at each use, because the generic lambdas passed
// in offer nothing to deduce it from.
template <class Record>
Check Fields(std::function<void(const Record&)> check) {
  return [check](const BasePushRespond& base) {
    const auto* record = dynamic_cast<const Record*>(&base);
    // dynamic_cast gives null when a push arrives with another record type. ASSERT then leaves the
    // lambda before the dereference below.
    ASSERT_NE(record, nullptr);
    check(*record);
  };
}

// One row of the table: how to subscribe, what to send and what must arrive. The key used in
// subscribe has to fit the element, or the subscriber gets nothing and the case fails on its count
// of deliveries.
struct PushCase {
  const char* name;
  Subscribe subscribe;
  // The push element inside the server's envelope.
  std::string element;
  unsigned char type;
  // The value expected in the record's Count field. It is 0 for margin position, stock holding and
  // covered call, whose rows are counted in fields of their own.
  int count;
  // API for each case but the last one, new symbols, which is delivered on DATA_FEED.
  Thread::ID thread;
  Check check;
};

// Cases that put GBK bytes into the element join them at run time, so one operand there must be a
// std::string; the others are adjacent raw literals that the compiler joins.
std::vector<PushCase> PushCases() {
  std::vector<PushCase> cases;
  // The subscription is for A1 and the push says a1, so a delivery shows that the case of the key
  // does not matter. An empty attribute has a default per field: Price becomes DBL_MAX,
  // TriggerPrice becomes 0.
  cases.push_back({"client order",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegClientOrderPush("A1", v, cb); },
                   R"(<ANSWER API="CLIENT_ORDER_PUSH" BroadcastSymbol="a1" OrderNo="o1" Price="" Qty="2" )"
                   R"(TriggerPrice=""/>)",
                   BT_CLIENT_ORDER_PUSH, 1, Thread::API, Fields<tagCLIENT_ORDER_PUSH_RSP>([](const auto& r) {
                     EXPECT_STREQ(r.OrderNo, "O1");
                     EXPECT_EQ(Value(r.Price), DBL_MAX);
                     EXPECT_EQ(Value(r.TriggerPrice), 0.0);
                     EXPECT_EQ(Value(r.Qty), 2);
                   })});
  // Here the subscription itself is in lower case and still matches, while the record holds AE1.
  // An empty Price gives 0, not DBL_MAX as in the client order, so the default belongs to the
  // record type and not to the attribute name.
  cases.push_back({"AE order",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegAEOrderPush("ae1", v, cb); },
                   R"(<ANSWERS API="AE_ORDER_PUSH" BroadcastSymbol="ae1" Price="" AckStatus="0"/>)", BT_AE_ORDER_PUSH,
                   1, Thread::API, Fields<tagAE_ORDER_PUSH_RSP>([](const auto& r) {
                     EXPECT_STREQ(r.BroadcastSymbol, "AE1");
                     EXPECT_EQ(Value(r.Price), 0.0);
                     // The text carries 0 and the record must report 1, so this field is not a
                     // plain copy of its attribute.
                     EXPECT_EQ(Value(r.AckStatus), 1);
                   })});
  // Subscribes without a key, so it takes a credit order of whatever account.
  cases.push_back({"credit order",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegCreditOrderPush(v, cb); },
                   std::string(R"(<ANSWER API="CREDIT_ORDER_PUSH" AccountID="c1" OV="1" )"
                               R"(OrderDate="20241216" Comment=")") +
                       kGbkRemark + R"("/>)",
                   BT_CREDIT_ORDER_PUSH, 1, Thread::API, Fields<tagCREDIT_ORDER_PUSH_RSP>([](const auto& r) {
                     EXPECT_STREQ(r.AccountID, "C1");
                     // The element has no ExpiryDate; the value comes from its OrderDate
                     // attribute.
                     EXPECT_STREQ(r.ExpiryDate, "20241216");
                     EXPECT_EQ(WIDE_TEXT(r.Comment), u"\u5907\u6CE8");
                   })});
  // UserID must keep its lower case here, while the order and account pushes above put their
  // identifiers in upper case.
  cases.push_back({"order show/hide",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegOrderShowHidePush(v, cb); },
                   R"(<ANSWER API="ORDER_SHOWHIDE_PUSH" UserID="u1" OrderNo="o1" StatusFlag="H"/>)",
                   BT_ORDER_SHOWHIDE_PUSH, 1, Thread::API, Fields<_order_showhide_push_t>([](const auto& r) {
                     EXPECT_STREQ(r.UserID, "u1");
                     EXPECT_STREQ(r.StatusFlag, "H");
                   })});
  // The subscription asks for margin account type 2 although the text says 0. The push reaches it
  // because 0 is turned into 2 before the subscriber is looked up, and the record shows the 2 as
  // well.
  cases.push_back({"margin values",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) {
                     m.RegClientMarginvaluesPush("A1", static_cast<MarginType>(2), "USD", v, cb);
                   },
                   R"(<ANSWER API="CLIENT_MARGINVALUES_PUSH" BroadcastSymbol="a1" Exchange="NHK" )"
                   R"(MarginAccountType="0" Currency="USD" Levy="1.5" CreditLimit=""/>)",
                   BT_CLIENT_MARGINVALUES_PUSH, 1, Thread::API,
                   Fields<tagCLIENT_MARGINVALUES_PUSH_RSP>([](const auto& r) {
                     EXPECT_EQ(Value(r.MarginAccountType), 2);
                     EXPECT_STREQ(r.Exchange, "NHK");
                     EXPECT_EQ(Value(r.Levy), 1.5);
                     // An empty amount is 0 in this record; it is not marked with DBL_MAX.
                     EXPECT_EQ(Value(r.CreditLimit), 0.0);
                   })});
  // The subscription has two parts, currency and exchange, and the element supplies them as
  // BroadcastSymbol and Exchange. Both must match for the delivery.
  cases.push_back(
      {"forex rate",
       [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegForexRatePush("USD", "HKF", v, cb); },
       R"(<ANSWER API="FOREX_RATE_PUSH" BroadcastSymbol="USD" Exchange="HKF" CurrencyRate="7.8"/>)", BT_FOREX_RATE_PUSH,
       1, Thread::API, Fields<tagFOREX_RATE_PUSH_RSP>([](const auto& r) { EXPECT_EQ(Value(r.CurrencyRate), 7.8); })});
  // Keyed by the order number and not by an account: o1 in the element meets the subscription for
  // O1. An empty FairValue becomes DBL_MAX, which keeps it apart from a real value of 0.
  cases.push_back(
      {"fair value",
       [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegSymbolMMFairValuePush("O1", v, cb); },
       R"(<ANSWER API="SYMBOL_MM_FAIRVALUE" OrderNo="o1" FairValue=""/>)", BT_SYMBOL_MM_FAIRVALUE, 1, Thread::API,
       Fields<tagSYMBOL_MM_FAIRVALUE_PUSH_RSP>([](const auto& r) { EXPECT_EQ(Value(r.FairValue), DBL_MAX); })});
  // Account and symbol form the key together; a1 is matched as A1, and the symbol is sent just as
  // it was subscribed.
  cases.push_back(
      {"market-making statistics",
       [](CBroadcastManage& m, void* v, const PushCallback& cb) {
         m.RegMarketMakingStatisticsPush("A1", "HSIZ4", v, cb);
       },
       R"(<ANSWER API="MARKETMAKING_STATISTICS_PUSH" BroadcastSymbol="a1" Symbol="HSIZ4" )"
       R"(TotalSecond="30"/>)",
       BT_MARKETMAKING_STATISTICS_PUSH, 1, Thread::API,
       Fields<tagMARKETMAKING_STATISTICS_PUSH_RSP>([](const auto& r) { EXPECT_EQ(Value(r.TotalSecond), 30); })});
  // The element says USD with margin account type 3, yet the subscription is for CNY and has to
  // match. So the currency is replaced before the subscriber is looked up, and the record carries
  // the replaced one.
  cases.push_back({"margin position",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) {
                     m.RegClientMarginPositionPush("c1", static_cast<MarginType>(3), "CNY", v, cb);
                   },
                   R"(<ANSWERS API="CLIENT_MARGINPOSITION_PUSH" BroadcastSymbol="c1" Action="1" )"
                   R"(TimeStamp="2024-12-16 10:00:00" Exchange="HKF" MarginAccountType="3" Currency="USD" )"
                   R"(SymbolPLType="2"><SUMMARY><ROW Symbol="HSIZ4" PrevNet="2" LongQty="3" ShortQty="1" )"
                   R"(LongSum="59400.5" LongTotalSum="" TicksPerPoint="50"/></SUMMARY><POSITION>)"
                   R"(<ROW OfficeType="1" OrderNo="o1" Symbol="HSIZ4" TradeDate="20241216" BuySell="1" )"
                   R"(Qty="3" Price="19800" TradeNo="T1" TradePL="150.5"/><ROW OrderNo="o2"/></POSITION>)"
                   R"(</ANSWERS>)",
                   BT_CLIENT_MARGINPOSITION_PUSH, 0, Thread::API,
                   Fields<tagCLIENT_MARGINPOSITION_PUSH_RSP>([](const auto& r) {
                     // Stays in lower case, unlike the account in margin delta or client voucher,
                     // and so the subscription above uses c1 too.
                     EXPECT_STREQ(r.BroadcastSymbol, "c1");
                     EXPECT_EQ(Value(r.MarginAccountType), 3);
                     EXPECT_STREQ(r.Currency, "CNY");
                     EXPECT_STREQ(r.Exchange, "HKF");
                     EXPECT_EQ(Value(r.SymbolPLType), 2);
                     // The rows are indexed below, so a wrong count has to end the check here.
                     ASSERT_EQ(Value(r.SummaryCount), 1);
                     EXPECT_EQ(Value(r.Summaries[0].PrevNet), 2);
                     // PrevSum is missing and LongTotalSum is empty, and both give DBL_MAX, while
                     // the missing ContractSize gives 0. So a missing attribute and an empty one
                     // are treated alike, but the default differs by field.
                     EXPECT_EQ(Value(r.Summaries[0].PrevSum), DBL_MAX);
                     EXPECT_EQ(Value(r.Summaries[0].LongSum), 59400.5);
                     EXPECT_EQ(Value(r.Summaries[0].LongTotalSum), DBL_MAX);
                     EXPECT_EQ(Value(r.Summaries[0].ContractSize), 0.0);
                     // The summary row has neither a currency nor an exchange of its own and takes
                     // both from the record's header, the currency after its replacement by CNY.
                     EXPECT_STREQ(r.Summaries[0].Currency, "CNY");
                     EXPECT_STREQ(r.Summaries[0].Exchange, "HKF");
                     ASSERT_EQ(Value(r.PositionCount), 2);
                     EXPECT_STREQ(r.Positions[0].OrderNo, "O1");
                     EXPECT_STREQ(r.Positions[0].TradeDate, "20241216");
                     EXPECT_EQ(Value(r.Positions[0].Price), 19800.0);
                     EXPECT_EQ(Value(r.Positions[0].TradePL), 150.5);
                     // The second row has nothing but an order number. It still counts as a
                     // position, and its number is put in upper case like the first.
                     EXPECT_STREQ(r.Positions[1].OrderNo, "O2");
                   })});
  // The record's Count is 1 although it has two summary rows; those are counted in SummaryCount.
  cases.push_back({"margin delta",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) {
                     m.RegClientMargindeltaPush("C1", static_cast<MarginType>(1), v, cb);
                   },
                   R"(<ANSWER API="CLIENT_MARGINDELTA_PUSH" BroadcastSymbol="c1" Action="5" TimeStamp="t" )"
                   R"(MarginAccountType="1" Delta="-0.25"><SUMMARY><ROW SymbolClass="HSI" Delta="0.5"/>)"
                   R"(<ROW SymbolClass="HHI" Delta=""/></SUMMARY></ANSWER>)",
                   BT_CLIENT_MARGINDELTA_PUSH, 1, Thread::API,
                   Fields<tagCLIENT_MARGINDELTA_PUSH_RSP>([](const auto& r) {
                     EXPECT_STREQ(r.BroadcastSymbol, "C1");
                     // The element says 5 and the record must say -1, so a value of Action that is
                     // not accepted is replaced and the push is still delivered.
                     EXPECT_EQ(Value(r.Action), -1);
                     EXPECT_EQ(Value(r.Delta), -0.25);
                     ASSERT_EQ(Value(r.SummaryCount), 2);
                     EXPECT_STREQ(r.Summaries[0].SymbolClass, "HSI");
                     EXPECT_EQ(Value(r.Summaries[0].Delta), 0.5);
                     // An empty Delta in a row is 0 and does not remove the row.
                     EXPECT_EQ(Value(r.Summaries[1].Delta), 0.0);
                   })});
  // Three rows are sent but one item is delivered, and it is the last, A3. The values set only in
  // earlier rows, Levy in A1 and Currency in A2, must not show up in it.
  cases.push_back({"margin call",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegClientMarginCall(v, cb); },
                   R"(<ANSWERS API="CLIENT_MARGINCALL_PUSH" MARGINCALL_SEQNUM="77">)"
                   R"(<ROW AccountID="A1" MarginAccountType="1" Levy="1"/><ROW AccountID="A2" Currency="EUR"/>)"
                   R"(<ROW AccountID="A3" Exchange="HKF" MarginAccountType="0" MarginCallAction="4" )"
                   R"(MarginMonitorAction="9" ClientMargin="1234.5" HandlingAE="ae"/></ANSWERS>)",
                   BT_CLIENT_MARGINCALL_PUSH, 1, Thread::API, Fields<tagCLIENT_MARGINCALL_PUSH_RSP>([](const auto& r) {
                     EXPECT_EQ(Value(r.MarginCallSeqNum), 77);
                     // Items is a pointer that can be null, as in the single client status below,
                     // so it is checked before it is indexed.
                     ASSERT_NE(Value(r.Items), nullptr);
                     EXPECT_STREQ(r.Items[0].AccountID, "A3");
                     // A type of 0 stays 0 in this push, whereas margin values turns it into 2.
                     EXPECT_EQ(Value(r.Items[0].MarginAccountType), 0);
                     EXPECT_STREQ(r.Items[0].Currency, "");
                     // The row carries both actions; a margin call takes the 4 of MarginCallAction
                     // and leaves the 9 of MarginMonitorAction alone.
                     EXPECT_EQ(Value(r.Items[0].MarginCallAction), 4);
                     EXPECT_EQ(Value(r.Items[0].ClientMargin), 1234.5);
                     EXPECT_EQ(Value(r.Items[0].Levy), 0.0);
                   })});
  // Uses the record type of the margin call but fills it by other rules. TotalItem sets the limit
  // here: with TotalItem 2 and three rows, M3 is left out and Count is 2.
  cases.push_back({"margin monitor",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegClientMarginMonitorPush(v, cb); },
                   R"(<ANSWERS API="CLIENT_MARGINMONITOR_PUSH" MARGINCALL_SEQNUM="5" TotalItem="2">)"
                   R"(<ROW AccountID="M1" Currency="USD" MarginCallAction="4" MarginMonitorAction="7"/>)"
                   R"(<ROW AccountID="M2" MarginAccountType="4" Currency="USD"/><ROW AccountID="M3"/>)"
                   R"(</ANSWERS>)",
                   BT_CLIENT_MARGINMONITOR_PUSH, 2, Thread::API,
                   Fields<tagCLIENT_MARGINCALL_PUSH_RSP>([](const auto& r) {
                     EXPECT_EQ(Value(r.MarginCallSeqNum), 5);
                     EXPECT_STREQ(r.Items[0].AccountID, "M1");
                     // The row names no margin account type, and the record reports 2 for it.
                     EXPECT_EQ(Value(r.Items[0].MarginAccountType), 2);
                     EXPECT_STREQ(r.Items[0].Currency, "USD");
                     // Taken from MarginMonitorAction, 7, although the row also has a
                     // MarginCallAction of 4. It is the reverse of the margin call case.
                     EXPECT_EQ(Value(r.Items[0].MarginCallAction), 7);
                     EXPECT_STREQ(r.Items[1].AccountID, "M2");
                     EXPECT_EQ(Value(r.Items[1].MarginAccountType), 4);
                     // The row says USD, but with margin account type 4 the currency comes out
                     // empty; type 2 in the row before keeps its USD.
                     EXPECT_STREQ(r.Items[1].Currency, "");
                   })});
  // There is no TotalItem, so the Count of 2 comes from the rows themselves.
  cases.push_back({"company symbol position",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegCompanySymbolPosition(v, cb); },
                   R"(<ANSWER API="COMPANY_SYMBOLPOSITION_PUSH" Action="2"><ROW Symbol="HSIZ4" )"
                   R"(SymbolClass="HSI" SymbolType="1" ExpiryDate="2024-12-30 00:00:00" StrikePrice="" )"
                   R"(LongQty="10" ShortQty="4"/><ROW Symbol="700"/></ANSWER>)",
                   BT_COMPANY_SYMBOLPOSITION_PUSH, 2, Thread::API,
                   Fields<tagCOMPANY_SYMBOLPOSITION_PUSH_RSP>([](const auto& r) {
                     EXPECT_EQ(Value(r.Action), 2);
                     // The field holds 14 characters, so the date and time is cut in the middle of
                     // the time: 10 for the date, a blank, two digits and a colon.
                     EXPECT_STREQ(r.Items[0].ExpiryDate, "2024-12-30 00:");
                     EXPECT_EQ(Value(r.Items[0].StrikePrice), 0.0);
                     EXPECT_EQ(Value(r.Items[0].LongQty), 10);
                     EXPECT_EQ(Value(r.Items[0].ShortQty), 4);
                     EXPECT_STREQ(r.Items[1].Symbol, "700");
                   })});
  // A ROW inside OTHER stands before the summary. A SummaryCount of 1 shows that only rows below
  // SUMMARY are taken in.
  cases.push_back(
      {"stock holding",
       [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegClientStockHoldingPush("S1", v, cb); },
       R"(<ANSWER API="CLIENT_STOCKHOLDING_PUSH" AccountID="S1" Action="1" TimeStamp="t">)"
       R"(<OTHER><ROW/></OTHER><SUMMARY><ROW SymbolClass="hk.700" HoldShare="1000" )"
       R"(CoverShare="200" BorrowShare="5"/></SUMMARY></ANSWER>)",
       BT_CLIENT_STOCKHOLDING_PUSH, 0, Thread::API, Fields<client_stockholding_push_rsp>([](const auto& r) {
         EXPECT_STREQ(r.AccountID, "S1");
         ASSERT_EQ(Value(r.SummaryCount), 1);
         // The symbol class is put in upper case, from hk.700 to HK.700.
         EXPECT_STREQ(r.Summaries[0].SymbolClass, "HK.700");
         EXPECT_EQ(Value(r.Summaries[0].HoldShare), 1000);
         EXPECT_EQ(Value(r.Summaries[0].CoverShare), 200);
         EXPECT_EQ(Value(r.Summaries[0].BorrowShare), 5);
       })});
  cases.push_back({"covered call",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegCoverCallPush("S1", v, cb); },
                   R"(<ANSWERS API="CLIENT_COVERCALL_PUSH" AccountID="S1" Action="1"><SUMMARY><ROW )"
                   R"(OrderNo="O1" TradeNo="T12345678901234567890123456789" Symbol="HSIZ4" FillQty="2" )"
                   R"(CoverQty="1"/></SUMMARY></ANSWERS>)",
                   BT_CLIENT_COVERCALL_PUSH, 0, Thread::API, Fields<client_covercall_push_rsp>([](const auto& r) {
                     ASSERT_EQ(Value(r.SummaryCount), 1);
                     // The text has 30 characters, T and 29 digits; the record keeps the first 20,
                     // T and 19 digits.
                     EXPECT_STREQ(r.Summaries[0].TradeNo, "T1234567890123456789");
                     EXPECT_STREQ(r.Summaries[0].Symbol, "HSIZ4");
                     EXPECT_EQ(Value(r.Summaries[0].FillQty), 2);
                     EXPECT_EQ(Value(r.Summaries[0].CoverQty), 1);
                   })});
  // Checks the rules for text side by side: the key, the account and RequestBy are put in upper
  // case, AppRejRemark stays as sent, and Remark is converted from GBK.
  cases.push_back({"client voucher",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegistClientVoucherPush("V1", v, cb); },
                   std::string(R"(<ANSWER API="CLIENT_VOUCHER_PUSH" BroadcastSymbol="v1" )"
                               R"(AccountID="acc1234567890" RequestBy="ae1" Amount="100.5" )"
                               R"(ExceedAmount="20" AppRejRemark="no" VoucherType="3" Remark=")") +
                       kGbkZhong + kGbkWen + kGbkRemark + R"("/>)",
                   BT_CLIENT_VOUCHER_PUSH, 1, Thread::API, Fields<ClientVoucherPushRsp>([](const auto& r) {
                     EXPECT_STREQ(r.BroadcastSymbol, "V1");
                     // Thirteen characters are sent and eleven kept, so an account that is too
                     // long is cut and the push is not refused.
                     EXPECT_STREQ(r.AccountID, "ACC12345678");
                     EXPECT_STREQ(r.RequestBy, "AE1");
                     EXPECT_EQ(Value(r.Amount), 100.5);
                     EXPECT_EQ(Value(r.ExceedAmount), 20.0);
                     EXPECT_EQ(WIDE_TEXT(r.Remark), u"\u4E2D\u6587\u5907\u6CE8");
                     EXPECT_STREQ(r.AppRejRemark, "no");
                     EXPECT_EQ(Value(r.VoucherType), 3);
                   })});
  // Sends 300 Chinese characters, which are 600 bytes of GBK, and expects 254 in the record. The
  // limit therefore counts converted characters and not bytes, and no character is split at the
  // cut.
  cases.push_back({"voucher", [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegVoucherPush(v, cb); },
                   R"(<ANSWER API="VOUCHER_PUSH" AccountID="a1" Amount="" InputDate="20241216" Remark=")" +
                       Repeat(kGbkZhong, 300) + R"(" AppRejRemark=")" + kGbkRemark + R"("/>)",
                   BT_VOUCHER_PUSH, 1, Thread::API, Fields<VoucherPushRsp>([](const auto& r) {
                     EXPECT_STREQ(r.AccountID, "A1");
                     EXPECT_EQ(Value(r.Amount), 0.0);
                     // The element does not have this attribute at all, and the result is the same
                     // 0 as for the empty Amount.
                     EXPECT_EQ(Value(r.ExceedAmount), 0.0);
                     EXPECT_EQ(WIDE_TEXT(r.Remark), std::u16string(254, u'\u4E2D'));
                     EXPECT_EQ(WIDE_TEXT(r.AppRejRemark), u"\u5907\u6CE8");
                     EXPECT_STREQ(r.InputDate, "20241216");
                   })});
  cases.push_back({"instrument voucher",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegInstrumentVoucherPush(v, cb); },
                   std::string(R"(<ANSWER API="INSTRUMENTVOUCHER_PUSH" AccountID="i1" VoucherType="21" )"
                               R"(SymbolNo="700" Share="1000" Amount="300.25" RequestBy="ae1" Remark=")") +
                       kGbkNewContract + R"("/>)",
                   BT_INSTRUMENTVOUCHER_PUSH, 1, Thread::API, Fields<tag_instrumentvoucher_push_rsp>([](const auto& r) {
                     EXPECT_STREQ(r.AccountID, "I1");
                     // The text says 21 and the record 1; the client instrument voucher below
                     // turns 22 into 2 in the same way.
                     EXPECT_EQ(Value(r.VoucherType), 1);
                     EXPECT_EQ(Value(r.Share), 1000);
                     EXPECT_EQ(Value(r.Amount), 300.25);
                     // Stays in lower case here, whereas the client voucher puts the same
                     // attribute in upper case.
                     EXPECT_STREQ(r.RequestBy, "ae1");
                     EXPECT_EQ(WIDE_TEXT(r.Remark), u"\u65B0\u5408\u7EA6");
                   })});
  // Differs from the case before in being keyed by account: the subscription is for I1 and the
  // element says i1.
  cases.push_back(
      {"client instrument voucher",
       [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegClientInstrumentVoucherPush("I1", v, cb); },
       R"(<ANSWERS API="CLIENT_INSTRUMENTVOUCHER_PUSH" AccountID="i1" VoucherType="22"/>)",
       BT_CLIENT_INSTRUMENTVOUCHER_PUSH, 1, Thread::API,
       Fields<tag_client_instrumentvoucher_push_rsp>([](const auto& r) {
         EXPECT_STREQ(r.AccountID, "I1");
         EXPECT_EQ(Value(r.VoucherType), 2);
       })});
  // The list form, with ANSWERS as its element, fills one item per row. The key is sent as s1 and
  // must reach the subscriber of S1.
  cases.push_back({"client status list",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegistClientStatusPush("S1", v, cb); },
                   R"(<ANSWERS API="CLIENT_STATUS_PUSH" BroadcastSymbol="s1" Online="0" SymbolPLType="1" )"
                   R"(TotalItem="2"><ROW MarginAccountType="0" TradingStatus="1" CreditLimit="1500.75" )"
                   R"(MaxMarginLimit=""/><ROW MarginAccountType="2" MaxMarginLimit="9.5"/></ANSWERS>)",
                   BT_CLIENT_STATUS_PUSH, 2, Thread::API, Fields<tagCLIENT_STATUS_PUSH_RSP>([](const auto& r) {
                     EXPECT_STREQ(r.BroadcastSymbol, "S1");
                     // The text says 0 and the record 1. The single form below sends 1 and gets 1
                     // as well, so this field alone does not tell the two apart.
                     EXPECT_EQ(Value(r.Online), 1);
                     EXPECT_EQ(Value(r.Items[0].TradingStatus), 1);
                     // The fraction of 1500.75 is dropped for CreditLimit, while MaxMarginLimit in
                     // the second row keeps its 9.5.
                     EXPECT_EQ(Value(r.Items[0].CreditLimit), 1500.0);
                     EXPECT_EQ(Value(r.Items[0].MaxMarginLimit), 0.0);
                     EXPECT_EQ(Value(r.Items[1].MarginAccountType), 2);
                     EXPECT_EQ(Value(r.Items[1].MaxMarginLimit), 9.5);
                   })});
  // The single form, with ANSWER as its element, ignores both TotalItem 3 and its ROW: Count is 1
  // and Items stays null. A subscriber must therefore not index Items by Count without looking at
  // the pointer.
  cases.push_back({"client status single",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegistClientStatusPush("S1", v, cb); },
                   R"(<ANSWER API="CLIENT_STATUS_PUSH" BroadcastSymbol="S1" Online="1" SymbolPLType="0" )"
                   R"(TotalItem="3"><ROW/></ANSWER>)",
                   BT_CLIENT_STATUS_PUSH, 1, Thread::API, Fields<tagCLIENT_STATUS_PUSH_RSP>([](const auto& r) {
                     EXPECT_EQ(Value(r.Online), 1);
                     EXPECT_EQ(Value(r.Items), nullptr);
                   })});
  // Account and subscription are both in lower case and the record keeps it so. The GBK texts sit
  // in two attributes, and each must be converted by itself.
  cases.push_back({"client online",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegClientOnlinePush("o1", v, cb); },
                   std::string(R"(<ANSWERS API="CLIENT_ONLINE_PUSH" AccountID="o1" EServiceType="3" )"
                               R"(Action="1" PromptMsgNow="1" Exchange="HKF" RequestBy="admin" )"
                               R"(Message2Client=")") +
                       kGbkZhong + kGbkWen + R"(" Subject=")" + kGbkRemark + R"("/>)",
                   BT_CLIENT_ONLINE_PUSH, 1, Thread::API, Fields<tagCLIENT_ONLINE_PUSH_RSP>([](const auto& r) {
                     EXPECT_STREQ(r.AccountID, "o1");
                     EXPECT_EQ(Value(r.EServiceType), 3);
                     EXPECT_EQ(Value(r.PromptMsgNow), 1);
                     EXPECT_EQ(WIDE_TEXT(r.Message2Client), u"\u4E2D\u6587");
                     EXPECT_EQ(WIDE_TEXT(r.Subject), u"\u5907\u6CE8");
                     EXPECT_STREQ(r.RequestBy, "admin");
                   })});
  // As in client online, the account is neither changed for the lookup nor in the record, so both
  // sides use l1.
  cases.push_back(
      {"login channel",
       [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegAccountLoginChannelPush("l1", v, cb); },
       R"(<ANSWERS API="ACCOUNT_LOGINCHANNEL_PUSH" AccountID="l1" EServiceType="2" Action="4"/>)",
       BT_ACCOUNT_LOGINCHANNEL_PUSH, 1, Thread::API, Fields<tagACCOUNT_LOGINCHANNEL_PUSH_RSP>([](const auto& r) {
         EXPECT_STREQ(r.AccountID, "l1");
         EXPECT_EQ(Value(r.EServiceType), 2);
         EXPECT_EQ(Value(r.Action), 4);
       })});
  // TotalItem says 3 but two rows follow. Count keeps the announced 3, and the item without a row
  // must be readable, with an empty user and status 0.
  cases.push_back({"user status",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegUserStatusPush(v, cb); },
                   R"(<ANSWERS API="USER_STATUS_PUSH" TimeStamp="t1" TotalItem="3"><ROW UserID="u1" )"
                   R"(Status="1"/><ROW UserID="u2" Status="0"/></ANSWERS>)",
                   BT_USER_STATUS_PUSH, 3, Thread::API, Fields<tagUSER_STATUS_PUSH_RSP>([](const auto& r) {
                     EXPECT_STREQ(r.TimeStamp, "t1");
                     EXPECT_STREQ(r.Items[0].UserID, "u1");
                     EXPECT_EQ(Value(r.Items[0].Status), 1);
                     EXPECT_STREQ(r.Items[1].UserID, "u2");
                     EXPECT_STREQ(r.Items[2].UserID, "");
                     EXPECT_EQ(Value(r.Items[2].Status), 0);
                   })});
  // The items are MSG elements and not ROW, and they are counted directly, since there is no
  // TotalItem.
  cases.push_back({"system message",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegSystemMsgPush(v, cb); },
                   R"(<ANSWERS API="SYSTEM_MESSAGE_PUSH" Action="1" TimeStamp="t"><MSG MsgType="1" )"
                   R"(MsgValue="Market closes early"/><MSG MsgType="2" MsgValue=")" +
                       std::string(300, 'x') + R"("/></ANSWERS>)",
                   BT_SYSTEM_MESSAGE_PUSH, 2, Thread::API, Fields<SystemMessagePushRsp>([](const auto& r) {
                     EXPECT_EQ(Value(r.Action), 1);
                     EXPECT_STREQ(r.Items[0].MsgValue, "Market closes early");
                     EXPECT_EQ(Value(r.Items[1].MsgType), 2);
                     // A message of 300 characters is cut to 254 and delivered with the others.
                     EXPECT_EQ(std::string(r.Items[1].MsgValue), std::string(254, 'x'));
                   })});
  // Broadcast to subscribers without a key; the version is passed on as text, so its dots need no
  // parsing.
  cases.push_back(
      {"new version", [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegNewVersionUpgrade(v, cb); },
       R"(<ANSWER API="NEW_VERSION_UPGRADE_PUSH" TimeStamp="t" Version="5.2.1"/>)", BT_NEW_VERSION_UPGRADE_PUSH, 1,
       Thread::API, Fields<new_version_upgrade_push_rsp_t>([](const auto& r) { EXPECT_STREQ(r.Version, "5.2.1"); })});
  cases.push_back({"trade date",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegExchangeTradeDatePush(v, cb); },
                   R"(<ANSWERS API="EXCHANGE_TRADEDATE_PUSH" TimeStamp="t" TotalItem="2"><ROW Exchange="HKF" )"
                   R"(TradeDate="20241216"/><ROW Exchange="NHK" TradeDate="20241215-extra"/></ANSWERS>)",
                   BT_EXCHANGE_TRADEDATE_PUSH, 2, Thread::API, Fields<ExchangeTradeDatePushRsp>([](const auto& r) {
                     EXPECT_STREQ(r.Items[0].Exchange, "HKF");
                     EXPECT_STREQ(r.Items[0].TradeDate, "20241216");
                     // The field keeps 11 characters: eight digits, the dash and two letters of
                     // the rest.
                     EXPECT_STREQ(r.Items[1].TradeDate, "20241215-ex");
                   })});
  // Arrives as a system status push and becomes a symbol list through StatusType 100. It takes a
  // detour over PushTradeSpi, which notifies the manager. TotalItem says 5 but Count is 3, the
  // number of rows, unlike user status, which keeps the announced number.
  cases.push_back({"new symbols",
                   [](CBroadcastManage& m, void* v, const PushCallback& cb) { m.RegNewSymbolsList(v, cb); },
                   std::string(R"(<ANSWERS API="SYSTEM_STATUS_PUSH" StatusType="100" TotalItem="5">)"
                               R"(<ROW Symbol="HSIZ4" Class="HSI" Exchange="HKF" ClosingPrice="19720.5" )"
                               R"(Currency="HKD" StrikePrice="" ContractSize="50" Ename="Hang Seng Dec" )"
                               R"(TickSize="1" Cname=")") +
                       kGbkNewContract + R"("/><ROW Symbol="HHIZ4"/><ROW Symbol="700"/></ANSWERS>)",
                   BT_NEW_SYMBOLS_LIST, 3, Thread::DATA_FEED, Fields<tagNEW_SYMBOLS_LIST_RSP>([](const auto& r) {
                     EXPECT_STREQ(r.Items[0].Symbol, "HSIZ4");
                     EXPECT_STREQ(r.Items[0].Class, "HSI");
                     // The attribute is called ClosingPrice and the field ClosePrice; Currency and
                     // CCY below differ in the same way, so a rename on one side has to leave the
                     // other alone.
                     EXPECT_EQ(Value(r.Items[0].ClosePrice), 19720.5);
                     EXPECT_STREQ(r.Items[0].CCY, "HKD");
                     EXPECT_EQ(Value(r.Items[0].StrikePrice), 0.0);
                     EXPECT_EQ(Value(r.Items[0].ContractSize), 50);
                     EXPECT_EQ(WIDE_TEXT(r.Items[0].CName), u"\u65B0\u5408\u7EA6");
                     EXPECT_STREQ(r.Items[0].EName, "Hang Seng Dec");
                     EXPECT_EQ(Value(r.Items[0].TickSize), 1.0);
                     EXPECT_STREQ(r.Items[2].Symbol, "700");
                   })});
  return cases;
}

class TradePushesTest : public ::testing::Test {
 protected:
  // The manager is handed over twice: to spi_ for the new symbols, and to the delegate for the
  // rest of the program to find it. The interface has to be registered before the first text, or
  // parsers have nobody to deliver to.
  TradePushesTest() : delegate_(std::make_unique<TestContextDelegate>()), spi_(manager_) {
    api_ = CTorviApi::CreateTorviApi();
    api_->RegisterTorviSpi(&spi_);
    delegate_->set_api_objects(api_, nullptr, nullptr);
    delegate_->set_broadcast_manager(&manager_);
  }
  // The delegate was given pointers to api_ and manager_, so it goes first, while both are still
  // alive. The member destructors run after this body and would be too late for that.
  ~TradePushesTest() override {
    delegate_.reset();
    api_->Release();
  }

  // Wraps the element in the envelope of the push route. No Reference is sent, since pushes answer
  // no request.
  void Receive(const std::string& element) {
    api_->HandleReadXml("<TASKREPLY><MESSAGE Type=\"DFReqReply\">" + element + "</MESSAGE></TASKREPLY>");
  }
  // Waits until the threads have worked off what was posted to them. REQUEST comes first, so that
  // whatever it passes on is already queued on the delivery threads when these are flushed.
  void Settle() {
    delegate_->Flush(Thread::REQUEST);
    for (Thread::ID id : {Thread::API, Thread::DATA_FEED, Thread::DATA_FEED_TICKER}) delegate_->Flush(id);
  }

  // Declared first and therefore destroyed last: spi_ holds a reference to it and the delegate a
  // pointer.
  CBroadcastManage manager_;
  std::unique_ptr<TestContextDelegate> delegate_;
  PushTradeSpi spi_;
  // Comes from CreateTorviApi and is given back with Release in the destructor, not with delete.
  CTorviApi* api_ = nullptr;
};

TEST_F(TradePushesTest, EachPushFillsItsRecordAndReachesItsSubscriberOnItsThread) {
  for (const PushCase& c : PushCases()) {
    // Puts the case name into each failure message below, as the loop reports the same line
    // numbers for each case.
    SCOPED_TRACE(c.name);
    // A new subscriber per round. Its address is also the visitor key, by which the subscription
    // is removed again below.
    Subscriber subscriber;
    c.subscribe(manager_, &subscriber, subscriber.callback());
    // Lets the registration take effect before the text is fed in; otherwise the push could
    // overtake it and find no subscriber.
    Settle();
    Receive(c.element);
    Settle();
    const auto received = subscriber.received();
    // Must come before the ASSERT below, which leaves the test at once on failure. The subscriber
    // is a local of this round, while manager_ lives on and would keep its callback.
    manager_.UnregisterVistorBroadcast(&subscriber);
    // Exactly one: it fails for a lost push as well as for one delivered twice.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].thread, c.thread);
    EXPECT_EQ(received[0].record->BroadcastType, c.type);
    EXPECT_EQ(Value(received[0].record->Count), c.count);
    c.check(*received[0].record);
  }
  EXPECT_EQ(spi_.new_symbols_errors, 0);
}

// Both pushes end at the callback interface and not in the broadcast manager. The subscriber is
// there to prove it for the AE status: it is registered for that push and must still count 0.
TEST_F(TradePushesTest, SystemAndAeStatusGoToTheCallbackInterface) {
  Subscriber subscriber;
  manager_.RegAeStatusPush("", &subscriber, subscriber.callback());
  Settle();
  // StatusType 100 means new symbols only in a list.
  Receive(R"(<ANSWER API="SYSTEM_STATUS_PUSH" StatusType="100" SystemStatus="1" TimeStamp="t"/>)");
  // A list element with another StatusType than 100 stays a plain system status, and its row is
  // ignored. Together with the text before, it shows that both conditions are needed for new
  // symbols.
  Receive(R"(<ANSWERS API="SYSTEM_STATUS_PUSH" StatusType="2" SystemStatus="11"><ROW/></ANSWERS>)");
  Receive(R"(<ANSWER API="AE_STATUS_PUSH" Action="1" TimeStamp="t"><ROW StatusType="3" )"
          R"(AuthorizeNo="N1" TeamID="TEAM-0123456789" Remark="r"/><ROW AssignToUserID="u2"/>)"
          R"(</ANSWER>)");
  Settle();
  // Two entries, in the order in which the texts were sent, so index 0 is the one with StatusType
  // 100.
  ASSERT_EQ(spi_.system_statuses.size(), 2u);
  EXPECT_EQ(spi_.system_statuses[0]->BroadcastType, BT_SYSTEM_STATUS_PUSH);
  EXPECT_EQ(Value(spi_.system_statuses[0]->StatusType), 100);
  EXPECT_EQ(Value(spi_.system_statuses[0]->SystemStatus), 1);
  EXPECT_STREQ(spi_.system_statuses[0]->TimeStamp, "t");
  EXPECT_EQ(Value(spi_.system_statuses[1]->StatusType), 2);
  EXPECT_EQ(Value(spi_.system_statuses[1]->SystemStatus), 11);

  ASSERT_EQ(spi_.ae_statuses.size(), 1u);
  const ae_status_push_rsp& ae = *spi_.ae_statuses[0];
  EXPECT_EQ(ae.BroadcastType, BT_AE_STATUS_PUSH);
  // Counted from the rows, as the element has no TotalItem.
  EXPECT_EQ(Value(ae.Count), 2);
  EXPECT_EQ(Value(ae.Items[0].StatusType), 3);
  EXPECT_STREQ(ae.Items[0].AuthorizeNo, "N1");
  // Of the 15 characters sent, 10 are kept.
  EXPECT_STREQ(ae.Items[0].TeamID, "TEAM-01234");
  EXPECT_STREQ(ae.Items[1].AssignToUserID, "u2");
  EXPECT_EQ(subscriber.count(), 0u);
}

// Margin call and margin monitor fill the same record type, so a subscriber can tell them apart
// only by BroadcastType. The push for one must not reach the subscriber of the other.
TEST_F(TradePushesTest, SharedRecordTypesStayWithTheirOwnSubscribers) {
  Subscriber call, monitor;
  manager_.RegClientMarginCall(&call, call.callback());
  manager_.RegClientMarginMonitorPush(&monitor, monitor.callback());
  Settle();
  Receive(R"(<ANSWERS API="CLIENT_MARGINMONITOR_PUSH" TotalItem="1"><ROW/></ANSWERS>)");
  Settle();
  EXPECT_EQ(call.count(), 0u);
  ASSERT_EQ(monitor.count(), 1u);
  EXPECT_EQ(monitor.received()[0].record->BroadcastType, BT_CLIENT_MARGINMONITOR_PUSH);
}

// One subscriber is registered for six push types, so a single count of 0 at the end covers each
// refused text. None of them may throw out of HandleReadXml either, since that would end the test.
TEST_F(TradePushesTest, PushesThatCannotBeTakenInAreDroppedAndTheSessionGoesOn) {
  Subscriber subscriber;
  manager_.RegClientMarginMonitorPush(&subscriber, subscriber.callback());
  manager_.RegUserStatusPush(&subscriber, subscriber.callback());
  manager_.RegExchangeTradeDatePush(&subscriber, subscriber.callback());
  manager_.RegistClientStatusPush("S1", &subscriber, subscriber.callback());
  manager_.RegNewSymbolsList(&subscriber, subscriber.callback());
  manager_.RegClientMarginCall(&subscriber, subscriber.callback());
  Settle();
  // The first value lies just above one million, the second is the largest int. Both announce far
  // more items than the one row that follows, and the push must be dropped as a whole and not cut
  // down to that row.
  for (const char* total : {"1000001", "2147483647"}) {
    SCOPED_TRACE(total);
    const std::string count = std::string(" TotalItem=\"") + total + "\"";
    // These are the list pushes that read TotalItem. Client status is sent with the key S1, so
    // that a missing subscription cannot be the reason for the silence.
    for (const std::string& element : {
             R"(<ANSWERS API="CLIENT_MARGINMONITOR_PUSH")" + count + "><ROW/></ANSWERS>",
             R"(<ANSWERS API="USER_STATUS_PUSH")" + count + "><ROW/></ANSWERS>",
             R"(<ANSWERS API="EXCHANGE_TRADEDATE_PUSH")" + count + "><ROW/></ANSWERS>",
             R"(<ANSWERS API="CLIENT_STATUS_PUSH" BroadcastSymbol="S1")" + count + "><ROW/></ANSWERS>",
             R"(<ANSWERS API="SYSTEM_STATUS_PUSH" StatusType="100")" + count + "><ROW/></ANSWERS>",
         })
      Receive(element);
  }
  // Answers other than ANSWERS, and a document of another root, build nothing either.
  Receive(R"(<ANSWER API="CLIENT_MARGINMONITOR_PUSH" TotalItem="1"><ROW/></ANSWER>)");
  // The margin call is taken only from ANSWERS, like the margin monitor above, whereas client
  // status also accepts ANSWER.
  Receive(R"(<ANSWER API="CLIENT_MARGINCALL_PUSH"><ROW/></ANSWER>)");
  Receive(R"(<ROW API="USER_STATUS_PUSH" TotalItem="1"/>)");
  // Goes around Receive, because that helper always writes a TASKREPLY root and this text needs a
  // different one.
  api_->HandleReadXml(R"(<REPLY><MESSAGE Type="DFReqReply"><ANSWERS API="USER_STATUS_PUSH" )"
                      R"(TotalItem="1"/></MESSAGE></REPLY>)");
  Settle();
  EXPECT_EQ(subscriber.count(), 0u);

  // A well-formed push of a type that was refused above. Its arrival shows that the subscription
  // was live all along, so the 0 before it means dropped texts, and that the refusals left the api
  // usable.
  Receive(R"(<ANSWERS API="USER_STATUS_PUSH" TotalItem="1"><ROW UserID="u1"/></ANSWERS>)");
  Settle();
  // The count was 0 just before, so the one delivery can only be this push.
  ASSERT_EQ(subscriber.count(), 1u);
  EXPECT_EQ(subscriber.received()[0].record->BroadcastType, BT_USER_STATUS_PUSH);
}

}  // namespace
