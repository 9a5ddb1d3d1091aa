// The sign-on, trigger order, visibility, symbol, system, volatility and administration
// reply parsers, fed through the real dispatch of the API object.
#include <cfloat>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reply_parser_test_support.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/replies/order_list_replies.h"
#include "torviapi/replies/sign_on_order_replies.h"
#include "torviapi/replies/symbol_system_replies.h"
#include "torviapi/replies/team_title_user_replies.h"

namespace {

using namespace reply_test;
using ReplyParsersTest = ReplyParsersFixture;

// Setting the wrong tag to ERROR does two jobs. The test for other tags then sends ERROR for this
// message and expects silence, and MessagesWithErrorRecord recognises the same text and leaves the
// message out. The case is taken by value, so the one passed in stays as it was.
MessageCase WithoutErrorRecord(MessageCase c) {
  c.wrong_tag = "ERROR";
  return c;
}

// One table feeds four tests, so a row added here is checked for its record, its error answer, its
// wrong tag and the run without a callback. The helper chosen has to match where the record keeps
// its count: the List records read below fill TotalItem, while the OwnCountList records fill
// ItemCount and leave TotalItem at 0. The extra arguments name tags for messages that differ from
// the usual ones.
std::vector<MessageCase> AdminSymbolMessages() {
  return {
      // Sign-on changes, trigger orders, order visibility.
      WithoutErrorRecord(Single<tag_SSO_CHANGE_ID_RSP>("SSO_CHANGE_LOGONID")),
      WithoutErrorRecord(Single<tag_SSO_CHANGE_PIN_RSP>("SSO_CHANGE_PIN")),
      WithoutErrorRecord(Single<tag_SSO_REQUEST_CHANGE_PIN_RSP>("SSO_REQUEST_CHANGE_PIN")),
      Single<tagTRIGGER_ORDER_REQUESTCREATE_RSP>("TRIGGER_ORDER_REQUESTCREATE"),
      Single<tagTRIGGER_ORDER_REQUESTAMEND_RSP>("TRIGGER_ORDER_REQUESTAMEND"),
      Single<tagTRIGGER_ORDER_REQUESTCANCEL_RSP>("TRIGGER_ORDER_REQUESTCANCEL"),
      List<_user_orders_showhide_list_rsp_t>("USER_ORDERS_SHOWHIDE_LIST"),
      Single<_user_orders_showhide_update_rsp_t>("USER_ORDERS_SHOWHIDE_UPDATE"),
      List<tagCLIENT_ORDER_LISTHISTORY_RSP>("SUPER_ORDERS_LISTFILL"),
      List<tagCLIENT_ORDER_LISTHISTORY_RSP>("SUPER_ORDERS_LISTUNFILL"),
      List<tagCLIENT_ORDER_LISTHISTORY_RSP>("SUPER_TRIGGER_ORDERS_LIST"),
      // Symbols, system settings, volatility.
      List<tagSYMBOL_CLEARINGTRADE_LIST_RSP>("SYMBOL_CLEARINGTRADE_LIST"),
      Single<SymbolRequestContractSizeRsp>("SYMBOL_CLASS_QUERY"),
      Single<tagSYMBOL_OPTIONS_UNDERLYINGFUTURES_RSP>("SYMBOL_OPTIONS_UNDERLYINGFUTURES"),
      List<tagSYMBOL_UNDERLYING_LASTPRICE_LIST>("SYMBOL_UNDERLYING_LASTPRICE_LIST"),
      List<ts_symbolclass_allowID_list_rsp_t>("SYMBOLCLASS_ALLOWID_LIST"),
      OwnCountList<tagSYMBOLCLASS_EAS_LISTALLINDEX_RSP>("SYMBOLCLASS_EAS_LISTALLINDEX"),
      OwnCountList<tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL_RSP>("SYMBOLCLASS_PHYSICALSETTLE_LISTALL"),
      Single<system_general_settings_list_t>("SYSTEM_GENERAL_SETTINGS_LIST"),
      Single<tagSYSTEM_SETTING_REQUESTQUERY_RSP>("SYSTEM_SETTING_REQUESTQUERY"),
      List<ts_TradeRouting_class_list_rsp_t>("TRADEROUTING_CLASS_LIST"),
      Single<tagUI_SETTING_RSP>("UI_SETTING"),
      OwnCountList<volatility_query_rsp>("VOLATILITY_QUERY"),
      OwnCountList<tagVOLATILITY_RISKFILE_LIST_RSP>("VOLATILITY_RISKFILE_LIST"),
      Single<tagVOLATILITY_INUSE_RISKFILE_RSP>("VOLATILITY_INUSE_RISKFILE", 1, "ANSWER", "ANSWERS", "RESULT"),
      Single<tagVOLATILITY_EXECUTE_RISKFILE_RSP>("VOLATILITY_EXECUTE_RISKFILE", 1, "ANSWER", "ANSWERS", "RESULT"),
      // Teams.
      List<tagTEAM_LIST_RSP>("TEAM_LIST"),
      Single<tagTEAM_LIST_INSERT_RSP>("TEAM_LIST_INSERT"),
      Single<tagTEAM_LIST_DELETE_RSP>("TEAM_LIST_DELETE"),
      Single<tagTEAM_LIST_UPDATE_RSP>("TEAM_LIST_UPDATE"),
      List<tagTEAM_MEMBERS_LIST_RSP>("TEAM_MEMBERS_LIST"),
      Single<tagTEAM_MEMBERS_INSERT_RSP>("TEAM_MEMBERS_INSERT"),
      Single<tagTEAM_MEMBERS_DELETE_RSP>("TEAM_MEMBERS_DELETE"),
      List<tagTEAM_MULTIMEMBERS_INSERT_RSP>("TEAM_MULTIMEMBERS_INSERT"),
      List<tagTEAM_ASSOCIATED_ACCOUNT_LIST_RSP>("TEAM_ASSOCIATED_ACCOUNT_LIST"),
      List<tagUNASSOCIATED_ACCOUNT_LIST_RSP>("UNASSOCIATED_ACCOUNT_LIST"),
      // Titles and users.
      List<tagTITLE_MASTER_LIST_RSP>("TITLE_MASTER_LIST"),
      Single<tagTITLE_MASTER_INSERT_RSP>("TITLE_MASTER_INSERT"),
      Single<tagTITLE_MASTER_DELETE_RSP>("TITLE_MASTER_DELETE"),
      Single<tagTITLE_SETTINGS_INSERT_RSP>("TITLE_SETTINGS_INSERT"),
      Single<tagTITLE_SETTINGS_DELETE_RSP>("TITLE_SETTINGS_DELETE"),
      List<tagUSER_MASTER_LIST_RSP>("USER_MASTER_LIST"),
      Single<tagUSER_MASTER_INSERT_RSP>("USER_MASTER_INSERT"),
      Single<tagUSER_MASTER_UPDATE_RSP>("USER_MASTER_UPDATE"),
      List<tagUSER_CREDIT_SETTINGS_LIST_RSP>("USER_CREDIT_SETTINGS_LIST"),
      Single<tagUSER_CREDIT_SETTINGS_UPDATE_RSP>("USER_CREDIT_SETTINGS_UPDATE"),
      Single<tagUSER_CREDIT_SETTINGS_DELETE_RSP>("USER_CREDIT_SETTINGS_DELETE"),
      List<tagUSER_MULTITEAM_LIST_RSP>("USER_MULTITEAM_LIST"),
      List<tagUSER_AUTHORIZE_REQ_LIST_RSP>("USER_AUTHORIZE_REQ_LIST", "ANSWER", "ANSWERS"),
  };
}

// The messages that answer their ERROR element with an error record.
std::vector<MessageCase> MessagesWithErrorRecord() {
  // Derived from the full table rather than kept as a second list, so the two cannot drift apart
  // when messages are added.
  std::vector<MessageCase> cases;
  for (const MessageCase& c : AdminSymbolMessages()) {
    // Building a std::string makes this a comparison of characters, not of pointers.
    if (std::string(c.wrong_tag) != "ERROR") cases.push_back(c);
  }
  return cases;
}

TEST_F(ReplyParsersTest, EachAnswerTagOfTheSecondHalfBuildsTheRecordOfItsMessage) {
  std::set<std::string> names;
  // insert() reports false for a name already in the set, so a row copied without changing its
  // name fails here. The three SUPER_ lists share a record type but differ in name and pass.
  for (const MessageCase& c : AdminSymbolMessages()) EXPECT_TRUE(names.insert(c.name).second) << c.name;
  ExpectEachAnswerTagBuildsItsRecord(impl_, AdminSymbolMessages());
}

TEST_F(ReplyParsersTest, SecondHalfErrorAnswersBecomeErrorRecords) {
  // Only the filtered table fits here: the three sign-on changes answer ERROR with nothing at all
  // and would fail the check for an error record.
  ExpectErrorAnswersBecomeErrorRecords(impl_, MessagesWithErrorRecord());
}

// For the sign-on changes the ERROR element is the wrong tag: neither record nor error.
TEST_F(ReplyParsersTest, SecondHalfAnswersUnderAnotherTagDeliverNothing) {
  ExpectOtherTagsDeliverNothing(impl_, AdminSymbolMessages());
}

// A plain TEST, because the helper gets only the table and works without the fixture's impl_. Its
// result collects what was delivered, so an empty one is the pass.
TEST(SecondHalfReplyParsersWithoutCallbackTest, NothingIsDelivered) {
  EXPECT_TRUE(DeliveredWithoutCallback(AdminSymbolMessages()).empty());
}

TEST_F(ReplyParsersTest, SecondHalfListsAnnouncingTooManyRowsAreRefused) {
  // The three names cover the ways a list is declared in the table: a plain List, an OwnCountList,
  // and a List whose rows come under ANSWER. The count of 2000000000 still fits a signed 32-bit
  // int (at most 2147483647), so the refusal is due to the size of the number and not to a failed
  // conversion.
  for (const char* name : {"TEAM_LIST", "VOLATILITY_QUERY", "USER_AUTHORIZE_REQ_LIST"}) {
    const char* tag = std::string(name) == "USER_AUTHORIZE_REQ_LIST" ? "ANSWER" : "ANSWERS";
    const error_rsp* error = Error(Answer(tag, name, "TotalItem=\"2000000000\"", kTwoRows));
    // A fatal check, since the next line dereferences the pointer. It also ends the loop, so later
    // names are not tried after a failure.
    ASSERT_NE(error, nullptr) << name;
    EXPECT_EQ(Value(error->ErrNo), kReplyErrTooManyItems) << name;
  }
}

// ---- Trigger orders and visibility --------------------------------------------------------

// One order carrying every attribute the super user's lists read one way or another.
const std::string kSuperOrder =
    "<R OrderNo=\"o7\" AccountID=\"a1\" Exchange=\"hkf\" BuySell=\"2\" Symbol=\"hsi2503\" "
    "OrderQty=\"4\" Qty=\"3\" AmendSeqNo=\"9\" Comment=\"c\" TriggerOrder=\"1\" AckBy=\"ack\" "
    "AckStatus=\"0\" TriggerType=\"2\" TriggerPrice=\"101.5\" TrailingStop=\"1\" "
    "TriggerSymbol=\"hsi\" MutlFillDifPri=\"1\" HandlingAE=\"ae7\"/>";

TEST_F(ReplyParsersTest, SuperUserOrderListsReadTheirOwnFieldsAndThePage) {
  using Order = tagCLIENT_ORDER_LISTHISTORY_RSP;
  // The same row goes to all three lists, so a 0 or an empty text in this table marks an attribute
  // that was sent but that the list leaves unread. Quantity shows the difference best: the first
  // two lists take OrderQty=4, the trigger list takes Qty=3. AckStatus is sent as 0, and the
  // filled list turns it into 1.
  const struct {
    const char* name;
    const char* exchange;
    int qty, amend_seq_no;
    const char* comment;
    int trigger_order;
    const char* ack_by;
    int ack_status, trigger_type;
    double trigger_price;
    int trailing_stop;
    const char* trigger_symbol;
    int mutl_fill_dif_pri;
  } cases[] = {
      {"SUPER_ORDERS_LISTFILL", "hkf", 4, 0, "c", 1, "ack", 1, 0, 0.0, 0, "", 1},
      {"SUPER_ORDERS_LISTUNFILL", "hkf", 4, 9, "c", 0, "", 0, 0, 0.0, 0, "", 0},
      {"SUPER_TRIGGER_ORDERS_LIST", "", 3, 9, "", 1, "", 0, 2, 101.5, 1, "hsi", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Three announced, two sent: the third stays as a new order item.
    auto* list = Record<Order>(Answer("ANSWERS", c.name, "TotalItem=\"3\" StartItem=\"41\" TableTotalItem=\"250\"",
                                      kSuperOrder + "<R OrderNo=\"o8\"/>"));
    ASSERT_TRUE(list && list->Items);
    EXPECT_EQ(Value(list->TotalItem), 3);
    // The page position comes from the reply as sent and has no tie to the row count: start 41 of
    // 250 stands beside 3 announced items.
    EXPECT_EQ(Value(list->StartItem), 41);
    EXPECT_EQ(Value(list->TableTotalItem), 250);
    const Order::_ItemDataStream& order = list->Items[0];
    EXPECT_STREQ(order.OrderNo, "O7");
    EXPECT_STREQ(order.AccountID, "A1");
    EXPECT_STREQ(order.Symbol, "HSI2503");
    EXPECT_STREQ(order.HandlingAE, "AE7");
    // The BuySell attribute ends up in the field Side.
    EXPECT_EQ(Value(order.Side), 2);
    // Exchange keeps its lower case, as TriggerSymbol does below, although the order number,
    // account, symbol and HandlingAE of the same row are turned to upper case. The trigger list
    // leaves it empty.
    EXPECT_STREQ(order.Exchange, c.exchange);
    EXPECT_EQ(Value(order.Qty), c.qty);
    EXPECT_EQ(Value(order.AmendSeqNo), c.amend_seq_no);
    EXPECT_STREQ(order.Comment, c.comment);
    EXPECT_EQ(Value(order.TriggerOrder), c.trigger_order);
    EXPECT_STREQ(order.AckBy, c.ack_by);
    EXPECT_EQ(Value(order.AckStatus), c.ack_status);
    EXPECT_EQ(Value(order.TriggerType), c.trigger_type);
    EXPECT_EQ(Value(order.TriggerPrice), c.trigger_price);
    EXPECT_EQ(Value(order.TrailingStop), c.trailing_stop);
    EXPECT_STREQ(order.TriggerSymbol, c.trigger_symbol);
    EXPECT_EQ(Value(order.MutlFillDifPri), c.mutl_fill_dif_pri);
    EXPECT_EQ(Value(order.StrategyID), -1) << "not read by these lists";
    EXPECT_STREQ(list->Items[1].OrderNo, "O8");
    EXPECT_STREQ(list->Items[2].OrderNo, "");
    // The announced but unsent third item carries the initial values of a new order item.
    // StrategyID starts at -1, so an array that was merely zeroed would fail here.
    EXPECT_EQ(Value(list->Items[2].StrategyID), -1);
  }
}

TEST_F(ReplyParsersTest, SuperUserOrderListsStopAtTheAnnouncedCount) {
  // Three rows arrive for one announced item. Storage follows the announced count, so the rows for
  // b and c must be dropped rather than written past the end. For the same reason the test reads
  // nothing beyond Items[0].
  auto* list = Record<tagCLIENT_ORDER_LISTHISTORY_RSP>(
      Answer("ANSWERS", "SUPER_ORDERS_LISTFILL", "TotalItem=\"1\"",
             "<R OrderNo=\"a\" AckStatus=\"2\"/><R OrderNo=\"b\"/><R OrderNo=\"c\"/>"));
  ASSERT_TRUE(list && list->Items);
  EXPECT_EQ(Value(list->TotalItem), 1);
  EXPECT_STREQ(list->Items[0].OrderNo, "A");
  // Together with the test above this pins the rule for the filled list: 0 is stored as 1, and 2
  // stays 2.
  EXPECT_EQ(Value(list->Items[0].AckStatus), 2) << "only 0 becomes 1";
}

TEST_F(ReplyParsersTest, TriggerOrderAnswersReadOnlyTheirOwnFields) {
  // The order number sent has 30 characters, 25 times a and then bcdef. The record keeps the first
  // 20 in upper case, so the tail never shows.
  auto* create = Record<tagTRIGGER_ORDER_REQUESTCREATE_RSP>(
      Answer("ANSWER", "TRIGGER_ORDER_REQUESTCREATE",
             "OrderNo=\"" + std::string(25, 'a') + "bcdef\" OrderStatus=\"3\" RetStatus=\"9\""));
  ASSERT_TRUE(create);
  EXPECT_EQ(std::string(create->OrderNo), std::string(20, 'A'));
  EXPECT_EQ(Value(create->OrderStatus), 3);
  // RetStatus=9 was sent, but the create answer does not read it and the field stays 0. The amend
  // answer below gets the same attribute and does store the 9.
  EXPECT_EQ(Value(create->RetStatus), 0);

  auto* amend = Record<tagTRIGGER_ORDER_REQUESTAMEND_RSP>(
      Answer("ANSWER", "TRIGGER_ORDER_REQUESTAMEND", "OrderNo=\"t1\" OrderStatus=\"2\" RetStatus=\"9\""));
  ASSERT_TRUE(amend);
  EXPECT_STREQ(amend->OrderNo, "T1");
  EXPECT_EQ(Value(amend->RetStatus), 9);

  auto* cancel = Record<tagTRIGGER_ORDER_REQUESTCANCEL_RSP>(Answer(
      "ANSWER", "TRIGGER_ORDER_REQUESTCANCEL", "OrderNo=\"t2\" AmendSeqNo=\"4\" OrderStatus=\"5\" RetStatus=\"-1\""));
  ASSERT_TRUE(cancel);
  EXPECT_EQ(Value(cancel->AmendSeqNo), 4);
  EXPECT_EQ(Value(cancel->OrderStatus), 5);
  // A negative status has to survive, so the field must be read as a signed number.
  EXPECT_EQ(Value(cancel->RetStatus), -1);
}

TEST_F(ReplyParsersTest, SignOnPinKeyKeepsLongTextWhole) {
  // 40000 characters exceed 32767, the largest signed 16-bit value, so a length held in such a
  // type would break here. The lower-case letter shows as well that the key is not turned to upper
  // case the way order numbers are.
  const std::string key(40000, 'k');
  auto* pin = Record<tag_SSO_REQUEST_CHANGE_PIN_RSP>(
      Answer("ANSWER", "SSO_REQUEST_CHANGE_PIN", "Result=\"1\" OneTimeKey=\"" + key + "\""));
  ASSERT_TRUE(pin);
  EXPECT_EQ(Value(pin->Result), 1);
  EXPECT_EQ(std::string(pin->OneTimeKey), key);
}

// ---- Symbols and system settings ----------------------------------------------------------

TEST_F(ReplyParsersTest, ClearingTradeOpenCloseAndDealSourceNames) {
  struct Case {
    const char* open_close;
    int deal_src;
    int expected_open_close;
    const char* expected_name;
  };
  // OpenClose takes O and C in either case, or the digits 3 and 4; other text such as X, and an
  // empty attribute, fall back to 1. A DealSrc with a known name gives that name, and 1 gives an
  // empty text. An unknown number is written out in digits and cut to four characters: 17 stays
  // 17, -999 just fits, 12345 becomes 1234.
  const Case cases[] = {
      {"O", 1, 1, ""},     {"c", 4, 2, "INT"},     {"C", 7, 2, "STDC"},     {"3", 16, 3, "MPS"},
      {"4", 20, 4, "AUC"}, {"X", 35, 1, "BB"},     {"", 32, 1, "BB"},       {"o", 17, 1, "17"},
      {"O", 0, 1, "0"},    {"O", -999, 1, "-999"}, {"O", 12345, 1, "1234"},
  };
  for (const Case& c : cases) {
    // Both inputs go into the trace because neither the letter nor the expected result is unique:
    // O alone appears in four cases.
    SCOPED_TRACE(std::string(c.open_close) + " " + std::to_string(c.deal_src));
    auto* list = Record<tagSYMBOL_CLEARINGTRADE_LIST_RSP>(
        Answer("ANSWERS", "SYMBOL_CLEARINGTRADE_LIST", "TotalItem=\"1\"",
               "<R OpenClose=\"" + std::string(c.open_close) + "\" DealSrc=\"" + std::to_string(c.deal_src) +
                   "\" ExchangeOrderNo=\"ab\" Price=\"\" Symbol=\"HSIZ4\"/>"));
    ASSERT_TRUE(list);
    EXPECT_EQ(Value(list->Items[0].OpenClose), c.expected_open_close);
    EXPECT_STREQ(list->Items[0].DealSrcText, c.expected_name);
    EXPECT_STREQ(list->Items[0].ExchangeOrderNo, "AB");
    EXPECT_STREQ(list->Items[0].Symbol, "HSIZ4");
    // An attribute that is present but empty reads as 0.0. This differs from a missing one, which
    // the next test finds as DBL_MAX in another message.
    EXPECT_EQ(Value(list->Items[0].Price), 0.0);
  }
}

TEST_F(ReplyParsersTest, MissingPricesOfSymbolQueriesAreNoValue) {
  // The reply leaves out ContractSize on purpose. The record then holds DBL_MAX as its mark for no
  // value, so code that uses the field has to test for it before calculating.
  auto* size = Record<SymbolRequestContractSizeRsp>(Answer("ANSWER", "SYMBOL_CLASS_QUERY", "Symbol=\"HSI\""));
  auto* futures = Record<tagSYMBOL_OPTIONS_UNDERLYINGFUTURES_RSP>(
      Answer("ANSWER", "SYMBOL_OPTIONS_UNDERLYINGFUTURES", "Symbols=\"HSIZ4\" Last=\"21000.5\""));
  // The first record is read only after the second reply has been handled, so a record must stay
  // valid when another one arrives.
  ASSERT_TRUE(size && futures);
  EXPECT_EQ(Value(size->ContractSize), DBL_MAX);
  EXPECT_EQ(Value(futures->Last), 21000.5);
  EXPECT_STREQ(futures->Symbols, "HSIZ4");
}

TEST_F(ReplyParsersTest, GeneralSettingsReadPercentsTextsAndTheAuthorizationFlag) {
  // The setting is reduced to a flag: numbers above zero give 1, while zero, negative numbers and
  // an empty text give 0. The 2 is there to show that the number itself is not passed on.
  for (const auto& [text, flag] :
       std::vector<std::pair<std::string, int>>{{"2", 1}, {"1", 1}, {"0", 0}, {"-1", 0}, {"", 0}}) {
    auto* settings = Record<system_general_settings_list_t>(
        Answer("ANSWER", "SYSTEM_GENERAL_SETTINGS_LIST",
               "MaintainMarginPercent=\"80\" MaintainMarginPercent_EO=\"75.5\" "
               "MaintainMarginPercent_GFIO=\"\" EmailConfig_SMTP=\"" +
                   std::string(600, 's') + "\" EmailConfig_Authorization=\"" + text + "\""));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->EmailConfig_Authorization, flag) << text;
    EXPECT_EQ(Value(settings->MaintainMarginPercent), 80.0);
    EXPECT_EQ(Value(settings->MaintainMarginPercent_EO), 75.5);
    EXPECT_EQ(Value(settings->MaintainMarginPercent_GFIO), 0.0);
    // Of 600 characters sent, 511 are kept. Turning the field into a std::string reads up to the
    // terminator, so the comparison also proves that the cut text is terminated at that point.
    EXPECT_EQ(std::string(settings->EmailConfig_SMTP), std::string(511, 's'));
  }
}

TEST_F(ReplyParsersTest, VolatilityEstimatesAreCutTowardZeroAndTheCountIsTheRecordsOwn) {
  auto* volatility = Record<volatility_query_rsp>(
      Answer("ANSWER", "VOLATILITY_QUERY", "TotalItem=\"2\" SymbolClass=\"HSI\" InterestRate=\"0.25\"",
             "<R StrikePrice=\"21000\" C_Est=\"12.9\" P_Est=\"-3.7\" C_Im_Vol=\"0.2\"/>"
             "<R StrikePrice=\"21200\" C_Est=\"\" P_Est=\"7\"/>"));
  ASSERT_TRUE(volatility);
  // The count sent as TotalItem lands in ItemCount, and the record's TotalItem stays 0. Code that
  // walks Items must therefore use ItemCount; a loop up to TotalItem would see no rows.
  EXPECT_EQ(Value(volatility->TotalItem), 0);
  EXPECT_EQ(Value(volatility->ItemCount), 2);
  EXPECT_STREQ(volatility->SymbolClass, "HSI");
  EXPECT_EQ(Value(volatility->InterestRate), 0.25);
  EXPECT_EQ(Value(volatility->Items[0].C_Est), 12);
  // The negative estimate tells cutting from rounding down: -3.7 becomes -3, where a floor would
  // give -4. Likewise 12.9 gives 12 and not 13.
  EXPECT_EQ(Value(volatility->Items[0].P_Est), -3);
  // The implied figure beside the estimates keeps its fraction, so the cut applies to the Est
  // fields and not to the whole row.
  EXPECT_EQ(Value(volatility->Items[0].C_Im_Vol), 0.2);
  EXPECT_STREQ(volatility->Items[1].StrikePrice, "21200");
  EXPECT_EQ(Value(volatility->Items[1].C_Est), 0);
  EXPECT_EQ(Value(volatility->Items[1].P_Est), 7);
}

TEST_F(ReplyParsersTest, EasIndexListUnderAnswerIsReadLikeAnswers) {
  auto* indexes = Record<tagSYMBOLCLASS_EAS_LISTALLINDEX_RSP>(Answer(
      "ANSWER", "SYMBOLCLASS_EAS_LISTALLINDEX", "TotalItem=\"3\"", "<R SymbolClass=\"HSI\"/><R SymbolClass=\"HHI\"/>"));
  ASSERT_TRUE(indexes);
  // ItemCount is the announced number, not the number of rows received. With 3 announced and 2
  // sent, the last item exists but is empty, and a reader has to expect that.
  EXPECT_EQ(Value(indexes->ItemCount), 3);
  EXPECT_EQ(Value(indexes->TotalItem), 0);
  EXPECT_STREQ(indexes->Items[1].SymbolClass, "HHI");
  EXPECT_STREQ(indexes->Items[2].SymbolClass, "");
}

// ---- Administration -----------------------------------------------------------------------

TEST_F(ReplyParsersTest, TitleRightsSkipEmptyPartsAndKeepAtMostOneHundredCutToTen) {
  std::string many;
  // Builds R0 to R119, each followed by a comma: 120 parts for a field with 100 slots.
  for (int index = 0; index < 120; ++index) many += "R" + std::to_string(index) + ",";
  struct Case {
    std::string rights;
    std::vector<std::string> expected_first;
    int expected_filled;
  };
  // Empty parts take up no slot, so A01,B02,,C03, fills slots 0 to 2 without a gap. The 14 letters
  // of the third case are cut to 10, and the X after them still lands in slot 1, so the cut
  // remainder does not spill into the next right.
  const Case cases[] = {
      {"A01,B02,,C03,", {"A01", "B02", "C03"}, 3},
      {",,A01", {"A01"}, 1},
      {"ABCDEFGHIJKLMN,X", {"ABCDEFGHIJ", "X"}, 2},
      {many, {"R0", "R1"}, 100},
      {"", {}, 0},
  };
  for (const Case& c : cases) {
    // The long case runs to several hundred characters, so only its beginning is put into the
    // trace.
    SCOPED_TRACE(c.rights.substr(0, 30));
    auto* titles =
        Record<tagTITLE_MASTER_LIST_RSP>(Answer("ANSWERS", "TITLE_MASTER_LIST", "TotalItem=\"1\"",
                                                "<R TitleID=\"T1\" Name=\"Dealer\" Rights=\"" + c.rights + "\"/>"));
    ASSERT_TRUE(titles);
    const auto& title = titles->Items[0];
    for (size_t slot = 0; slot < c.expected_first.size(); ++slot)
      EXPECT_EQ(std::string(title.Rights[slot]), c.expected_first[slot]);
    int filled = 0;
    // Counts used slots over the whole array, adding 1 for each right that is not empty. This
    // catches stray entries behind the expected ones, and for the empty input it is the only check
    // of the rights.
    for (const auto& right : title.Rights) filled += right[0] != '\0';
    EXPECT_EQ(filled, c.expected_filled);
    if (c.expected_filled == 100) {
      // The last slot holds R99, so the first hundred parts are kept and R100 to R119 are dropped.
      EXPECT_STREQ(title.Rights[99], "R99");
    }
  }
}

TEST_F(ReplyParsersTest, TeamAndUserIdentifiersKeepTheirWidthAndCase) {
  const std::string long_id(40, 'u');
  auto* members = Record<tagTEAM_MEMBERS_LIST_RSP>(
      Answer("ANSWERS", "TEAM_MEMBERS_LIST", "TotalItem=\"1\"", "<R UserID=\"" + long_id + "\"/>"));
  auto* added = Record<tagTEAM_MULTIMEMBERS_INSERT_RSP>(
      Answer("ANSWERS", "TEAM_MULTIMEMBERS_INSERT", "TotalItem=\"2\"",
             "<R UserID=\"ann\" Result=\"1\"/><R UserID=\"Bob\" Result=\"0\"/>"));
  ASSERT_TRUE(members && added);
  // All 40 characters come back in lower case. The insert answer below treats the attribute of the
  // same name differently and gives upper case, so the two parsers cannot share one rule for
  // UserID.
  EXPECT_EQ(std::string(members->Items[0].UserID), long_id);
  EXPECT_STREQ(added->Items[0].UserID, "ANN");
  EXPECT_STREQ(added->Items[1].UserID, "BOB");
  EXPECT_EQ(Value(added->Items[0].Result), 1);
}

TEST_F(ReplyParsersTest, TeamAccountPagesCarryTheirPosition) {
  auto* page = Record<tagTEAM_ASSOCIATED_ACCOUNT_LIST_RSP>(
      Answer("ANSWERS", "TEAM_ASSOCIATED_ACCOUNT_LIST", "TotalItem=\"1\" StartItem=\"21\" TableTotalItem=\"300\"",
             "<R AccountID=\"c01\" HandlingAE=\"ae7\" AccountTypeFlag=\"6\"/>"));
  ASSERT_TRUE(page);
  EXPECT_EQ(Value(page->StartItem), 21);
  EXPECT_EQ(Value(page->TableTotalItem), 300);
  EXPECT_STREQ(page->Items[0].AccountID, "C01");
  // HandlingAE keeps its lower case here, while the super user's order lists turn the same value
  // into AE7. AccountID is raised to upper case in both.
  EXPECT_STREQ(page->Items[0].HandlingAE, "ae7");
  EXPECT_EQ(Value(page->Items[0].AccountTypeFlag), 6);
}

TEST_F(ReplyParsersTest, UserListsFillMoneyAndAuthorizationFields) {
  auto* users = Record<tagUSER_MASTER_LIST_RSP>(
      Answer("ANSWERS", "USER_MASTER_LIST", "TotalItem=\"1\"",
             "<R UserID=\"u1\" CreditLimit=\"1500000.25\" CashLimit=\"\" LotLimit=\"30\" "
             "Status=\"2\"/>"));
  auto* requests = Record<tagUSER_AUTHORIZE_REQ_LIST_RSP>(
      Answer("ANSWER", "USER_AUTHORIZE_REQ_LIST", "TotalItem=\"2\"",
             "<R AuthorizeNo=\"A1\" AuthorizeType=\"3\"/><R AuthorizeNo=\"A2\" Remark=\"r\"/>"));
  ASSERT_TRUE(users && requests);
  EXPECT_EQ(Value(users->Items[0].CreditLimit), 1500000.25);
  // A limit sent empty is stored as 0.0, not as the DBL_MAX that marks a missing contract size.
  EXPECT_EQ(Value(users->Items[0].CashLimit), 0.0);
  EXPECT_EQ(Value(users->Items[0].LotLimit), 30);
  // The rows come under ANSWER, yet the count stays in TotalItem. The tag alone does not decide
  // which count field is filled.
  EXPECT_EQ(Value(requests->TotalItem), 2);
  EXPECT_STREQ(requests->Items[0].AuthorizeNo, "A1");
  EXPECT_EQ(Value(requests->Items[0].AuthorizeType), 3);
  EXPECT_STREQ(requests->Items[1].Remark, "r");
}

}  // namespace
