// The account records, types, limits and rights of the data cache, without a server.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "common_api/account_cache.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/packed_fields.h"

namespace {

using testsupport::PutText;

// The default type flag is 1, the same bit an information item of type FIO sets.
AccountCache::AccountRecord Account(const std::string& id, const std::string& short_key, int type_flag = 1) {
  AccountCache::AccountRecord record;
  PutText(record.AccountID, id);
  PutText(record.ShortKey, short_key);
  record.AccountTypeFlag = type_flag;
  return record;
}

// Every item has the same name and short key, so two accounts built from such items compete for
// the index entry "CTM".
AccountCache::InformationItem Information(const std::string& account_type) {
  AccountCache::InformationItem item;
  PutText(item.AccountType, account_type);
  PutText(item.AccountName, "Chan Tai Man");
  PutText(item.ShortKey, "CTM");
  return item;
}

// Returns -1 for an account the cache does not hold, which no combination of the type bits 1, 2
// and 4 can equal. The flag is loaded by value because the record is packed and a reference to its
// field might be misaligned.
int TypeFlag(AccountCache& cache, const std::string& id) {
  const AccountCache::AccountRecord* record = cache.GetAccountDetail(id);
  return record ? LoadPacked(*record, &AccountCache::AccountRecord::AccountTypeFlag) : -1;
}

// The type bits are FIO 1, EO 2 and GFIO 4, and an information item adds its bit to those already
// there: K1 goes from 1 to 1 | 2 = 3. Upper and lower case count as the same.
TEST(AccountRecordsTest, InformationItemsAddTheirTypeBitsAndTheFirstShortKeyStays) {
  AccountCache cache;
  const AccountCache::InformationItem fio = Information("FIO");
  const AccountCache::InformationItem eo = Information("eo");
  const AccountCache::InformationItem gfio = Information("GFio");
  cache.AddSubAccount("K1", &fio);
  EXPECT_EQ(1, TypeFlag(cache, "K1"));
  EXPECT_EQ("Chan Tai Man", TextOf(cache.GetAccountDetail("K1")->AccountName));
  cache.AddSubAccount("K1", &eo);
  EXPECT_EQ(3, TypeFlag(cache, "K1")) << "EO in lower case adds its bit";
  cache.AddSubAccount("K2", &gfio);
  EXPECT_EQ(4, TypeFlag(cache, "K2"));

  const AccountCache::AccountRecord first = Account("K3", "SAME");
  const AccountCache::AccountRecord second = Account("K4", "SAME");
  cache.AddSubAccount(&first);
  cache.AddSubAccount(&second);
  // The index names one account for a short key, so K4 does not displace K3 although its own
  // record also holds "SAME".
  EXPECT_EQ("K3", cache.GetShortKeyIndex().at("SAME"));
  EXPECT_EQ("K1", cache.GetShortKeyIndex().at("CTM"));

  // A later record takes the earlier one's place; a holder of the earlier one keeps it as it
  // was, and the same record stored again is no new one.
  const AccountCache::AccountRecord* held = cache.GetAccountDetail("K3");
  // Unlike an information item, a whole record replaces the type flag: the result is 6, not 1 | 6
  // = 7.
  const AccountCache::AccountRecord replaced = Account("K3", "OTHER", 6);
  cache.AddSubAccount(&replaced);
  EXPECT_EQ(6, TypeFlag(cache, "K3"));
  EXPECT_EQ(1, LoadPacked(*held, &AccountCache::AccountRecord::AccountTypeFlag));
  EXPECT_EQ("SAME", TextOf(held->ShortKey));
  const AccountCache::AccountRecord* latest = cache.GetAccountDetail("K3");
  cache.AddSubAccount(&replaced);
  // Comparing the pointers shows that storing equal content leaves the present record in place
  // instead of putting a copy there.
  EXPECT_EQ(latest, cache.GetAccountDetail("K3"));

  cache.GenerateAccountArry();
  // K1 to K4 make four entries; K3 was stored three times and still counts once.
  ASSERT_EQ(4, cache.GetAccountArry().GetSize());
  EXPECT_EQ("K1", TextOf(cache.GetAccountArry()[0]->AccountID));
  EXPECT_EQ(nullptr, cache.GetAccountDetail("K9"));
  EXPECT_TRUE(cache.GetAccountName("K9").IsEmpty());
  EXPECT_EQ(CString(u"Chan Tai Man"), cache.GetAccountName("K1"));
}

TEST(AccountRecordsTest, AChangedShortKeyMovesTheIndexOnlyWhereTheOldKeyNamedTheAccount) {
  AccountCache cache;
  const AccountCache::AccountRecord first = Account("K1", "SAME");
  const AccountCache::AccountRecord second = Account("K2", "SAME");
  cache.AddSubAccount(&first);
  cache.AddSubAccount(&second);
  // "SAME" names K1 in the index, so its entry moves to "NEW1". The old key is dropped, not passed
  // on to K2, which still carries it in its record.
  EXPECT_TRUE(cache.UpdateAccountShortKey("K1", "NEW1"));
  EXPECT_EQ("NEW1", TextOf(cache.GetAccountDetail("K1")->ShortKey));
  EXPECT_EQ("K1", cache.GetShortKeyIndex().at("NEW1"));
  EXPECT_EQ(0u, cache.GetShortKeyIndex().count("SAME"));
  EXPECT_TRUE(cache.UpdateAccountShortKey("K2", "NEW2"));
  EXPECT_EQ("NEW2", TextOf(cache.GetAccountDetail("K2")->ShortKey));
  EXPECT_EQ(0u, cache.GetShortKeyIndex().count("NEW2")) << "K2's old key was not indexed for it";
  // Nine characters are refused before anything changes, so the record keeps "NEW1".
  EXPECT_FALSE(cache.UpdateAccountShortKey("K1", "NINECHARS")) << "longer than 8";
  EXPECT_EQ("NEW1", TextOf(cache.GetAccountDetail("K1")->ShortKey));
  EXPECT_FALSE(cache.UpdateAccountShortKey("K9", "X"));

  EXPECT_TRUE(cache.UpdateAccountNature("K1", 3));
  EXPECT_TRUE(cache.UpdateAccountFifo("K1", 1));
  EXPECT_EQ(3, LoadPacked(*cache.GetAccountDetail("K1"), &AccountCache::AccountRecord::AccountNature));
  EXPECT_EQ(1, LoadPacked(*cache.GetAccountDetail("K1"), &AccountCache::AccountRecord::FIFO));
  EXPECT_FALSE(cache.UpdateAccountNature("K9", 3));
  EXPECT_FALSE(cache.UpdateAccountFifo("K9", 1));
}

// The account details reply of one record, handled as the API thread handles it.
void ReplyWith(AccountCache& cache, const AccountCache::AccountRecord& record) {
  auto handle = CAPI_account_details_list::CreateInstance();
  auto* list = new tagASSOCIATED_ACCOUNT_LIST_RSP;
  list->TotalItem = 1;
  list->Items = new AccountCache::AccountRecord[1]{record};
  handle->SetAPIStructPtr(list);
  AccountCache::Reply closure;
  // The handler is called directly, on the thread that makes the update, so neither a broker nor a
  // sent request is needed.
  cache.API_account_details_list_RSP(handle, TextOf(record.AccountID), &closure);
}

// A holder of an account's record reads it on its thread, an update of the account comes on
// another, and the holder reads the record again: it reads the record it was given, whole
// and unchanged (not one being written, nor freed), while later look-ups get the update.
TEST(AccountRecordsTest, AHolderReadsItsRecordWholeWhileAnUpdateComesOnAnotherThread) {
  // Differs from the first record of A1 in name, short key and type, so a record written over in
  // place would show in the byte comparison.
  AccountCache::AccountRecord renamed = Account("A1", "CSM", 3);
  PutText(renamed.AccountName, "Chan Siu Ming");
  const AccountCache::InformationItem gfio = Information("GFIO");
  const struct {
    const char* update;
    std::function<void(AccountCache&)> make;
  } kCases[] = {
      {"a reply", [&renamed](AccountCache& cache) { ReplyWith(cache, renamed); }},
      {"an information item", [&gfio](AccountCache& cache) { cache.AddSubAccount("A1", &gfio); }},
      {"the nature", [](AccountCache& cache) { cache.UpdateAccountNature("A1", 3); }},
      {"the FIFO", [](AccountCache& cache) { cache.UpdateAccountFifo("A1", 1); }},
      {"the short key", [](AccountCache& cache) { cache.UpdateAccountShortKey("A1", "NEWKEY"); }},
      {"a new sign-on", [](AccountCache& cache) { cache.ClearAccountData(); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.update);
    AccountCache cache;
    AccountCache::AccountRecord first = Account("A1", "CTM", 1);
    PutText(first.AccountName, "Chan Tai Man");
    cache.AddSubAccount(&first);
    cache.GenerateAccountArry();

    // The two promises fix the order: the holder copies its record, the update runs, the holder
    // copies again. Without them the update could come before the look-up, and both copies would
    // show the same new record.
    std::promise<void> read_once;
    std::promise<void> updated;
    std::shared_future<void> update_done = updated.get_future().share();
    AccountCache::AccountRecord before;
    AccountCache::AccountRecord after;
    // Fetched before the update as well: the account array hands out records under the same
    // promise as the look-up.
    const AccountCache::AccountRecord* in_array = cache.GetAccountArry()[0];
    std::thread holder([&] {
      const AccountCache::AccountRecord* held = cache.GetAccountDetail("A1");
      std::memcpy(&before, held, sizeof(before));
      read_once.set_value();
      update_done.wait();
      // Reads through the pointer obtained before the update. A fresh look-up here would return
      // the new record and prove nothing about the old one.
      std::memcpy(&after, held, sizeof(after));
    });
    read_once.get_future().wait();
    // Joined before the holder is released, so the second copy is taken after the updating call
    // has returned.
    std::thread(c.make, std::ref(cache)).join();
    updated.set_value();
    holder.join();

    EXPECT_EQ(0, std::memcmp(&first, &before, sizeof(first)));
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof(before))) << "the held record changed under its holder";
    EXPECT_EQ(0, std::memcmp(&first, in_array, sizeof(first))) << "the account array's record changed";
    const AccountCache::AccountRecord* now = cache.GetAccountDetail("A1");
    // The new sign-on removes A1, so null passes. A record that is still there has to differ
    // somewhere: the information item carries the same name and short key as the first record, so
    // its type flag, 1 | 4 = 5, makes the difference.
    EXPECT_TRUE(now == nullptr || std::memcmp(now, &first, sizeof(first)) != 0) << "the update was lost";
  }
}

TEST(AccountRecordsTest, AccountTypeTextsAreExact) {
  AccountCache cache;
  EXPECT_EQ(korvane_common::MARKET_HK_STOCK_OPTIONS, cache.GetAccountType(CString(u"EO")));
  // Case matters in this look-up, although the type of an information item is matched without
  // regard to it.
  EXPECT_EQ(-1, cache.GetAccountType(CString(u"fio")));
  EXPECT_EQ(CString(u"GFIO"), cache.GetAccountTypeStr(korvane_common::MARKET_GLOBAL_FUTURES));
  EXPECT_TRUE(cache.GetAccountTypeStr(static_cast<korvane_common::MarketMarginAccountType>(3)).IsEmpty());
  cache.AddHandlingAE("");
  cache.AddHandlingAE("AE01");
  // An empty code is not found even after it was added, so a blank AE does not count as one being
  // handled.
  EXPECT_EQ(0, cache.FindHandlingAE(""));
  EXPECT_EQ(1, cache.FindHandlingAE("AE01"));
  EXPECT_EQ(0, cache.FindHandlingAE("ae01"));
  cache.SetAccVlidated("A1", true);
  EXPECT_TRUE(cache.GetAccVlidated("A1"));
  EXPECT_FALSE(cache.GetAccVlidated("A2"));
}

// An amount equal to the limit is still within it, and the sign is dropped first: -100 against 100
// compares 100 with 100 and passes, against 99.99 it fails.
TEST(AccountRecordsTest, LimitsCompareWithTheAbsoluteValue) {
  const struct {
    double cash_limit;
    double amount;
    int expected;
  } kCases[] = {{100, -100.0, 1}, {99.99, -100.0, 0}, {100, 100.0, 1}, {100, 100.01, 0}, {0, 0, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.cash_limit);
    AccountCache cache;
    AccountCache::UserMaster user;
    user.CashLimit = c.cash_limit;
    user.CreditLimit = c.cash_limit;
    user.LotLimit = static_cast<int>(c.cash_limit);
    cache.SetUserMaster(&user);
    EXPECT_EQ(c.expected, cache.CompareCashLimit(c.amount));
    EXPECT_EQ(c.expected, cache.CompareCreditLimit(c.amount));
  }
  AccountCache cache;
  AccountCache::UserMaster user;
  user.LotLimit = 5;
  PutText(user.Title, "12");
  cache.SetUserMaster(&user);
  EXPECT_EQ(1, cache.CompareLotLimit(-5));
  EXPECT_EQ(0, cache.CompareLotLimit(6));
  // The right is the number written in the user's title: "12" gives 12.
  EXPECT_EQ(12, cache.GetRight());
}

TEST(AccountRecordsTest, RightsComeFromTheUsersTitleUpToItsFirstEmptyCode) {
  AccountCache cache;
  AccountCache::UserMaster user;
  PutText(user.Title, "T1");
  cache.SetUserMaster(&user);
  AccountCache::TitleMaster title;
  PutText(title.TitleID, "T1");
  PutText(title.Rights[0], "3");
  PutText(title.Rights[1], "17");
  // Rights[2] stays empty, so reading ends after "3" and "17" and does not reach this code.
  PutText(title.Rights[3], "99");
  cache.AddTitleMaster(&title);
  AccountCache::TitleMaster duplicate;
  PutText(duplicate.TitleID, "T1");
  PutText(duplicate.Rights[0], "5");
  cache.AddTitleMaster(&duplicate);
  // The rights are worked out from the user master and the stored titles at this call, so it has
  // to follow both SetUserMaster and AddTitleMaster.
  cache.UpdateRight();
  EXPECT_EQ(1, cache.HaveThisRight(3));
  EXPECT_EQ(1, cache.HaveThisRight(17));
  EXPECT_EQ(0, cache.HaveThisRight(5)) << "the first title of an ID is kept";
  EXPECT_EQ(0, cache.HaveThisRight(99)) << "codes after the first empty one are not read";
  EXPECT_EQ(0, cache.HaveThisRight(0));
  EXPECT_EQ(0, cache.ClearTitleMaster());
  EXPECT_EQ(nullptr, cache.GetTitleMaster("T1"));
  // Needed again after the titles were cleared, so that the rights are worked out from the list as
  // it now stands.
  cache.UpdateRight();
  EXPECT_EQ(0, cache.HaveThisRight(3)) << "without its title the user has no right";
}

TEST(AccountRecordsTest, ATitleHandedOutStaysReadableAfterTheTitlesAreClearedOrReplaced) {
  AccountCache cache;
  AccountCache::TitleMaster title;
  PutText(title.TitleID, "T1");
  PutText(title.Rights[0], "3");
  cache.AddTitleMaster(&title);
  // The shared pointer keeps the record alive on its own, whatever the cache does with its list
  // afterwards.
  const boost::shared_ptr<const AccountCache::TitleMaster> held = cache.GetTitleMaster("T1");
  ASSERT_NE(nullptr, held);
  // Shared pointers compare by address, so this holds when both look-ups give the same record, not
  // two equal copies.
  EXPECT_EQ(held, cache.GetTitleMaster("T1")) << "the one record of the ID";

  cache.ClearTitleMaster();
  AccountCache::TitleMaster next;
  PutText(next.TitleID, "T1");
  PutText(next.Rights[0], "8");
  // The same ID with another right: if the cache reused the old record for it, the held one would
  // read "8" below.
  cache.AddTitleMaster(&next);
  // Clears the titles along with the accounts, which is why the last look-up finds no T1 although
  // it was just added.
  cache.ClearAccountData();
  EXPECT_EQ("T1", TextOf(held->TitleID));
  EXPECT_EQ("3", TextOf(held->Rights[0])) << "the record handed out does not change";
  EXPECT_EQ(nullptr, cache.GetTitleMaster("T1"));
}

TEST(AccountRecordsTest, ANewSignOnForgetsTheAccountsAndRightsOfTheUserBefore) {
  AccountCache cache;
  const AccountCache::AccountRecord account = Account("B1", "LSM");
  cache.AddSubAccount(&account);
  cache.GenerateAccountArry();
  AccountCache::UserMaster user;
  PutText(user.Title, "T2");
  user.CashLimit = 20000;
  cache.SetUserMaster(&user);
  AccountCache::TitleMaster title;
  PutText(title.TitleID, "T2");
  PutText(title.Rights[0], "17");
  cache.AddTitleMaster(&title);
  cache.UpdateRight();
  cache.SetCurSelAccountID("B1");
  cache.SaveCurLoginAccountID("B1");
  cache.SetAccVlidated("B1", true);
  cache.AddHandlingAE("AE02");
  // Shows that the right was there to lose; without it, the zero after the clearing could mean it
  // had never been granted.
  ASSERT_EQ(1, cache.HaveThisRight(17));

  cache.ClearAccountData();
  EXPECT_EQ(nullptr, cache.GetAccountDetail("B1"));
  EXPECT_TRUE(cache.GetShortKeyIndex().empty());
  EXPECT_EQ(0, cache.GetAccountArry().GetSize());
  EXPECT_EQ(0, cache.HaveThisRight(17));
  EXPECT_EQ(nullptr, cache.GetTitleMaster("T2"));
  // The amount 1 would pass under the earlier limit of 20000, so a refusal shows that the limit is
  // gone.
  EXPECT_EQ(0, cache.CompareCashLimit(1)) << "the user master's limits went with it";
  EXPECT_EQ("", cache.GetCurSelAccountID());
  EXPECT_EQ("", cache.GetCurLoginAccountID());
  EXPECT_FALSE(cache.GetAccVlidated("B1"));
  EXPECT_EQ(0, cache.FindHandlingAE("AE02"));

  // The next user's title of the same ID is taken, not the one before.
  AccountCache::TitleMaster next;
  PutText(next.TitleID, "T2");
  PutText(next.Rights[0], "3");
  // The user master was cleared too and has to be set again before UpdateRight can find the title
  // by its ID.
  cache.SetUserMaster(&user);
  // The first title of an ID is kept, so a T2 left over from the earlier user would block this
  // one, and right 17 would come back instead of 3.
  cache.AddTitleMaster(&next);
  cache.UpdateRight();
  EXPECT_EQ(1, cache.HaveThisRight(3));
  EXPECT_EQ(0, cache.HaveThisRight(17));
}

}  // namespace
