// The balance modes against the broker: the margin-values list, the currencies of each
// market type, the margin values pushed on registration, forex pushes, failing queries,
// polling and the global futures positions.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "common_api/global_futures_market_position_mode.h"
#include "common_api/multi_currency_account_balance_mode.h"
#include "model_test_support.h"
#include "signed_on_module_test.h"
#include "testbroker/element_reader.h"
#include "testbroker/reply_document.h"
#include "torviapi/price_cache_profit_loss.h"

namespace {

using testbroker::BrokerPort;
using testbroker::PushTarget;
using Collection = CMultiCurrencyAccountBalanceMode::Collection;

// The first code gets no comma and an empty collection gives an empty text, so one string
// comparison checks both which currencies are there and their order.
std::string Currencies(const CAccountBalanceCollection& collection) {
  std::vector<CStringW> currencies;
  collection.GetCurrencyList(currencies);
  std::string text;
  for (const CStringW& currency : currencies) text += (text.empty() ? "" : ",") + Narrow(currency);
  return text;
}

// Follow starts a mode whose reports pile up in `reports_`; a test then pumps until enough have
// arrived and reads them by index. Reports can come from the pumping thread and from a polling
// thread, hence the lock.
class BalanceModesTest : public SignedOnModuleTest {
 protected:
  // This releases the mode of the last Follow and no earlier one. A test that follows twice has to
  // release the first mode itself, because the report callback holds a pointer to this fixture.
  ~BalanceModesTest() override {
    if (mode_) mode_->Release();
  }

  // A mode of `account` for market type `type`, whose reports are kept.
  void Follow(const char16_t* account, korvane_common::MarketMarginAccountType type,
              CSingleCurrencyAccountBalanceMode::Mode kind = CSingleCurrencyAccountBalanceMode::Subscribe) {
    // Replacing `mode_` drops the fixture's reference without calling Release on the old mode.
    // Bid/ask pushes are ignored, so the tests apply prices by polling.
    mode_.reset(new CMultiCurrencyAccountBalanceMode(kind, closing_, /*ignoreBidAskPush=*/true));
    // The callback is set before the request goes out, so that the first report cannot be missed.
    mode_->SetGetGFuretureResultFunc([this](Collection collection) {
      {
        // The lock covers the push_back and ends before `on_report_` runs. A handler may therefore
        // call Reports() or Report(), which take the same non-recursive mutex.
        std::lock_guard<std::mutex> hold(reports_lock_);
        reports_.push_back(collection);
      }
      if (on_report_) on_report_();
    });
    mode_->ReqAccountBalance(account, type);
  }
  std::size_t Reports() {
    std::lock_guard<std::mutex> hold(reports_lock_);
    return reports_.size();
  }
  // Returned by value, since another thread may grow the vector once the lock is gone. An index
  // past the end throws from at().
  Collection Report(std::size_t index) {
    std::lock_guard<std::mutex> hold(reports_lock_);
    return reports_.at(index);
  }
  // `count` is the total since `reports_` was last cleared, not a number of further reports.
  bool WaitForReports(std::size_t count) {
    return testsupport::PumpUntil([&] { return Reports() >= count; });
  }

  // A trade push of the switchboard to the test's login, e.g. a forex rate.
  void Push(const std::string& xml) {
    // The assertions in here end Push alone; the calling test goes on after a failure.
    testbroker::AnswerElement element;
    ASSERT_TRUE(testbroker::ParseElement(xml, &element)) << xml;
    ASSERT_EQ(1, broker_.server().Push(BrokerPort::kTrade, PushTarget::Login(testsupport::kTrader), element));
  }

  // Shared with every mode that Follow makes, so setting it from a test reaches a mode in the
  // middle of a poll.
  std::shared_ptr<std::atomic<bool>> closing_ = std::make_shared<std::atomic<bool>>(false);
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> mode_;
  std::mutex reports_lock_;
  std::vector<Collection> reports_;
  // Runs on whichever thread reports, after the report has been stored. No lock guards it, so
  // assign it before another thread starts polling.
  std::function<void()> on_report_;
};

TEST_F(BalanceModesTest, HongKongFuturesFollowThreeCurrenciesAndReportOnceAllHaveArrived) {
  SignOn();
  Follow(u"A1", korvane_common::MARKET_HK_FUTURES);
  ASSERT_TRUE(WaitForReports(1));
  Collection collection = Report(0);
  ASSERT_TRUE(collection);
  EXPECT_EQ("HKD,CNY,USD", Currencies(*collection)) << "in the order the children were made";
  EXPECT_EQ(3, collection->GetItemCount());
  EXPECT_EQ("AE01", Narrow(collection->GetHandleAEStr()));
  EXPECT_EQ(3u, mode_->GetChildrenForTesting().size());
  EXPECT_EQ(1, Received({"CLIENT_MARGINVALUES_LIST", "A1"}));
  // The children's margin types, and the USD part registered without a currency.
  EXPECT_EQ(1, Received({"CLIENT_MARGINVALUES_PUSH", "MarginAccountType=\"0\"", "Currency=\"HKD\""}));
  EXPECT_EQ(1, Received({"CLIENT_MARGINVALUES_PUSH", "MarginAccountType=\"3\"", "Currency=\"CNY\""}));
  EXPECT_EQ(1, Received({"CLIENT_MARGINVALUES_PUSH", "MarginAccountType=\"2\"", "Currency=\"\""}));
  EXPECT_EQ(1, Received({"FOREX_RATE_PUSH", "USD", "HKF"}));
  EXPECT_EQ(3, Received({"CLIENT_MARGINDELTA_PUSH", "A1"}));
  EXPECT_EQ(1u, Reports()) << "once, when the last currency arrived";

  // A forex push reports the collection again, with the converted totals.
  Push(R"(<ANSWER API="FOREX_RATE_PUSH" BroadcastSymbol="USD" Exchange="HKF" Action="1" CurrencyRate="7.8"/>)");
  ASSERT_TRUE(WaitForReports(2));
  EXPECT_EQ(7.8, Report(1)->GetAccountBalanceItem(u"USD")->GetCurrencyRate());
  // One currency without a rate leaves the whole total empty rather than a sum of the converted
  // part.
  EXPECT_EQ("", Narrow(Report(1)->GetTotalOpenBalanceStr())) << "HKD and CNY have no rate yet";

  // An owner expecting fewer currencies than the collection holds is told by an empty one.
  Report(1)->SetCurrencyCount(2);
  // The count was changed through the reported pointer, which is the mode's own collection and not
  // a copy. With 3 items held against a count of 2, the report that this rate sets off carries an
  // empty pointer.
  Push(R"(<ANSWER API="FOREX_RATE_PUSH" BroadcastSymbol="HKD" Exchange="HKF" Action="1" CurrencyRate="1"/>)");
  ASSERT_TRUE(WaitForReports(3));
  EXPECT_FALSE(Report(2));
}

TEST_F(BalanceModesTest, StockOptionsFollowTwoCurrenciesAndGlobalFuturesTheAccountsOwnOnNhk) {
  SignOn();
  Follow(u"A1", korvane_common::MARKET_HK_STOCK_OPTIONS);
  ASSERT_TRUE(WaitForReports(1));
  EXPECT_EQ(2, Report(0)->GetItemCount());
  EXPECT_EQ(1, Received({"CLIENT_MARGINVALUES_PUSH", "MarginAccountType=\"1\"", "Currency=\"HKD\""}));
  EXPECT_EQ(1, Received({"CLIENT_MARGINVALUES_PUSH", "MarginAccountType=\"4\"", "Currency=\"CNY\""}));
  mode_->Release();

  // The first mode was released just before, so none of its reports can land in the emptied list,
  // and index 0 is G1's collection.
  reports_.clear();
  Follow(u"G1", korvane_common::MARKET_GLOBAL_FUTURES);
  ASSERT_TRUE(WaitForReports(1));
  // Every currency the seed gives G1, in its order, each followed on its own.
  const std::vector<std::string>& seeded = broker_.seed().FindAccount("G1")->currencies;
  // Built from the seed instead of written out, so the test still holds when G1 is given other
  // currencies.
  std::string expected;
  for (const std::string& code : seeded) expected += (expected.empty() ? "" : ",") + code;
  EXPECT_EQ(expected, Currencies(*Report(0)));
  EXPECT_EQ(1, Received({"ACCOUNT_CURRENCY_LIST", "G1"}));
  EXPECT_EQ(static_cast<int>(seeded.size()), Received({"CLIENT_MARGINVALUES_PUSH", "G1", "MarginAccountType=\"2\""}));
  EXPECT_EQ(0, Received({"CLIENT_MARGINDELTA_PUSH", "G1"})) << "NHK follows no margin delta";
}

TEST_F(BalanceModesTest, AFailingQueryIsShownAndItsCollectionNeverReported) {
  SignOn();
  // The first of A2's three queries is refused.
  broker_.server().RunControlLine("fail-next-answer CLIENT_MARGIN_QUERYVALUE 8003");
  // A collection is reported when all its currencies have arrived. With one of three answers
  // refused, A2's stays at two and is not reported.
  Follow(u"A2", korvane_common::MARKET_HK_FUTURES, CSingleCurrencyAccountBalanceMode::Query);
  EXPECT_EQ(8003, WaitForApiErrors(1));
  // The next Follow overwrites `mode_`, so this copy keeps the A2 mode reachable for its Release
  // below.
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> first = mode_;
  // Answers come in order: once A1's collection is in, every answer for A2 has been handled.
  Follow(u"A1", korvane_common::MARKET_HK_FUTURES, CSingleCurrencyAccountBalanceMode::Query);
  ASSERT_TRUE(WaitForReports(1));
  first->Release();
  // The refusal of one query does not hold back the other two.
  EXPECT_EQ(3, Received({"CLIENT_MARGIN_QUERYVALUE", "A2"}));
  EXPECT_EQ(1u, Reports());
  EXPECT_EQ("A1", Narrow(Report(0)->GetAccountIDStr()));
  EXPECT_EQ("1,000,000.00", Narrow(Report(0)->GetAccountBalanceItem(u"HKD")->GetOpenBalanceStr()));
  EXPECT_EQ("Day Trade", Narrow(Report(0)->GetAccountBalanceItem(u"HKD")->GetPeriodStr()));
}

TEST_F(BalanceModesTest, ARefusedMarginValuesListIsShownAndAnotherMarketTypeMakesNoChild) {
  SignOn();
  // Another user's account.
  Follow(u"B1", korvane_common::MARKET_HK_FUTURES);
  EXPECT_EQ(8003, WaitForApiErrors(1));
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> refused = mode_;
  // The value 5 is a market type for which the mode makes no children, so nothing is left to
  // complete a collection and report it.
  Follow(u"A1", static_cast<korvane_common::MarketMarginAccountType>(5));
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> other = mode_;
  // Futures, of which A1 holds no position, so no position push follows the answer.
  Follow(u"A1", korvane_common::MARKET_HK_FUTURES);
  ASSERT_TRUE(WaitForReports(1));
  EXPECT_TRUE(other->GetChildrenForTesting().empty());
  EXPECT_TRUE(refused->GetChildrenForTesting().empty());
  EXPECT_EQ(1u, Reports());
  other->Release();
  refused->Release();
}

// Positions of `symbol` at 100 for the key of one margin type and currency.
std::string PositionPush(const char* account, int margin_type, const char* currency, const char* symbol,
                         const char* exchange = "HKF") {
  // The margin type and currency have to match those a child registered with, otherwise the push
  // does not reach it. The row is one long contract of size 10 bought at 100.
  return std::string(R"(<ANSWER API="CLIENT_MARGINPOSITION_PUSH" BroadcastSymbol=")") + account +
         R"(" Action="1" MarginAccountType=")" + std::to_string(margin_type) + R"(" Currency=")" + currency +
         R"(" Exchange=")" + exchange + R"("><SUMMARY><ROW Symbol=")" + symbol +
         R"(" LongQty="1" LongSum="100" ContractSize="10"/></SUMMARY><POSITION><ROW Symbol=")" + symbol +
         R"(" OfficeType="1" BuySell="1" Qty="1" Price="100" SymbolPL="10"/></POSITION></ANSWER>)";
}

// Empty, or a whole amount ("-1,234.50") followed by `suffix`: never a text half written.
bool IsAmountText(const CStringW& text, const std::string& suffix) {
  const std::string amount = Narrow(text);
  // An empty text is valid: it is what a total shows while a rate is missing.
  if (amount.empty()) return true;
  // The pattern has to match the whole amount and wants grouped thousands: "1,234.50" passes,
  // "1234.50" and "1,23" do not.
  static const std::regex kAmount("-?[0-9]{1,3}(,[0-9]{3})*\\.[0-9]{2}");
  // The size test comes first so that the subtractions cannot wrap around. For "0.00(HKD)" the
  // suffix is compared at position 9 - 5 = 4, and "0.00" is left for the pattern.
  return amount.size() > suffix.size() && amount.compare(amount.size() - suffix.size(), suffix.size(), suffix) == 0 &&
         std::regex_match(amount.substr(0, amount.size() - suffix.size()), kAmount);
}

void CachePrice(const std::string& symbol, double bid, const std::string& stamp) {
  // The price cache is a singleton that outlives a test, so each test uses symbols of its own. A
  // new price is given a new stamp.
  CSymbolProfitLossBidAsk::GetInstance()->UpdateProfitLossBidAsk(BidAsk(symbol, bid, bid + 1, stamp));
}

TEST_F(BalanceModesTest, StopOrTheClosingFlagHaltsAPollBeforeTheNextChild) {
  SignOn();
  Follow(u"A1", korvane_common::MARKET_HK_FUTURES);
  ASSERT_TRUE(WaitForReports(1));
  const std::vector<CMultiCurrencyAccountBalanceMode::Child> children = mode_->GetChildrenForTesting();
  ASSERT_EQ(3u, children.size());
  Push(PositionPush("A1", 0, "HKD", "BMP0"));
  Push(PositionPush("A1", 3, "CNY", "BMP3"));
  // The USD child registered with an empty currency, so its push has to carry an empty one too.
  Push(PositionPush("A1", 2, "", "BMP2"));
  // Wait until each child watches its symbol; a poll before that would find no price to apply and
  // make no report.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    for (const auto& child : children) {
      if (child->GetMarketPositionModeForTesting()->GetWatchListForTesting().size() != 1) return false;
    }
    return true;
  }));
  CachePrice("BMP0", 101, "1");
  CachePrice("BMP3", 101, "1");
  CachePrice("BMP2", 101, "1");

  // The position pushes may have made reports of their own, so the counts below are relative to
  // this one.
  std::size_t before = Reports();
  // The handler runs inside the poll, right after the first child has reported, and so stops the
  // mode between two children.
  on_report_ = [this] { mode_->HandleBidAskUpdate_StopSingleCurrency(); };
  mode_->HandleBidAskUpdate_SingleCurrency(false);
  EXPECT_EQ(before + 1, Reports()) << "stopped after the first child";
  EXPECT_EQ("10.00", Narrow(Report(Reports() - 1)->GetAccountBalanceItem(u"HKD")->GetTodayProfitLossStr()));

  on_report_ = nullptr;
  mode_->HandleBidAskUpdate_SingleCurrency(false);
  EXPECT_EQ(before + 1, Reports()) << "a stopped mode polls nothing";
  // The total of 4 is the one report before the stop plus three from this poll. HKD reports again
  // although its cached price has not changed since.
  mode_->HandleBidAskUpdate_StartSingleCurrency();
  mode_->HandleBidAskUpdate_SingleCurrency(false);
  EXPECT_EQ(before + 4, Reports()) << "after a start every child applies its cached price once";

  before = Reports();
  // Two children get a new price, so a poll that ignored the closing flag would make two reports
  // instead of one.
  CachePrice("BMP0", 102, "2");
  CachePrice("BMP3", 102, "2");
  on_report_ = [this] { closing_->store(true); };
  mode_->HandleBidAskUpdate_SingleCurrency(false);
  EXPECT_EQ(before + 1, Reports()) << "closing after the first child";
  on_report_ = nullptr;
  mode_->HandleBidAskUpdate_SingleCurrency(false);
  EXPECT_EQ(before + 1, Reports());
}

TEST_F(BalanceModesTest, GlobalFuturesFollowEverySystemCurrencyMergeTheirSummariesAndAreSilentAfterRelease) {
  SignOn();
  VistorProxy visitor;
  GlobalFuturesMarketPositionMode global(&visitor, "G1");
  std::vector<std::string> heard;
  // The type and currency name the key whose push arrived, while `all` holds the summaries of
  // every currency so far.
  global.SetAllSymbolPositionSummaryUpdateHandler(
      [&](korvane_common::MarginAccountTypeType type, std::string currency, MarketPositionMode::SummaryVector all) {
        std::string symbols;
        for (const auto& summary : all) symbols += summary->get_symbol() + " ";
        heard.push_back(std::to_string(type) + " " + currency + ": " + symbols);
      });
  EXPECT_TRUE(global.GetPosModes().empty()) << "before the currency list";
  // The modes are made when the currency list has been answered, not by this call itself, hence
  // the wait that follows.
  global.Reg();
  // One mode per currency of the broker's list.
  const auto& system_currencies = broker_.seed().currencies;
  ASSERT_TRUE(testsupport::PumpUntil([&] { return global.GetPosModes().size() == system_currencies.size(); }));
  for (const auto& currency : system_currencies) {
    EXPECT_TRUE(testsupport::PumpUntil([&] {
      return Received({"CLIENT_MARGINPOSITION_PUSH", "G1", "MarginAccountType=\"2\"",
                       "Currency=\"" + currency.code + "\""}) == 1;
    })) << currency.code;
  }
  Push(PositionPush("G1", 2, "USD", "GFU1", "NHK"));
  // Waiting here keeps the two pushes apart, so that each leaves one entry in `heard`.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return heard.size() == 1; }));
  Push(PositionPush("G1", 2, "HKD", "GFH1", "NHK"));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return heard.size() == 2; }));
  // The second entry is for HKD but also lists GFU1, which came with the USD push: the summaries
  // are merged across currencies.
  EXPECT_EQ((std::vector<std::string>{"2 USD: GFU1 ", "2 HKD: GFH1 GFU1 "}), heard);

  global.Release();
  EXPECT_TRUE(global.GetPosModes().empty());
  Push(PositionPush("G1", 2, "USD", "GFU2", "NHK"));
  // Pushes and answers come in order: once this collection is in, the push has been handled.
  Follow(u"A1", korvane_common::MARKET_HK_STOCK_OPTIONS);
  ASSERT_TRUE(WaitForReports(1));
  EXPECT_EQ(2u, heard.size());
}

// The account library's polling thread, the UI thread applying pushes, a pane reading the
// texts and Release, all at once: every shared object reads whole, nothing is reported after
// Release has returned. Run under the thread sanitizer too.
TEST_F(BalanceModesTest, APollThreadPushesReadersAndReleaseTogether) {
  SignOn();
  Follow(u"A1", korvane_common::MARKET_HK_FUTURES);
  ASSERT_TRUE(WaitForReports(1));
  const std::vector<CMultiCurrencyAccountBalanceMode::Child> children = mode_->GetChildrenForTesting();
  Push(PositionPush("A1", 0, "HKD", "BCP0"));
  ASSERT_TRUE(testsupport::PumpUntil(
      [&] { return children[0]->GetMarketPositionModeForTesting()->GetWatchListForTesting().size() == 1; }));

  std::atomic<bool> running{true};
  std::atomic<bool> released{false};
  std::atomic<int> after_release{0};
  // Counts reports that arrive once Release has returned. It stays in place for the mode followed
  // at the end, whose report is counted too.
  on_report_ = [&] { after_release += released.load() ? 1 : 0; };
  // The poller needs its own reference, because the last Follow replaces `mode_` while the thread
  // is still running.
  const boost::shared_ptr<CMultiCurrencyAccountBalanceMode> polled = mode_;
  std::thread poller([&] {
    // Each round has a new stamp and a bid between 100 and 106, so there is a fresh price to
    // apply. The limit ends the thread even if `running` is not cleared.
    for (int round = 1; running.load() && round < 100000; ++round) {
      CachePrice("BCP0", 100 + round % 7, std::to_string(round));
      polled->HandleBidAskUpdate_SingleCurrency(false);
    }
  });
  std::thread reader([&] {
    while (running.load()) {
      // The subtraction cannot wrap: one report was in before the threads started, and the list is
      // not cleared in this test.
      const Collection collection = Report(Reports() - 1);
      if (!collection) continue;
      EXPECT_TRUE(IsAmountText(collection->GetTotalTodayProfitLossStr(), ""));
      EXPECT_TRUE(IsAmountText(collection->GetMaxMarginStrNew(), "(HKD)"));
      if (auto item = collection->GetAccountBalanceItem(u"HKD")) {
        EXPECT_TRUE(IsAmountText(item->GetTodayProfitLossStr(), ""));
      }
    }
  });
  for (int i = 0; i < 20; ++i) {
    Push(i % 2 ? PositionPush("A1", 0, "HKD", "BCP0")
               : R"(<ANSWER API="FOREX_RATE_PUSH" BroadcastSymbol="HKD" Exchange="HKF" Action="1" CurrencyRate="1"/>)");
    const std::size_t seen = Reports();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return Reports() > seen; }));
  }
  // Released while the poller is still calling into the mode. `released` is set after the return,
  // so a report that finishes during Release is not counted as late.
  polled->Release();
  released = true;
  const std::size_t at_release = Reports();
  // A mode still listening would answer this rate with a report, which would raise the count past
  // the one expected below.
  Push(R"(<ANSWER API="FOREX_RATE_PUSH" BroadcastSymbol="HKD" Exchange="HKF" Action="1" CurrencyRate="2"/>)");
  Follow(u"A1", korvane_common::MARKET_HK_FUTURES);
  // The result is kept and asserted after the joins, because leaving the test with a joinable
  // std::thread would terminate the process.
  const bool answered = testsupport::PumpUntil([&] { return Reports() > at_release; });
  running = false;
  poller.join();
  reader.join();
  ASSERT_TRUE(answered);
  EXPECT_EQ(at_release + 1, Reports()) << "only the new mode's collection";
  // The one report counted is the first collection of the new mode; a second would come from the
  // released one.
  EXPECT_EQ(1, after_release.load());
}

}  // namespace
