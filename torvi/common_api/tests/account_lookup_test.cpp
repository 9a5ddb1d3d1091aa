// The account and currency look-ups against the broker: one request per account in flight
// with later owners joining it, answers in order, removal of owners, errors and empty
// currency lists that let the next look-up ask again; and the rights of the user's title.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "signed_on_module_test.h"
#include "testsupport/handle_answer_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/packed_fields.h"
#include "torviapi/requests/team_user_requests.h"

namespace {

using testsupport::Answered;
using testsupport::ReplyOf;

std::string AccountOf(void* answer) { return TextOf(static_cast<AccountCache::AccountRecord*>(answer)->AccountID); }

std::string CurrenciesOf(void* answer) {
  std::string codes;
  for (const auto& currency : *static_cast<AccountCache::CurrencyList*>(answer))
    codes += (codes.empty() ? "" : ",") + TextOf(currency.Currency);
  return codes;
}

using AccountLookupTest = SignedOnModuleTest;

TEST_F(AccountLookupTest, TwoOwnersOfAnUncachedAccountShareOneRequestAndAThirdIsAnsweredAtOnce) {
  SignOn();
  int first = 0, second = 0, third = 0;
  {
    RequestsHeld held;
    EXPECT_FALSE(accounts_.FindAccountDetailFinal(&first, "A1", callbacks_.For("first", AccountOf)));
    EXPECT_FALSE(accounts_.FindAccountDetailFinal(&second, "A1", callbacks_.For("second", AccountOf)));
  }
  ASSERT_TRUE(callbacks_.WaitFor(2));
  EXPECT_EQ((std::vector<std::string>{"first A1", "second A1"}), callbacks_.calls());
  EXPECT_EQ(ui_thread_, callbacks_.threads()[1]);
  EXPECT_EQ(1, Received({"ACCOUNT_DETAILS_LIST"}));

  EXPECT_TRUE(accounts_.FindAccountDetailFinal(&third, "A1", callbacks_.For("third", AccountOf)));
  EXPECT_EQ("third A1", callbacks_.calls().back()) << "answered before the call returned";
  EXPECT_FALSE(accounts_.FindAccountDetailFinal(&third, "", callbacks_.For("empty", AccountOf)));
  EXPECT_FALSE(accounts_.FindAccountDetailFinal(&third, std::string(31, 'A'), callbacks_.For("long", AccountOf)));
  EXPECT_EQ(3u, callbacks_.size());
}

TEST_F(AccountLookupTest, AnAeLookUpOfAnAccountInFlightJoinsItAndARemovedOwnerLeavesEveryList) {
  SignOn();
  int plain = 0, ae = 0, leaving = 0;
  {
    RequestsHeld held;
    EXPECT_FALSE(accounts_.FindAccountDetailFinal(&plain, "A2", callbacks_.For("plain", AccountOf)));
    EXPECT_FALSE(accounts_.FindAccountDetailFinal(&leaving, "A2", callbacks_.For("leaving", AccountOf)));
    EXPECT_FALSE(accounts_.FindAccountDetailFinalWithAE(&ae, "AE01", "A2", callbacks_.For("ae", AccountOf)));
    EXPECT_FALSE(accounts_.FindAccountDetailFinalWithAE(&leaving, "AE01", "A1", callbacks_.For("leaving", AccountOf)));
    EXPECT_TRUE(accounts_.RemoveFindAccountDetailFinal(&leaving));
  }
  ASSERT_TRUE(callbacks_.WaitFor(2));
  EXPECT_EQ((std::vector<std::string>{"ae A2", "plain A2"}), callbacks_.calls());
  EXPECT_EQ(1, Received({"ACCOUNT_DETAILS_LIST", "A2"}));
  EXPECT_EQ(0, Received({"ASSOCIATED_ACCOUNT_LIST", "A2"})) << "the AE look-up joined the request in flight";

  // The removed owner's AE look-up of A1 is still answered, to nobody; a new owner of A1 is
  // then answered without another request: at once, or with the reply still being handed
  // out, after the owners before it.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return accounts_.GetAccountDetail("A1") != nullptr; }));
  accounts_.FindAccountDetailFinalWithAE(&plain, "AE01", "A1", callbacks_.For("plain", AccountOf));
  ASSERT_TRUE(callbacks_.WaitFor(3));
  EXPECT_EQ((std::vector<std::string>{"ae A2", "plain A2", "plain A1"}), callbacks_.calls());
  EXPECT_EQ(1, Received({"ASSOCIATED_ACCOUNT_LIST", "A1"}));
  EXPECT_TRUE(accounts_.FindAccountDetailFinalWithAE(&plain, "AE01", "A1", callbacks_.For("cached", AccountOf)));
  EXPECT_EQ("cached A1", callbacks_.calls().back()) << "answered from the cache before the call returned";
}

TEST_F(AccountLookupTest, AnErrorCallsNobodyAndTheNextLookUpAsksAgain) {
  SignOn();
  int owner = 0;
  // Another user's account.
  EXPECT_FALSE(accounts_.FindAccountDetailFinal(&owner, "B1", callbacks_.For("owner", AccountOf)));
  EXPECT_EQ(8003, WaitForApiErrors(1));
  // The error is told from inside its delivery, before the delivery settles the look-up on
  // this thread: asked before that, the account would still be in flight.
  ASSERT_TRUE(ApiThreadMark::WaitForDeliveries());
  EXPECT_FALSE(accounts_.FindAccountDetailFinal(&owner, "B1", callbacks_.For("owner", AccountOf)));
  EXPECT_EQ(8003, WaitForApiErrors(2));
  EXPECT_EQ(2, Received({"ACCOUNT_DETAILS_LIST", "B1"}));
  EXPECT_EQ(0u, callbacks_.size());
}

TEST_F(AccountLookupTest, CurrencyLookUpsShareARequestAndAnErrorOrAnEmptyListLetsTheNextAskAgain) {
  SignOn();
  int first = 0, second = 0, leaving = 0, probe = 0;
  {
    RequestsHeld held;
    EXPECT_FALSE(accounts_.FindAccIDCCYsFinal(&first, "A1", callbacks_.For("first", CurrenciesOf)));
    EXPECT_FALSE(accounts_.FindAccIDCCYsFinal(&leaving, "A1", callbacks_.For("leaving", CurrenciesOf)));
    EXPECT_FALSE(accounts_.FindAccIDCCYsFinal(&second, "A1", callbacks_.For("second", CurrenciesOf)));
    EXPECT_TRUE(accounts_.RemoveFindAccIDCCYsFinal(&leaving));
  }
  ASSERT_TRUE(callbacks_.WaitFor(2));
  EXPECT_EQ((std::vector<std::string>{"first HKD,USD,CNY", "second HKD,USD,CNY"}), callbacks_.calls());
  EXPECT_NE(ui_thread_, callbacks_.threads()[0]) << "currency look-ups complete on the API thread";
  EXPECT_EQ(1, Received({"ACCOUNT_CURRENCY_LIST", "A1"}));
  EXPECT_TRUE(accounts_.FindAccIDCCYsFinal(&first, "A1", callbacks_.For("first", CurrenciesOf)));
  EXPECT_EQ(3u, callbacks_.size());

  // Another user's account is refused and A3 has no currency: both waiters are dropped. The
  // probe's answer comes after theirs on the same road.
  EXPECT_FALSE(accounts_.FindAccIDCCYsFinal(&first, "B1", callbacks_.For("refused", CurrenciesOf)));
  EXPECT_FALSE(accounts_.FindAccIDCCYsFinal(&first, "A3", callbacks_.For("empty", CurrenciesOf)));
  EXPECT_FALSE(accounts_.FindAccIDCCYsFinal(&probe, "A2", callbacks_.For("probe", CurrenciesOf)));
  ASSERT_TRUE(callbacks_.WaitFor(4));
  EXPECT_EQ("probe HKD", callbacks_.calls()[3]);
  EXPECT_FALSE(accounts_.FindAccIDCCYsFinal(&first, "B1", callbacks_.For("refused", CurrenciesOf)));
  EXPECT_FALSE(accounts_.FindAccIDCCYsFinal(&first, "A3", callbacks_.For("empty", CurrenciesOf)));
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return Received({"ACCOUNT_CURRENCY_LIST", "B1"}) == 2 && Received({"ACCOUNT_CURRENCY_LIST", "A3"}) == 2;
  }));
  EXPECT_EQ(4u, callbacks_.size());
}

// With no client module (a window shown in a test of its own) nothing can be sent: a
// look-up the cache cannot answer fails at once, logged, and the next one tries again
// rather than wait for an answer that cannot come; a cached account is still answered.
TEST(AccountLookupWithoutModuleTest, AnUncachedLookUpFailsLoggedAndLeavesNothingWaiting) {
  ContextAPIDelegate* const registered = std::exchange(ContextAPIDelegate::s_ptr, nullptr);
  AccountCache accounts;
  int owner = 0;
  int called = 0;
  const LookupCallback count = [&](void*) { return ++called > 0; };
  {
    testsupport::LogCaptureForTesting log;
    for (int round = 0; round < 2; ++round) {
      EXPECT_FALSE(accounts.FindAccountDetailFinal(&owner, "A9", count));
      EXPECT_FALSE(accounts.FindAccountDetailFinalWithAE(&owner, "AE01", "A9", count));
      EXPECT_FALSE(accounts.FindAccIDCCYsFinal(&owner, "A9", count));
    }
    const std::string text = log.Text();
    int failures = 0;
    for (std::size_t at = text.find("cannot be asked for"); at != std::string::npos;
         at = text.find("cannot be asked for", at + 1)) {
      ++failures;
    }
    EXPECT_EQ(6, failures) << text;
    EXPECT_NE(std::string::npos, text.find("the detail of account A9"));
    EXPECT_NE(std::string::npos, text.find("the currencies of account A9"));
  }
  EXPECT_EQ(0, called);
  AccountCache::AccountRecord record;
  std::strcpy(record.AccountID, "A9");
  accounts.AddSubAccount(&record);
  EXPECT_TRUE(accounts.FindAccountDetailFinal(&owner, "A9", count));
  EXPECT_EQ(1, called);
  ContextAPIDelegate::s_ptr = registered;
}

// The rights of the user's title, from the user master and title lists as the loader will
// send them: none before the lists, the title's after, and fewer for the second user.
TEST_F(AccountLookupTest, RightsAreTheUsersTitlesAndNoneBeforeTheListsArrive) {
  broker_.RegisterDevice(testsupport::kSecondTrader);
  broker_.Start();
  const struct {
    const char* login;
    const char* password;
    const char* account;
    std::vector<int> granted;
  } kUsers[] = {{testsupport::kTrader, testsupport::kTraderPassword, "A1", {1, 2, 3, 5, 6, 17, 18, 25}},
                {testsupport::kSecondTrader, testsupport::kSecondTraderPassword, "B1", {1, 2, 17}}};
  for (const auto& user : kUsers) {
    SCOPED_TRACE(user.login);
    auto module = std::make_unique<testsupport::ClientModuleForTesting>(true);
    ASSERT_TRUE(module->SignOn(broker_, user.login, user.password, user.account));
    AccountCache cache;
    cache.UpdateRight();
    EXPECT_EQ(0, cache.HaveThisRight(1)) << "no right before the lists";

    // The user's own record, asked by login as the loader asks it (a holder of right 3
    // asking without one is given every staff user).
    auto own_user = CAPI_user_master_list_field::CreateInstance();
    std::strncpy(own_user->GetData().UserID, user.login, sizeof(own_user->GetData().UserID) - 1);
    const auto users = Answered(own_user);
    const auto* user_list = ReplyOf<tagUSER_MASTER_LIST_RSP>(users);
    ASSERT_TRUE(user_list && user_list->TotalItem == 1);
    cache.SetUserMaster(&user_list->Items[0]);
    cache.UpdateRight();
    EXPECT_EQ(0, cache.HaveThisRight(1)) << "nor before the titles";
    const auto titles = Answered(CAPI_title_master_list_Field::CreateInstance());
    const auto* title_list = ReplyOf<tagTITLE_MASTER_LIST_RSP>(titles);
    ASSERT_TRUE(title_list);
    for (int i = 0; i < title_list->TotalItem; ++i) cache.AddTitleMaster(&title_list->Items[i]);
    cache.UpdateRight();
    std::vector<int> granted;
    for (int right = -1; right <= 30; ++right) {
      if (cache.HaveThisRight(right)) granted.push_back(right);
    }
    EXPECT_EQ(user.granted, granted);
  }
}

}  // namespace
