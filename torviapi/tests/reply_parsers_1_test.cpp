// The account, reference-list, voucher and back-office reply parsers, fed through the real
// dispatch of the API object with the process's registered parsers.
#include <cfloat>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "reply_parser_test_support.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/account_money_replies.h"
#include "torviapi/replies/account_pin_channel_replies.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "torviapi/replies/auto_reverse_credit_order_replies.h"
#include "torviapi/replies/cash_voucher_replies.h"
#include "torviapi/replies/client_password_voucher_replies.h"
#include "torviapi/replies/covered_call_transfer_replies.h"
#include "torviapi/replies/credit_order_approval_replies.h"
#include "torviapi/replies/margin_call_report_replies.h"
#include "torviapi/replies/market_making_replies.h"
#include "torviapi/replies/price_alert_voucher_replies.h"
#include "torviapi/replies/system_user_replies.h"
#include "torviapi/reply_records.h"

namespace {

using reply_test::Answer;
using reply_test::CapturingImpl;
using reply_test::Envelope;
using reply_test::HasType;
using reply_test::kGbkChar;
using reply_test::kTwoRows;
using reply_test::List;
using reply_test::MessageCase;
using reply_test::OwnCountList;
using reply_test::Repeat;
using reply_test::RowCount;
using reply_test::Single;
using ReplyParsersTest = reply_test::ReplyParsersFixture;

// The helper picked for a row fixes what the checks expect of it. By default Single answers under
// ANSWER with a base TotalItem of 1, and List under ANSWERS with two rows and a TotalItem of 2.
// OwnCountList takes either tag and expects 0 in the base, as the count sits in a field of the
// record. A message that departs from its helper's defaults passes the tags or the total
// explicitly.
std::vector<MessageCase> AllMessages() {
  // Rows written as plain braces fit none of the helpers: three have no wrong tag, and
  // CLIENT_COVERCALL_QUERYVALUE keeps its two rows inside a SUMMARY element. The name strings go
  // into the API attribute exactly as written, spellings such as CLINET included, so editing one
  // changes the message that is sent. Some records serve two names, for instance
  // tagASSOCIATED_ACCOUNT_LIST_RSP, so the type check alone cannot tell those messages apart.
  std::vector<MessageCase> cases = {
      // Account master data.
      List<tagACCOUNT_INFORMATION_LIST_RSP>("ACCOUNT_INFORMATION_LIST"),
      List<tagASSOCIATED_ACCOUNT_LIST_RSP>("ACCOUNT_DETAILS_LIST"),
      List<tagASSOCIATED_ACCOUNT_LIST_RSP>("ASSOCIATED_ACCOUNT_LIST"),
      List<tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP>("ACCOUNT_ASSOCIATED_CLIENT_LIST"),
      List<tagACCOUNT_CONTACT_LIST_RSP>("ACCOUNT_CONTACT_LIST"),
      List<tagACCOUNT_TYPE_LIST_RSP>("ACCOUNT_TYPE_LIST"),
      List<tagACCOUNT_SEARCH_LIST_RSP>("ACCOUNT_SEARCH_LIST"),
      List<tagACCOUNT_SEARCH_LIST_RSP>("SHORTKEY_SEARCH_ACCOUNT_LIST"),
      Single<tagACCOUNT_INFORMATION_UPDATE_RSP>("ACCOUNT_INFORMATION_UPDATE"),
      Single<tagACCOUNT_ASSOCIATED_CLIENT_INSERT_RSP>("ACCOUNT_ASSOCIATED_CLIENT_INSERT"),
      Single<tagACCOUNT_ASSOCIATED_CLIENT_DELETE_RSP>("ACCOUNT_ASSOCIATED_CLIENT_DELETE"),
      Single<tagACCOUNT_ASSOCIATED_CLIENT_UPDATE_RSP>("ACCOUNT_ASSOCIATED_CLINET_UPDATE"),
      Single<tagACCOUNT_CONTACT_UPDATE_RSP>("ACCOUNT_CONTACT_UPDATE"),
      Single<account_type_update_rsp>("ACCOUNT_TYPE_UPDATE"),
      // Account money side.
      List<tagtagACCOUNT_BANK_LIST_RSP>("ACCOUNT_BANK_LIST"),
      List<tagACCOUNT_COMMISSION_LIST_RSP>("ACCOUNT_COMMISSION_LIST"),
      List<tagACCOUNT_COVERED_CALL_LIST_RSP>("ACCOUNT_COVERED_CALL_LIST"),
      List<tagACCOUNT_STOCKHOLDING_LIST_RSP>("ACCOUNT_STOCKHOLDING_LIST"),
      List<tagACCOUNT_CURRENCY_LIST_RSP>("ACCOUNT_CURRENCY_LIST", "ANSWER", "ANSWERS"),
      Single<AccountExtListRsp>("ACCOUNT_EXT_LIST"),
      Single<tagACCOUNT_BANK_INSERT_RSP>("ACCOUNT_BANK_INSERT"),
      Single<tagACCOUNT_BANK_DELETE_RSP>("ACCOUNT_BANK_DELETE"),
      Single<tagACCOUNT_BANK_UPDATE_RSP>("ACCOUNT_BANK_UPDATE"),
      Single<tagACCOUNT_COMMISSION_UPDATE_RSP>("ACCOUNT_COMMISSION_UPDATE"),
      Single<tag_ACCOUNT_SETTING_LIST_RSP>("ACCOUNT_SETTING_LIST", 1, "ANSWER", "ANSWERS", "RESULT"),
      Single<tag_ACCOUNT_SETTING_UPDATE_RSP>("ACCOUNT_SETTING_UPDATE", 1, "ANSWER", "ANSWERS", "RESULT"),
      Single<tag_ACCOUNT_NOTICESETTING_LIST_RSP>("ACCOUNT_NOTICESETTING_LIST"),
      Single<tag_ACCOUNT_NOTICESETTING_UPDATE_RSP>("ACCOUNT_NOTICESETTING_UPDATE"),
      Single<HandleFundQueryCashBalanceRsp>("HANDLEFUND_QUERY_CASHBALANCE"),
      // PIN, sign-up, login channels, reference lists.
      List<ExchangeMarketListRsp>("EXCHANGE_MARKET_LIST", "ANSWER", "ANSWERS"),
      List<ServiceTypeListRsp>("SERVICE_TYPE_LIST", "ANSWER", "ANSWERS"),
      List<SymbolClassAllowListRsp>("SYMBOL_CLASS_ALLOW_LIST"),
      List<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP>("ACCOUNT_LOGIN_CHANNEL_LIST"),
      Single<AccountPhoneInPinVerifyRsp>("ACCOUNT_PHONE_IN_PIN_VERIFY"),
      Single<UserPinVerifyRsp>("USER_PIN_VERIFY"),
      {"ACCOUNT_PHONEINPIN_ISNULL", "ANSWER", "ANSWERS", nullptr, &HasType<tagACCOUNT_PHONEINPIN_ISNULL_RSP>, nullptr,
       0, 0, false, ""},
      {"ACCOUNT_SIGNUP", "ANSWER", "ANSWERS", nullptr, &HasType<account_signup_rsp>, nullptr, 1, 0, true, ""},
      Single<tagACCOUNT_LOGIN_CHANNEL_ADD_RSP>("ACCOUNT_LOGIN_CHANNEL_ADD"),
      Single<tagACCOUNT_LOGIN_CHANNEL_DELETE_RSP>("ACCOUNT_LOGIN_CHANNEL_DELETE"),
      // Audit trail, bank, collateral, notice, online status.
      List<AuditTrailActionListRsp>("AUDIT_TRAIL_ACTION_LIST", "ANSWER", "ANSWERS"),
      List<AuditTrailListRsp>("AUDIT_TRAIL_LIST", "ANSWER", "ANSWERS"),
      List<tagtagBANK_LIST_RSP>("BANK_LIST"),
      List<tagCLIENT_COLLATERAL_ACCOUNT_LISTALL_RSP>("CLIENT_COLLATERAL_ACCOUNT_LISTALL"),
      Single<tag_CLIENT_NOTICE_LIST_RSP>("CLIENT_NOTICE_LIST"),
      Single<tag_CLIENT_NOTICE_UPDATE_RSP>("CLIENT_NOTICE_UPDATE"),
      List<tagCLIENT_ONLINE_QUERY_RSP>("CLIENT_ONLINE_QUERY"),
      {"CLIENT_ONLINE_UPDATE", "ANSWER", "ANSWERS", nullptr, &HasType<tagCLIENT_ONLINE_UPDATE_RSP>, nullptr, 0, 0,
       false, ""},
      // Cash vouchers and balances.
      List<tagCLIENT_CASHVOUCHER_LIST_RSP>("CLIENT_CASHVOUCHER_LIST"),
      List<tagCASHVOUCHER_HISTORY_LIST_RSP>("CASHVOUCHER_HISTORY_LIST"),
      List<tagCLIENT_CASHVOUCHER_MARKLIST_RSP>("CLIENT_CASHVOUCHER_MARKLIST"),
      Single<tag_CLIENT_CASHVOUCHER_MARKEXPORT_RSP>("CLIENT_CASHVOUCHER_MARKEXPORT"),
      Single<tag_CLIENT_CASHVOUCHER_RESETEXPORTCOUNT_RSP>("CLIENT_CASHVOUCHER_RESETEXPORTCOUNT"),
      List<tagCLIENT_CASHBALANCE_LIST_RSP>("CLIENT_CASHBALANCE_LIST"),
      // Margin call report.
      OwnCountList<tagCLIENT_MARGINCALLREPORT_LISTALL_RSP>("CLIENT_MARGINCALLREPORT_LISTALL"),
      OwnCountList<tagCLIENT_MARGINCALLREPORT_LISTDETAIL_RSP>("CLIENT_MARGINCALLREPORT_LISTDETAIL"),
      OwnCountList<tagCLIENT_MARGINCALLREPORT_LISTHISTORY_RSP>("CLIENT_MARGINCALLREPORT_LISTHISTORY"),
      Single<tagCLIENT_MARGINCALLREPORT_ADDNEW_RSP>("CLIENT_MARGINCALLREPORT_ADDNEW"),
      Single<tagCLIENT_MARGINCALLREPORT_UPDATE_RSP>("CLIENT_MARGINCALLREPORT_UPDATE"),
      // Covered call, instrument transfer, instrument voucher.
      Single<client_covercall_queryavailable_rsp>("CLIENT_COVERCALL_QUERYAVAILABLE"),
      {"CLIENT_COVERCALL_QUERYVALUE", "ANSWERS", nullptr, "ANSWER", &HasType<tagCLIENT_COVERCALL_QUERYVALUE_RSP>,
       &RowCount<tagCLIENT_COVERCALL_QUERYVALUE_RSP>, 0, 1, true, "<SUMMARY><R/><R/></SUMMARY>"},
      Single<tagCLIENT_COVERCALL_REQUESTCREATE_RSP>("CLIENT_COVERCALL_REQUESTCREATE"),
      Single<tagCLIENT_COVERCALL_REQUESTAMEND_RSP>("CLIENT_COVERCALL_REQUESTAMEND"),
      Single<tagCLIENT_COVERCALL_REQUESTCANCEL_RSP>("CLIENT_COVERCALL_REQUESTCANCEL"),
      List<tagCLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE_RSP>("CLIENT_INSTRUMENT_INTERNAL_QUERYAVAILABLE"),
      Single<tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER_RSP>("CLIENT_INSTRUMENT_INTERNAL_TRANSFER"),
      List<tagCLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST_RSP>("CLIENT_INSTRUMENT_TRANSFER_HISTORY_LIST"),
      List<client_instrumentvoucher_list_rsp>("CLIENT_INSTRUMENTVOUCHER_LIST"),
      Single<client_instrumentvoucher_rsp>("CLIENT_INSTRUMENTVOUCHER_REQUESTCREATE", 0),
      Single<client_instrumentvoucher_requesthandle_rsp>("CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE", 0),
      // Auto-reverse and credit orders.
      OwnCountList<tagCLIENT_AUTOREVERSE_LIST_RSP>("CLIENT_AUTOREVERSE_LIST"),
      Single<tagCLIENT_AUTOREVERSE_UPDATE_RSP>("CLIENT_AUTOREVERSE_UPDATE"),
      List<tagCLIENT_CREDIT_ORDERS_LIST_RSP>("CLIENT_CREDIT_ORDERS_LIST"),
      // Password, status, vouchers, clients, commission classes.
      Single<tagCLIENT_PASSWORD_CHANGE_RSP>("CLIENT_PASSWORD_CHANGE"),
      Single<tagCLIENT_PASSWORD_CHGVERIFY_RSP>("CLIENT_PASSWORD_CHGVERIFY"),
      Single<tagCLIENT_PASSWORD_POLICY_RSP>("CLIENT_PASSWORD_POLICY", 0),
      Single<tagCLIENT_STATUS_UPDATE_RSP>("CLIENT_STATUS_UPDATE"),
      Single<ClientVoucherRequestCreateRsp>("CLIENT_VOUCHER_REQUESTCREATE"),
      Single<ClientVoucherRequestCreateRsp>("HANDLEFUND_TRANSFER_CREATE"),
      Single<ClientVoucherRequestHandleRsp>("CLIENT_VOUCHER_REQUESTHANDLE"),
      Single<ClientVoucherRequestHandleRsp>("HANDLEFUND_TRANSFER_HANDLE"),
      List<tagCLIENTS_LIST_RSP>("CLIENTS_LIST"),
      List<tagCOMMISSINOCLASS_LIST_RSP>("COMMISSIONCLASS_LIST"),
      // Credit order approval, details, history.
      Single<tagCREDIT_ORDER_REQUESTHANDLE_RSP>("CREDIT_ORDER_REQUESTHANDLE"),
      List<tagCREDIT_ORDERDETAILS_LIST_RSP>("CREDIT_ORDERDETAILS_LIST"),
      List<tagCLIENT_CREDIT_ORDERS_LIST_RSP>("CREDIT_ORDERS_HISTORY_LIST"),
      // Market making and fair price.
      Single<tagMARKET_MAKING_REQUESTCREATE_RSP>("MARKET_MAKING_REQUESTCREATE"),
      Single<tagMARKET_MAKING_REQUESTAMEND_RSP>("MARKET_MAKING_REQUESTAMEND"),
      Single<tagMARKET_MAKING_REQUESTCANCEL_RSP>("MARKET_MAKING_REQUESTCANCEL"),
      Single<tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_RSP>("MARKET_MAKING_PREVIEW_FAIR_BIDASK"),
      OwnCountList<tagMARKET_MAKING_EXCHANGEREQ_LIST_RSP>("MARKET_MAKING_EXCHANGEREQ_LIST"),
      OwnCountList<tagMM_EXCHREQ_HISTORY_LIST_RSP>("MM_EXCHREQ_HISTORY_LIST"),
      OwnCountList<tagMM_PRICEFEED_LISTALL_RSP>("MM_PRICEFEED_LISTALL"),
      List<tagMM_STRATEGY_LISTALL_RSP>("MM_STRATEGY_LISTALL"),
      Single<fairprice_load_parameter_rsp>("FAIRPRICE_LOAD_PARAMETER", 1, "ANSWER", "ANSWERS", "RESULT"),
      List<tagFAIRPRICE_TEMPLATE_LIST_RSP>("FAIRPRICE_TEMPLATE_LIST"),
      // System tables and users.
      List<tagERROR_CODE_LIST_RSP>("ERROR_CODE_LIST"),
      List<tagSERVER_LIST_RSP>("SERVER_LIST"),
      List<tagHANDLING_AE_LIST_RSP>("HANDLING_AE_LIST"),
      List<tagLEADER_ASSOCIATED_USERID_LIST_RSP>("LEADER_ASSOCIATED_USERID_LIST"),
      List<tagRIGHTS_SETTINGS_LIST_RSP>("RIGHTS_SETTINGS_LIST"),
      OwnCountList<tagOTHERS_ORDER_COLOR_LIST_RSP>("OTHERS_ORDER_COLOR_LIST"),
      Single<tagPASSWORD_POLICY_LIST_RSP>("PASSWORD_POLICY_LIST", 0),
      Single<tag_EMAIL_CONFIG_UPDATE_RSP>("EMAIL_CONFIG_UPDATE"),
      Single<tagRESET_PASSWORD_AND_SEND_EMAIL_RSP>("REQUEST_RESET_PASSWORD_AND_SEND_EMAIL"),
      Single<tagRESET_USERLOGON_FAILCOUNT_RSP>("RESET_USERLOGON_FAILCOUNT"),
      // Price alerts and instrument vouchers.
      Single<tagPRICE_ALERT_INSERT_RSP>("ACCOUNT_PRICEALERT_CREATE"),
      Single<tagPRICE_ALERT_AMEND_RSP>("ACCOUNT_PRICEALERT_AMEND"),
      Single<tagPRICE_ALERT_DELETE_RSP>("ACCOUNT_PRICEALERT_DELETE", 1, "ANSWERS", nullptr, "ANSWER"),
      List<tagPRICE_ALERT_LIST_RSP>("ACCOUNT_PRICEALERT_LIST", "ANSWER", "ANSWERS"),
      List<instrumentvoucher_list_rsp>("INSTRUMENTVOUCHER_LIST"),
      List<instrumentvoucher_history_list_rsp>("INSTRUMENTVOUCHER_HISTORY_LIST"),
  };
  // The helpers set error_total_item to 1 and take no argument for it, so the one message of
  // theirs whose error record carries 0 is adjusted after the table is built. Turning the name
  // into a std::string makes the comparison one of text and not of pointers.
  for (MessageCase& c : cases) {
    if (std::string(c.name) == "ERROR_CODE_LIST") c.error_total_item = 0;
  }
  return cases;
}

// Guards the table itself, since the checks below cover just what it lists. A repeated name makes
// insert return false and is printed, while the total of 111 catches a row that was dropped.
// Adding a message to the table means raising this number too.
TEST_F(ReplyParsersTest, TheTableNamesEachMessageOnce) {
  std::set<std::string> names;
  for (const MessageCase& c : AllMessages()) EXPECT_TRUE(names.insert(c.name).second) << c.name;
  EXPECT_EQ(names.size(), 111u);
}

// The answers announce TotalItem 2 for single records as well, whose expected base value is 1 or
// 0, so a parser that copied the attribute into such a record would fail here. Messages with a
// second tag are sent twice, once under each tag.
TEST_F(ReplyParsersTest, EachAnswerTagBuildsTheRecordOfItsMessage) {
  reply_test::ExpectEachAnswerTagBuildsItsRecord(impl_, AllMessages());
}

// The error answer carries ErrNo 9055, the text x and reference 77, and the error record must
// repeat all three. A failed ASSERT returns from the helper, so the rows after it in the table are
// not checked in that run.
TEST_F(ReplyParsersTest, AnErrorAnswerBecomesAnErrorRecord) {
  reply_test::ExpectErrorAnswersBecomeErrorRecords(impl_, AllMessages());
}

// Depends on the fixture being built anew for this test: the helper looks at the two lists once,
// after the whole table has been sent, and expects them still empty. Rows with a null wrong_tag
// are skipped, because they have no tag that delivers nothing.
TEST_F(ReplyParsersTest, AnAnswerUnderAnotherTagDeliversNothing) {
  reply_test::ExpectOtherTagsDeliverNothing(impl_, AllMessages());
}

// A plain TEST, because the fixture's constructor registers a callback interface and would spoil
// the condition under test. Comparing whole sets catches a message that is wrongly delivered as
// well as one that goes missing. ACCOUNT_SIGNUP is absent although it accepts any tag in the
// table: answering under any tag and answering without a callback are separate properties.
TEST(ReplyParsersWithoutCallbackTest, OnlyTheUnconditionalRepliesAreDelivered) {
  EXPECT_EQ(reply_test::DeliveredWithoutCallback(AllMessages()),
            (std::set<std::string>{"ACCOUNT_PHONEINPIN_ISNULL", "CLIENT_ONLINE_UPDATE"}));
}

// Lists such as these size their rows from the announced TotalItem, so the number has to be
// refused before memory is requested for it. Two billion still fits a 32-bit int, whose maximum is
// 2147483647, so the refusal must come from a limit on the count and not from a failed conversion.
// The three names cover a plain list, one with its own count field and one that answers under
// ANSWER.
TEST_F(ReplyParsersTest, ListsAnnouncingTooManyRowsAreRefusedNotAllocated) {
  for (const char* name : {"CLIENTS_LIST", "MM_PRICEFEED_LISTALL", "ACCOUNT_CURRENCY_LIST"}) {
    // The currency list builds its record under ANSWER. Sent under ANSWERS it would deliver
    // nothing at all, and Error would fail on the missing delivery before the limit was ever
    // reached.
    const char* tag = std::string(name) == "ACCOUNT_CURRENCY_LIST" ? "ANSWER" : "ANSWERS";
    const error_rsp* error = Error(Answer(tag, name, "TotalItem=\"2000000000\"", kTwoRows));
    // Error returns null when nothing was delivered and also when a record came in place of an
    // error, so this has to stop the test before the fields are read. The 31 expected below is the
    // default reference of Feed.
    ASSERT_NE(error, nullptr) << name;
    EXPECT_EQ(Value(error->ErrNo), kReplyErrTooManyItems) << name;
    EXPECT_EQ(Value(error->Reference), 31);
  }
}

// ---- Account master data ------------------------------------------------------------------

TEST_F(ReplyParsersTest, AssociatedAccountsKeepThreeTypeBitsAndOnlyDetailsReadTheTradeFlag) {
  // One row feeds both messages, so differing results come from the message name alone.
  // AccountTypeFlag 13 is binary 1101, and keeping the low three bits leaves 101, which is 5.
  // InternetTradeFlag is sent as 1 but stays 0 in the associated list, which does not read it.
  const std::string row = "<R AccountID=\"ab1\" AccountTypeFlag=\"13\" InternetTradeFlag=\"1\"/>";
  auto* details =
      Record<tagASSOCIATED_ACCOUNT_LIST_RSP>(Answer("ANSWERS", "ACCOUNT_DETAILS_LIST", "TotalItem=\"1\"", row));
  auto* associated =
      Record<tagASSOCIATED_ACCOUNT_LIST_RSP>(Answer("ANSWERS", "ASSOCIATED_ACCOUNT_LIST", "TotalItem=\"1\"", row));
  // Both pointers are still good after the second answer: Record hands out a raw pointer to an
  // object that impl_.replies owns, and growth of the vector moves the owning pointers, not the
  // objects. Clearing replies would leave such pointers dangling, so a test that holds records
  // must not do it.
  ASSERT_TRUE(details && associated);
  EXPECT_STREQ(details->Items[0].AccountID, "AB1");
  EXPECT_EQ(Value(details->Items[0].AccountTypeFlag), 5);
  EXPECT_EQ(Value(details->Items[0].InternetTradeFlag), 1);
  EXPECT_EQ(Value(associated->Items[0].AccountTypeFlag), 5);
  EXPECT_EQ(Value(associated->Items[0].InternetTradeFlag), 0);
}

// Two message names share this record and must fill it alike. The answer announces 20 rows but
// sends one, which separates the announced count from the rows received; StartItem and
// TableTotalItem are read from the answer's own attributes.
TEST_F(ReplyParsersTest, AccountSearchPageCarriesItsPositionAndRows) {
  for (const char* name : {"ACCOUNT_SEARCH_LIST", "SHORTKEY_SEARCH_ACCOUNT_LIST"}) {
    auto* page = Record<tagACCOUNT_SEARCH_LIST_RSP>(Answer("ANSWERS", name,
                                                           "TotalItem=\"20\" StartItem=\"41\" TableTotalItem=\"250\"",
                                                           "<R AccountID=\"c9\" HandlingAE=\"ae\"/>"));
    ASSERT_TRUE(page);
    EXPECT_EQ(Value(page->TotalItem), 20);
    EXPECT_EQ(Value(page->StartItem), 41);
    EXPECT_EQ(Value(page->TableTotalItem), 250);
    EXPECT_STREQ(page->Items[0].AccountID, "C9");
    EXPECT_STREQ(page->Items[0].HandlingAE, "ae");
    // Index 19 is the last of the 20 announced rows. Reading it is valid because the array is
    // sized by TotalItem, and the empty text shows that rows which never arrived are left blank.
    EXPECT_STREQ(page->Items[19].AccountID, "");
  }
}

TEST_F(ReplyParsersTest, AccountFieldsConvertByTheirKind) {
  // 4294967296 is 2 to the power 32, one more than an unsigned 32-bit integer can hold. A parser
  // or field of that width would lose the value, so this pins UpdateFlag to 64 bits from parsing
  // to storage.
  auto* update = Record<tagACCOUNT_INFORMATION_UPDATE_RSP>(
      Answer("ANSWER", "ACCOUNT_INFORMATION_UPDATE", "UpdateFlag=\"4294967296\""));
  ASSERT_TRUE(update);
  EXPECT_EQ(Value(update->UpdateFlag), 4294967296LL);

  // Covers three conversions in one row: the account id is upper-cased, the two GBK bytes become
  // the single UTF-16 unit U+4E2D, and a fax number of 30 digits is cut to 19 and still
  // terminated.
  auto* contacts = Record<tagACCOUNT_CONTACT_LIST_RSP>(Answer(
      "ANSWERS", "ACCOUNT_CONTACT_LIST", "TotalItem=\"1\"",
      "<R AccountID=\"ab123\" SeqNo=\"3\" Address=\"" + kGbkChar + "\" FaxNo=\"" + std::string(30, '9') + "\"/>"));
  ASSERT_TRUE(contacts);
  EXPECT_STREQ(contacts->Items[0].AccountID, "AB123");
  EXPECT_EQ(Value(contacts->Items[0].SeqNo), 3);
  EXPECT_EQ(WIDE_TEXT(contacts->Items[0].Address), u"\u4E2D");
  EXPECT_EQ(std::string(contacts->Items[0].FaxNo), std::string(19, '9'));

  // Unlike the contact list above, this list keeps the account id in the case it was sent, so
  // ab123 must not become AB123. An empty CreditLimit reads as 0.0, not as a marker for a missing
  // value.
  auto* information = Record<tagACCOUNT_INFORMATION_LIST_RSP>(
      Answer("ANSWERS", "ACCOUNT_INFORMATION_LIST", "TotalItem=\"1\"",
             "<R AccountID=\"ab123\" CreditLimit=\"\" ClientFeeType=\"7\" Currency=\"HKD\"/>"));
  ASSERT_TRUE(information);
  EXPECT_STREQ(information->Items[0].AccountID, "ab123");
  EXPECT_EQ(Value(information->Items[0].CreditLimit), 0.0);
  EXPECT_EQ(Value(information->Items[0].ClientFeeType), 7);
  EXPECT_STREQ(information->Items[0].Currency, "HKD");

  // The type update also leaves the account id as sent, so upper-casing is a matter of the
  // particular message and cannot be moved into a shared step for all ids.
  auto* type_update =
      Record<account_type_update_rsp>(Answer("ANSWER", "ACCOUNT_TYPE_UPDATE", "AccountID=\"a1\" Result=\"1\""));
  ASSERT_TRUE(type_update);
  EXPECT_STREQ(type_update->AccountID, "a1");
  EXPECT_EQ(Value(type_update->Result), 1);
}

// ---- Account money side -------------------------------------------------------------------

TEST_F(ReplyParsersTest, UncoveredQuantityIsTheNonNegativeRemainder) {
  // The first row gives 500 - 200 = 300. In the second 200 - 500 would be -300, which must come
  // out as 0, so more covered than held never shows as a negative quantity.
  const std::string rows = "<R TotalQty=\"500\" CoveredQty=\"200\"/><R TotalQty=\"200\" CoveredQty=\"500\"/>";
  auto* calls =
      Record<tagACCOUNT_COVERED_CALL_LIST_RSP>(Answer("ANSWERS", "ACCOUNT_COVERED_CALL_LIST", "TotalItem=\"2\"", rows));
  ASSERT_TRUE(calls);
  EXPECT_EQ(Value(calls->Items[0].UncoveredQty), 300);
  EXPECT_EQ(Value(calls->Items[1].UncoveredQty), 0);

  // The stock holding list derives the same remainder as the covered call list. The name is 300
  // characters long and is cut to 199; the quantities checked after it show that the excess did
  // not spill into other fields of the row.
  auto* holdings = Record<tagACCOUNT_STOCKHOLDING_LIST_RSP>(
      Answer("ANSWERS", "ACCOUNT_STOCKHOLDING_LIST", "TotalItem=\"1\"",
             "<R StockName=\"" + std::string(300, 'n') + "\" TotalQty=\"500\" CoveredQty=\"200\"/>"));
  ASSERT_TRUE(holdings);
  EXPECT_EQ(std::string(holdings->Items[0].StockName), std::string(199, 'n'));
  EXPECT_EQ(Value(holdings->Items[0].TotalQty), 500);
  EXPECT_EQ(Value(holdings->Items[0].CoveredQty), 200);
  EXPECT_EQ(Value(holdings->Items[0].UncoveredQty), 300);
}

TEST_F(ReplyParsersTest, ExtensionStatusFlagSpreadsByCharacterPosition) {
  // StatusFlag is read by position. In J1011 the leading J gives StatusFlag0 1, the next two
  // characters give StatusFlag1 1 and StatusFlag2 0, and the fifth, a 1, turns into the text Y; in
  // X0010 the fifth is 0 and turns into N. Where the text is too short, StatusFlag1 and
  // StatusFlag2 fall back to 1 and StatusFlag4 to empty text. EnablePDF is 1 for exactly Y, so y,
  // YES and an empty value all give 0.
  const struct {
    const char* status;
    const char* pdf;
    int flag0;
    int flag1;
    int flag2;
    const char* flag4;
    int enable_pdf;
  } cases[] = {
      {"J1011", "Y", 1, 1, 0, "Y", 1}, {"I", "y", 2, 1, 1, "", 0},   {"", "YES", 2, 1, 1, "", 0},
      {"X0010", "", 2, 0, 0, "N", 0},  {"J11", "Y", 1, 1, 1, "", 1},
  };
  // The loop stops at the first case that yields no record, since the ASSERT inside leaves the
  // whole test. The trace shows the status text, which is blank for the case with an empty
  // StatusFlag.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    auto* ext =
        Record<AccountExtListRsp>(Answer("ANSWER", "ACCOUNT_EXT_LIST",
                                         std::string("AccountID=\"a\" StatusFlag=\"") + c.status + "\" EnablePDF=\"" +
                                             c.pdf + "\" PerBankFundTxLimit=\"\" NetBankAccountID=\"nb\""));
    ASSERT_TRUE(ext);
    EXPECT_EQ(Value(ext->StatusFlag0), c.flag0);
    EXPECT_EQ(ext->StatusFlag1, c.flag1);
    EXPECT_EQ(ext->StatusFlag2, c.flag2);
    EXPECT_STREQ(ext->StatusFlag4, c.flag4);
    EXPECT_EQ(ext->EnablePDF, c.enable_pdf);
    EXPECT_EQ(Value(ext->PerBankFundTxLimit), 0.0);
    EXPECT_STREQ(ext->NetBankAccountID, "nb");
  }
}

TEST_F(ReplyParsersTest, SettingsAndBalanceSinglesReadTheirFields) {
  // Sent under ANSWERS, the second tag this single record accepts. StatusFlag stays text here, so
  // 101 is compared as a string and a leading zero would survive.
  auto* setting = Record<tag_ACCOUNT_SETTING_LIST_RSP>(
      Answer("ANSWERS", "ACCOUNT_SETTING_LIST", "AccountID=\"a7\" StatusFlag=\"101\""));
  ASSERT_TRUE(setting);
  EXPECT_EQ(Value(setting->TotalItem), 1);
  EXPECT_STREQ(setting->StatusFlag, "101");

  // An account id of 40 characters is cut to 31, and RecAEInputOrder must still read 1 afterwards.
  // The cut is silent: the answer is delivered as a record, not as an error.
  auto* notice = Record<tag_ACCOUNT_NOTICESETTING_LIST_RSP>(Answer(
      "ANSWER", "ACCOUNT_NOTICESETTING_LIST", "AccountID=\"" + std::string(40, 'k') + "\" RecAEInputOrder=\"1\""));
  ASSERT_TRUE(notice);
  EXPECT_EQ(std::string(notice->AccountID), std::string(31, 'k'));
  EXPECT_EQ(Value(notice->RecAEInputOrder), 1);

  // LedgerBal is not in the answer at all and has to read 0.0, which shows that a missing amount
  // is zeroed like an empty one is in other messages.
  auto* balance = Record<HandleFundQueryCashBalanceRsp>(
      Answer("ANSWER", "HANDLEFUND_QUERY_CASHBALANCE", "BankAccountNo=\"b1\" AvailBal=\"12.5\""));
  ASSERT_TRUE(balance);
  EXPECT_STREQ(balance->BankAccountNo, "b1");
  EXPECT_DOUBLE_EQ(balance->AvailBal, 12.5);
  EXPECT_EQ(Value(balance->LedgerBal), 0.0);

  // The currency list needs the ANSWER tag, unlike most lists of the table. Its descriptions are
  // wide text, so even the plain letter c is compared as a UTF-16 string.
  auto* currencies = Record<tagACCOUNT_CURRENCY_LIST_RSP>(
      Answer("ANSWER", "ACCOUNT_CURRENCY_LIST", "TotalItem=\"1\"",
             "<R Currency=\"USD\" EDesc=\"US\" GBDesc=\"" + kGbkChar + "\" CDesc=\"c\"/>"));
  ASSERT_TRUE(currencies);
  EXPECT_EQ(WIDE_TEXT(currencies->Items[0].GBDesc), u"\u4E2D");
  EXPECT_EQ(WIDE_TEXT(currencies->Items[0].CDesc), u"c");
}

// ---- PIN, sign-up, login channels, reference lists ----------------------------------------

TEST_F(ReplyParsersTest, PhoneInPinTestAndSignupAnswerWithARecordWhateverTheTag) {
  // Record itself checks that no error object came along, so passing an ERROR answer to it proves
  // the tag was ignored. The ErrNo of 3 does not find its way into the record, whose Result stays
  // 0.
  auto* is_null = Record<tagACCOUNT_PHONEINPIN_ISNULL_RSP>(Answer("ERROR", "ACCOUNT_PHONEINPIN_ISNULL", "ErrNo=\"3\""));
  ASSERT_TRUE(is_null);
  EXPECT_EQ(Value(is_null->Result), 0);
  EXPECT_EQ(Value(is_null->TotalItem), 0);

  // A negative Result must keep its sign. The base TotalItem is 1 here and 0 for the PIN test
  // above, although both are answered under ERROR, so the two records do not share one default.
  auto* signup = Record<account_signup_rsp>(Answer("ERROR", "ACCOUNT_SIGNUP", "Result=\"-2\""));
  ASSERT_TRUE(signup);
  EXPECT_EQ(Value(signup->Result), -2);
  EXPECT_EQ(Value(signup->TotalItem), 1);
}

TEST_F(ReplyParsersTest, ReferenceListsCutWideDescriptionsAndUpperCaseChannelKeys) {
  // The second description is 250 characters in 500 GBK bytes and must come out as 199 whole
  // characters. The limit therefore counts UTF-16 units after conversion; cutting the input at 199
  // bytes would leave 99 characters and half of another. The 30 letters of the first row pass
  // uncut.
  auto* markets = Record<ExchangeMarketListRsp>(Answer(
      "ANSWER", "EXCHANGE_MARKET_LIST", "TotalItem=\"2\"",
      "<R Exchange=\"HKEX\" EDesc=\"" + std::string(30, 'e') + "\"/><R EDesc=\"" + Repeat(kGbkChar, 250) + "\"/>"));
  ASSERT_TRUE(markets);
  EXPECT_STREQ(markets->Items[0].Exchange, "HKEX");
  EXPECT_EQ(WIDE_TEXT(markets->Items[0].EDesc).size(), 30u);
  EXPECT_EQ(WIDE_TEXT(markets->Items[1].EDesc), std::u16string(199, u'\u4E2D'));

  // AccountID and ClientID are upper-cased, whereas LogonID keeps the case it was sent in.
  // Treating the three ids alike would break the last comparison.
  auto* channels = Record<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP>(
      Answer("ANSWERS", "ACCOUNT_LOGIN_CHANNEL_LIST", "TotalItem=\"1\"",
             "<R AccountID=\"ab\" ClientID=\"cd\" LogonID=\"ef\" FailCount=\"2\"/>"));
  ASSERT_TRUE(channels);
  EXPECT_STREQ(channels->Items[0].AccountID, "AB");
  EXPECT_STREQ(channels->Items[0].ClientID, "CD");
  EXPECT_STREQ(channels->Items[0].LogonID, "ef");
  EXPECT_EQ(Value(channels->Items[0].FailCount), 2);

  auto* add = Record<tagACCOUNT_LOGIN_CHANNEL_ADD_RSP>(
      Answer("ANSWER", "ACCOUNT_LOGIN_CHANNEL_ADD", "IsFirstAddChannel=\"1\" Result=\"2\""));
  ASSERT_TRUE(add);
  EXPECT_EQ(Value(add->IsFirstAddChannel), 1);
  EXPECT_EQ(Value(add->Result), 2);
}

// ---- Audit trail, bank, collateral, notice, online status ---------------------------------

TEST_F(ReplyParsersTest, AuditTrailRowsCutLongDescriptionsAndKeepTheirOwnReference) {
  // The word Reference occurs twice with different meanings: the record holds the number 31 from
  // the envelope, the row holds its own text r-1. The description of 5000 characters is cut to
  // 3998, and Reserved and the second row are read to show that the cut left them intact.
  auto* trail = Record<AuditTrailListRsp>(
      Answer("ANSWER", "AUDIT_TRAIL_LIST", "TotalItem=\"2\"",
             "<R Description=\"" + std::string(5000, 'd') + "\" Reference=\"r-1\"/><R Action=\"a\"/>"));
  ASSERT_TRUE(trail);
  EXPECT_EQ(Value(trail->Reference), 31);
  EXPECT_EQ(std::string(trail->Items[0].Description), std::string(3998, 'd'));
  EXPECT_STREQ(trail->Items[0].Reference, "r-1");
  EXPECT_EQ(trail->Items[0].Reserved[0], 0);
  EXPECT_STREQ(trail->Items[1].Action, "a");
}

TEST_F(ReplyParsersTest, BankIdsAreUpperCasedOnly) {
  // The digit and the hyphen of hsb-9x must pass through unchanged while its letters are raised. A
  // conversion that also dropped or replaced punctuation would fail here.
  auto* banks = Record<tagtagBANK_LIST_RSP>(
      Answer("ANSWERS", "BANK_LIST", "TotalItem=\"1\"", "<R BankID=\"hsb-9x\" BankName=\"b\"/>"));
  ASSERT_TRUE(banks);
  EXPECT_STREQ(banks->Items[0].BankID, "HSB-9X");
  EXPECT_EQ(WIDE_TEXT(banks->Items[0].BankName), u"b");
}

TEST_F(ReplyParsersTest, OnlineQueryCountsItsRowsNotItsTotalItem) {
  // This list goes by the rows it finds, against the rule of the other lists: one row is
  // announced, three are sent, and TotalItem must be 3. All three rows are stored, so the array
  // cannot have been sized from the attribute.
  auto* three = Record<tagCLIENT_ONLINE_QUERY_RSP>(
      Answer("ANSWERS", "CLIENT_ONLINE_QUERY", "TotalItem=\"1\" AccountID=\"a1\"",
             "<R EServiceType=\"1\"/><R EServiceType=\"2\"/><R EServiceType=\"3\" Action=\"4\"/>"));
  ASSERT_TRUE(three);
  EXPECT_EQ(Value(three->TotalItem), 3);
  EXPECT_EQ(Value(three->Items[0].EServiceType), 1);
  EXPECT_EQ(Value(three->Items[2].EServiceType), 3);
  EXPECT_EQ(Value(three->Items[2].Action), 4);

  // The opposite case announces four rows and sends none. The count must be 0 and Items null, so a
  // caller has to look at the count before touching the rows. AccountID belongs to the answer and
  // is read all the same.
  auto* none =
      Record<tagCLIENT_ONLINE_QUERY_RSP>(Answer("ANSWERS", "CLIENT_ONLINE_QUERY", "TotalItem=\"4\" AccountID=\"a2\""));
  ASSERT_TRUE(none);
  EXPECT_EQ(Value(none->TotalItem), 0);
  EXPECT_EQ(Value(none->Items), nullptr);
  EXPECT_STREQ(none->AccountID, "a2");
}

TEST_F(ReplyParsersTest, NoticeListReadsEmptyNumbersAsZero) {
  // ExeNotReceive is present but empty, which must give 0 and not refuse the answer; the flag and
  // the text after it are still read.
  auto* notice = Record<tag_CLIENT_NOTICE_LIST_RSP>(Answer(
      "ANSWER", "CLIENT_NOTICE_LIST", "AccountID=\"a\" ExeNotReceive=\"\" LogonNotReceive=\"1\" LastUpdate=\"t\""));
  ASSERT_TRUE(notice);
  EXPECT_EQ(Value(notice->ExeNotReceive), 0);
  EXPECT_EQ(Value(notice->LogonNotReceive), 1);
  EXPECT_STREQ(notice->LastUpdate, "t");
}

// ---- Cash vouchers and balances -----------------------------------------------------------

TEST_F(ReplyParsersTest, VoucherListsShareTheirRowsButOnlyTheListReadsArchive) {
  // The same row goes to three messages to show what their parsers share and where they part.
  // Archive is sent as 1 in all of them, but the history must leave it at 0. The remark has 300
  // characters, of which 254 are kept.
  const std::string row = "<R AccountID=\"ab\" Archive=\"1\" VoucherSrc=\"2\" Amount=\"\" Remark=\"" +
                          Repeat(kGbkChar, 300) + "\" ExportCount=\"5\"/>";
  auto* list =
      Record<tagCLIENT_CASHVOUCHER_LIST_RSP>(Answer("ANSWERS", "CLIENT_CASHVOUCHER_LIST", "TotalItem=\"1\"", row));
  auto* history =
      Record<tagCASHVOUCHER_HISTORY_LIST_RSP>(Answer("ANSWERS", "CASHVOUCHER_HISTORY_LIST", "TotalItem=\"1\"", row));
  auto* marks = Record<tagCLIENT_CASHVOUCHER_MARKLIST_RSP>(
      Answer("ANSWERS", "CLIENT_CASHVOUCHER_MARKLIST", "TotalItem=\"1\"", row));
  ASSERT_TRUE(list && history && marks);
  EXPECT_EQ(Value(list->Items[0].Archive), 1);
  EXPECT_EQ(Value(history->Items[0].Archive), 0);
  EXPECT_EQ(Value(marks->Items[0].ExportCount), 5);
  for (const char* id : {list->Items[0].AccountID, history->Items[0].AccountID, marks->Items[0].AccountID})
    EXPECT_STREQ(id, "AB");
  EXPECT_EQ(WIDE_TEXT(list->Items[0].Remark), std::u16string(254, u'\u4E2D'));
  EXPECT_EQ(Value(list->Items[0].VoucherSrc), 2);
  EXPECT_EQ(Value(list->Items[0].Amount), 0.0);
}

TEST_F(ReplyParsersTest, CashBalanceReadsEmptyAmountsAsZeroAndLeavesSparesAlone) {
  // The four spare attributes are sent as 9, so a parser that read them would make the sum below
  // 36 instead of 0. An empty Unsettled and a filled Unpresented stand side by side to show that
  // the first does not disturb the second.
  auto* balances = Record<tagCLIENT_CASHBALANCE_LIST_RSP>(
      Answer("ANSWERS", "CLIENT_CASHBALANCE_LIST", "TotalItem=\"1\"",
             "<R AccountID=\"a\" Currency=\"HKD\" Unsettled=\"\" Unpresented=\"3.5\" Spare1=\"9\" "
             "Spare2=\"9\" Spare3=\"9\" Spare4=\"9\"/>"));
  ASSERT_TRUE(balances);
  const auto& item = balances->Items[0];
  EXPECT_STREQ(item.AccountID, "A");
  EXPECT_EQ(Value(item.Unsettled), 0.0);
  EXPECT_DOUBLE_EQ(item.Unpresented, 3.5);
  EXPECT_EQ(item.Spare1 + item.Spare2 + item.Spare3 + item.Spare4, 0.0);
}

// ---- Margin call report -------------------------------------------------------------------

TEST_F(ReplyParsersTest, MarginCallDetailTellsAMissingTypeFromZero) {
  // The first row has no MarginCallType and the second has it as 0. Both leave the number at zero,
  // so HasMarginCallType is what tells them apart, and code that reads the type needs to look at
  // that flag first.
  auto* detail = Record<tagCLIENT_MARGINCALLREPORT_LISTDETAIL_RSP>(
      Answer("ANSWER", "CLIENT_MARGINCALLREPORT_LISTDETAIL", "TotalItem=\"2\"",
             "<R InputDateTime=\"" + std::string(40, '1') +
                 "\"/><R MarginCallType=\"0\" "
                 "FollowUpRemark=\"" +
                 Repeat(kGbkChar, 300) + "\"/>"));
  ASSERT_TRUE(detail);
  // The record has a TotalItem of its own that hides the one it inherits. The qualified name
  // reaches the base's, which stays 0, while the plain name gives the row count of 2; mixing them
  // up makes the list look empty.
  EXPECT_EQ(Value(detail->_ReferenceNoType::TotalItem), 0);
  EXPECT_EQ(Value(detail->TotalItem), 2);
  EXPECT_EQ(detail->Items[0].HasMarginCallType, 0);
  EXPECT_EQ(std::string(detail->Items[0].InputDateTime), std::string(29, '1'));
  EXPECT_EQ(detail->Items[1].HasMarginCallType, 1);
  EXPECT_EQ(Value(detail->Items[1].MarginCallType), 0);
  EXPECT_EQ(WIDE_TEXT(detail->Items[1].FollowUpRemark).size(), 254u);
}

// ---- Covered call, instrument transfer, instrument voucher --------------------------------

TEST_F(ReplyParsersTest, CoverCallValueRowsComeFromTheSummaryElements) {
  // Rows are gathered from all SUMMARY elements in the order they appear: three from the first and
  // two from the second make 5, with o3 at index 2 and o5 at index 4. The row under OTHER is left
  // out, and the announced 9 affects neither the count nor the base TotalItem.
  auto* value = Record<tagCLIENT_COVERCALL_QUERYVALUE_RSP>(
      Answer("ANSWERS", "CLIENT_COVERCALL_QUERYVALUE", "TotalItem=\"9\" AccountID=\"a1\"",
             "<OTHER><R OrderNo=\"x\"/></OTHER><SUMMARY><R OrderNo=\"o1\" CoverQty=\"4\" "
             "CoverShare=\"5\"/><R OrderNo=\"o2\"/><R OrderNo=\"o3\"/></SUMMARY>"
             "<SUMMARY><R OrderNo=\"o4\"/><R OrderNo=\"o5\"/></SUMMARY>"));
  ASSERT_TRUE(value);
  EXPECT_EQ(Value(value->TotalItem), 0);
  EXPECT_EQ(Value(value->ItemCount), 5);
  EXPECT_STREQ(value->AccountID, "a1");
  EXPECT_STREQ(value->Items[0].OrderNo, "o1");
  EXPECT_EQ(Value(value->Items[0].CoverQty), 4);
  EXPECT_EQ(Value(value->Items[0].CoverShare), 5);
  EXPECT_STREQ(value->Items[2].OrderNo, "o3");
  EXPECT_STREQ(value->Items[4].OrderNo, "o5");

  // A row that stands directly under the answer, outside any SUMMARY, does not count. The record
  // is still delivered with its account id, with a count of 0 and null Items.
  auto* none = Record<tagCLIENT_COVERCALL_QUERYVALUE_RSP>(
      Answer("ANSWERS", "CLIENT_COVERCALL_QUERYVALUE", "AccountID=\"a2\"", "<R/>"));
  ASSERT_TRUE(none);
  EXPECT_EQ(Value(none->ItemCount), 0);
  EXPECT_EQ(Value(none->Items), nullptr);
  EXPECT_STREQ(none->AccountID, "a2");
}

TEST_F(ReplyParsersTest, CoverCallAcknowledgementsKeepTheirResultText) {
  // The amend reply keeps the account id as sent while the cancel reply upper-cases it, although
  // both get the same ab. Result is text in these two records, so a phrase such as done ok must
  // survive and not be turned into a number.
  auto* amend = Record<tagCLIENT_COVERCALL_REQUESTAMEND_RSP>(
      Answer("ANSWER", "CLIENT_COVERCALL_REQUESTAMEND", "AccountID=\"ab\" Result=\"done ok\""));
  auto* cancel = Record<tagCLIENT_COVERCALL_REQUESTCANCEL_RSP>(
      Answer("ANSWER", "CLIENT_COVERCALL_REQUESTCANCEL", "AccountID=\"ab\" Result=\"1\""));
  auto* available = Record<client_covercall_queryavailable_rsp>(
      Answer("ANSWER", "CLIENT_COVERCALL_QUERYAVAILABLE", "Symbol=\"s\" AvailableQty=\"70\""));
  ASSERT_TRUE(amend && cancel && available);
  EXPECT_STREQ(amend->AccountID, "ab");
  EXPECT_STREQ(amend->Result, "done ok");
  EXPECT_STREQ(cancel->AccountID, "AB");
  EXPECT_STREQ(cancel->Result, "1");
  EXPECT_EQ(Value(available->AvailableQty), 70);
}

TEST_F(ReplyParsersTest, InstrumentTransferAndVouchersReadTheirOddFields) {
  // An answer under ANSWER that reports a failure in its own fields remains a transfer record.
  // Callers find the reason in its ErrDesc, and no error record is delivered for it.
  auto* transfer = Record<tagCLIENT_INSTRUMENT_INTERNAL_TRANSFER_RSP>(
      Answer("ANSWER", "CLIENT_INSTRUMENT_INTERNAL_TRANSFER", "Result=\"0\" ErrDesc=\"not enough\""));
  ASSERT_TRUE(transfer);
  EXPECT_STREQ(transfer->ErrDesc, "not enough");

  // Types 21 and 22 are stored as 1 and 2. This is a mapping of just those two values and not a
  // subtraction of 20, since 23 must stay 23; a type sent as 1 is kept, so it can no longer be
  // told from a former 21.
  auto* vouchers = Record<client_instrumentvoucher_list_rsp>(
      Answer("ANSWERS", "CLIENT_INSTRUMENTVOUCHER_LIST", "TotalItem=\"4\"",
             "<R VoucherType=\"21\" From=\"3\"/><R VoucherType=\"22\"/><R VoucherType=\"1\"/>"
             "<R VoucherType=\"23\"/>"));
  ASSERT_TRUE(vouchers);
  EXPECT_EQ(Value(vouchers->Items[0].VoucherType), 1);
  EXPECT_EQ(Value(vouchers->Items[0].From), 3);
  EXPECT_EQ(Value(vouchers->Items[1].VoucherType), 2);
  EXPECT_EQ(Value(vouchers->Items[2].VoucherType), 1);
  EXPECT_EQ(Value(vouchers->Items[3].VoucherType), 23);
  // The AE's list and the approval history say 21 and 22 too.
  const std::string types = "<R VoucherType=\"21\"/><R VoucherType=\"22\"/><R VoucherType=\"23\"/>";
  auto* ae_vouchers =
      Record<instrumentvoucher_list_rsp>(Answer("ANSWERS", "INSTRUMENTVOUCHER_LIST", "TotalItem=\"3\"", types));
  auto* history = Record<instrumentvoucher_history_list_rsp>(
      Answer("ANSWERS", "INSTRUMENTVOUCHER_HISTORY_LIST", "TotalItem=\"3\"", types));
  ASSERT_TRUE(ae_vouchers && history);
  // Indexes 0 and 1 expect i + 1, that is 1 for the sent 21 and 2 for 22. Index 2 expects 23
  // unchanged.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Value(ae_vouchers->Items[i].VoucherType), i == 2 ? 23 : i + 1) << i;
    EXPECT_EQ(Value(history->Items[i].VoucherType), i == 2 ? 23 : i + 1) << i;
  }

  auto* handled = Record<client_instrumentvoucher_requesthandle_rsp>(
      Answer("ANSWER", "CLIENT_INSTRUMENTVOUCHER_REQUESTHANDLE", "VoucherNo=\"v1\" VoucherStatus=\"2\""));
  ASSERT_TRUE(handled);
  EXPECT_STREQ(handled->VoucherNo, "v1");
  EXPECT_EQ(Value(handled->VoucherStatus), 2);
}

// ---- Credit orders ------------------------------------------------------------------------

TEST_F(ReplyParsersTest, CreditOrderRowsReadOrdTypeTwiceAndOnlyTheHistoryReadsCreditStatus) {
  // The rows try OrdType in three shapes. A 2 is stored both as the number 2 and as the text 2; LO
  // has no number and gives 0 beside its text; ABCDEF is cut to ABCD in the text field. TotalItem
  // will say 4, one more than the rows here.
  const std::string rows =
      "<R OrdType=\"2\" OrderNo=\"o1\" SalesRep=\"sr\" CreditStatus=\"2\" CreditAmount=\"\"/>"
      "<R OrdType=\"LO\" FromPrice=\"1.5\" ToPrice=\"\" AccountType=\"m\"/>"
      "<R OrdType=\"ABCDEF\" Remark=\"r\"/>";
  for (const char* name : {"CLIENT_CREDIT_ORDERS_LIST", "CREDIT_ORDERS_HISTORY_LIST"}) {
    SCOPED_TRACE(name);
    auto* orders = Record<tagCLIENT_CREDIT_ORDERS_LIST_RSP>(Answer("ANSWERS", name, "TotalItem=\"4\"", rows));
    ASSERT_TRUE(orders);
    const bool history = std::string(name) == "CREDIT_ORDERS_HISTORY_LIST";
    EXPECT_EQ(Value(orders->Items[0].OrdType), 2);
    EXPECT_STREQ(orders->Items[0].OrdTypeText, "2");
    EXPECT_STREQ(orders->Items[0].OrderNo, "O1");
    EXPECT_STREQ(orders->Items[0].SalesRep, "SR");
    // Both names build the same record from the same rows, and CreditStatus 2 is sent in either
    // case. The order list must leave it 0, so its parser cannot simply be replaced by that of the
    // history.
    EXPECT_EQ(Value(orders->Items[0].CreditStatus), history ? 2 : 0);
    EXPECT_EQ(Value(orders->Items[0].CreditAmount), 0.0);
    // The first row sends no FromPrice, and a missing price is marked with DBL_MAX so that it
    // differs from a real price of 0. CreditAmount, sent empty in the same row, becomes 0.0
    // instead: the marker applies to the two prices, not to all amounts.
    EXPECT_EQ(Value(orders->Items[0].FromPrice), DBL_MAX);
    EXPECT_EQ(Value(orders->Items[1].OrdType), 0);
    EXPECT_STREQ(orders->Items[1].OrdTypeText, "LO");
    EXPECT_DOUBLE_EQ(orders->Items[1].FromPrice, 1.5);
    // ToPrice is present but empty in this row and gets the same DBL_MAX marker as a price that is
    // not sent at all.
    EXPECT_EQ(Value(orders->Items[1].ToPrice), DBL_MAX);
    EXPECT_STREQ(orders->Items[1].AccountType, "M");
    EXPECT_STREQ(orders->Items[2].OrdTypeText, "ABCD");
    EXPECT_EQ(WIDE_TEXT(orders->Items[2].Remark), u"r");
    // The fourth row was announced but not sent.
    EXPECT_STREQ(orders->Items[3].OrdTypeText, "");
    // A row that never arrived has 0.0 here and not DBL_MAX, so the marker is set while a row is
    // being read and not when the array is created. Code that tests for DBL_MAX alone would take
    // this blank row for one with a price of 0.
    EXPECT_EQ(Value(orders->Items[3].FromPrice), 0.0);
  }
}

TEST_F(ReplyParsersTest, CreditApprovalAndDetailsReadTheirFields) {
  auto* handled = Record<tagCREDIT_ORDER_REQUESTHANDLE_RSP>(
      Answer("ANSWER", "CREDIT_ORDER_REQUESTHANDLE", "OrderNo=\"ab9\" RetStatus=\"3\""));
  ASSERT_TRUE(handled);
  EXPECT_STREQ(handled->OrderNo, "AB9");
  EXPECT_EQ(Value(handled->RetStatus), 3);

  // Just OldPrice is sent, and Price has to stay 0.0. This catches a parser that puts the old
  // price into the wrong field, and shows that a missing price in this list is zero, without the
  // DBL_MAX marker of the credit order rows.
  auto* details =
      Record<tagCREDIT_ORDERDETAILS_LIST_RSP>(Answer("ANSWERS", "CREDIT_ORDERDETAILS_LIST", "TotalItem=\"1\"",
                                                     "<R AppRejBy=\"ae1\" OldPrice=\"2\" CreditAmount=\"7\"/>"));
  ASSERT_TRUE(details);
  EXPECT_STREQ(details->Items[0].AppRejBy, "ae1");
  EXPECT_EQ(Value(details->Items[0].Price), 0.0);
  EXPECT_DOUBLE_EQ(details->Items[0].OldPrice, 2.0);
  EXPECT_DOUBLE_EQ(details->Items[0].CreditAmount, 7.0);

  // Uses ANSWER, the second tag of this list, with the rows checked field by field; the table test
  // looks at their number under both tags.
  auto* reverse = Record<tagCLIENT_AUTOREVERSE_LIST_RSP>(Answer("ANSWER", "CLIENT_AUTOREVERSE_LIST", "TotalItem=\"1\"",
                                                                "<R Symbol=\"s1\" BidSpread=\"2\" Enable=\"1\"/>"));
  ASSERT_TRUE(reverse);
  EXPECT_STREQ(reverse->Items[0].Symbol, "s1");
  EXPECT_EQ(Value(reverse->Items[0].BidSpread), 2);
  EXPECT_EQ(Value(reverse->Items[0].Enable), 1);
}

// ---- Password, status, vouchers, clients --------------------------------------------------

TEST_F(ReplyParsersTest, PasswordChallengeIsWholeOrAnError) {
  // Most texts in these replies are cut when too long, but these two are refused. The longest
  // eSESS accepted is 254 characters, and all of them must arrive.
  auto* fits = Record<tagCLIENT_PASSWORD_CHANGE_RSP>(
      Answer("ANSWER", "CLIENT_PASSWORD_CHANGE", "Result=\"1\" eSESS=\"" + std::string(254, 's') + "\" eRnd=\"r\""));
  ASSERT_TRUE(fits);
  EXPECT_EQ(Value(fits->Result), 1);
  EXPECT_EQ(std::string(fits->eSESS), std::string(254, 's'));
  EXPECT_STREQ(fits->eRnd, "r");

  // The first case is one character over the limit for eSESS, the second has an eRnd of 400.
  // Either one alone must turn the entire answer into an error record with kReplyErrTextTooLong,
  // even though Result says 1 and the tag is right.
  for (const std::string& attributes :
       {"eSESS=\"" + std::string(255, 's') + "\" eRnd=\"r\"", "eSESS=\"s\" eRnd=\"" + std::string(400, 'r') + "\""}) {
    const error_rsp* error = Error(Answer("ANSWER", "CLIENT_PASSWORD_CHANGE", "Result=\"1\" " + attributes));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(Value(error->ErrNo), kReplyErrTextTooLong);
    EXPECT_EQ(Value(error->Reference), 31);
  }
}

TEST_F(ReplyParsersTest, VoucherRequestsAndClientListsReadTheirFields) {
  // Sent under the HANDLEFUND name, which shares its record type with
  // CLIENT_VOUCHER_REQUESTCREATE. The hyphen in the bank account number must be kept, so the field
  // is text.
  auto* transfer = Record<ClientVoucherRequestCreateRsp>(
      Answer("ANSWER", "HANDLEFUND_TRANSFER_CREATE", "VoucherNo=\"v9\" VoucherStatus=\"1\" BankAccountNo=\"123-4\""));
  ASSERT_TRUE(transfer);
  EXPECT_STREQ(transfer->VoucherNo, "v9");
  EXPECT_EQ(Value(transfer->VoucherStatus), 1);
  EXPECT_STREQ(transfer->BankAccountNo, "123-4");

  auto* policy = Record<tagCLIENT_PASSWORD_POLICY_RSP>(
      Answer("ANSWER", "CLIENT_PASSWORD_POLICY", "PasswordMinLen=\"6\" PasswordChar_HasAlpha=\"1\""));
  ASSERT_TRUE(policy);
  EXPECT_EQ(Value(policy->PasswordMinLen), 6);
  EXPECT_EQ(Value(policy->PasswordChar_HasAlpha), 1);

  // ClientID is upper-cased in both rows, while ClientName keeps its mixed case. The Chinese name
  // is wide text and comes from GBK bytes.
  auto* clients = Record<tagCLIENTS_LIST_RSP>(Answer(
      "ANSWERS", "CLIENTS_LIST", "TotalItem=\"2\" StartItem=\"41\" TableTotalItem=\"300\"",
      "<R ClientID=\"cl1\" ClientName=\"Mixed Case\" ClientChineseName=\"" + kGbkChar + "\"/><R ClientID=\"cl2\"/>"));
  ASSERT_TRUE(clients);
  EXPECT_EQ(Value(clients->StartItem), 41);
  EXPECT_EQ(Value(clients->TableTotalItem), 300);
  EXPECT_STREQ(clients->Items[0].ClientID, "CL1");
  EXPECT_STREQ(clients->Items[0].ClientName, "Mixed Case");
  EXPECT_EQ(WIDE_TEXT(clients->Items[0].ClientChineseName), u"\u4E2D");
  EXPECT_STREQ(clients->Items[1].ClientID, "CL2");

  // Three rows are sent but two announced, and here the announcement wins: the third is ignored
  // and index 1 is the last valid one. The online query, which counts its rows, would report 3 for
  // the same shape of answer.
  auto* classes = Record<tagCOMMISSINOCLASS_LIST_RSP>(
      Answer("ANSWERS", "COMMISSIONCLASS_LIST", "TotalItem=\"2\"",
             "<R CommissionClassID=\"c1\"/><R CommissionClassID=\"c2\"/><R CommissionClassID=\"c3\"/>"));
  ASSERT_TRUE(classes);
  EXPECT_EQ(Value(classes->TotalItem), 2);
  EXPECT_STREQ(classes->Items[1].CommissionClassID, "c2");
}

// ---- Market making and fair price ---------------------------------------------------------

TEST_F(ReplyParsersTest, MarketMakingRepliesReadTheirFields) {
  // All three requests get the same order number, yet just the create reply is expected to store
  // it, upper-cased. In the amend and cancel replies OrderNo stays empty even though the server
  // sent one, so callers cannot identify the order from it.
  auto* create =
      Record<tagMARKET_MAKING_REQUESTCREATE_RSP>(Answer("ANSWER", "MARKET_MAKING_REQUESTCREATE", "OrderNo=\"mm0012\""));
  auto* amend =
      Record<tagMARKET_MAKING_REQUESTAMEND_RSP>(Answer("ANSWER", "MARKET_MAKING_REQUESTAMEND", "OrderNo=\"mm0012\""));
  auto* cancel =
      Record<tagMARKET_MAKING_REQUESTCANCEL_RSP>(Answer("ANSWER", "MARKET_MAKING_REQUESTCANCEL", "OrderNo=\"mm0012\""));
  ASSERT_TRUE(create && amend && cancel);
  EXPECT_STREQ(create->OrderNo, "MM0012");
  EXPECT_STREQ(amend->OrderNo, "");
  EXPECT_STREQ(cancel->OrderNo, "");

  auto* preview = Record<tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_RSP>(
      Answer("ANSWER", "MARKET_MAKING_PREVIEW_FAIR_BIDASK", "FairAsk=\"10.5\""));
  auto* parameter = Record<fairprice_load_parameter_rsp>(
      Answer("ANSWERS", "FAIRPRICE_LOAD_PARAMETER", "InterestRate=\"0.03\" Im_Vol=\"\""));
  ASSERT_TRUE(preview && parameter);
  // Two rules for an absent number meet here. FairBid is missing from the preview and reads 0.0,
  // whereas the parameter record marks both the missing dividend and the empty Im_Vol with
  // DBL_MAX, so there a true 0 can be told from no value.
  EXPECT_EQ(Value(preview->FairBid), 0.0);
  EXPECT_DOUBLE_EQ(preview->FairAsk, 10.5);
  EXPECT_DOUBLE_EQ(parameter->InterestRate, 0.03);
  EXPECT_EQ(Value(parameter->dividend), DBL_MAX);
  EXPECT_EQ(Value(parameter->Im_Vol), DBL_MAX);

  // SymbolInUse arrives as a decimal and is stored as an int, truncated toward zero: -1.5 gives -1
  // and 2.9 gives 2. Empty text gives 0. The value 1e300 must be held at INT_MAX, because in C++
  // converting a double outside the range of int is undefined. The description after it shows that
  // the row is still read to its end.
  auto* strategies =
      Record<tagMM_STRATEGY_LISTALL_RSP>(Answer("ANSWERS", "MM_STRATEGY_LISTALL", "TotalItem=\"4\"",
                                                "<R SymbolInUse=\"-1.5\"/><R SymbolInUse=\"2.9\"/><R SymbolInUse=\"\"/>"
                                                "<R SymbolInUse=\"1e300\" StrategyDesc=\"s\"/>"));
  ASSERT_TRUE(strategies);
  EXPECT_EQ(Value(strategies->Items[0].SymbolInUse), -1);
  EXPECT_EQ(Value(strategies->Items[1].SymbolInUse), 2);
  EXPECT_EQ(Value(strategies->Items[2].SymbolInUse), 0);
  EXPECT_EQ(Value(strategies->Items[3].SymbolInUse), INT_MAX);
  EXPECT_STREQ(strategies->Items[3].StrategyDesc, "s");

  // Src_ID and MM_Feed_ID get different numbers, 3 and 4, so that a parser which swapped the two
  // would be noticed.
  auto* feeds = Record<tagMM_PRICEFEED_LISTALL_RSP>(Answer("ANSWER", "MM_PRICEFEED_LISTALL", "TotalItem=\"1\"",
                                                           "<R Src_ID=\"3\" MM_Feed_ID=\"4\" Description=\"feed\"/>"));
  ASSERT_TRUE(feeds);
  EXPECT_EQ(Value(feeds->Items[0].MM_Feed_ID), 4);
  EXPECT_STREQ(feeds->Items[0].Description, "feed");
}

// ---- System tables and users --------------------------------------------------------------

TEST_F(ReplyParsersTest, OrderColoursKeepTheLowByte) {
  // Colour parts are reduced to one byte: 255 fits and stays, 256 is 1 followed by eight zero bits
  // and leaves 0, and empty text gives 0. Values above 255 thus wrap around and are not held at
  // the maximum.
  auto* colours = Record<tagOTHERS_ORDER_COLOR_LIST_RSP>(
      Answer("ANSWER", "OTHERS_ORDER_COLOR_LIST", "TotalItem=\"1\"",
             "<R BrokerID=\"b1\" Color_R=\"255\" Color_G=\"256\" Color_B=\"\"/>"));
  ASSERT_TRUE(colours);
  // The plain name is the record's own count, taken from the one row announced. The base's field
  // of the same name must stay 0, as for the other lists that keep their own count.
  EXPECT_EQ(Value(colours->TotalItem), 1);
  EXPECT_EQ(Value(colours->_ReferenceNoType::TotalItem), 0);
  EXPECT_STREQ(colours->Items[0].BrokerID, "b1");
  EXPECT_EQ(colours->Items[0].Color_R, 255);
  EXPECT_EQ(colours->Items[0].Color_G, 0);
  EXPECT_EQ(colours->Items[0].Color_B, 0);
}

TEST_F(ReplyParsersTest, ErrorCodeTableCutsItsChineseTexts) {
  // The text of 60 characters is cut to 49, a tighter limit than other wide fields have.
  // TCErrorDesc is read after it to show that the cut text did not run into the next description.
  auto* codes = Record<tagERROR_CODE_LIST_RSP>(Answer(
      "ANSWERS", "ERROR_CODE_LIST", "TotalItem=\"1\"",
      "<R ErrorCode=\"9055\" ErrorDesc=\"bad\" SCErrorDesc=\"" + Repeat(kGbkChar, 60) + "\" TCErrorDesc=\"t\"/>"));
  ASSERT_TRUE(codes);
  EXPECT_EQ(Value(codes->Items[0].ErrorCode), 9055);
  EXPECT_STREQ(codes->Items[0].ErrorDesc, "bad");
  EXPECT_EQ(WIDE_TEXT(codes->Items[0].SCErrorDesc), std::u16string(49, u'\u4E2D'));
  EXPECT_EQ(WIDE_TEXT(codes->Items[0].TCErrorDesc), u"t");

  // StatusFlag is kept as the string 10 and not as a number, since its characters may be looked at
  // one by one.
  auto* policy = Record<tagPASSWORD_POLICY_LIST_RSP>(
      Answer("ANSWER", "PASSWORD_POLICY_LIST", "ExpiryDay=\"90\" StatusFlag=\"10\""));
  ASSERT_TRUE(policy);
  EXPECT_EQ(Value(policy->ExpiryDay), 90);
  EXPECT_STREQ(policy->StatusFlag, "10");
}

// ---- Price alerts and instrument vouchers -------------------------------------------------

TEST_F(ReplyParsersTest, PriceAlertRepliesReadTheirFields) {
  // Three alerts are sent but two announced, so the row with ID 7 is dropped and TotalItem stays
  // 2. An empty AboveOrEqual reads as 0.0 and does not affect the trigger price beside it.
  auto* alerts = Record<tagPRICE_ALERT_LIST_RSP>(
      Answer("ANSWER", "ACCOUNT_PRICEALERT_LIST", "TotalItem=\"2\"",
             "<R ID=\"5\" AboveOrEqual=\"\" TriggerPrice=\"9.5\"/><R ID=\"6\"/><R ID=\"7\"/>"));
  ASSERT_TRUE(alerts);
  EXPECT_EQ(Value(alerts->TotalItem), 2);
  EXPECT_EQ(Value(alerts->Items[0].ID), 5);
  EXPECT_EQ(Value(alerts->Items[0].AboveOrEqual), 0.0);
  EXPECT_DOUBLE_EQ(alerts->Items[0].TriggerPrice, 9.5);
  EXPECT_EQ(Value(alerts->Items[1].ID), 6);

  // The delete reply is a single record that nevertheless arrives under ANSWERS, while the create
  // reply uses ANSWER. With the tags exchanged neither would be delivered.
  auto* removed = Record<tagPRICE_ALERT_DELETE_RSP>(
      Answer("ANSWERS", "ACCOUNT_PRICEALERT_DELETE", "Result=\"1\" UpdateDateTime=\"t1\""));
  auto* created =
      Record<tagPRICE_ALERT_INSERT_RSP>(Answer("ANSWER", "ACCOUNT_PRICEALERT_CREATE", "Result=\"1\" ID=\"44\""));
  ASSERT_TRUE(removed && created);
  EXPECT_STREQ(removed->UpdateDateTime, "t1");
  EXPECT_EQ(Value(created->ID), 44);

  // Qty and Share are sent with different values, and Qty must hold 12, so a parser that let Share
  // overwrite it would fail. The remark of 300 characters is cut to 254.
  auto* history = Record<instrumentvoucher_history_list_rsp>(
      Answer("ANSWERS", "INSTRUMENTVOUCHER_HISTORY_LIST", "TotalItem=\"1\"",
             "<R Qty=\"12\" Share=\"99\" Remark=\"" + Repeat(kGbkChar, 300) + "\"/>"));
  ASSERT_TRUE(history);
  EXPECT_EQ(Value(history->Items[0].Qty), 12);
  EXPECT_EQ(WIDE_TEXT(history->Items[0].Remark).size(), 254u);
}

}  // namespace
