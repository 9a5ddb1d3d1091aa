// The rows of the client information tab made from its replies: texts within their
// fields, limits and percentages as number texts, codes as names, years from dates.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <memory>

#include "account/client_info_records.h"
#include "account_test_support.h"
#include "base/time.h"
#include "config_store/config_data.h"
#include "testsupport/terminal_environment_for_testing.h"

namespace {

// Allocates a reply whose TotalItem and Items agree, and leaves ownership of it to the caller, who
// puts it in a unique_ptr. The array is created without value-initialisation, yet the tests read
// fields they never set as zero or empty, so they lean on the item types initialising their own
// members.
template <class Record>
Record* Items(int count) {
  auto* reply = new Record;
  reply->TotalItem = count;
  reply->Items = new typename Record::_ItemDataStream[count];
  return reply;
}

// Uses UTC rather than local time, because around New Year the two can be in different years and
// the clock tests compare the year exactly.
int ThisUtcYear() {
  base::Time::Exploded parts{};
  base::Time::Now().UTCExplode(&parts);
  return parts.year;
}

class ClientInfoRecordsTest : public ::testing::Test {
 protected:
  // The language is set through a free function and not through the fixture, so it is put back to
  // 0 here. Otherwise a test that chose 1 or 2 would change the texts that later tests expect in
  // English.
  void TearDown() override { account_testing::UseLanguage(0); }

  testsupport::TerminalEnvironmentForTesting environment_;
};

TEST_F(ClientInfoRecordsTest, AccountInformationShowsItsLimitsAsAmountsAndItsFifoAsNoOrYes) {
  std::unique_ptr<tagACCOUNT_INFORMATION_LIST_RSP> reply(Items<tagACCOUNT_INFORMATION_LIST_RSP>(3));
  auto& first = reply->Items[0];
  std::strcpy(first.AccountType, "FIO");
  std::memset(first.AccountName, 'N', sizeof(first.AccountName));  // no terminator: read within the field
  // Copies three characters and no terminator. The text ends where it should only because the rest
  // of the field is already zero.
  std::char_traits<char16_t>::copy(first.AccountChineseName, u"陈大文", 3);
  first.FIFO = 1;
  first.MaxMarginLimit = 1234567.456;
  first.CreditLimit = 0;
  // DBL_MAX stands for a limit without a value and must give an empty text, whereas the zero in
  // CreditLimit is a real amount and shows as 0.00.
  first.PositionLimit = DBL_MAX;
  first.TradeLotLimit = 1000;
  first.KVNasCoverCallType = 1;
  first.StrategyType = 1;
  // FIFO has a text for 0 and 1 only. Values on either side of that range, 5 and -1, must give an
  // empty text and not fall back to Yes or No.
  reply->Items[1].FIFO = 5;
  reply->Items[2].FIFO = -1;
  CApiDataAccountInfo rows(reply.get());
  ASSERT_EQ(3u, rows.size());
  EXPECT_EQ(CString(u"FIO"), rows[0].AccountType);
  // The field is filled to its last character, so a length of 100 shows that the whole field was
  // taken and that reading stopped at its end.
  EXPECT_EQ(100, rows[0].AccountName.GetLength());
  EXPECT_EQ(CString(u"陈大文"), rows[0].AccountChineseName);
  EXPECT_EQ(CString(u"Yes"), rows[0].FIFOText);
  // Amounts are rounded to two decimals and grouped in thousands: 1234567.456 becomes
  // 1,234,567.46.
  EXPECT_EQ(CString(u"1,234,567.46"), rows[0].MaxMarginLimitText);
  EXPECT_EQ(CString(u"0.00"), rows[0].CreditLimitText);
  EXPECT_TRUE(rows[0].PositionLimitText.IsEmpty()) << "a limit the server left out";
  EXPECT_EQ(CString(u"1,000.00"), rows[0].TradeLotLimitText);
  EXPECT_EQ(1, rows[0].TOPasCoverCallType);
  EXPECT_EQ(1, rows[0].StrategyType);
  EXPECT_TRUE(rows[1].FIFOText.IsEmpty());
  EXPECT_TRUE(rows[2].FIFOText.IsEmpty());
  std::unique_ptr<tagACCOUNT_INFORMATION_LIST_RSP> plain(Items<tagACCOUNT_INFORMATION_LIST_RSP>(1));
  // FIFO was never set on this item, so its default of 0 is what gives No.
  EXPECT_EQ(CString(u"No"), CApiDataAccountInfo(plain.get()).at(0).FIFOText);
}

TEST_F(ClientInfoRecordsTest, TheNoAndYesAreTheUiLanguages) {
  // Set before the rows are built, since the text is made in the language in force at that time.
  account_testing::UseLanguage(1);
  std::unique_ptr<tagACCOUNT_INFORMATION_LIST_RSP> reply(Items<tagACCOUNT_INFORMATION_LIST_RSP>(1));
  reply->Items[0].FIFO = 1;
  EXPECT_EQ(CString(u"是"), CApiDataAccountInfo(reply.get())[0].FIFOText);
}

TEST_F(ClientInfoRecordsTest, ANullOrEmptyReplyGivesNoRows) {
  EXPECT_TRUE(CApiDataAccountBankList(nullptr).empty());
  EXPECT_TRUE(CApiDataAssClient(nullptr).empty());
  std::unique_ptr<tagtagBANK_LIST_RSP> empty(new tagtagBANK_LIST_RSP);
  empty->TotalItem = 3;  // but no items
  // A count of 3 with no array behind it must not be trusted on its own. The rows have to check
  // Items before they loop up to TotalItem.
  EXPECT_TRUE(CApiDataBankList(empty.get()).empty());
}

TEST_F(ClientInfoRecordsTest, AssociatedClientsKnowTheirBirthYear) {
  std::unique_ptr<tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP> reply(Items<tagACCOUNT_ASSOCIATED_CLIENT_LIST_RSP>(2));
  std::strcpy(reply->Items[0].ClientID, "C01");
  std::strcpy(reply->Items[0].Birthday, "1975-03-04");
  std::strcpy(reply->Items[0].Initial, "TM");
  std::char_traits<char16_t>::copy(reply->Items[0].ClientChineseName, u"陈", 1);
  CApiDataAssClient rows(reply.get());
  ASSERT_EQ(2u, rows.size());
  // The year is the leading part of the date text, 1975 from 1975-03-04. The second item has no
  // birthday and gives 0.
  EXPECT_EQ(1975, rows[0].BirthYear);
  EXPECT_EQ(CString(u"TM"), rows[0].Initial);
  EXPECT_EQ(CString(u"陈"), rows[0].ClientChineseName);
  EXPECT_TRUE(rows[0].ExtraDate.IsEmpty());
  EXPECT_EQ(0, rows[1].BirthYear);
}

TEST_F(ClientInfoRecordsTest, APageOfClientsCarriesTheServersTotalAndNoInitialOrYear) {
  std::unique_ptr<tagCLIENTS_LIST_RSP> reply(Items<tagCLIENTS_LIST_RSP>(1));
  reply->TableTotalItem = 57;
  // A birthday is filled in on purpose. The BirthYear of 0 below then shows that this list does
  // not work the year out, unlike the associated clients, and not that the date was missing.
  std::strcpy(reply->Items[0].Birthday, "1980-01-01");
  CApiDataClientsList rows(reply.get());
  ASSERT_EQ(1u, rows.size());
  // The server's total of 57 covers the whole table and is independent of the single row on this
  // page, so it must not be replaced by the row count.
  EXPECT_EQ(57, rows.TableTotalItem);
  EXPECT_EQ(0, rows[0].BirthYear);
  EXPECT_TRUE(rows[0].Initial.IsEmpty());
  std::unique_ptr<tagCLIENTS_LIST_RSP> none(new tagCLIENTS_LIST_RSP);
  none->TableTotalItem = 57;
  // The total is carried over even when the reply has no items, so it has to be read before any
  // early return for an empty list.
  EXPECT_EQ(57, CApiDataClientsList(none.get()).TableTotalItem);
}

TEST_F(ClientInfoRecordsTest, MarginPercentagesOfZeroAreEmpty) {
  std::unique_ptr<tagMARGINCLASS_LIST_RSP> reply(Items<tagMARGINCLASS_LIST_RSP>(1));
  std::strcpy(reply->Items[0].MarginClassID, "M1");
  reply->Items[0].DayMarginPercent = 12.5;
  reply->Items[0].NightMarginPercent = 0;
  CApiDataMarginclass rows(reply.get());
  // A percentage keeps two decimals, 12.5 as 12.50, but zero is left empty here, while a zero
  // credit limit is written as 0.00.
  EXPECT_EQ(CString(u"12.50"), rows[0].DayMarginPercentText);
  EXPECT_TRUE(rows[0].NightMarginPercentText.IsEmpty());
}

TEST_F(ClientInfoRecordsTest, ALoginChannelIsNamedFromTheFixedListWithoutServiceTypes) {
  std::unique_ptr<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP> reply(Items<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP>(4));
  // Codes 3 and 6 have names in the fixed list. Codes 9 and 0 have none and must give an empty
  // text.
  const int types[] = {3, 6, 9, 0};
  for (int i = 0; i < 4; ++i) reply->Items[i].ServiceType = types[i];
  reply->Items[0].FailCount = 2;
  // An empty map of service types is what makes the rows use the fixed list of names.
  CApiDataLoginChannel rows(reply.get(), {});
  EXPECT_EQ(CString(u"Web"), rows[0].ServiceTypeText);
  EXPECT_EQ(CString(u"AMI Client"), rows[1].ServiceTypeText);
  EXPECT_TRUE(rows[2].ServiceTypeText.IsEmpty());
  EXPECT_TRUE(rows[3].ServiceTypeText.IsEmpty());
  EXPECT_EQ(CString(u"2"), rows[0].FailCountText);
}

TEST_F(ClientInfoRecordsTest, ALoginChannelTakesTheServiceTypesNameInTheUiLanguage) {
  CApiDataLoginChannel::ServiceTypeMap types;
  ServiceTypeListRsp::_ItemDataStream item;
  std::char_traits<char16_t>::copy(item.EDesc, u"Web", 3);
  std::char_traits<char16_t>::copy(item.CDesc, u"網頁", 2);
  std::char_traits<char16_t>::copy(item.GBDesc, u"网页", 2);
  // The map is keyed by the numeric service type, the same number a channel item carries in
  // ServiceType.
  types[3] = item;
  std::unique_ptr<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP> reply(Items<tagACCOUNT_LOGIN_CHANNEL_LIST_RSP>(2));
  reply->Items[0].ServiceType = 3;
  reply->Items[1].ServiceType = 1;
  // Indexed by language number: 0 takes EDesc, 1 takes CDesc and 2 takes GBDesc.
  const CString expected[] = {u"Web", u"網頁", u"网页"};
  for (int language : {0, 1, 2}) {
    account_testing::UseLanguage(language);
    // Built again for each language, because the name is chosen during construction.
    CApiDataLoginChannel rows(reply.get(), types);
    EXPECT_EQ(expected[language], rows[0].ServiceTypeText);
    EXPECT_TRUE(rows[1].ServiceTypeText.IsEmpty()) << "a type the map lacks";
  }
}

TEST_F(ClientInfoRecordsTest, TheClockYearComesFromTheServerElseFromTheSystemClock) {
  tagSYSTEM_SETTING_REQUESTQUERY_RSP reply;
  // The clock is used only if the reply counts an item. The last case below keeps a valid Clock
  // but sets TotalItem to 0, and the system year is expected.
  reply.TotalItem = 1;
  std::strcpy(reply.Clock, "20240105093000");
  // The year is the first four digits of the clock text, 2024 from 20240105093000.
  EXPECT_EQ(2024, CApiDataSystemClock(&reply).ClockYear);
  reply.Clock[0] = '\0';
  EXPECT_EQ(ThisUtcYear(), CApiDataSystemClock(&reply).ClockYear);
  std::strcpy(reply.Clock, "20240105093000");
  reply.TotalItem = 0;
  EXPECT_EQ(ThisUtcYear(), CApiDataSystemClock(&reply).ClockYear);
}

TEST_F(ClientInfoRecordsTest, CommissionChannelsAreNamedAndBankCodesKeptAsBytes) {
  std::unique_ptr<tagACCOUNT_COMMISSION_LIST_RSP> commissions(Items<tagACCOUNT_COMMISSION_LIST_RSP>(2));
  commissions->Items[0].Channel = 1;
  // Channel 7 has no name, so its text stays empty instead of showing the number.
  commissions->Items[1].Channel = 7;
  CApiDataAccountCommissionclass channels(commissions.get());
  EXPECT_EQ(CString(u"Internet"), channels[0].ChannelText);
  EXPECT_TRUE(channels[1].ChannelText.IsEmpty());

  std::unique_ptr<tagtagBANK_LIST_RSP> banks(Items<tagtagBANK_LIST_RSP>(1));
  std::strcpy(banks->Items[0].BankID, "004");
  std::char_traits<char16_t>::copy(banks->Items[0].BankName, u"Harbour Bank", 12);
  CApiDataBankList rows(banks.get());
  // BankID is kept as a char array and compared as a C string. The leading zeros of 004 belong to
  // the code and would be lost if it were turned into a number.
  EXPECT_STREQ("004", rows[0].BankID);
  EXPECT_EQ(CString(u"Harbour Bank"), rows[0].BankName);
}

TEST_F(ClientInfoRecordsTest, ContactsAndAesAndAccountTypesAreCopiedFieldByField) {
  std::unique_ptr<tagACCOUNT_CONTACT_LIST_RSP> contacts(Items<tagACCOUNT_CONTACT_LIST_RSP>(1));
  contacts->Items[0].SeqNo = 2;
  std::strcpy(contacts->Items[0].Email, "a@example.com;b@example.com");
  std::char_traits<char16_t>::copy(contacts->Items[0].Address, u"1 Harbour Road", 14);
  CApiDataContactInfo contact_rows(contacts.get());
  EXPECT_EQ(2, contact_rows[0].SeqNo);
  // Several addresses in one field stay a single text, with the semicolon kept. The rows do not
  // split them.
  EXPECT_EQ(CString(u"a@example.com;b@example.com"), contact_rows[0].Email);
  EXPECT_EQ(CString(u"1 Harbour Road"), contact_rows[0].Address);

  std::unique_ptr<tagHANDLING_AE_LIST_RSP> aes(Items<tagHANDLING_AE_LIST_RSP>(1));
  std::strcpy(aes->Items[0].UserID, "AE01");
  // The row list is a temporary that lives until the end of this statement, so indexing into it
  // here is valid.
  EXPECT_EQ(CString(u"AE01"), CApiDataHandlingAEList(aes.get())[0].UserID);

  std::unique_ptr<tagACCOUNT_TYPE_LIST_RSP> types(Items<tagACCOUNT_TYPE_LIST_RSP>(1));
  std::strcpy(types->Items[0].AccountType, "GFIO");
  types->Items[0].AccountVIP = 1;
  CApiDataAccountTypeList type_rows(types.get());
  EXPECT_EQ(CString(u"GFIO"), type_rows[0].AccountType);
  EXPECT_EQ(1, type_rows[0].AccountVIP);
}

}  // namespace
