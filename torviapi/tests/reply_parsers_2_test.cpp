// The order, order-list, position, margin and symbol reply parsers, fed through the real
// dispatch of the API object with the process's registered parsers.
#include <cfloat>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reply_parser_test_support.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/replies/ae_split_fill_replies.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/replies/nested_position_replies.h"
#include "torviapi/replies/order_amendment_execution_replies.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "torviapi/replies/order_list_replies.h"
#include "torviapi/replies/order_push_history_split_replies.h"
#include "torviapi/replies/order_request_replies.h"
#include "torviapi/replies/position_value_replies.h"
#include "torviapi/replies/symbol_reference_replies.h"
#include "torviapi/reply_records.h"

namespace {

using reply_test::Answer;
using reply_test::CapturingImpl;
using reply_test::Envelope;
using reply_test::kGbkChar;
using reply_test::List;
using reply_test::MessageCase;
using reply_test::OwnCountList;
using reply_test::SectionList;
using reply_test::Single;
using ReplyParsersTest = reply_test::ReplyParsersFixture;

using Order = tagCLIENT_ORDER_LISTHISTORY_RSP;
using SymbolDetail = tagCLIENT_EOSSYMBOLDETAIL_QUERYVALUE_RSP;

// Row counter handed to the hand-written CLIENT_EOSSYMBOLDETAIL_QUERYVALUE case below, whose rows
// sit in SummaryItems. The static_cast checks nothing at run time, so the record must already be
// known to be a SymbolDetail; the same case carries HasType<SymbolDetail> for that.
int SummaryRows(const _ReferenceNoType& record) {
  const auto& detail = static_cast<const SymbolDetail&>(record);
  // A count without an array reads as no rows, so a record that set SummaryCount but left
  // SummaryItems null cannot pass as filled.
  return detail.SummaryItems ? detail.SummaryCount : 0;
}

// One table drives four tests: the right tag, the error tag, a wrong tag and no callback. A
// message added here is covered by all four. Each row ties a message name to the record type its
// answer must build, and the helper chosen (List, Single, OwnCountList, SectionList) states the
// shape of the answer. Nine order lists share the type Order, so the type alone cannot tell those
// messages apart; their field differences are checked further down.
std::vector<MessageCase> OrderMessages() {
  return {
      // AE authorisation and split fills.
      List<tagAE_ORDERFILL_SPLIT_LIST_RSP>("AE_ORDERFILL_SPLIT_LIST"),
      Single<tagAE_AUTHORIZE_REQUESTCREATE_RSP>("AE_AUTHORIZE_REQUESTCREATE"),
      Single<tagAE_AUTHORIZE_REQUESTHANDLE_RSP>("AE_AUTHORIZE_REQUESTHANDLE"),
      Single<tagAE_MULTI_ASSOCIATED_ACCOUNT_UPDATE_RSP>("AE_MULTI_ASSOCIATED_ACCOUNT_UPDATE"),
      // Order lists.
      List<Order>("AE_ORDERS_LISTFILL"),
      List<Order>("AE_ORDERS_LISTUNFILL"),
      List<Order>("AE_TRIGGER_ORDERS_LIST"),
      List<Order>("CLIENT_MARKETMAKER_ORDERS_LIST"),
      List<Order>("CLIENT_ORDER_LISTHISTORY"),
      List<Order>("CLIENT_ORDERDETAILS_LIST"),
      List<Order>("CLIENT_ORDERS_LISTFILL"),
      List<Order>("CLIENT_ORDERS_LISTUNFILL"),
      List<Order>("CLIENT_TRIGGER_ORDERS_LIST"),
      // Margin queries.
      Single<ClientMarginQueryValueRsp>("CLIENT_MARGIN_QUERYVALUE"),
      List<tagCLIENT_MARGINCALL_QUERYVALUE_RSP>("CLIENT_MARGINCALL_QUERYVALUE"),
      List<tagCLIENT_MARGINCALL_QUERYVALUE_RSP>("CLIENT_MARGINCALLMONITOR_QUERYVALUE"),
      List<tagCLIENT_MARGINVALUES_LIST_RSP>("CLIENT_MARGINVALUES_LIST"),
      OwnCountList<tagCLIENT_AUTOMARGINCUT_PREVIEW_RSP>("CLIENT_AUTOMARGINCUT_PREVIEW"),
      // Nested position queries.
      SectionList<tagCLIENT_ALLPOSITION_QUERYVALUE_RSP>("CLIENT_ALLPOSITION_QUERYVALUE", "<A><P><R/><R/></P></A>"),
      {"CLIENT_EOSSYMBOLDETAIL_QUERYVALUE", "ANSWERS", nullptr, "ANSWER", &reply_test::HasType<SymbolDetail>,
       &SummaryRows, 0, 1, true, "<SUMMARY><R/><R/></SUMMARY>"},
      SectionList<tagCLIENT_EXERCISEPOSITION_QUERYVALUE_RSP>("CLIENT_EXERCISEPOSITION_QUERYVALUE",
                                                             "<G><R/></G><G><R/></G>", 0),
      // Amendments, executions.
      Single<tagCLIENT_ORDER_ABORTAMEND_RSP>("CLIENT_ORDER_ABORTAMEND"),
      List<tagCLIENT_ORDER_LISTAMENDMENT_RSP>("CLIENT_ORDER_LISTAMENDMENT"),
      List<tagCLIENT_ORDER_LISTEXECUTIONS_RSP>("CLIENT_ORDER_LISTEXECUTIONS"),
      // Market-maker orders, order push history, fill splits.
      List<tagCLIENT_ORDER_LISTMM_RSP>("CLIENT_ORDER_LISTMM"),
      List<_tagCLIENT_ORDER_PUSH_HISTORY_RSP>("CLIENT_ORDER_PUSH_HISTORY"),
      List<tagCLIENT_ORDERFILL_SPLIT_LIST_RSP>("CLIENT_ORDERFILL_SPLIT_LIST"),
      // Order requests and previews.
      Single<tagCLIENT_ORDER_REQUESTCREATE_RSP>("CLIENT_ORDER_REQUESTCREATE"),
      Single<tagCLIENT_ORDER_REQUESTAMEND_RSP>("CLIENT_ORDER_REQUESTAMEND"),
      Single<tagCLIENT_ORDER_REQUESTCANCEL_RSP>("CLIENT_ORDER_REQUESTCANCEL"),
      Single<tag_CLIENT_ORDER_REQUESTCANCELALL_RSP>("CLIENT_ORDER_REQUESTCANCELALL"),
      Single<tagCLIENT_TRADE_REQUESTCREATE_RSP>("CLIENT_TRADE_REQUESTCREATE"),
      Single<tagCLIENT_TRADE_REQUESTAMEND_RSP>("CLIENT_TRADE_REQUESTAMEND"),
      Single<ClientOrderFillRequestAckRsp>("CLIENT_ORDERFILL_REQUESTACK"),
      Single<ClientOrderUnFillRequestAckRsp>("CLIENT_ORDERUNFILL_REQUESTACK"),
      Single<tagCLIENT_ORDERFILL_REQUESTSPLIT_RSP>("CLIENT_ORDERFILL_REQUESTSPLIT"),
      Single<tag_CLIENT_POSITION_FORCESETTLE_RSP>("CLIENT_POSITION_FORCESETTLE"),
      Single<tagCLIENT_STRATEGY_REQUESTSPLIT_RSP>("CLIENT_STRATEGY_REQUESTSPLIT"),
      Single<tagCLIENT_STRATEGY_REQUESTUPDATE_RSP>("CLIENT_STRATEGY_REQUESTUPDATE"),
      Single<tagCLIENT_SYMBOL_QUOTEREQUEST_RSP>("CLIENT_SYMBOL_QUOTEREQUEST"),
      Single<tagCLIENT_ORDER_PREVIEWCREATE_RSP>("CLIENT_ORDER_PREVIEWCREATE"),
      Single<tagCLIENT_ORDER_PREVIEWAMEND_RSP>("CLIENT_ORDER_PREVIEWAMEND"),
      Single<tagCLIENT_TRADE_PREVIEWPORTFOLIO_RSP>("CLIENT_TRADE_PREVIEWPORTFOLIO"),
      // Positions, holdings, values, company positions.
      SectionList<client_position_queryvalue_rsp>("CLIENT_POSITION_QUERYVALUE", "<C><R/><R/></C>"),
      SectionList<tagCLIENT_STOCKHOLDING_QUERYVALUE_RSP>("CLIENT_STOCKHOLDING_QUERYVALUE",
                                                         "<SUMMARY><R/><R/></SUMMARY>", 0),
      List<tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP>("CLIENT_STRATEGYPOSITION_QUERYVALUE"),
      List<tagCLIENT_VALUES_LIST_RSP>("CLIENT_VALUES_LIST"),
      SectionList<tagCOMPANY_EOPERCENTAGE_QUERYVALUE_RSP>("COMPANY_EOPERCENTAGE_QUERYVALUE", reply_test::kTwoRows),
      SectionList<tagCOMPANY_EOSYMBOLSUMMARY_QUERYVALUE_RSP>("COMPANY_EOSYMBOLSUMMARY_QUERYVALUE",
                                                             reply_test::kTwoRows),
      SectionList<tagCOMPANY_POSITION_QUERYVALUE_RSP>("COMPANY_POSITION_QUERYVALUE", reply_test::kTwoRows),
      // Symbol and class reference data.
      List<ExchangeSymbolClassListRsp>("EXCHANGE_SYMBOLCLASS_LIST"),
      Single<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>("EXCHANGE_SYMBOLDETAILS_LIST", 2),
      List<tagEXCHANGE_SYMBOLS_BATCHLIST_RSP>("EXCHANGE_SYMBOLS_BATCHLIST"),
      List<tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST_RSP>("EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST"),
      List<tagEXCHANGE_SYMBOLUNDERLYING_LIST_RSP>("EXCHANGE_SYMBOLUNDERLYING_LIST"),
      List<tagMARGINCLASS_LIST_RSP>("MARGINCLASS_LIST"),
      List<ts_position_class_list_rsp_t>("POSITION_CLASS_LIST"),
      OwnCountList<tagEOSSYMBOLPRICE_HISTORY_QUERY_RSP>("EOSSYMBOLPRICE_HISTORY_QUERY"),
      OwnCountList<tagEOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE_RSP>("EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE"),
      // Order details, split orders, account-wide actions.
      List<tagSIMPLE_ORDER_DETAIL_LIST_RSP>("SIMPLE_ORDER_DETAIL_LIST"),
      List<tagSPLIT_ORDER_HISTORY_LIST_RSP>("SPLIT_ORDER_HISTROY_LIST"),
      Single<tagSPLIT_ORDER_REQUESTHANDLE_RSP>("SPLIT_ORDER_REQUESTHANDLE"),
      Single<tag_TRV_CLIENT_ORDER_REQUESTCANCELALL_RSP>("TRV_CLIENT_ORDER_REQUESTCANCELALL"),
      Single<tag_TRV_CLIENT_POSITION_FORCESETTLE_RSP>("TRV_CLIENT_POSITION_FORCESETTLE"),
  };
}

TEST_F(ReplyParsersTest, EachOrderAnswerTagBuildsTheRecordOfItsMessage) {
  reply_test::ExpectEachAnswerTagBuildsItsRecord(impl_, OrderMessages());
}

TEST_F(ReplyParsersTest, AnErrorOrderAnswerBecomesAnErrorRecord) {
  reply_test::ExpectErrorAnswersBecomeErrorRecords(impl_, OrderMessages());
}

TEST_F(ReplyParsersTest, AnOrderAnswerUnderAnotherTagDeliversNothing) {
  reply_test::ExpectOtherTagsDeliverNothing(impl_, OrderMessages());
}

// A plain TEST, not TEST_F, so the fixture and its impl_ take no part and the helper has to work
// with an object of its own.
TEST(ReplyParsersWithoutCallbackTest, NothingIsDelivered) {
  EXPECT_TRUE(reply_test::DeliveredWithoutCallback(OrderMessages()).empty());
}

// Three names times three tags gives nine answers, each fed to both objects. The attributes carry
// a result, an error number and an item count, and one row follows, so silence cannot be put down
// to an answer with nothing in it.
TEST_F(ReplyParsersTest, TheThreeOrderEnquiriesDeliverNothingWhateverTheAnswer) {
  // A second object beside the fixture's impl_, so that the silence is checked on both and a
  // delivery on one cannot hide behind the other.
  CapturingImpl without_callback;
  for (const char* name :
       {"CLIENT_ORDER_GETREJREASON", "CLIENT_ORDER_LISTINSTRUCTIONS", "CLIENT_ORDER_LISTVALIDITIES"}) {
    for (const char* tag : {"ANSWER", "ANSWERS", "ERROR"}) {
      Feed(Answer(tag, name, "Result=\"1\" ErrNo=\"5\" TotalItem=\"1\"", "<R/>"));
      // Feed drives impl_, so this object is handed its envelope directly.
      without_callback.HandleReadXml(Envelope(Answer(tag, name, "Result=\"1\""), 3));
    }
  }
  // Checked once after the loops: replies pile up, so a single delivery from any of the nine
  // answers would still be here. The failure would not say which answer caused it.
  EXPECT_TRUE(impl_.replies.empty());
  EXPECT_TRUE(without_callback.replies.empty());
}

// The refusal must rest on the announced count, since just one row is really present. Two billion
// still fits a signed 32-bit int (at most 2,147,483,647), so the number arrives intact and it is
// the limit that refuses it, not a failed conversion. One name has the common list shape and the
// other keeps its own count, so both ways of counting are held to the limit.
TEST_F(ReplyParsersTest, OrderListsAnnouncingTooManyRowsAreRefusedNotAllocated) {
  for (const char* name : {"CLIENT_ORDERS_LISTFILL", "CLIENT_AUTOMARGINCUT_PREVIEW"}) {
    const error_rsp* error = Error(Answer("ANSWERS", name, "TotalItem=\"2000000000\"", "<R/>"));
    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(error, nullptr) << name;
    EXPECT_EQ(Value(error->ErrNo), kReplyErrTooManyItems) << name;
  }
}

// ---- Order lists ---------------------------------------------------------------------------

// One order child carrying every attribute the lists read one way or another.
const std::string kOrderChild =
    "<R OrderNo=\"o1\" AccountID=\"a1\" Exchange=\"hkf\" Symbol=\"hsi2503\" Side=\"1\" "
    "BuySell=\"2\" Qty=\"3\" OrderQty=\"4\" LeavesQty=\"6\" Oqty=\"5\" AccountType=\"m\" "
    "InpDatetime=\"t0\" InputDateTime=\"t1\" TriggerOrder=\"1\" FillPrice=\"1.5\" "
    "ExePrice=\"9.5\" AckStatus=\"\" TriggerSymbol=\"ts\" TrailingStop=\"Y\" FuturesOptions=\"8\" "
    "SymbolType=\"7\" decimal=\"2.5\" DecInPremium=\"2.5\" AmendSeqNo=\"9\" TName=\"" +
    kGbkChar + "\"/>";

// Rival attributes in kOrderChild carry different values, so the value found in a field tells
// which attribute was read: Qty is 3 but OrderQty 4, LeavesQty 6 but Oqty 5, Side 1 but BuySell 2.
// Letters are sent in lower case, so an upper-case result shows a conversion. A zero or empty
// expectation for an attribute the child does carry means that list leaves it unread.
TEST_F(ReplyParsersTest, EachOrderListReadsItsOwnFieldsOfTheOrder) {
  const struct {
    const char* name;
    // Upper-cased from "a1" by the lists that read it; the two CLIENT_ORDERS lists leave it empty
    // although the child sends it.
    const char* account;
    // Kept as sent, except in CLIENT_TRIGGER_ORDERS_LIST and CLIENT_MARKETMAKER_ORDERS_LIST, which
    // upper-case it.
    const char* exchange;
    // The three AE lists upper-case the symbol and the CLIENT lists keep its case.
    const char* symbol;
    // A side of 1 comes from Side and 2 from BuySell; a qty of 3 comes from Qty and 4 from
    // OrderQty. The leaves are 6 from LeavesQty, or 5 from Oqty in CLIENT_ORDERDETAILS_LIST.
    int side, qty, leaves;
    // "t0" comes from InpDatetime and "t1" from InputDateTime; the trigger, market-maker and AE
    // lists read neither.
    const char* inp_datetime;
    // The child sends an empty AckStatus, which the two LISTFILL messages turn into 1 and the
    // others leave at 0. The two LISTUNFILL messages report trigger_order 0 although the child
    // says 1. A trailing stop of "Y" becomes 1 in the two trigger lists and the market-maker list.
    int ack_status, trigger_order, trailing_stop;
    // Both decimal and DecInPremium are sent as 2.5. The history list keeps the fraction, four
    // CLIENT lists drop it to 2.0, and the order details and AE lists leave the field at zero. The
    // two attributes are equal, so this column shows how the number is read but not which one
    // supplied it.
    double dec_in_premium;
    // The two CLIENT_ORDERS lists take this from SymbolType (7), the others from the attribute of
    // the field's own name (8).
    int futures_options;
    // 9.5 is ExePrice, used by CLIENT_ORDERDETAILS_LIST alone; the others take FillPrice, 1.5.
    double fill_price;
    // Filled by two lists that differ in case: CLIENT_ORDERDETAILS_LIST gives "TS" and
    // AE_TRIGGER_ORDERS_LIST gives "ts".
    const char* trigger_symbol;
    const char* account_type;
    // BuySell is filled by the four LISTFILL and LISTUNFILL messages, whichever attribute Side
    // came from. AmendSeqNo is filled by the unfilled, trigger and market-maker lists.
    int buy_sell, amend_seq_no;
    // Needed because the child has no such attribute: a list that reads it still leaves a mark, so
    // reading and not reading give different values.
    bool reads_ave_fill_prices;
    // True for the history list alone; elsewhere TName stays empty although the child sends a
    // name.
    bool has_names;
  } cases[] = {
      {"CLIENT_ORDER_LISTHISTORY",
       "A1",
       "hkf",
       "hsi2503",
       1,
       3,
       6,
       "t0",
       0,
       1,
       0,
       2.5,
       8,
       1.5,
       "",
       "m",
       0,
       0,
       true,
       true},
      {"CLIENT_ORDERDETAILS_LIST",
       "A1",
       "hkf",
       "hsi2503",
       2,
       3,
       5,
       "t0",
       0,
       1,
       0,
       0.0,
       8,
       9.5,
       "TS",
       "M",
       0,
       0,
       false,
       false},
      {"CLIENT_ORDERS_LISTFILL", "", "hkf", "hsi2503", 1, 4, 6, "t1", 1, 1, 0, 2.0, 7, 1.5, "", "", 2, 0, true, false},
      {"CLIENT_ORDERS_LISTUNFILL",
       "",
       "hkf",
       "hsi2503",
       1,
       4,
       6,
       "t1",
       0,
       0,
       0,
       2.0,
       7,
       1.5,
       "",
       "",
       2,
       9,
       true,
       false},
      {"CLIENT_TRIGGER_ORDERS_LIST",
       "A1",
       "HKF",
       "hsi2503",
       2,
       3,
       6,
       "",
       0,
       1,
       1,
       2.0,
       8,
       1.5,
       "",
       "m",
       0,
       9,
       false,
       false},
      {"AE_ORDERS_LISTFILL", "A1", "hkf", "HSI2503", 2, 4, 6, "", 1, 1, 0, 0.0, 8, 1.5, "", "m", 2, 0, true, false},
      {"AE_ORDERS_LISTUNFILL", "A1", "hkf", "HSI2503", 2, 4, 6, "", 0, 0, 0, 0.0, 8, 1.5, "", "m", 2, 9, true, false},
      {"AE_TRIGGER_ORDERS_LIST",
       "A1",
       "hkf",
       "HSI2503",
       2,
       3,
       6,
       "",
       0,
       1,
       1,
       0.0,
       8,
       1.5,
       "ts",
       "m",
       0,
       9,
       false,
       false},
      {"CLIENT_MARKETMAKER_ORDERS_LIST",
       "A1",
       "HKF",
       "hsi2503",
       2,
       3,
       6,
       "",
       0,
       1,
       1,
       2.0,
       8,
       1.5,
       "",
       "m",
       0,
       9,
       false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // StartItem and TableTotalItem are sent as 41 and 250 so that the zeros expected for them
    // below prove they were not copied from the answer.
    auto* list = Record<Order>(
        Answer("ANSWERS", c.name, "TotalItem=\"1\" StartItem=\"41\" TableTotalItem=\"250\"", kOrderChild));
    // Fatal, since the row is dereferenced next. A failure ends the whole test, so the remaining
    // lists are not tried.
    ASSERT_TRUE(list && list->Items);
    const Order::_ItemDataStream& order = list->Items[0];
    // Upper-cased from "o1" by all nine lists, so it needs no column in the table.
    EXPECT_STREQ(order.OrderNo, "O1");
    EXPECT_STREQ(order.AccountID, c.account);
    EXPECT_STREQ(order.Exchange, c.exchange);
    EXPECT_STREQ(order.Symbol, c.symbol);
    EXPECT_EQ(Value(order.Side), c.side);
    EXPECT_EQ(Value(order.Qty), c.qty);
    EXPECT_EQ(Value(order.LeavesQty), c.leaves);
    EXPECT_STREQ(order.InpDatetime, c.inp_datetime);
    EXPECT_EQ(Value(order.AckStatus), c.ack_status);
    EXPECT_EQ(Value(order.TriggerOrder), c.trigger_order);
    EXPECT_EQ(Value(order.TrailingStop), c.trailing_stop);
    EXPECT_EQ(Value(order.DecInPremium), c.dec_in_premium);
    EXPECT_EQ(Value(order.FuturesOptions), c.futures_options);
    EXPECT_EQ(Value(order.FillPrice), c.fill_price);
    EXPECT_STREQ(order.TriggerSymbol, c.trigger_symbol);
    EXPECT_STREQ(order.AccountType, c.account_type);
    EXPECT_EQ(Value(order.BuySell), c.buy_sell);
    EXPECT_EQ(Value(order.AmendSeqNo), c.amend_seq_no);
    // No attribute: the no-value mark where the list reads it, zero where it does not.
    EXPECT_EQ(Value(order.BidAveFillPrice), c.reads_ave_fill_prices ? DBL_MAX : 0.0);
    // Also missing from the child, yet zero in each list, unlike the average fill price above. The
    // DBL_MAX mark belongs to particular fields and is not the rule for a missing number.
    EXPECT_EQ(Value(order.BidPrice), 0.0);
    // The GBK character in the child must arrive decoded as the single UTF-16 unit U+4E2D.
    EXPECT_EQ(WIDE_TEXT(order.TName), c.has_names ? u"\u4E2D" : u"");
    // A missing StrategyID is -1 and not 0, because 0 is a value an order can really carry; the
    // next test sends it.
    EXPECT_EQ(Value(order.StrategyID), -1);
    // What no reply fills, and the page position only the super-user lists read.
    EXPECT_EQ(Value(list->StartItem), 0);
    EXPECT_EQ(Value(list->TableTotalItem), 0);
    // Compared over its full size, because a C string comparison would stop at the first zero byte
    // and miss stray bytes behind it.
    EXPECT_EQ(std::string(order.Reserved1, sizeof(order.Reserved1)), std::string(sizeof(order.Reserved1), '\0'));
    EXPECT_STREQ(order.TriggerExecutedTime, "");
    EXPECT_EQ(Value(order.NoShowPopup), 0);
  }
}

// Each row sends a single attribute, so the other two expectations are what that list gives when
// those are absent. In the filled lists AckStatus "0" becomes 1 while "2" and "3" pass through. In
// the unfilled lists a StrategyID of "0" stays 0 and an empty one becomes -1; AE_ORDERS_LISTFILL
// ignores the attribute, so "4" still gives -1. A trailing stop is set by capital "Y" but not by
// "y" or "N".
TEST_F(ReplyParsersTest, OrderListsMapAckStatusTrailingStopAndStrategy) {
  const struct {
    const char* name;
    const char* attributes;
    int ack_status, trailing_stop, strategy;
  } cases[] = {
      {"CLIENT_ORDERS_LISTFILL", "AckStatus=\"0\"", 1, 0, -1},
      {"CLIENT_ORDERS_LISTFILL", "AckStatus=\"2\"", 2, 0, -1},
      {"AE_ORDERS_LISTFILL", "AckStatus=\"3\"", 3, 0, -1},
      {"CLIENT_ORDERS_LISTUNFILL", "StrategyID=\"0\"", 0, 0, 0},
      {"CLIENT_ORDERS_LISTUNFILL", "StrategyID=\"\"", 0, 0, -1},
      {"AE_ORDERS_LISTUNFILL", "StrategyID=\"4\"", 0, 0, 4},
      {"AE_ORDERS_LISTUNFILL", "StrategyID=\"0\"", 0, 0, 0},
      {"AE_ORDERS_LISTUNFILL", "StrategyID=\"\"", 0, 0, -1},
      {"AE_ORDERS_LISTFILL", "StrategyID=\"4\"", 1, 0, -1},
      {"CLIENT_TRIGGER_ORDERS_LIST", "TrailingStop=\"y\"", 0, 0, -1},
      {"AE_TRIGGER_ORDERS_LIST", "TrailingStop=\"N\"", 0, 0, -1},
      {"CLIENT_MARKETMAKER_ORDERS_LIST", "TrailingStop=\"Y\"", 0, 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.attributes);
    // The row is built from the bare attribute and not from kOrderChild, whose own AckStatus and
    // TrailingStop would get in the way.
    auto* list = Record<Order>(Answer("ANSWERS", c.name, "TotalItem=\"1\"", std::string("<R ") + c.attributes + "/>"));
    ASSERT_TRUE(list && list->Items);
    EXPECT_EQ(Value(list->Items[0].AckStatus), c.ack_status);
    EXPECT_EQ(Value(list->Items[0].TrailingStop), c.trailing_stop);
    EXPECT_EQ(Value(list->Items[0].StrategyID), c.strategy);
  }
}

// ---- AE split fills, split orders, order details --------------------------------------------

TEST_F(ReplyParsersTest, SplitFillListsUpperCaseOnlyTheirStaff) {
  // Holds a lower-case value for each field checked, an empty price, and a trade number of 200
  // characters, longer than its field keeps.
  const std::string child =
      "<R SalesRep=\"ae01\" HandlingAE=\"h2\" ToAccountID=\"c123\" SplitPrice=\"\" "
      "FromTradeNo=\"" +
      std::string(200, 't') + "\"/>";
  for (const char* name : {"AE_ORDERFILL_SPLIT_LIST", "SPLIT_ORDER_HISTROY_LIST"}) {
    SCOPED_TRACE(name);
    // The two messages build different record types, so this test feeds the answer itself and
    // looks at the last reply. The count taken first proves that the reply came from this answer
    // and not from the previous round.
    const size_t before = impl_.replies.size();
    Feed(Answer("ANSWERS", name, "TotalItem=\"1\"", child));
    ASSERT_EQ(impl_.replies.size(), before + 1);
    // Both record types hold rows that can be viewed as SplitFillItem, which lets one set of
    // checks serve both. The casts are unchecked, so the name must pick the type that matches the
    // message just fed.
    const SplitFillItem* item = std::string(name) == "AE_ORDERFILL_SPLIT_LIST"
                                    ? static_cast<tagAE_ORDERFILL_SPLIT_LIST_RSP*>(impl_.replies.back().get())->Items
                                    : static_cast<tagSPLIT_ORDER_HISTORY_LIST_RSP*>(impl_.replies.back().get())->Items;
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->SalesRep, "AE01");
    EXPECT_STREQ(item->HandlingAE, "H2");
    // Account numbers keep their case in these two lists; CLIENT_ORDERFILL_SPLIT_LIST, tested
    // further down, upper-cases the same field.
    EXPECT_STREQ(item->ToAccountID, "c123");
    // An empty price reads as zero here, with no DBL_MAX mark.
    EXPECT_EQ(Value(item->SplitPrice), 0.0);
    // 161 of the 200 characters survive. Building the string stops at the first zero byte, so this
    // also shows that the cut text is terminated.
    EXPECT_EQ(std::string(item->FromTradeNo), std::string(161, 't'));
  }
  auto* handled = Record<tagSPLIT_ORDER_REQUESTHANDLE_RSP>(
      Answer("ANSWER", "SPLIT_ORDER_REQUESTHANDLE", "OrderNo=\"x123\" RetStatus=\"1\""));
  ASSERT_TRUE(handled);
  EXPECT_STREQ(handled->OrderNo, "X123");
}

// CallPut depends on FuturesOptions: with "1" a CallPut of "1" becomes 2, while with "0" or "2"
// the value sent is kept. AckStatus follows the rule of the filled order lists, so a missing one
// or "0" becomes 1 and "3" stays 3.
TEST_F(ReplyParsersTest, OrderDetailsMapCallPutAndAckStatusAndKeepBothRejectTexts) {
  const struct {
    const char* attributes;
    int call_put;
    int ack_status;
  } cases[] = {
      {"FuturesOptions=\"1\" CallPut=\"1\"", 2, 1},
      {"FuturesOptions=\"0\" CallPut=\"1\" AckStatus=\"3\"", 1, 3},
      {"FuturesOptions=\"2\" CallPut=\"0\" AckStatus=\"0\"", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    auto* details = Record<tagSIMPLE_ORDER_DETAIL_LIST_RSP>(
        Answer("ANSWERS", "SIMPLE_ORDER_DETAIL_LIST", "TotalItem=\"1\"",
               std::string("<R ") + c.attributes + " RejectDesc=\"" + kGbkChar + "x\" ServiceTypeEDesc=\"" +
                   std::string(400, 'e') + "\" ServiceTypeCDesc=\"c\"/>"));
    ASSERT_TRUE(details && details->Items);
    const auto& item = details->Items[0];
    EXPECT_EQ(Value(item.CallPut), c.call_put);
    EXPECT_EQ(Value(item.AckStatus), c.ack_status);
    // One attribute fills two fields: RejectDesc keeps the GBK bytes as they came and RejectDescW
    // holds the same text decoded. A change to either conversion must leave the other alone.
    EXPECT_EQ(std::string(item.RejectDesc), kGbkChar + "x");
    EXPECT_EQ(WIDE_TEXT(item.RejectDescW), u"\u4E2Dx");
    // 400 characters are cut to 254, with the terminator after them.
    EXPECT_EQ(std::string(item.ServiceTypeEDesc), std::string(254, 'e'));
    EXPECT_EQ(WIDE_TEXT(item.ServiceTypeCDesc), u"c");
  }
}

// ---- Amendments, executions, market-maker quotes, pushes, fill splits -----------------------

TEST_F(ReplyParsersTest, AmendmentStatusFlagDigitsComeFromTheirPositions) {
  const struct {
    const char* flags;
    int digit[6];  // positions 0, 3, 4, 5, 6, 7
  } cases[] = {
      {"10023456", {1, 2, 3, 4, 5, 6}},
      {"1002345", {1, 2, 3, 4, 5, 0}},
      {"7x0a9", {7, 0, 9, 0, 0, 0}},
      {"", {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    auto* list = Record<tagCLIENT_ORDER_LISTAMENDMENT_RSP>(
        Answer("ANSWERS", "CLIENT_ORDER_LISTAMENDMENT", "TotalItem=\"1\"",
               std::string("<R OrderNo=\"o9\" RequestBy=\"u\" StatusFlag=\"") + c.flags + "\"/>"));
    ASSERT_TRUE(list && list->Items);
    const auto& item = list->Items[0];
    // Gathers the six separate fields in the order of the digit column, so that one loop can
    // compare them and name the index that differs.
    const int got[6] = {item.StatusFlag0, item.StatusFlag3, item.StatusFlag4,
                        item.StatusFlag5, item.StatusFlag6, item.StatusFlag7};
    for (int at = 0; at < 6; ++at) EXPECT_EQ(got[at], c.digit[at]) << "field " << at;
    // The text is kept whole beside the digits, including characters that are not digits.
    EXPECT_STREQ(item.StatusFlag, c.flags);
    EXPECT_STREQ(item.OrderNo, "O9");
    EXPECT_STREQ(item.RequestBy, "U");
  }
}

// The market code is compared with its case: "NHK" keeps the symbol as sent, while "HKF" and even
// "nhk" have theirs upper-cased. The doubled backslash in the source is a single one in the
// symbol, and it must come through unchanged.
TEST_F(ReplyParsersTest, PushHistoryKeepsTheCaseOfNhkSymbolsOnly) {
  auto* pushes = Record<_tagCLIENT_ORDER_PUSH_HISTORY_RSP>(
      Answer("ANSWERS", "CLIENT_ORDER_PUSH_HISTORY", "TotalItem=\"3\"",
             "<R Exchange=\"NHK\" Symbol=\"cl\\z4\" OrderNo=\"abcdefghijklmno\"/>"
             "<R Exchange=\"HKF\" Symbol=\"hsiz4\"/><R Exchange=\"nhk\" Symbol=\"gc\"/>"));
  ASSERT_TRUE(pushes && pushes->Items);
  EXPECT_STREQ(pushes->Items[0].Symbol, "cl\\z4");
  EXPECT_STREQ(pushes->Items[0].OrderNo, "ABCDEFGHIJKLMNO");
  // Holds the first 11 of the 15 characters, taken after upper-casing, while OrderNo keeps all of
  // them.
  EXPECT_STREQ(pushes->Items[0].ShortOrderNo, "ABCDEFGHIJK");
  EXPECT_STREQ(pushes->Items[1].Symbol, "HSIZ4");
  EXPECT_STREQ(pushes->Items[2].Symbol, "GC");

  // Quote prices are text here, so "12.50" keeps the trailing zero that a number would lose.
  auto* quotes = Record<tagCLIENT_ORDER_LISTMM_RSP>(
      Answer("ANSWERS", "CLIENT_ORDER_LISTMM", "TotalItem=\"1\"", "<R BidPrice=\"12.50\" StrategyID=\"3\"/>"));
  ASSERT_TRUE(quotes && quotes->Items);
  EXPECT_STREQ(quotes->Items[0].BidPrice, "12.50");
  EXPECT_EQ(Value(quotes->Items[0].StrategyID), 3);

  // The account and the rejecting user are upper-cased; the comment is free text and keeps its
  // case.
  auto* splits = Record<tagCLIENT_ORDERFILL_SPLIT_LIST_RSP>(
      Answer("ANSWERS", "CLIENT_ORDERFILL_SPLIT_LIST", "TotalItem=\"1\"",
             "<R ToAccountID=\"c9\" Comment=\"keep me\" AppRejBy=\"boss\"/>"));
  ASSERT_TRUE(splits && splits->Items);
  EXPECT_STREQ(splits->Items[0].ToAccountID, "C9");
  EXPECT_STREQ(splits->Items[0].AppRejBy, "BOSS");
  EXPECT_STREQ(splits->Items[0].Comment, "keep me");
}

// ---- Order requests and previews -----------------------------------------------------------

TEST_F(ReplyParsersTest, OrderAcknowledgementsUpperCaseOrderNumbersWhereTheyShould) {
  auto* created = Record<tagCLIENT_ORDER_REQUESTCREATE_RSP>(
      Answer("ANSWER", "CLIENT_ORDER_REQUESTCREATE", "OrderNo=\"ab12\" OrderStatus=\"3\""));
  // This acknowledgement passes the order number on as sent, unlike the create and fill
  // acknowledgements around it, which turn "ab12" into "AB12".
  auto* unfill = Record<ClientOrderUnFillRequestAckRsp>(
      Answer("ANSWER", "CLIENT_ORDERUNFILL_REQUESTACK", "OrderNo=\"ab12\" RetStatus=\"1\""));
  auto* fill =
      Record<ClientOrderFillRequestAckRsp>(Answer("ANSWER", "CLIENT_ORDERFILL_REQUESTACK", "OrderNo=\"ab12\""));
  auto* cancel_all = Record<tag_CLIENT_ORDER_REQUESTCANCELALL_RSP>(
      Answer("ANSWER", "CLIENT_ORDER_REQUESTCANCELALL", "AccountID=\"aB1\" Result=\"1\""));
  auto* amend = Record<tagCLIENT_TRADE_REQUESTAMEND_RSP>(
      Answer("ANSWER", "CLIENT_TRADE_REQUESTAMEND", "OrderNo=\"x\" Result=\"9\""));
  // All five pointers are read after the last answer was fed, so earlier records must stay alive
  // while later ones arrive.
  ASSERT_TRUE(created && unfill && fill && cancel_all && amend);
  EXPECT_STREQ(created->OrderNo, "AB12");
  EXPECT_EQ(Value(created->OrderStatus), 3);
  EXPECT_STREQ(unfill->OrderNo, "ab12");
  EXPECT_EQ(Value(unfill->RetStatus), 1);
  EXPECT_STREQ(fill->OrderNo, "AB12");
  EXPECT_STREQ(cancel_all->AccountID, "aB1");
  // The answer carries no TotalItem and a Result of "9", yet the record counts one item.
  EXPECT_EQ(Value(amend->TotalItem), 1);
}

TEST_F(ReplyParsersTest, ForcedSettlementsKeepTheirFirst3999BytesOfOrderNumbers) {
  // 5000 digits overrun the field, and Result follows them so that the check on it shows reading
  // carries on after the cut.
  const std::string numbers = "OrderNo=\"" + std::string(5000, '7') + "\" Result=\"1\"";
  auto* client = Record<tag_CLIENT_POSITION_FORCESETTLE_RSP>(Answer("ANSWER", "CLIENT_POSITION_FORCESETTLE", numbers));
  auto* trv =
      Record<tag_TRV_CLIENT_POSITION_FORCESETTLE_RSP>(Answer("ANSWER", "TRV_CLIENT_POSITION_FORCESETTLE", numbers));
  ASSERT_TRUE(client && trv);
  EXPECT_EQ(std::string(client->OrderNo), std::string(3999, '7'));
  EXPECT_EQ(std::string(trv->OrderNo), std::string(3999, '7'));
  EXPECT_EQ(Value(trv->Result), 1);
}

// The amounts used here have exact binary forms, so any difference would come from parsing, for
// instance from reading them as whole numbers. Figures left out of the answer are 0.0, unlike the
// limits in CLIENT_VALUES_LIST, which are marked with DBL_MAX.
TEST_F(ReplyParsersTest, MarginPreviewsKeepDecimalsAndReadMissingFiguresAsZero) {
  auto* amend = Record<tagCLIENT_ORDER_PREVIEWAMEND_RSP>(
      Answer("ANSWER", "CLIENT_ORDER_PREVIEWAMEND", "TransactionAmount=\"1234.75\" MarginMagnify=\"1.5\""));
  auto* portfolio = Record<tagCLIENT_TRADE_PREVIEWPORTFOLIO_RSP>(
      Answer("ANSWER", "CLIENT_TRADE_PREVIEWPORTFOLIO", "MarginAccountType=\"2\" ClientMargin=\"10.5\""));
  ASSERT_TRUE(amend && portfolio);
  EXPECT_DOUBLE_EQ(amend->TransactionAmount, 1234.75);
  EXPECT_DOUBLE_EQ(amend->MarginMagnify, 1.5);
  EXPECT_EQ(Value(amend->OpenBal), 0.0);
  EXPECT_EQ(Value(portfolio->MarginAccountType), 2);
  EXPECT_DOUBLE_EQ(portfolio->ClientMargin, 10.5);
  EXPECT_EQ(Value(portfolio->EqtHKD_MaxMargin), 0.0);
}

// ---- Margin queries ------------------------------------------------------------------------

TEST_F(ReplyParsersTest, MarginValuesTakeCurrencyAndExchangeByTheAccountType) {
  const struct {
    const char* attributes;
    const char* currency;
    const char* exchange;
  } cases[] = {
      {"MarginAccountType=\"4\" Currency=\"USD\" Exchange=\"CME\"", "CNY", "HKF"},
      {"MarginAccountType=\"3\"", "CNY", "HKF"},
      {"MarginAccountType=\"1\" Currency=\"USD\"", "HKD", "HKF"},
      {"MarginAccountType=\"0\"", "HKD", "HKF"},
      {"MarginAccountType=\"2\" Currency=\"USD\" Exchange=\"CME\"", "USD", "CME"},
      {"MarginAccountType=\"2\"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    auto* value = Record<ClientMarginQueryValueRsp>(
        Answer("ANSWER", "CLIENT_MARGIN_QUERYVALUE", std::string(c.attributes) + " ClientMargin=\"7.5\""));
    ASSERT_TRUE(value);
    EXPECT_STREQ(value->Currency, c.currency);
    EXPECT_STREQ(value->Exchange, c.exchange);
    EXPECT_DOUBLE_EQ(value->ClientMargin, 7.5);
  }
}

// The first row has no account type and becomes type 2, which keeps its USD. The second is type 1,
// so its USD is dropped and the currency stays empty; it is not replaced by HKD as
// CLIENT_MARGIN_QUERYVALUE does.
TEST_F(ReplyParsersTest, MarginCallRowsWithoutATypeAreNonHkAndNameTheirCurrency) {
  for (const char* name : {"CLIENT_MARGINCALL_QUERYVALUE", "CLIENT_MARGINCALLMONITOR_QUERYVALUE"}) {
    SCOPED_TRACE(name);
    auto* calls = Record<tagCLIENT_MARGINCALL_QUERYVALUE_RSP>(
        Answer("ANSWERS", name, "MARGINCALL_SEQNUM=\"77\" TotalItem=\"2\"",
               "<R AccountID=\"a\" Currency=\"USD\"/><R MarginAccountType=\"1\" Currency=\"USD\"/>"));
    ASSERT_TRUE(calls && calls->Items);
    // Read from the answer element itself and not from a row.
    EXPECT_EQ(Value(calls->MARGINCALL_SEQNUM), 77);
    EXPECT_EQ(Value(calls->Items[0].MarginAccountType), 2);
    EXPECT_STREQ(calls->Items[0].Currency, "USD");
    EXPECT_EQ(Value(calls->Items[1].MarginAccountType), 1);
    EXPECT_STREQ(calls->Items[1].Currency, "");
  }
}

TEST_F(ReplyParsersTest, AutoMarginCutSidesAreBuyOnlyForOne) {
  auto* cut = Record<tagCLIENT_AUTOMARGINCUT_PREVIEW_RSP>(Answer(
      "ANSWER", "CLIENT_AUTOMARGINCUT_PREVIEW", "AccountID=\"a7\" CancelAllQueuedOrder=\"1\" TotalItem=\"6\"",
      "<R Side=\"2\"/><R Side=\"0\"/><R Side=\"S\"/><R/><R Side=\"1\" Symbol=\"s\" Qty=\"4\"/><R Side=\"01\"/>"));
  ASSERT_TRUE(cut && cut->Items);
  // The record declares its own TotalItem, which hides the one in its base, so the base member has
  // to be named in full. The base stays 0 while the record's own count holds the 6 rows; code
  // reading through a base pointer sees 0.
  EXPECT_EQ(Value(cut->_ReferenceNoType::TotalItem), 0);
  EXPECT_EQ(Value(cut->TotalItem), 6);
  EXPECT_STREQ(cut->AccountID, "a7");
  EXPECT_EQ(Value(cut->CancelAllQueuedOrder), 1);
  // The side is compared as a number, so "1" and "01" both give 1. A "2", a "0", a letter and a
  // missing side all fall to 2.
  const int sides[] = {2, 2, 2, 2, 1, 1};
  for (int at = 0; at < 6; ++at) EXPECT_EQ(Value(cut->Items[at].Side), sides[at]) << at;
  EXPECT_EQ(Value(cut->Items[4].Qty), 4);
}

// ---- Nested position queries ---------------------------------------------------------------

TEST_F(ReplyParsersTest, AllPositionsCarryTheirAccountAndCountOnlyEachAccountsFirstChild) {
  // The announced 9 is wrong on purpose. The count must come from the rows under each account's
  // first child: 2 for a1, none for the empty account, 3 for a2, so 5. The second P of a1 holds a
  // row that would show up as "ignored" if it were read.
  auto* all = Record<tagCLIENT_ALLPOSITION_QUERYVALUE_RSP>(
      Answer("ANSWERS", "CLIENT_ALLPOSITION_QUERYVALUE", "TotalItem=\"9\"",
             "<A AccountID=\"a1\" AccountName=\"n1\"><P><R Symbol=\"s1\"/><R Symbol=\"s2\"/></P>"
             "<P><R Symbol=\"ignored\"/></P></A>"
             "<A AccountID=\"empty\"/>"
             "<A AccountID=\"a2\" AccountName=\"n2\"><P><R Symbol=\"s3\" Qty=\"5\" ExpiryDate=\"e\" "
             "SymbolClass=\"c\"/><R Symbol=\"s4\"/><R Symbol=\"s5\"/></P></A>"));
  ASSERT_TRUE(all && all->Items);
  // Fatal, because the loop below indexes five rows.
  ASSERT_EQ(Value(all->TotalItem), 5);
  const char* accounts[] = {"a1", "a1", "a2", "a2", "a2"};
  const char* names[] = {"n1", "n1", "n2", "n2", "n2"};
  for (int at = 0; at < 5; ++at) {
    EXPECT_STREQ(all->Items[at].AccountID, accounts[at]) << at;
    EXPECT_STREQ(all->Items[at].AccountName, names[at]) << at;
    // The symbols are numbered in document order, so s1 to s5 also prove that the rows are packed
    // without a gap where the empty account stood.
    EXPECT_EQ(std::string(all->Items[at].Symbol), "s" + std::to_string(at + 1));
  }
  // Index 2 is the first row of the second account, so its fields landed after the two rows of a1.
  EXPECT_EQ(Value(all->Items[2].Qty), 5);
  EXPECT_STREQ(all->Items[2].ExpiryDate, "e");
  EXPECT_STREQ(all->Items[2].SymbolClass, "c");
}

TEST_F(ReplyParsersTest, SymbolDetailFillsItsTwoListsFromTheirSectionsOnly) {
  auto* detail = Record<SymbolDetail>(
      Answer("ANSWERS", "CLIENT_EOSSYMBOLDETAIL_QUERYVALUE", "AccountID=\"a1\" Percentage=\"12.5\" TotalItem=\"9\"",
             "<SUMMARY><R SymbolClass=\"hsi\" ContractSize=\"50\"/><R SymbolClass=\"mhi\"/></SUMMARY>"
             "<OTHER><R/><R/><R/></OTHER>"));
  ASSERT_TRUE(detail);
  // The announced 9 is ignored and the common count stays 0; each list has a count of its own.
  EXPECT_EQ(Value(detail->TotalItem), 0);
  EXPECT_STREQ(detail->AccountID, "a1");
  EXPECT_DOUBLE_EQ(detail->Percentage, 12.5);
  ASSERT_EQ(Value(detail->SummaryCount), 2);
  EXPECT_STREQ(detail->SummaryItems[0].SymbolClass, "HSI");
  EXPECT_EQ(Value(detail->SummaryItems[0].ContractSize), 50);
  EXPECT_STREQ(detail->SummaryItems[1].SymbolClass, "MHI");
  // The three rows under OTHER belong to neither section and must not be counted. With no POSITION
  // section the count is 0 and the array is null, so callers have to check before indexing.
  EXPECT_EQ(Value(detail->PositionCount), 0);
  EXPECT_EQ(Value(detail->PositionItems), nullptr);

  // Two sections of one kind add up, and every row up to the count is filled.
  auto* split = Record<SymbolDetail>(Answer("ANSWERS", "CLIENT_EOSSYMBOLDETAIL_QUERYVALUE", "",
                                            "<POSITION><R TradeNo=\"t1\" Symbol=\"s1\"/></POSITION><SUMMARY/>"
                                            "<POSITION><R TradeNo=\"t2\"/><R TradeNo=\"t3\" Qty=\"4\"/></POSITION>"));
  ASSERT_TRUE(split);
  // An empty SUMMARY element gives the same result as a missing one.
  EXPECT_EQ(Value(split->SummaryCount), 0);
  EXPECT_EQ(Value(split->SummaryItems), nullptr);
  ASSERT_EQ(Value(split->PositionCount), 3);
  EXPECT_STREQ(split->PositionItems[0].TradeNo, "T1");
  EXPECT_STREQ(split->PositionItems[0].Symbol, "S1");
  // Index 2 is the second row of the second section: one row from the first plus two from the
  // second make 3. Filling must carry on where the previous section stopped, or T2 and T3 would
  // overwrite T1.
  EXPECT_STREQ(split->PositionItems[2].TradeNo, "T3");
  EXPECT_EQ(Value(split->PositionItems[2].Qty), 4);
}

// The quantity is always sent as 5, so the sign comes from BuySell alone: "1" gives 5, "2" gives
// -5, and "3", which is neither side, gives 0. Rows from both groups go into one array, 2 plus 1.
TEST_F(ReplyParsersTest, ExercisePositionsAreSignedBySideAcrossGroups) {
  auto* exercise = Record<tagCLIENT_EXERCISEPOSITION_QUERYVALUE_RSP>(
      Answer("ANSWERS", "CLIENT_EXERCISEPOSITION_QUERYVALUE", "AccountID=\"a1\" MarginAccountType=\"1\"",
             "<G><R BuySell=\"1\" Qty=\"5\"/><R BuySell=\"2\" Qty=\"5\"/></G><G><R BuySell=\"3\" Qty=\"5\"/></G>"));
  ASSERT_TRUE(exercise && exercise->Items);
  EXPECT_EQ(Value(exercise->ItemCount), 3);
  // The number of rows is in ItemCount; TotalItem stays 0 even when rows are present.
  EXPECT_EQ(Value(exercise->TotalItem), 0);
  EXPECT_EQ(Value(exercise->MarginAccountType), 1);
  EXPECT_EQ(Value(exercise->Items[0].Qty), 5);
  EXPECT_EQ(Value(exercise->Items[1].Qty), -5);
  EXPECT_EQ(Value(exercise->Items[2].Qty), 0);

  // Announces 4 items but holds no group, so nothing may be allocated on the strength of the
  // announced number.
  auto* none = Record<tagCLIENT_EXERCISEPOSITION_QUERYVALUE_RSP>(
      Answer("ANSWERS", "CLIENT_EXERCISEPOSITION_QUERYVALUE", "TotalItem=\"4\" AccountID=\"a2\""));
  ASSERT_TRUE(none);
  EXPECT_EQ(Value(none->ItemCount), 0);
  EXPECT_EQ(Value(none->Items), nullptr);
  EXPECT_EQ(Value(none->TotalItem), 0);
}

// ---- Positions, holdings, values, company positions ----------------------------------------

TEST_F(ReplyParsersTest, PositionsAndHoldingsAreCountedInTheirContainers) {
  auto* positions = Record<client_position_queryvalue_rsp>(
      Answer("ANSWERS", "CLIENT_POSITION_QUERYVALUE", "TotalItem=\"9\" AccountID=\"a1\" MarginAccountType=\"2\"",
             "<TRADES><R OrderNo=\"o1\" Symbol=\"hsi\" SymbolPL=\"12.7\"/><R/><R SymbolPL=\"-3.9\"/></TRADES>"
             "<MORE><R/></MORE>"));
  ASSERT_TRUE(positions && positions->Items);
  // Three rows in the first container are counted; neither the announced 9 nor the row under MORE
  // changes that.
  EXPECT_EQ(Value(positions->TotalItem), 3);
  EXPECT_EQ(Value(positions->MarginAccountType), 2);
  EXPECT_STREQ(positions->Items[0].OrderNo, "O1");
  EXPECT_STREQ(positions->Items[0].Symbol, "HSI");
  // The fraction is dropped towards zero: 12.7 becomes 12, where rounding would give 13, and -3.9
  // becomes -3, where rounding down would give -4.
  EXPECT_EQ(Value(positions->Items[0].SymbolPL), 12.0);
  EXPECT_EQ(Value(positions->Items[2].SymbolPL), -3.0);

  // Holdings are found by the section name and not by position. OTHER stands first with three
  // rows, but the two under SUMMARY are the ones counted.
  auto* holdings = Record<tagCLIENT_STOCKHOLDING_QUERYVALUE_RSP>(
      Answer("ANSWERS", "CLIENT_STOCKHOLDING_QUERYVALUE", "AccountID=\"a1\"",
             "<OTHER><R/><R/><R/></OTHER><SUMMARY><R SymbolClass=\"tcH\" HoldShare=\"100\"/><R/></SUMMARY>"));
  ASSERT_TRUE(holdings && holdings->Items);
  EXPECT_EQ(Value(holdings->TotalItem), 2);
  // As with the margin cut, the record's own TotalItem hides the base member, which stays 0.
  EXPECT_EQ(Value(holdings->_ReferenceNoType::TotalItem), 0);
  EXPECT_STREQ(holdings->Items[0].SymbolClass, "TCH");
  EXPECT_EQ(Value(holdings->Items[0].HoldShare), 100);

  auto* no_summary = Record<tagCLIENT_STOCKHOLDING_QUERYVALUE_RSP>(
      Answer("ANSWERS", "CLIENT_STOCKHOLDING_QUERYVALUE", "AccountID=\"a2\"", "<OTHER><R/></OTHER>"));
  ASSERT_TRUE(no_summary);
  EXPECT_EQ(Value(no_summary->TotalItem), 0);
  EXPECT_EQ(Value(no_summary->Items), nullptr);
}

// CallPut is matched with its case: "C" is 1, "P" is 0, and both "c" and a missing text are 2. The
// strike price stays text, so its trailing zero survives.
TEST_F(ReplyParsersTest, StrategyCallPutAndClientLimitsMapTheirTexts) {
  auto* strategies = Record<tagCLIENT_STRATEGYPOSITION_QUERYVALUE_RSP>(
      Answer("ANSWERS", "CLIENT_STRATEGYPOSITION_QUERYVALUE", "TotalItem=\"4\"",
             "<R CallPut=\"C\" StrikePrice=\"25000.50\"/><R CallPut=\"P\"/><R CallPut=\"c\"/><R/>"));
  ASSERT_TRUE(strategies && strategies->Items);
  const int call_put[] = {1, 0, 2, 2};
  for (int at = 0; at < 4; ++at) EXPECT_EQ(Value(strategies->Items[at].CallPut), call_put[at]) << at;
  EXPECT_STREQ(strategies->Items[0].StrikePrice, "25000.50");

  auto* values = Record<tagCLIENT_VALUES_LIST_RSP>(
      Answer("ANSWERS", "CLIENT_VALUES_LIST", "TotalItem=\"1\"", "<R AccountID=\"a\" MaxMarginLimit=\"5\"/>"));
  ASSERT_TRUE(values && values->Items);
  // DBL_MAX marks a limit that was not sent, so that it cannot be mistaken for a limit of zero.
  EXPECT_EQ(Value(values->Items[0].CreditLimit), DBL_MAX);
  EXPECT_EQ(Value(values->Items[0].MaxMarginLimit), 5.0);

  // Announces 0 items but holds one row; the row is what counts.
  auto* summary = Record<tagCOMPANY_EOSYMBOLSUMMARY_QUERYVALUE_RSP>(
      Answer("ANSWERS", "COMPANY_EOSYMBOLSUMMARY_QUERYVALUE", "Percentage=\"20\" TotalItem=\"0\"",
             "<R AccountID=\"a\" TotalShortPutOptionsValue=\"3\"/>"));
  ASSERT_TRUE(summary && summary->Items);
  EXPECT_EQ(Value(summary->TotalItem), 1);
  EXPECT_EQ(Value(summary->Percentage), 20.0);
  EXPECT_EQ(Value(summary->Items[0].TotalShortCallOptionsValue), DBL_MAX);
  EXPECT_EQ(Value(summary->Items[0].TotalShortPutOptionsValue), 3.0);
}

// The first two rows send no Symbol, so it is joined from Exchange, Commodity and Contract with
// backslashes: CME, GC and 2412 give CME\GC\2412, and the market is NHK. The last two keep the
// Symbol they send and are in HKF. In all four SymbolClass falls back to Commodity when it is not
// sent.
TEST_F(ReplyParsersTest, CompanyPositionsComposeTheKeyOfNhkSymbols) {
  const struct {
    const char* attributes;
    const char* symbol;
    const char* symbol_class;
    // Equals SymbolClass when that was sent. Without it the composed row falls back to its
    // Exchange, CME, while the row that has a Symbol leaves the code empty and does not borrow
    // HKF.
    const char* class_code;
    const char* market;
  } cases[] = {
      {"Exchange=\"CME\" Commodity=\"GC\" Contract=\"2412\"", "CME\\GC\\2412", "GC", "CME", "NHK"},
      {"Exchange=\"CME\" Commodity=\"GC\" Contract=\"2412\" SymbolClass=\"GCX\"", "CME\\GC\\2412", "GCX", "GCX", "NHK"},
      {"Symbol=\"HSIZ4\" Commodity=\"HSI\" Exchange=\"HKF\"", "HSIZ4", "HSI", "", "HKF"},
      {"Symbol=\"HSIZ4\" SymbolClass=\"HSI\"", "HSIZ4", "HSI", "HSI", "HKF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    auto* company =
        Record<tagCOMPANY_POSITION_QUERYVALUE_RSP>(Answer("ANSWERS", "COMPANY_POSITION_QUERYVALUE", "TotalItem=\"7\"",
                                                          std::string("<R ") + c.attributes + " LongQty=\"3\"/>"));
    ASSERT_TRUE(company && company->Items);
    // The announced 7 is replaced by the one row found.
    EXPECT_EQ(Value(company->TotalItem), 1);
    EXPECT_STREQ(company->Items[0].Symbol, c.symbol);
    EXPECT_STREQ(company->Items[0].SymbolClass, c.symbol_class);
    EXPECT_STREQ(company->Items[0].ClassCode, c.class_code);
    EXPECT_STREQ(company->Items[0].MarketCode, c.market);
    EXPECT_EQ(Value(company->Items[0].LongQty), 3);
  }
}

// ---- Symbol and class reference data -------------------------------------------------------

TEST_F(ReplyParsersTest, SymbolDetailsKeepNhkCaseAndMarkAnUnknownSymbol) {
  const struct {
    const char* attributes;
    const char* symbol;
    // A total of 0 marks a symbol that was not found, and the record is delivered all the same.
    int total_item;
    // With a total of 0 the value is 2 whatever was sent, here "4". With a total of 1 the sent
    // value is kept, and a missing one is 0.
    int dec_in_premium;
  } cases[] = {
      {"Exchange=\"NHK\" Symbol=\"abc\" TotalItem=\"1\" DecInPremium=\"4\"", "abc", 1, 4},
      {"Exchange=\"HKF\" Symbol=\"abc\" TotalItem=\"1\" DecInPremium=\"4\"", "ABC", 1, 4},
      {"Exchange=\"nhk\" Symbol=\"abc\" TotalItem=\"1\"", "ABC", 1, 0},
      {"Exchange=\"HKF\" Symbol=\"abc\" TotalItem=\"0\" DecInPremium=\"4\"", "ABC", 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attributes);
    // Sends two names that differ in the case of one letter. Tname has to win, so attribute names
    // must be matched with their case; a loose match could pick up the "x".
    auto* details = Record<tagEXCHANGE_SYMBOLDETAILS_LIST_RSP>(
        Answer("ANSWER", "EXCHANGE_SYMBOLDETAILS_LIST",
               std::string(c.attributes) + " Tname=\"" + kGbkChar + "\" TName=\"x\""));
    ASSERT_TRUE(details);
    EXPECT_STREQ(details->Symbol, c.symbol);
    EXPECT_EQ(Value(details->TotalItem), c.total_item);
    EXPECT_EQ(Value(details->DecInPremium), c.dec_in_premium);
    // A missing strike price precision is -1, while a missing premium precision is 0.
    EXPECT_EQ(Value(details->DecInStrikePrice), -1);
    EXPECT_EQ(WIDE_TEXT(details->Tname), u"\u4E2D");
  }

  // NHK symbols keep their case here too. ClosingPrice and ClosePrice are both sent with different
  // values, so 2.5 shows which one is read, and the name comes from TName and not from Tname.
  auto* batch = Record<tagEXCHANGE_SYMBOLS_BATCHLIST_RSP>(
      Answer("ANSWERS", "EXCHANGE_SYMBOLS_BATCHLIST", "TotalItem=\"2\"",
             "<R Exchange=\"NHK\" Symbol=\"cl\" ClosingPrice=\"2.5\" ClosePrice=\"9\" TName=\"t\"/>"
             "<R Exchange=\"HKF\" Symbol=\"hsi\"/>"));
  ASSERT_TRUE(batch && batch->Items);
  EXPECT_STREQ(batch->Items[0].Symbol, "cl");
  EXPECT_STREQ(batch->Items[0].Exchange, "NHK");
  EXPECT_EQ(Value(batch->Items[0].ClosingPrice), 2.5);
  EXPECT_EQ(WIDE_TEXT(batch->Items[0].TName), u"t");
  EXPECT_STREQ(batch->Items[1].Symbol, "HSI");
}

TEST_F(ReplyParsersTest, ReferenceListsReadTheirOddFields) {
  // DefaultValue is true for numbers above zero: 1 and 7 set it, while 0, -1 and a missing
  // attribute do not. A plain test for non-zero would wrongly accept -1.
  auto* underlyings = Record<tagEXCHANGE_SYMBOLUNDERLYING_LIST_RSP>(
      Answer("ANSWERS", "EXCHANGE_SYMBOLUNDERLYING_LIST", "TotalItem=\"5\"",
             "<R DefaultValue=\"0\" Exchange=\"HKF\" ATSCode=\"12\"/><R DefaultValue=\"-1\"/><R/>"
             "<R DefaultValue=\"1\"/><R DefaultValue=\"7\" SymbolNo=\"" +
                 std::string(80, 'n') + "\"/>"));
  ASSERT_TRUE(underlyings && underlyings->Items);
  const bool defaults[] = {false, false, false, true, true};
  for (int at = 0; at < 5; ++at) EXPECT_EQ(underlyings->Items[at].DefaultValue, defaults[at]) << at;
  // The Exchange attribute fills a field of a slightly different name, Exchange2.
  EXPECT_STREQ(underlyings->Items[0].Exchange2, "HKF");
  EXPECT_EQ(Value(underlyings->Items[0].ATSCode), 12);
  // 80 characters are cut to 49.
  EXPECT_EQ(std::string(underlyings->Items[4].SymbolNo), std::string(49, 'n'));

  auto* depth = Record<tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST_RSP>(
      Answer("ANSWERS", "EXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST", "TotalItem=\"1\"", "<R Symbol=\"hsiz4\"/>"));
  ASSERT_TRUE(depth && depth->Items);
  EXPECT_STREQ(depth->Items[0].Symbol, "HSIZ4");

  auto* classes = Record<ExchangeSymbolClassListRsp>(
      Answer("ANSWERS", "EXCHANGE_SYMBOLCLASS_LIST", "TotalItem=\"1\"",
             "<R Class=\"HSI\" Exchange=\"HKF\" GBDesc=\"" + kGbkChar + "\" StatusFlag=\"11110\"/>"));
  ASSERT_TRUE(classes && classes->Items);
  EXPECT_STREQ(classes->Items[0].Class, "HSI");
  EXPECT_EQ(WIDE_TEXT(classes->Items[0].GBDesc), u"\u4E2D");
  // Kept as text, so leading digits and length are preserved.
  EXPECT_STREQ(classes->Items[0].StatusFlag, "11110");
  EXPECT_EQ(classes->Items[0].Reserved3[0], 0);

  // The rows come under the singular ANSWER tag, with the class and month on the answer itself and
  // each date in a row.
  auto* dates = Record<tagEOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE_RSP>(
      Answer("ANSWER", "EOSSYMBOLPRICE_HISTORY_QUERYTRADEDATE", "TotalItem=\"1\" SymbolClass=\"HSI\" Month=\"2412\"",
             "<R TradeDate=\"20241201\"/>"));
  ASSERT_TRUE(dates && dates->Items);
  EXPECT_STREQ(dates->Month, "2412");
  EXPECT_STREQ(dates->Items[0].TradeDate, "20241201");
}

}  // namespace
