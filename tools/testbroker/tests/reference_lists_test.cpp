// The reference lists beyond the loader's: an AE's associated accounts, the paged account
// searches, an exchange's long depth symbols, one symbol's
// details (an unknown symbol refused), the user master record and the titles with their
// rights; a user sees only their own accounts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/account_maintenance_requests.h"
#include "torviapi/requests/account_setting_requests.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/reference_list_requests.h"
#include "torviapi/requests/symbol_setting_requests.h"
#include "torviapi/requests/team_user_requests.h"

namespace testbroker_test {
namespace {

using ReferenceListsTest = BrokerTest;

using testsupport::PutText;

// ListedValues joins one attribute of all rows with spaces, and gives "error" and the number for a
// refusal. One string comparison thus tells a match, a refusal and an empty list apart.
TEST_F(ReferenceListsTest, AnAesAssociatedAccountIsListedOnlyForItsOwnUserAndAe) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  const auto associated = [&](const char* ae, const char* account) {
    tagASSOCIATED_ACCOUNT_LIST request;
    PutText(request.HandlingAE, ae);
    PutText(request.AccountID, account);
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_ae_associated_account_list(&request), &reply));
    return ListedValues(reply, "AccountID");
  };
  // Both have to fit: A2 belongs to this user and to AE01. The two lines after this change one of
  // them at a time, and either change is refused.
  EXPECT_EQ("A2", associated("AE01", "A2"));
  EXPECT_EQ("error 8003", associated("AE02", "A2")) << "another AE's";
  EXPECT_EQ("error 8003", associated("AE01", "B1")) << "another user's";
  EXPECT_EQ("", associated("AE01", "B9")) << "an account nobody holds: an empty list";
}

TEST_F(ReferenceListsTest, AccountSearchesAnswerPagesOfTheUsersMatchingAccounts) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  // The IDs are those of one page, while table_total counts all matches, so the two differ when
  // the matches do not fit on the page.
  struct Page {
    std::string ids;
    std::string start;
    std::string table_total;
  };
  const auto page_of = [&](int request_id) {
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(request_id, &reply));
    return Page{ListedValues(reply, "AccountID"), reply.answer.Get("StartItem"), reply.answer.Get("TableTotalItem")};
  };
  // In the request StartItem is the zero-based index of the first match wanted and TotalItem the
  // size of the page.
  const auto search = [&](const char* ae, const char* text, int start, int total) {
    tagACCOUNT_SEARCH_LIST request;
    PutText(request.HandlingAE, ae);
    PutText(request.SearchName, text);
    request.StartItem = start;
    request.TotalItem = total;
    return page_of(client->api()->Req_account_search_list(&request));
  };
  const auto by_short_key = [&](const char* key, int start, int total) {
    shortkey_search_account_list_t request;
    PutText(request.UserID, "trader01");
    PutText(request.ShortKey, key);
    request.StartItem = start;
    request.TotalItem = total;
    return page_of(client->api()->Req_shortkey_search_account_list(&request));
  };
  // Five accounts match: A1, A2, A3, G1 and S1. Pages of 2 give A1 A2 from index 0 and A3 G1 from
  // index 2, which leaves S1 for a third page.
  const Page first = search("AE01", "chan", 0, 2);
  EXPECT_EQ("A1 A2", first.ids);
  EXPECT_EQ("5", first.table_total) << "with the stock options account S1, listed last";
  const Page second = search("AE01", "chan", 2, 2);
  EXPECT_EQ("A3 G1", second.ids) << "the global futures account is named for its holder too";
  EXPECT_EQ("2", second.start);
  EXPECT_EQ("A2", search("AE01", "margin", 0, 10).ids) << "the name, any letter case";
  EXPECT_EQ("", search("AE01", "B1", 0, 10).ids) << "another user's account";
  EXPECT_EQ("", search("AE02", "chan", 0, 10).ids) << "another AE's";
  // An empty search text matches nothing; it does not list all accounts.
  EXPECT_EQ("0", search("AE01", "", 0, 10).table_total);
  // With five matches the last index is 4, so a start of 5 gives an empty page and no error.
  EXPECT_EQ("", search("AE01", "chan", 5, 10).ids) << "a start beyond the matches";
  // The short key is compared with the beginning of the account ID, in any letter case. "a" finds
  // A1, A2 and A3, while "1" finds none although A1 contains it.
  EXPECT_EQ("A1 A2 A3", by_short_key("a", 0, 10).ids);
  // A page of 1 from index 1 holds the second of the three matches, and the total stays 3.
  EXPECT_EQ("A2", by_short_key("A", 1, 1).ids);
  EXPECT_EQ("3", by_short_key("A", 1, 1).table_total);
  EXPECT_EQ("", by_short_key("1", 0, 10).ids);
}

// A class's flags as the terminal asks its symbol database with them: option, stock product,
// call, spread, offered; an option class comes as its calls and as its puts.
TEST_F(ReferenceListsTest, ClassesCarryTheFlagsOfTheirSymbolsAndOptionClassesComeByTheirSides) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  tagEXCHANGE_SYMBOLCLASS_LIST request;
  ReplyView classes;
  ASSERT_TRUE(client->WaitForReply(client->api()->Req_exchange_symbolclass_list(&request), &classes));
  // The five digits follow the order given above. HSIO=10101 is the calls of an offered index
  // option class, and HSIO=10001 its puts, with the call digit at 0. TCH has the stock digit set
  // as well.
  std::string rows;
  for (const auto& row : classes.answer.children()) rows += row.Get("Class") + "=" + row.Get("StatusFlag") + " ";
  EXPECT_EQ(
      "HSI=00001 HHI=00001 MHI=00001 HSIO=10101 HSIO=10001 TCH=11101 TCH=11001 NQ=00001 FB=00001 QNO=10101 "
      "QNO=10001 STK=01001 ",
      rows);
  // Nine classes give twelve rows, because the three option classes HSIO, TCH and QNO take two
  // each.
  EXPECT_EQ("12", classes.answer.Get("TotalItem"));

  ReplyView allowed;
  ASSERT_TRUE(client->WaitForReply(client->api()->QuerySymbolClassAllowList(), &allowed));
  // Here a class appears once, so there are nine values. The 2s stand at the option classes HSIO,
  // TCH and QNO, and the other classes have 1.
  EXPECT_EQ("1 1 1 2 2 1 1 2 1", ListedValues(allowed, "SymbolType")) << "the allow types of the class flags";
}

// The option classes that settle into another class, as the seed names them.
TEST_F(ReferenceListsTest, ThePhysicalSettleListNamesTheClassEachOptionClassSettlesInto) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  tagSYMBOLCLASS_PHYSICALSETTLE_LISTALL request;
  ReplyView settles;
  ASSERT_TRUE(client->WaitForReply(client->api()->Req_symbolclass_physicalsettle_listall(&request), &settles));
  std::string rows;
  for (const auto& row : settles.answer.children()) {
    rows += row.Get("SymbolClass") + ">" + row.Get("Settle_SymbolClass") + " ";
  }
  // A single pair is expected: the seed's other option classes name no class to settle into and
  // are left out of the list.
  EXPECT_EQ("HSIO>HSI ", rows);
}

TEST_F(ReferenceListsTest, SymbolDetailsCarryTheSymbolsTermsAndAnUnknownSymbolIsRefused) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  // The answer is returned by value, so it stays valid after the reply it came from is gone.
  const auto details = [&](const char* symbol) {
    tagEXCHANGE_SYMBOLDETAILS_LIST request;
    PutText(request.Symbol, symbol);
    PutText(request.Exchange, "HKF");
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_exchange_symboldetails_list(&request), &reply));
    return reply.answer;
  };
  const testbroker::AnswerElement weekly = details("HSI17000C4A");
  EXPECT_EQ("1", weekly.Get("TotalItem"));
  EXPECT_EQ("HSIO", weekly.Get("Class"));
  EXPECT_EQ("20240207", weekly.Get("ExpiryDate"));
  EXPECT_EQ("", weekly.Get("Market")) << "rows of the exchange HKF carry no market";
  const std::string flags = weekly.Get("StatusFlag");
  // An ASSERT on the length, because the checks below read single positions up to index 17.
  ASSERT_EQ(20u, flags.size());
  // The digits are not in the order of the class flags. Index 0 marks an option, 1 a spread, 2 a
  // call, 3 a stock product and 6 an active symbol. The checks below differ from this value in
  // just those places: TCH300C4 also has index 3 set, and HSIZ3 has a 0 at index 6.
  EXPECT_EQ("1010101", flags.substr(0, 7)) << "an active index call option";
  EXPECT_EQ('1', flags[17]) << "weekly";

  EXPECT_EQ("1011101", details("TCH300C4").Get("StatusFlag").substr(0, 7)) << "a stock call option";
  EXPECT_EQ("01001", details("HSIF4-G4").Get("StatusFlag").substr(0, 5)) << "a futures spread";
  EXPECT_EQ('0', details("HSIZ3").Get("StatusFlag")[6]) << "inactive";
  EXPECT_EQ("HSIF4", details("hsif4").Get("Symbol")) << "found in any letter case";
  // The request names the exchange HKF, as it does for every symbol here, yet the row carries NHK.
  // The symbol alone decides what is found.
  const testbroker::AnswerElement nhk = details("CME\\NQ\\2403");
  EXPECT_EQ("NHK", nhk.Get("Exchange"));
  EXPECT_EQ("NHK", nhk.Get("Market"));

  // The quote mark and the semicolon are ordinary characters of the name, so the answer is the
  // usual one for an unknown symbol.
  const testbroker::AnswerElement unknown = details("NO'SUCH;SYMBOL");
  EXPECT_EQ("ERROR", unknown.tag());
  EXPECT_EQ("8101", unknown.Get("ErrNo"));
}

TEST_F(ReferenceListsTest, TheLongDepthSymbolsAreTheExchangesTradedFutures) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  const auto listed = [&](const char* exchange) {
    tagEXCHANGE_SYMBOLS_LONGPRICEDEPTH_LIST request;
    PutText(request.Exchange, exchange);
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_exchange_symbols_longpricedepth_list(&request), &reply));
    return ListedValues(reply, "Symbol");
  };
  // No option, spread or inactive contract (HSIZ3).
  EXPECT_EQ("HSIF4 HSIG4 HSIH4 HSIJ4 HHIF4 HHIG4 HHIH4 HHIJ4 MHIF4 MHIG4 MHIH4 MHIJ4", listed("HKF"));
  // An unknown exchange gives an empty list, unlike an unknown symbol, which is refused.
  EXPECT_EQ("", listed("NO-SUCH"));
}

// The symbol is asked for before and after the command in the same session, so the new listing
// shows without another logon.
TEST_F(ReferenceListsTest, ASymbolAddedAfterTheStartIsDetailedAsACopyOfItsModel) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  const auto details = [&](const char* symbol) {
    tagEXCHANGE_SYMBOLDETAILS_LIST request;
    PutText(request.Symbol, symbol);
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_exchange_symboldetails_list(&request), &reply));
    return reply.answer;
  };
  EXPECT_EQ("8101", details("00099").Get("ErrNo")) << "not listed yet";
  // The first code is the new symbol and the second the listed one whose terms it takes over. The
  // class and decimals checked below come from that model.
  EXPECT_NE(server().RunControlLine("add-symbol 00099 00001").find("00099 is listed"), std::string::npos);
  const testbroker::AnswerElement added = details("00099");
  EXPECT_EQ("00099", added.Get("Symbol"));
  EXPECT_EQ("STK", added.Get("Class"));
  EXPECT_EQ("3", added.Get("DecInPremium"));
  // In turn: no arguments, no model, a symbol that is already listed, an unknown model, and a word
  // too many.
  for (const char* bad : {"add-symbol", "add-symbol 00098", "add-symbol 00099 00001", "add-symbol 00098 NOSUCH",
                          "add-symbol 00098 00001 more"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(0u, server().RunControlLine(bad).rfind("error:", 0));
  }
  // Three of the refused commands named 00098, and none of them may leave it behind.
  EXPECT_EQ("8101", details("00098").Get("ErrNo")) << "a refused command lists nothing";
}

TEST_F(ReferenceListsTest, TheUserMasterRecordIsTheUsersOwnAndTheTitlesCarryTheirRights) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  const auto user = [&](const char* user_id) {
    tagUSER_MASTER_LIST request;
    PutText(request.UserID, user_id);
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_user_master_list(&request), &reply));
    return reply;
  };
  const ReplyView own = user("trader01");
  // An ASSERT, because the lines below index the first row.
  ASSERT_EQ(1u, own.answer.children().size());
  EXPECT_EQ("trader01", own.answer.children()[0].Get("UserID"));
  EXPECT_EQ("T01", own.answer.children()[0].Get("Title"));
  EXPECT_EQ("100000", own.answer.children()[0].Get("CashLimit"));
  EXPECT_EQ("T01", ListedValues(user("TRADER01"), "Title")) << "the login in the terminal's letter case";
  // trader01's title grants right 3, which lists the other users too.
  EXPECT_EQ("T02", ListedValues(user("trader02"), "Title")) << "another user's record";

  tagTITLE_MASTER_LIST titles;
  ReplyView reply;
  ASSERT_TRUE(client->WaitForReply(client->api()->Req_title_master_list(&titles), &reply));
  EXPECT_EQ("T01 T02 T03 T04", ListedValues(reply, "TitleID"));
  // Rights are separated by commas and titles by spaces, so the groups line up with the title IDs
  // above. The first group belongs to T01 and contains the 3 that lets trader01 read trader02's
  // record; the second, for T02, does not.
  EXPECT_EQ("1,2,3,5,6,17,18,25 1,2,17 1,2,3,5,6,17,18,25,26,27,28,29,32,33,37,39,40,51 1,2,6,17",
            ListedValues(reply, "Rights"));
}

// A3 is the user's own account, so having no currencies is a normal answer with a count of 0 and
// not an error.
TEST_F(ReferenceListsTest, AnAccountWithoutCurrenciesAnswersAnEmptyList) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  account_currency_list_field request;
  PutText(request.AccountID, "A3");
  ReplyView reply;
  ASSERT_TRUE(client->WaitForReply(client->api()->Req_account_currency_list(&request), &reply));
  EXPECT_EQ("ANSWER", reply.answer.tag());
  EXPECT_EQ("0", reply.answer.Get("TotalItem"));
  EXPECT_TRUE(reply.answer.children().empty());
}

TEST_F(ReferenceListsTest, TheAccountInformationRowCarriesAll39FieldsWithTheSeedsNumbersOrTheDefaults) {
  // The seed is changed before the logon, so the session's requests find the row. It sets only two
  // numbers for A1's GFIO type and leaves the other fields to their defaults.
  for (testbroker::SeedAccount& account : seed().accounts) {
    if (account.id == "A1") account.information["GFIO"] = {{{"MMOrderType", 1}, {"StrategyType", 1}}};
  }
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  const auto information = [&](const char* account, const char* type) {
    tagACCOUNT_INFORMATION_LIST request;
    PutText(request.AccountID, account);
    PutText(request.AccountType, type);
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_account_information_list(&request), &reply));
    return reply;
  };
  const ReplyView gfio = information("A1", "GFIO");
  ASSERT_EQ(1u, gfio.answer.children().size()) << gfio.xml;
  const auto& row = gfio.answer.children().front();
  // The count covers all attributes of the row, so a field that is dropped or added fails here
  // even if no other line checks it.
  EXPECT_EQ(39u, row.attributes().size());
  EXPECT_EQ("GFIO", row.Get("AccountType"));
  EXPECT_EQ("AE01", row.Get("HandlingAE"));
  EXPECT_EQ("1", row.Get("MMOrderType"));
  EXPECT_EQ("1", row.Get("StrategyType"));
  // The row added above does not name this field, so it shows that defaults fill the gaps of a row
  // that sets only some.
  EXPECT_EQ("0", row.Get("PingPongType"));
  EXPECT_EQ("1", row.Get("AccountNature")) << "a default";
  // The same account under another type gets 0 where GFIO has 1, so numbers set for one type do
  // not carry over to the next.
  EXPECT_EQ("0", information("A1", "FIO").answer.children().front().Get("MMOrderType")) << "a type without rows";
  EXPECT_EQ("error 8003", ListedValues(information("B1", "FIO"), "AccountID")) << "another user's account";
}

}  // namespace
}  // namespace testbroker_test
