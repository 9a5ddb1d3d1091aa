// The post-logon loader's requests against the broker: every message of the list answered
// in the form its parser expects, the symbol list as a file transfer ahead of its reply,
// the layout of symbols.dat, and the replies read by the terminal's own parsers.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "broker_fixture_for_testing.h"
#include "testbroker/symbol_file.h"
#include "testsupport/handle_answer_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_handle_records.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/account_money_replies.h"
#include "torviapi/replies/account_pin_channel_replies.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "torviapi/replies/system_user_replies.h"
#include "torviapi/requests/account_maintenance_requests.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "win32/code_page.h"

namespace testbroker_test {
namespace {

using PostLogonTest = BrokerTest;
using testsupport::Answered;
using testsupport::ReplyOf;

using testsupport::PutText;

// The ACCOUNT_DETAILS_LIST of `account`, asked through the terminal's own handle.
auto AnsweredAccountDetails(const char* account) {
  // The callers keep the returned handle in a local for as long as they read the record that
  // ReplyOf takes from it.
  auto details = CAPI_account_details_list::CreateInstance();
  PutText(details->m_data.AccountID, account);
  return Answered(details);
}

// Binary mode keeps the offsets true: text mode on Windows would turn CR LF into LF and could stop
// at a 0x1A byte. A missing file gives an empty string, which the caller's size check catches.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Copies the bytes because the file's fields are packed: an offset such as 279 is no multiple of
// 4, and a cast pointer could be misaligned. Nothing checks the bounds here, so the caller must
// know that four bytes lie at the offset.
std::int32_t IntAt(const std::string& bytes, std::size_t at) {
  std::int32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof(value));
  return value;
}

// Takes the eight stored bytes as they are, with the same duty on the caller as IntAt. No
// conversion through text happens, so the values can be compared exactly.
double DoubleAt(const std::string& bytes, std::size_t at) {
  double value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof(value));
  return value;
}

// Ends at the first NUL or at the field's width, whichever comes first, so a field filled to its
// last byte needs no terminator. "HKD" in a field of 10 gives three characters.
std::string TextAt(const std::string& bytes, std::size_t at, std::size_t width) {
  return std::string(bytes.data() + at, strnlen(bytes.data() + at, width));
}

// The width is counted in 16-bit units, not bytes: 200 units span 400 bytes, which is why the
// second Chinese name starts at 717 when the first starts at 317. Reading ends at a zero unit or
// at the width.
std::u16string WideAt(const std::string& bytes, std::size_t at, std::size_t units) {
  std::u16string text;
  for (std::size_t i = 0; i < units; ++i) {
    // Joins two bytes, low one first: 2F 6E becomes 0x6E2F. The casts to unsigned char matter
    // where char is signed, since a byte of 0x80 or more would be extended with one bits and spoil
    // the other half.
    const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[at + 2 * i]) |
                                                static_cast<unsigned char>(bytes[at + 2 * i + 1]) << 8);
    if (unit == 0) break;
    text += unit;
  }
  return text;
}

TEST_F(PostLogonTest, AnswersEveryRequestOfTheLoaderInTheFormItsParserExpects) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  CTorviApi& api = *client->api();
  // In the loader's order; the whole first phase leaves at once, as the loader sends it.
  const struct {
    const char* message;
    const char* tag;
    // Sending is deferred to a function, so the table can be built first and the requests then
    // leave together in one loop. The result is the reference by which the reply is found.
    std::function<int()> send;
  } kRequests[] = {
      {"ACCOUNT_DETAILS_LIST", "ANSWERS",
       [&] {
         tagACCOUNT_DETAILS_LIST r;
         PutText(r.AccountID, "A1");
         return api.Req_account_details_list(&r);
       }},
      {"SYMBOL_CLASS_ALLOW_LIST", "ANSWERS", [&] { return api.QuerySymbolClassAllowList(); }},
      {"LOAD_ALL_SYMBOLS_LIST", "ANSWER",
       [&] {
         load_all_symbols_list_field r;
         r.DateTime = -1;
         return api.Req_load_all_symbols_list(&r);
       }},
      {"ACCOUNT_CURRENCY_LIST", "ANSWER",
       [&] {
         account_currency_list_field r;
         PutText(r.AccountID, "A1");
         return api.Req_account_currency_list(&r);
       }},
      {"CLIENT_NOTICE_LIST", "ANSWER",
       [&] {
         client_notice_list_field r;
         return api.Req_client_notice_list(&r);
       }},
      {"USER_ORDERS_SHOWHIDE_LIST", "ANSWERS",
       [&] {
         _user_orders_showhide_list_t r;
         PutText(r.UserID, kTrader);
         return api.Req_user_orders_showhide_list(&r);
       }},
      {"EXCHANGE_MARKET_LIST", "ANSWER",
       [&] {
         ExchangeMarketListField r;
         return api.QueryExchangeMarketList(&r);
       }},
      {"EXCHANGE_SYMBOLUNDERLYING_LIST", "ANSWERS",
       [&] {
         EXCHANGE_SYMBOLUNDERLYING_LIST r;
         PutText(r.Exchange, "HKF");
         return api.Req_exchange_symbolunderlying_list(&r);
       }},
      {"ERROR_CODE_LIST", "ANSWERS",
       [&] {
         tagERROR_CODE_LIST r;
         return api.Req_error_code_list(&r);
       }},
      {"SYSTEM_GENERAL_SETTINGS_LIST", "ANSWER", [&] { return api.Req_system_general_settings_list(); }},
      {"OTHERS_ORDER_COLOR_LIST", "ANSWERS",
       [&] {
         tagOTHERS_ORDER_COLOR_LIST r;
         return api.Req_others_order_color_list(&r);
       }},
      {"EXCHANGE_SYMBOLCLASS_LIST", "ANSWERS",
       [&] {
         tagEXCHANGE_SYMBOLCLASS_LIST r;
         return api.Req_exchange_symbolclass_list(&r);
       }},
      {"SYMBOLCLASS_PHYSICALSETTLE_LISTALL", "ANSWERS",
       [&] {
         tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL r;
         return api.Req_symbolclass_physicalsettle_listall(&r);
       }},
      {"SYSTEM_SETTING_REQUESTQUERY", "ANSWER",
       [&] {
         // This entry has to stay last: the clock check at the end of the test takes its reply by
         // references.back().
         tagSYSTEM_SETTING_REQUESTQUERY r;
         PutText(r.QueryName, "Clock");
         return api.Req_system_setting_requestquery(&r);
       }},
  };
  std::vector<int> references;
  for (const auto& request : kRequests) references.push_back(request.send());
  // Replies are looked up by reference, so the broker may answer in another order than the
  // requests were sent.
  for (std::size_t i = 0; i < std::size(kRequests); ++i) {
    SCOPED_TRACE(kRequests[i].message);
    ReplyView reply;
    ASSERT_TRUE(client->WaitForReply(references[i], &reply));
    EXPECT_EQ("APIReqReply", reply.type);
    EXPECT_EQ(kRequests[i].tag, reply.answer.tag()) << reply.xml;
    EXPECT_EQ(kRequests[i].message, reply.api());
    // An ANSWERS element must state its number of rows even when it has none. An ANSWER is held to
    // that only if it has rows, because some, such as the clock's, carry plain attributes alone.
    if (reply.answer.tag() == "ANSWERS" || !reply.answer.children().empty()) {
      EXPECT_EQ(std::to_string(reply.answer.children().size()), reply.answer.Get("TotalItem"));
    }
  }

  ReplyView clock;
  ASSERT_TRUE(client->WaitForReply(references.back(), &clock));
  EXPECT_EQ(17u, clock.answer.Get("Clock").size()) << "YYYYMMDDhhmmssmmm";
}

TEST_F(PostLogonTest, SendsTheSymbolFileAheadOfItsReplyOnlyWhenTheVersionDiffers) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  load_all_symbols_list_field stale;
  // One less than the broker's version is enough to count as different, and the file is sent.
  stale.DateTime = seed().symbol_version - 1;
  const int first = client->api()->Req_load_all_symbols_list(&stale);
  ReplyView reply;
  ASSERT_TRUE(client->WaitForReply(first, &reply));
  EXPECT_EQ("1", reply.answer.Get("NewSymbols"));
  EXPECT_EQ(std::to_string(seed().symbol_version), reply.answer.Get("DateTime"));
  EXPECT_EQ(std::to_string(seed().symbols.size()), reply.answer.Get("SymbolCount"));

  // Every packet of the transfer came before the reply, so the archive was whole when the
  // reply's parser would unpack it.
  std::size_t packets = 0;
  bool reply_seen = false;
  // The log holds events in order of arrival, and the reply has already been awaited, so whatever
  // came ahead of it is in this snapshot. The reply is recognised by its reference, as other XML
  // documents may be in the log too.
  for (const SessionEvent& event : client->events().Snapshot()) {
    ReplyView view;
    if (event.kind == SessionEvent::kStream) {
      EXPECT_FALSE(reply_seen) << "a file packet after the reply";
      EXPECT_EQ(3, event.code) << "file-transfer packets travel with option 3";
      ++packets;
    } else if (event.kind == SessionEvent::kXml && ParseReply(event.text, &view) &&
               view.reference == std::to_string(first)) {
      reply_seen = true;
    }
  }
  // Without this the loop could pass for want of packets: its checks run only when a stream event
  // is met.
  EXPECT_GE(packets, 2u);

  // The reply's parser unpacked the archive for the loader and told the callback interface.
  SessionEvent announced;
  // Unpacking is announced as an event of its own, so it is awaited before the files are looked
  // at. The event carries the version in code and, on failure, a word in text.
  ASSERT_TRUE(
      client->events().WaitFor([](const SessionEvent& e) { return e.kind == SessionEvent::kSymbolList; }, &announced));
  EXPECT_EQ(seed().symbol_version, announced.code);
  EXPECT_EQ("", announced.text) << "the archive unpacked whole";
  // The archive is gone once it has been unpacked; only symbols.dat stays.
  EXPECT_FALSE(std::filesystem::exists("symbols.zip"));
  const std::string symbols = ReadFile("symbols.dat");
  // The exact size is asserted before any offset is read, because the readers above do not check
  // bounds. It is a header followed by one record of fixed size for each symbol of the seed.
  ASSERT_EQ(testbroker::kSymbolsHeaderSize + seed().symbols.size() * testbroker::kSymbolRecordSize, symbols.size());
  EXPECT_EQ(seed().symbol_version, IntAt(symbols, 0));
  EXPECT_EQ(static_cast<std::int32_t>(seed().symbols.size()), IntAt(symbols, 8));
  EXPECT_EQ(1355, IntAt(symbols, 12));
  // An option record, field by field at the offsets the loader reads.
  std::size_t index = 0;
  while (index < seed().symbols.size() && seed().symbols[index].call_put.empty()) ++index;
  // The search stops at the end of the list when the seed has no option, and that index must not
  // be used.
  ASSERT_LT(index, seed().symbols.size());
  const testbroker::SeedSymbol& option = seed().symbols[index];
  // Records stand in the seed's order, so the index found in the seed also finds the record in the
  // file.
  const std::size_t at = testbroker::kSymbolsHeaderSize + index * testbroker::kSymbolRecordSize;
  // Text fields follow each other without gaps here: the code fills bytes 0 to 49, the class 50 to
  // 99, and the exchange starts at 100.
  EXPECT_EQ(option.code, TextAt(symbols, at + 0, 50));
  EXPECT_EQ(option.symbol_class, TextAt(symbols, at + 50, 50));
  EXPECT_EQ(option.exchange, TextAt(symbols, at + 100, 10));
  EXPECT_EQ(option.strike, DoubleAt(symbols, at + 179));
  EXPECT_EQ(option.close, DoubleAt(symbols, at + 187));
  EXPECT_EQ("HKD", TextAt(symbols, at + 219, 10));
  EXPECT_EQ(50, IntAt(symbols, at + 279));
  EXPECT_EQ(option.underlying, TextAt(symbols, at + 287, 30));
  // The Chinese names are UTF-16 in 400 bytes each, at 317 and 717; the English one after them, at
  // 1117, is single-byte text in 200.
  EXPECT_EQ(win32::Utf8ToUtf16(option.names.simplified), WideAt(symbols, at + 317, 200));
  EXPECT_EQ(win32::Utf8ToUtf16(option.names.traditional), WideAt(symbols, at + 717, 200));
  EXPECT_EQ(option.names.english, TextAt(symbols, at + 1117, 200));
  EXPECT_EQ(option.tick_size, DoubleAt(symbols, at + 1321));
  EXPECT_EQ("", TextAt(symbols, at + 1329, 10)) << "rows of the exchange HKF carry no market";

  // A terminal whose database has the version gets the reply alone.
  std::filesystem::remove("symbols.dat");
  load_all_symbols_list_field current;
  current.DateTime = seed().symbol_version;
  const std::size_t events_before = client->events().size();
  const int second = client->api()->Req_load_all_symbols_list(&current);
  ASSERT_TRUE(client->WaitForReply(second, &reply));
  EXPECT_EQ("0", reply.answer.Get("NewSymbols"));
  const std::vector<SessionEvent> later = client->events().Snapshot();
  // Only events after the second request count, as the first one's packets are still in the log.
  // Packets travel ahead of the reply, so with the reply in hand their absence is conclusive.
  for (std::size_t i = events_before; i < later.size(); ++i) EXPECT_NE(SessionEvent::kStream, later[i].kind);
  EXPECT_FALSE(std::filesystem::exists("symbols.dat"));
}

TEST_F(PostLogonTest, RepliesReadByTheTerminalsParsersCarryTheSeed) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);

  const auto details_handle = AnsweredAccountDetails("A1");
  const auto* accounts = ReplyOf<tagASSOCIATED_ACCOUNT_LIST_RSP>(details_handle);
  // ReplyOf gives a pointer, and the test must end here if it is null, since the lines below read
  // through it. The same check follows each ReplyOf in these tests.
  ASSERT_TRUE(accounts);
  ASSERT_EQ(1, Value(accounts->TotalItem));
  EXPECT_STREQ("A1", accounts->Items[0].AccountID);
  EXPECT_EQ(win32::Utf8ToUtf16(seed().FindAccount("A1")->chinese_name),
            WIDE_TEXT(accounts->Items[0].AccountChineseName));

  // Two lists that come in an ANSWER element rather than ANSWERS; the currencies are the
  // account's own.
  auto currencies = CAPI_account_currency_list::CreateInstance();
  currencies->SetData("A1", "");
  const auto currency_handle = Answered(currencies);
  const auto* currency_list = ReplyOf<tagACCOUNT_CURRENCY_LIST_RSP>(currency_handle);
  ASSERT_TRUE(currency_list);
  const std::vector<std::string>& own = seed().FindAccount("A1")->currencies;
  // The count is asserted before the loop because Items is indexed by the seed's size: a shorter
  // reply would otherwise be read past its end.
  ASSERT_EQ(static_cast<int>(own.size()), Value(currency_list->TotalItem));
  for (std::size_t i = 0; i < own.size(); ++i) EXPECT_STREQ(own[i].c_str(), currency_list->Items[i].Currency);
  EXPECT_EQ(u"港元", WIDE_TEXT(currency_list->Items[0].GBDesc));

  const auto market_handle = Answered(CAPI_ExchangeMarketListField::CreateInstance());
  const auto* markets = ReplyOf<ExchangeMarketListRsp>(market_handle);
  ASSERT_TRUE(markets);
  ASSERT_EQ(static_cast<int>(seed().exchanges.size()), Value(markets->TotalItem));
  EXPECT_STREQ("HKF", markets->Items[0].Exchange);
  EXPECT_EQ(win32::Utf8ToUtf16(seed().exchanges[0].names.traditional), WIDE_TEXT(markets->Items[0].GBDesc));

  const auto error_handle = Answered(CAPI_error_code_list_field::CreateInstance());
  const auto* errors = ReplyOf<tagERROR_CODE_LIST_RSP>(error_handle);
  ASSERT_TRUE(errors);
  ASSERT_EQ(static_cast<int>(seed().errors.size()), Value(errors->TotalItem));
  // Number and text are written out rather than taken from the seed, so this relies on the seed
  // listing error 9904 third.
  EXPECT_EQ(9904, Value(errors->Items[2].ErrorCode));
  EXPECT_EQ(u"密码错误", WIDE_TEXT(errors->Items[2].SCErrorDesc));

  const auto color_handle = Answered(CAPI_others_order_color_list::CreateInstance());
  const auto* colors = ReplyOf<tagOTHERS_ORDER_COLOR_LIST_RSP>(color_handle);
  ASSERT_TRUE(colors);
  ASSERT_EQ(2, Value(colors->TotalItem));
  EXPECT_EQ(200, colors->Items[0].Color_R);

  const auto class_handle = Answered(CAPI_SymbolClassAllowList::CreateInstance());
  const auto* classes = ReplyOf<SymbolClassAllowListRsp>(class_handle);
  ASSERT_TRUE(classes);
  // A plain EXPECT is enough for this count, since no row is read after it.
  EXPECT_EQ(static_cast<int>(seed().classes.size()), Value(classes->TotalItem));

  auto notice = CAPI_client_notice_list::CreateInstance();
  PutText(notice->m_data.AccountID, "A1");
  const auto notice_handle = Answered(notice);
  const auto* notices = ReplyOf<tag_CLIENT_NOTICE_LIST_RSP>(notice_handle);
  ASSERT_TRUE(notices);
  // The reply repeats the account asked for, which shows that the parser filled the record from
  // this answer.
  EXPECT_STREQ("A1", notices->AccountID);
}

// The two Chinese names of each list stand where the terminal reads them for traditional and
// for simplified Chinese: a market's and a class's traditional name in GBDesc and simplified
// one in CDesc, a currency's the other way round (the service types' are the client
// information lists' test's).
TEST_F(PostLogonTest, EachListsChineseNamesStandInTheFieldsTheTerminalReadsForTheirScript) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  // Holds both names by script, so the comparison at the end need not know which protocol field
  // each one came from.
  struct Names {
    std::u16string traditional;
    std::u16string simplified;
  };
  const auto names_of = [](const testbroker::SeedNames& names) {
    return Names{win32::Utf8ToUtf16(names.traditional), win32::Utf8ToUtf16(names.simplified)};
  };
  // One name pair to compare. Both members are filled with the traditional name first; what
  // differs between the lists is the field it is taken from, and that choice is made where the row
  // is added.
  struct Row {
    const char* what;
    Names expected;
    Names sent;
  };
  std::vector<Row> rows;

  const auto market_handle = Answered(CAPI_ExchangeMarketListField::CreateInstance());
  const auto* markets = ReplyOf<ExchangeMarketListRsp>(market_handle);
  ASSERT_TRUE(markets);
  ASSERT_EQ(static_cast<int>(seed().exchanges.size()), Value(markets->TotalItem));
  // For a market GBDesc goes in first, as the traditional name, and CDesc second.
  rows.push_back({"market",
                  names_of(seed().exchanges[0].names),
                  {WIDE_TEXT(markets->Items[0].GBDesc), WIDE_TEXT(markets->Items[0].CDesc)}});

  const auto class_handle = Answered(CAPI_exchange_symbolclass_list_field::CreateInstance());
  const auto* classes = ReplyOf<ExchangeSymbolClassListRsp>(class_handle);
  ASSERT_TRUE(classes);
  const testbroker::SeedClass* options = seed().FindClass("HSIO");
  ASSERT_TRUE(options);
  int option_rows = 0;
  for (int i = 0; i < Value(classes->TotalItem); ++i) {
    const auto& item = classes->Items[i];
    // Class is turned into a string so that its text is compared and not its address.
    if (std::string(item.Class) != "HSIO") continue;
    ++option_rows;
    rows.push_back({"class", names_of(options->names), {WIDE_TEXT(item.GBDesc), WIDE_TEXT(item.CDesc)}});
  }
  // The class is listed twice, so both rows are compared with the same seed names. The count also
  // keeps the loop from passing when no row matches.
  EXPECT_EQ(2, option_rows) << "the calls and the puts";

  auto currencies = CAPI_account_currency_list::CreateInstance();
  currencies->SetData("A1", "");
  const auto currency_handle = Answered(currencies);
  const auto* currency_list = ReplyOf<tagACCOUNT_CURRENCY_LIST_RSP>(currency_handle);
  ASSERT_TRUE(currency_list);
  for (int i = 0; i < Value(currency_list->TotalItem); ++i) {
    const auto& item = currency_list->Items[i];
    // The seed's currency is found by the code in the reply, so the order of the rows does not
    // matter. A code unknown to the seed ends the test before the null pointer is used.
    const testbroker::SeedCurrency* currency = seed().FindCurrency(item.Currency);
    ASSERT_TRUE(currency) << item.Currency;
    // The fields are swapped against the market's and the class's: here CDesc goes in as the
    // traditional name and GBDesc as the simplified one.
    rows.push_back({"currency", names_of(currency->names), {WIDE_TEXT(item.CDesc), WIDE_TEXT(item.GBDesc)}});
  }

  // Counts the rows whose two names differ in the seed. Where they are equal, swapped fields would
  // go unnoticed, so a seed full of such names would prove nothing.
  int scripts_differ = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(row.expected.traditional, row.sent.traditional);
    EXPECT_EQ(row.expected.simplified, row.sent.simplified);
    if (row.expected.traditional != row.expected.simplified) ++scripts_differ;
  }
  EXPECT_GE(scripts_differ, 3) << "the market, the class and a currency tell the scripts apart";
}

// An account's English name travels in the protocol's code page like its Chinese one: a
// Latin-1 letter of the seed's name reaches the terminal as its GBK bytes, not as UTF-8.
TEST_F(PostLogonTest, AnAccountsNameIsAnsweredInTheProtocolsCodePage) {
  std::unique_ptr<TradeClientForTesting> client = LogOn(kLatinUser, kLatinPassword, "D1");
  ASSERT_TRUE(client);
  // The expected bytes are made by way of UTF-16. The letter ü is C3 BC in UTF-8 and A8 B9 in code
  // page 936, so a name passed on unconverted would differ from this one.
  const std::string gbk = win32::WideToMultiByte(win32::Utf8ToUtf16(seed().FindAccount("D1")->name), 936);
  // Converting back proves that no letter was lost on the way to the code page. Otherwise a
  // replacement character on both sides could make the comparisons below agree.
  ASSERT_EQ(u"Hans M\u00fcller", win32::MultiByteToWide(gbk, 936)) << "the seed names the account so";

  const auto details_handle = AnsweredAccountDetails("D1");
  const auto* accounts = ReplyOf<tagASSOCIATED_ACCOUNT_LIST_RSP>(details_handle);
  ASSERT_TRUE(accounts);
  ASSERT_EQ(1, Value(accounts->TotalItem));
  EXPECT_STREQ(gbk.c_str(), accounts->Items[0].AccountName);
  EXPECT_STREQ(gbk.c_str(), accounts->Items[0].AccountShortName);

  // The same name is asked for by a second request, and read from the raw reply instead of a
  // parsed record: the attribute must already hold the code page's bytes.
  tagACCOUNT_INFORMATION_LIST request;
  PutText(request.AccountID, "D1");
  PutText(request.AccountType, "FIO");
  ReplyView reply;
  ASSERT_TRUE(client->WaitForReply(client->api()->Req_account_information_list(&request), &reply));
  // front() on an empty list is undefined, so the test ends here if there are no rows; the message
  // shows the tag that came instead.
  ASSERT_FALSE(reply.answer.children().empty()) << reply.answer.tag();
  EXPECT_EQ(gbk, reply.answer.children().front().Get("AccountName"));
}

TEST_F(PostLogonTest, AnotherUsersAccountIsRefused) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  tagACCOUNT_DETAILS_LIST request;
  // B1 is the account the second trader logs on with. The refusal still arrives as the reply to
  // this request, an ERROR element with its number in ErrNo.
  PutText(request.AccountID, "B1");
  ReplyView reply;
  ASSERT_TRUE(client->WaitForReply(client->api()->Req_account_details_list(&request), &reply));
  EXPECT_EQ("ERROR", reply.answer.tag());
  EXPECT_EQ("8003", reply.answer.Get("ErrNo"));
}

// An AE's logon answers its AE code as the account, and the terminal asks the account
// lists of that code after the logon: they are answered rather than refused, the details
// with the AE's own row, whose AccountTypeFlag (the terminal's market rights of the AE) is
// the markets of the accounts it handles; the others empty. Another AE's code is still
// refused.
TEST_F(PostLogonTest, AnAeAskingTheAccountListsOfItsOwnCodeIsAnsweredAndAnotherAesRefused) {
  std::unique_ptr<TradeClientForTesting> ae = LogOn(kAeUser, kAePassword, "AB01");
  ASSERT_TRUE(ae);
  // The rows' AccountID and AccountTypeFlag, or the error number of the refusal.
  const auto details = [&](const char* id) {
    tagACCOUNT_DETAILS_LIST request;
    PutText(request.AccountID, id);
    ReplyView reply;
    // EXPECT is used in these lambdas because a failing ASSERT returns without a value, which a
    // function with a result does not allow.
    EXPECT_TRUE(ae->WaitForReply(ae->api()->Req_account_details_list(&request), &reply));
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    std::string rows = reply.answer.Get("TotalItem") + ":";
    for (const auto& row : reply.answer.children())
      rows += " " + row.Get("AccountID") + " " + row.Get("AccountTypeFlag");
    return rows;
  };
  // An answer without rows gives an empty text and a refusal gives "error" with its number, so the
  // two cannot be confused.
  const auto currencies = [&](const char* id) {
    account_currency_list_field request;
    PutText(request.AccountID, id);
    ReplyView reply;
    EXPECT_TRUE(ae->WaitForReply(ae->api()->Req_account_currency_list(&request), &reply));
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    std::string codes;
    for (const auto& row : reply.answer.children()) codes += (codes.empty() ? "" : " ") + row.Get("Currency");
    return codes;
  };
  // Only the number of rows is kept, as the AE's own code is expected to have none: "0" means
  // answered but empty.
  const auto information = [&](const char* id) {
    tagACCOUNT_INFORMATION_LIST request;
    PutText(request.AccountID, id);
    PutText(request.AccountType, "FIO");
    ReplyView reply;
    EXPECT_TRUE(ae->WaitForReply(ae->api()->Req_account_information_list(&request), &reply));
    return reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo") : reply.answer.Get("TotalItem");
  };
  // A1 may trade every market (7), B1 HKF futures and stock options (3), the others HKF futures.
  EXPECT_EQ("1: AE01 7", details("AE01"));
  EXPECT_EQ("", currencies("AE01"));
  EXPECT_EQ("0", information("AE01"));
  EXPECT_EQ("error 8003", details("AE02")) << "another AE's code";
  EXPECT_EQ("error 8003", currencies("AE02"));
  EXPECT_EQ("error 8003", information("AE02"));
  EXPECT_EQ("1: A1 7", details("A1")) << "an account it handles";

  // ae02 handles K1 alone, which trades HKF futures.
  std::unique_ptr<TradeClientForTesting> led = LogOn("ae02", kAePassword, "K1");
  ASSERT_TRUE(led);
  tagACCOUNT_DETAILS_LIST request;
  PutText(request.AccountID, "AE02");
  ReplyView reply;
  ASSERT_TRUE(led->WaitForReply(led->api()->Req_account_details_list(&request), &reply));
  // Exactly one row, the AE's own; the account K1 that it handles is not listed beside it.
  ASSERT_EQ(1u, reply.answer.children().size());
  EXPECT_EQ("1", reply.answer.children()[0].Get("AccountTypeFlag"));
}

TEST_F(PostLogonTest, CurrencyAndNoticeListsAnswerForTheAccountAsked) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  // The codes of a currency list's rows, or the error number of its refusal.
  const auto currencies = [&](const char* account) {
    account_currency_list_field request;
    PutText(request.AccountID, account);
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_account_currency_list(&request), &reply));
    if (reply.answer.tag() == "ERROR") return std::vector<std::string>{"error " + reply.answer.Get("ErrNo")};
    std::vector<std::string> codes;
    for (const auto& row : reply.answer.children()) codes.push_back(row.Get("Currency"));
    return codes;
  };
  // Comparing vectors checks the order of the codes as well as their presence. The extra
  // parentheses keep the macro from splitting its arguments at the commas inside the braces.
  EXPECT_EQ((std::vector<std::string>{"HKD", "USD", "CNY"}), currencies("A1"));
  EXPECT_EQ((std::vector<std::string>{"HKD"}), currencies("A2"));
  std::vector<std::string> known;
  for (const testbroker::SeedCurrency& currency : seed().currencies) known.push_back(currency.code);
  // An empty account is no error here: it asks for the broker's whole currency list, in the seed's
  // order.
  EXPECT_EQ(known, currencies("")) << "every currency the broker knows";
  EXPECT_EQ(seed().FindAccount("G1")->currencies, currencies("G1")) << "the seed's own list of the account";
  EXPECT_EQ((std::vector<std::string>{"error 8003"}), currencies("B1")) << "another user's account";

  // Puts the account first, then the execution flag, then the logon flag. A flag of 1 means that
  // such notices are not received, so "A2 1 0" is an account with execution notices off and logon
  // notices on.
  const auto notices = [&](const char* account) {
    client_notice_list_field request;
    PutText(request.AccountID, account);
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_client_notice_list(&request), &reply));
    return reply.answer.Get("AccountID") + " " + reply.answer.Get("ExeNotReceive") + " " +
           reply.answer.Get("LogonNotReceive");
  };
  EXPECT_EQ("A2 1 0", notices("A2"));
  // For notices an empty account means the one the session logged on to, unlike the currency list,
  // where it means no particular account.
  EXPECT_EQ("A1 0 0", notices("")) << "the account logged on to";
}

TEST_F(PostLogonTest, ANoticeUpdateTakesBothKindsOfItsRowsOrNoneWhenOneIsUnknown) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  // The rows are taken by value because the request holds a bare pointer to them: the vector has
  // to live until the call has been made, and NoticeCount must match its size.
  const auto update = [&](std::vector<NoticeSettingItem> rows) {
    client_notice_update_field request;
    PutText(request.AccountID, "A1");
    request.NoticeCount = static_cast<int>(rows.size());
    request.Notices = rows.data();
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_client_notice_update(&request), &reply));
    return reply.answer.Get("Result");
  };
  // Names no account, so it reads the settings of A1, the account logged on to and the one that
  // update writes.
  const auto notices = [&] {
    client_notice_list_field request;
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_client_notice_list(&request), &reply));
    return reply.answer.Get("ExeNotReceive") + " " + reply.answer.Get("LogonNotReceive");
  };
  // Each row is a kind and its flag. Kind 0 sets LogonNotReceive and kind 3 ExeNotReceive, so
  // these two rows read back as "0 1", execution first.
  EXPECT_EQ("1", update({{0, 1}, {3, 0}}));
  EXPECT_EQ("0 1", notices()) << "logon notices off, execution notices on";
  // The known row stands before the unknown kind 7 on purpose. Applied row by row, it would have
  // cleared the logon flag and given "0 0"; the unchanged "0 1" shows that one bad row holds back
  // the good one too.
  EXPECT_EQ("0", update({{0, 0}, {7, 1}}));
  EXPECT_EQ("0 1", notices()) << "a row of an unknown kind changes nothing";
  // The kinds now come in the opposite order and both flags change, so a row must be recognised by
  // its kind and not by its place. It also shows that updates work again after a refused one.
  EXPECT_EQ("1", update({{3, 1}, {0, 0}}));
  EXPECT_EQ("1 0", notices());
}

}  // namespace
}  // namespace testbroker_test
