// The symbol look-ups against the broker: what the local database knows is answered from
// memory, what only the server knows is asked once per code while later owners join, and
// withdrawn owners, null owners, unknown codes, the reply's own spelling and backslash codes.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "base/bind.h"
#include "config_store/file_database.h"
#include "signed_on_module_test.h"
#include "testsupport/symbol_database_for_testing.h"
#include "torviapi/context/context_api.h"
#include "torviapi/context/context_api_session.h"
#include "torviapi/context/symbol_detail_reply_result.h"
#include "torviapi/packed_fields.h"

namespace {

std::string SymbolOf(void* answer) { return TextOf(static_cast<SymbolCache::Record*>(answer)->Symbol); }

// The seed without the symbols that only the server is to know.
testbroker::SeedData SeedWithout(std::initializer_list<std::string> codes) {
  testbroker::SeedData seed;
  std::string error;
  EXPECT_TRUE(testbroker::LoadSeedFile(testbroker::DefaultSeedFile(), &seed, &error)) << error;
  std::erase_if(seed.symbols, [&](const testbroker::SeedSymbol& symbol) {
    return std::find(codes.begin(), codes.end(), symbol.code) != codes.end();
  });
  return seed;
}

class SymbolLookupTest : public SignedOnModuleTest {
 protected:
  int Asked(const std::string& symbol) { return Received({"EXCHANGE_SYMBOLDETAILS_LIST", "\"" + symbol + "\""}); }

  testsupport::SymbolDatabaseForTesting database_{SeedWithout({"HSIH4", "HHIH4", "MHIH4", "HSIJ4"})};
};

TEST_F(SymbolLookupTest, ACodeOfTheDatabaseIsReadOnceAndThenServedFromMemory) {
  SignOn();
  int owner = 0;
  EXPECT_FALSE(symbols_.GetSymbolDetailFinal(&owner, "", callbacks_.For("empty", SymbolOf), true));
  EXPECT_FALSE(symbols_.GetSymbolDetailFinal(&owner, std::string(50, 'S'), callbacks_.For("long", SymbolOf), true));
  EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&owner, "HSIF4", callbacks_.For("first", SymbolOf), true));
  ASSERT_EQ((std::vector<std::string>{"first HSIF4"}), callbacks_.calls());
  // Gone from the database, still in memory; evicted, read again: the database's row now.
  ASSERT_TRUE(AfxGetSqliteDB()->DeleteItem("HSIF4"));
  EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&owner, "HSIF4", callbacks_.For("cached", SymbolOf), true));
  EXPECT_EQ(2u, callbacks_.size());
  EXPECT_TRUE(symbols_.UpdateSymbolDetailCache("HSIF4"));
  EXPECT_FALSE(symbols_.GetSymboldetailDB("HSIF4"));

  // The database ignores the letter case; the cache keeps the spelling it was asked with.
  const auto lower = symbols_.GetSymboldetailDB("hsig4");
  ASSERT_TRUE(lower);
  EXPECT_EQ("HSIG4", TextOf(lower->Symbol));
  CString exchange(u"keep");
  symbols_.SearchSymbolExchangeName(CString(u"HsIg4"), exchange);
  EXPECT_EQ(CString(u"keep"), exchange) << "not cached under that spelling";
  symbols_.SearchSymbolExchangeName(CString(u"hsig4"), exchange);
  EXPECT_EQ(CString(u"HKF"), exchange);

  // From a worker, without call-at-once: on the UI thread, before the call returns.
  std::atomic<int> answered_before_return{-1};
  std::thread worker([&] {
    symbols_.GetSymbolDetailFinal(&owner, "HHIF4", callbacks_.For("worker", SymbolOf), false);
    answered_before_return = static_cast<int>(callbacks_.size());
  });
  ASSERT_TRUE(testsupport::PumpUntil([&] { return answered_before_return >= 0; }));
  worker.join();
  EXPECT_EQ(3, answered_before_return.load());
  EXPECT_EQ(ui_thread_, callbacks_.threads().back());
  EXPECT_EQ(0, Received({"EXCHANGE_SYMBOLDETAILS_LIST"}));
}

TEST_F(SymbolLookupTest, OwnersOfACodeOnlyTheServerKnowsShareOneRequestAndAreCalledInOrder) {
  SignOn();
  int first = 0, second = 0, third = 0;
  {
    RequestsHeld held;
    for (auto [owner, name] : {std::pair{&first, "first"}, {&second, "second"}, {&third, "third"}})
      EXPECT_TRUE(symbols_.GetSymbolDetailFinal(owner, "HSIH4", callbacks_.For(name, SymbolOf), true));
  }
  ASSERT_TRUE(callbacks_.WaitFor(3));
  EXPECT_EQ((std::vector<std::string>{"first HSIH4", "second HSIH4", "third HSIH4"}), callbacks_.calls());
  EXPECT_EQ(ui_thread_, callbacks_.threads()[0]);
  EXPECT_EQ(1, Asked("HSIH4"));
  EXPECT_EQ(1, Received({"EXCHANGE_SYMBOLDETAILS_LIST", "Exchange=\"HKF\""}));
  ASSERT_NE(nullptr, symbols_.findSymboldetail("HSIH4")) << "the server's detail is in the symbol map";
  // ... and not in the detail cache, so a later look-up asks again.
  EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&first, "HSIH4", callbacks_.For("again", SymbolOf), true));
  ASSERT_TRUE(callbacks_.WaitFor(4));
  EXPECT_EQ(2, Asked("HSIH4"));
}

TEST_F(SymbolLookupTest, AWithdrawnOwnerIsNeverCalledAndALaterOwnerJoinsTheRequestInFlight) {
  SignOn();
  int leaving = 0, staying = 0, joining = 0;
  {
    RequestsHeld held;
    EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&leaving, "HHIH4", callbacks_.For("leaving", SymbolOf), true));
    EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&staying, "HHIH4", callbacks_.For("staying", SymbolOf), true));
    EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&leaving, "MHIH4", callbacks_.For("leaving", SymbolOf), true));
    symbols_.RemoveGetSymbolDetailFinal(&leaving);
    // MHIH4's request is still in flight with nobody waiting: a new owner joins it.
    EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&joining, "MHIH4", callbacks_.For("joining", SymbolOf), true));
  }
  ASSERT_TRUE(callbacks_.WaitFor(2));
  EXPECT_EQ((std::vector<std::string>{"staying HHIH4", "joining MHIH4"}), callbacks_.calls());
  EXPECT_EQ(1, Asked("MHIH4"));
}

TEST_F(SymbolLookupTest, ANullOwnerIsAMissAndIsNeverCalled) {
  SignOn();
  int probe = 0;
  EXPECT_TRUE(symbols_.GetSymbolDetailFinal(nullptr, "HSIF4", callbacks_.For("null", SymbolOf), true));
  // Answers come in order: when the probe's has come, so has the first.
  EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&probe, "HSIH4", callbacks_.For("probe", SymbolOf), true));
  ASSERT_TRUE(callbacks_.WaitFor(1));
  EXPECT_EQ((std::vector<std::string>{"probe HSIH4"}), callbacks_.calls());
  EXPECT_EQ(1, Asked("HSIF4"));
}

TEST_F(SymbolLookupTest, AnUnknownCodeCallsNobodyReachesTheMainFrameAndIsAskedAgain) {
  SignOn();
  int owner = 0;
  EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&owner, "NOSUCH", callbacks_.For("owner", SymbolOf), true));
  EXPECT_EQ(8101, WaitForApiErrors(1));
  EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&owner, "NOSUCH", callbacks_.For("owner", SymbolOf), true));
  EXPECT_EQ(8101, WaitForApiErrors(2));
  EXPECT_EQ(2, Asked("NOSUCH"));
  EXPECT_EQ(0u, callbacks_.size());
}

TEST_F(SymbolLookupTest, TheWaitersOfTheCodeAskedForAreAnsweredWhateverTheRepliesSpelling) {
  SignOn();
  int owner = 0;
  EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&owner, "hsij4", callbacks_.For("owner", SymbolOf), true));
  ASSERT_TRUE(callbacks_.WaitFor(1));
  EXPECT_EQ((std::vector<std::string>{"owner HSIJ4"}), callbacks_.calls());
}

TEST_F(SymbolLookupTest, ACodeOfThreeBackslashPartsIsAskedOfNhk) {
  SignOn();
  int owner = 0;
  EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&owner, "X\\Y\\Z", callbacks_.For("three", SymbolOf), true));
  EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&owner, "X\\Y", callbacks_.For("two", SymbolOf), true));
  EXPECT_TRUE(symbols_.GetSymbolDetailFinal(&owner, "\\X\\\\Y\\", callbacks_.For("empty parts", SymbolOf), true));
  WaitForApiErrors(3);
  EXPECT_EQ(1, Received({"EXCHANGE_SYMBOLDETAILS_LIST", "\"X\\Y\\Z\"", "Exchange=\"NHK\""}));
  EXPECT_EQ(1, Received({"EXCHANGE_SYMBOLDETAILS_LIST", "\"X\\Y\"", "Exchange=\"HKF\""}));
  EXPECT_EQ(1, Received({"EXCHANGE_SYMBOLDETAILS_LIST", "\"\\X\\\\Y\\\"", "Exchange=\"HKF\""}));
}

void KeepResult(boost::shared_ptr<const SymbolDetailReplyResult>* into,
                boost::shared_ptr<const SymbolDetailReplyResult> result) {
  *into = result;
}

TEST_F(SymbolLookupTest, TheContextModelAnswersAnUnknownCodeWithAnEmptyDetail) {
  SignOn();
  ContextAPISession session;
  boost::shared_ptr<const SymbolDetailReplyResult> result;
  ContextAPI::Get()->RequestSymbolDetails({"NOSUCH", "HSIF4"}, session.AsWeakPtr(), FROM_HERE,
                                          base::Bind(&KeepResult, &result));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return result != nullptr; }));
  ASSERT_EQ(2u, result->details().size());
  EXPECT_EQ("", result->GetSymbolDetail("NOSUCH")->exchange());
  EXPECT_EQ("HKF", result->GetSymbolDetail("HSIF4")->exchange());
  EXPECT_EQ(1, Asked("NOSUCH"));
}

// Two threads looking up symbols of the database and of the server alone, a third evicting
// them from the cache and the UI thread completing the server's answers, all at once: every
// look-up's callback runs exactly once.
TEST_F(SymbolLookupTest, LookUpsEvictionsAndCompletionsAtOnceCallEachCallbackOnce) {
  SignOn();
  const std::vector<std::string> codes = {"HSIF4", "HSIH4", "HHIF4", "CME\\NQ\\2403", "HHIH4", "00700", "MHIF4"};
  constexpr int kLookUps = 400;
  std::vector<std::atomic<int>> calls(2 * kLookUps);
  std::atomic<int> refused{0};
  const auto look_up = [&](int thread) {
    for (int i = 0; i < kLookUps; ++i) {
      std::atomic<int>* count = &calls[static_cast<std::size_t>(thread * kLookUps + i)];
      const std::string& code = codes[static_cast<std::size_t>(i + thread) % codes.size()];
      if (!symbols_.GetSymbolDetailFinal(
              count, code, [count](void*) { return ++*count, true; }, true))
        ++refused;
    }
  };
  std::atomic<bool> evicting{true};
  std::thread evictor([&] {
    for (std::size_t i = 0; evicting; ++i) symbols_.UpdateSymbolDetailCache(codes[i % codes.size()].c_str());
  });
  std::thread first(look_up, 0);
  std::thread second(look_up, 1);
  first.join();
  second.join();
  const auto total = [&] {
    int sum = 0;
    for (const auto& count : calls) sum += count.load();
    return sum;
  };
  EXPECT_TRUE(testsupport::PumpUntil([&] { return total() >= 2 * kLookUps; }));
  evicting = false;
  evictor.join();
  EXPECT_EQ(0, refused.load());
  for (std::size_t i = 0; i < calls.size(); ++i) ASSERT_EQ(1, calls[i].load()) << "look-up " << i;
  EXPECT_EQ(0, ApiErrors());
}

TEST(SymbolMapTest, TheFirstRecordOfAKeyStaysAndOptionsAreFoundOnTheSecondTry) {
  SymbolCache cache;
  SymbolCache::Record future;
  std::strcpy(future.Symbol, "HSIF4");
  std::strcpy(future.StatusFlag, "0000");
  future.ContractSize = 50;
  cache.AddSymbol(&future);
  future.ContractSize = 10;
  cache.AddSymbol(&future);
  ASSERT_NE(nullptr, cache.findSymboldetail("HSIF4"));
  EXPECT_EQ(50, LoadPacked(*cache.findSymboldetail("HSIF4"), &SymbolCache::Record::ContractSize));
  SymbolCache::Record option;
  std::strcpy(option.Symbol, "HSI17000CF");
  std::strcpy(option.StatusFlag, "1011");
  cache.AddSymbol(&option);
  EXPECT_NE(nullptr, cache.findSymboldetail("HSI17000CF"));
  EXPECT_NE(nullptr, cache.GetSymboldetail({1, 2, "HSI17000CF"})) << "the stock kind takes no part";
  EXPECT_EQ(nullptr, cache.GetSymboldetail({2, 1, "HSI17000CF"}));
  EXPECT_EQ(nullptr, cache.findSymboldetail("hsi17000cf"));
  EXPECT_TRUE(cache.RemoveGetSymbolBatchListForClassFinal(&option));
}

}  // namespace
