// The broadcast manager over real process threads and the real trade, data-feed and report
// APIs, whose sent documents show the server registrations.
#include "torviapi/broadcast_manage.h"
#include "testsupport/record_text_for_testing.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <boost/make_shared.hpp>

#include "base/waitable_event.h"
#include "df_recording_spi_for_testing.h"
#include "push_subscriber_for_testing.h"
#include "recording_spi_for_testing.h"
#include "test_context_delegate.h"
#include "torviapi/broadcast_tasks.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/delivery_gate.h"
#include "torviapi/df_api.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_info.h"
#include "torviapi/report_api.h"
#include "torviapi/report_spi.h"
#include "torviapi/torvi_api.h"
#include "torviapi/trade_push_records.h"

namespace {

using torviapi_test::Received;
using torviapi_test::Subscriber;
using torviapi_test::TestContextDelegate;
using Thread = TorviProcessThread;

// Every document the three APIs send, in order, summarised as "ELEMENT Action key=value ...
// [ROW symbols]" for the element that carries Action.
class RegistrationLog {
 public:
  // The lock is needed because registrations are sent while REQUEST work runs, whereas other
  // documents are sent, and all are read, on the test's own thread.
  void Add(const std::string& xml) {
    std::lock_guard<std::mutex> hold(mutex_);
    documents_.push_back(Summarise(xml));
  }
  // Swapping empties the log, so a call returns what was sent since the previous one. An expected
  // empty list therefore means "nothing new was sent", not "nothing was ever sent".
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> hold(mutex_);
    std::vector<std::string> taken;
    taken.swap(documents_);
    return taken;
  }

 private:
  // For example, an element CLIENT_ORDER_PUSH with AccountID="A1" and Action="1" becomes
  // "CLIENT_ORDER_PUSH 1 AccountID=A1". The map sorts the remaining attributes by name, so the
  // expected texts do not depend on the attribute order in the document.
  static std::string Summarise(const std::string& xml) {
    // The [^>]* parts keep the match inside one tag, so enclosing elements without an Action are
    // passed over. The named raw-string delimiter is needed because the next two patterns contain
    // a parenthesis followed by a quote, which would end a plain raw string.
    static const std::regex element(R"re(<([A-Za-z_0-9]+) ([^>]*\bAction="[^"]*"[^>]*)>)re");
    static const std::regex attribute(R"re(([A-Za-z_0-9]+)="([^"]*)")re");
    static const std::regex row(R"re(<ROW Symbol="([^"]*)")re");
    std::smatch found;
    // A document without an Action still takes a place in the log, so an unexpected one makes a
    // comparison fail instead of vanishing.
    if (!std::regex_search(xml, found, element)) return "?";
    std::string summary = found[1];
    std::map<std::string, std::string> values;
    // The regex iterator keeps iterators into the text it walks, so the attributes need a named
    // string that outlives the loop.
    const std::string attributes = found[2];
    for (std::sregex_iterator it(attributes.begin(), attributes.end(), attribute), end; it != end; ++it)
      values[(*it)[1]] = (*it)[2];
    summary += " " + values["Action"];
    // Action has been written right after the element name, so it must not appear a second time
    // among the sorted pairs.
    values.erase("Action");
    for (const auto& [name, value] : values) summary += " " + name + "=" + value;
    std::string rows;
    // Rows are looked for in the whole document and keep their order there, so a test that expects
    // [P1,P2] also checks the order in which keys are sent. Symbol must be the first attribute of
    // a ROW to be found.
    for (std::sregex_iterator it(xml.begin(), xml.end(), row), end; it != end; ++it)
      rows += (rows.empty() ? "" : ",") + (*it)[1].str();
    if (!rows.empty()) summary += " [" + rows + "]";
    return summary;
  }

  std::mutex mutex_;
  std::vector<std::string> documents_;
};

// All three spies write into one shared log, so a test sees the order of documents across the
// trade, data-feed and report APIs, not just within one of them.
class RegistrationTradeSpi : public RecordingSpi {
 public:
  explicit RegistrationTradeSpi(RegistrationLog& log) : log_(log) {}
  void SendXml(const std::string& xml) override { log_.Add(xml); }

 private:
  // Held by reference: the log must outlive the spy.
  RegistrationLog& log_;
};

class RegistrationDataFeedSpi : public df_test::RecordingDFSpi {
 public:
  explicit RegistrationDataFeedSpi(RegistrationLog& log) : log_(log) {}
  void SendXml(const std::string& xml) override { log_.Add(xml); }

 private:
  RegistrationLog& log_;
};

class RegistrationReportSpi : public CTorviReportSpi {
 public:
  explicit RegistrationReportSpi(RegistrationLog& log) : log_(log) {}
  void SendXml(const std::string& xml) override { log_.Add(xml); }
  // Answers and pushes that come through the API are ignored. The tests hand their pushes to the
  // manager directly through Notify.
  void OnRspHandle(_ReferenceNoType*, error_rsp*) override {}
  void OnPushHandle(unsigned char, BasePushRespond*) override {}

 private:
  RegistrationLog& log_;
};

// A record that counts its destructions.
std::atomic<int> g_destroyed{0};
struct CountedOrderPush : tagCLIENT_ORDER_PUSH_RSP {
  // The base destructor is virtual, so deleting the record through a BasePushRespond pointer still
  // counts here. The counter is atomic because the last owner may let go on a delivery thread.
  ~CountedOrderPush() override { ++g_destroyed; }
};

// Returns a raw pointer whose ownership passes to the receiver, Notify in nearly all tests. The
// account goes into BroadcastSymbol, which is matched against the account given to
// RegClientOrderPush.
BasePushRespond* OrderPush(const char* account) {
  auto* record = new CountedOrderPush;
  record->BroadcastType = BT_CLIENT_ORDER_PUSH;
  record->Count = 1;
  testsupport::PutText(record->BroadcastSymbol, account);
  return record;
}

BasePushRespond* AeOrderPush(const char* code) {
  auto* record = new tagAE_ORDER_PUSH_RSP;
  record->BroadcastType = BT_AE_ORDER_PUSH;
  record->Count = 1;
  testsupport::PutText(record->BroadcastSymbol, code);
  return record;
}

// Returns the concrete type, unlike the other makers, but is passed to Notify as a base pointer in
// the same way. The price lets the cache test recognise this very push.
tagSYMBOL_PRICEINFO_PRICE_RSP* PricePush(const char* symbol, double last) {
  auto* record = new tagSYMBOL_PRICEINFO_PRICE_RSP;
  record->BroadcastType = BT_SYMBOL_PRICEINFO_PRICE;
  record->Count = 1;
  testsupport::PutText(record->BroadcastSymbol, symbol);
  record->LastPrice = last;
  return record;
}

// The key of a ticker push is put in Symbol, not in BroadcastSymbol as for the orders and prices
// above.
BasePushRespond* TickerPush(const char* symbol) {
  auto* record = new tagSYMBOL_TICKER_RSP;
  record->BroadcastType = BT_SYMBOL_TICKER;
  record->Count = 1;
  testsupport::PutText(record->Symbol, symbol);
  return record;
}

// A plain base record has no key field filled in. It serves the types that are subscribed to
// without a key, and also stands for a record whose class does not fit its type.
BasePushRespond* Keyless(unsigned char type) {
  auto* record = new BasePushRespond;
  record->BroadcastType = type;
  record->Count = 1;
  return record;
}

// Exchange detection is on, and a text without backslashes gives HKF. That is where the
// Exchange=HKF in the expected documents comes from.
std::vector<RegSymbolInfoWarp> Symbols(std::initializer_list<const char*> texts) {
  std::vector<RegSymbolInfoWarp> keys;
  for (const char* text : texts) keys.emplace_back(text, true);
  return keys;
}

using Strings = std::vector<std::string>;

class BroadcastManageTest : public ::testing::Test {
 protected:
  // The spies are built before the APIs that get their addresses. The delegate then receives the
  // APIs and the manager, which must happen before a test makes its first subscription.
  BroadcastManageTest()
      : delegate_(std::make_unique<TestContextDelegate>()), trade_spi_(sent_), df_spi_(sent_), report_spi_(sent_) {
    trade_ = CTorviApi::CreateTorviApi();
    trade_->RegisterTorviSpi(&trade_spi_);
    df_ = CTorviDFApi::CreateTorviApi();
    df_->RegisterTorviSpi(&df_spi_);
    report_ = CTorviReportApi::CreateTorviApi();
    report_->RegisterTorviSpi(&report_spi_);
    delegate_->set_api_objects(trade_, df_, report_);
    delegate_->set_broadcast_manager(&manager_);
  }
  ~BroadcastManageTest() override {
    // The delegate holds raw pointers to the APIs, so it goes before they are released. The spies
    // are members and are destroyed after this body, so the APIs never outlive them.
    delegate_.reset();
    trade_->Release();
    df_->Release();
    report_->Release();
  }

  // Applies the queued subscription changes, then runs the deliveries they and earlier
  // pushes queued.
  void Settle() {
    // REQUEST must come first: a subscription applied there can queue a replay of the last push on
    // a delivery thread. With the order reversed, that replay could still be pending when the test
    // looks at its counts.
    delegate_->Flush(Thread::REQUEST);
    for (Thread::ID id : {Thread::API, Thread::DATA_FEED, Thread::DATA_FEED_TICKER}) delegate_->Flush(id);
  }
  // Settling first matters for changes that are queued on the REQUEST thread. Tests call
  // sent_.Take() directly after calls that send before they return, such as
  // UnregisterVistorBroadcast.
  Strings Sent() {
    Settle();
    return sent_.Take();
  }
  // The safe-close chain of one pane, to its end: its queued REQUEST work, its
  // subscriptions (on the REQUEST thread), then its queued deliveries. Deliveries that have
  // left their queues already are not waited for.
  void CloseSafely(void* pane) {
    // Queued subscriptions of the pane go first. Left in the queue, one could run after the
    // removal below and subscribe the closed pane again.
    delegate_->queue(Thread::REQUEST).RemoveTask(pane);
    delegate_->InvokeTaskOnRequestThread(
        boost::make_shared<torviapi_test::FunctionTask>([this, pane] { manager_.UnregisterVistorBroadcast(pane); }));
    // Waits until the removal has run. Clearing the delivery queues earlier would leave time for a
    // new push to queue another delivery for the pane.
    delegate_->Flush(Thread::REQUEST);
    for (Thread::ID id : {Thread::API, Thread::DATA_FEED, Thread::DATA_FEED_TICKER})
      delegate_->queue(id).RemoveTask(pane);
  }

  CBroadcastManage manager_;
  std::unique_ptr<TestContextDelegate> delegate_;
  // Declared before the three spies because they take a reference to it in the constructor's
  // initialiser list, and members are built in declaration order and destroyed in reverse.
  RegistrationLog sent_;
  RegistrationTradeSpi trade_spi_;
  RegistrationDataFeedSpi df_spi_;
  RegistrationReportSpi report_spi_;
  CTorviApi* trade_ = nullptr;
  CTorviDFApi* df_ = nullptr;
  CTorviReportApi* report_ = nullptr;
  Subscriber first_, second_;
  // A pane is identified by the address of its Subscriber. A test that passes the Subscriber
  // pointer itself as owner therefore means the same pane.
  void* const pane1_ = &first_;
  void* const pane2_ = &second_;
};

TEST_F(BroadcastManageTest, KeylessTypeRegistersWithFirstAndWithdrawsWithLastSubscriber) {
  EXPECT_EQ(manager_.RegCreditOrderPush(pane1_, first_.callback()), 1);
  EXPECT_EQ(manager_.RegCreditOrderPush(pane2_, second_.callback()), 1);
  EXPECT_EQ(Sent(), Strings{"CREDIT_ORDER_PUSH 1"});

  // The second pane still holds the type, so the server registration stays and nothing is sent.
  manager_.UnRegCreditOrderPush(pane1_);
  EXPECT_EQ(Sent(), Strings{});
  manager_.UnRegCreditOrderPush(pane2_);
  EXPECT_EQ(Sent(), Strings{"CREDIT_ORDER_PUSH 0"});
  // Nobody is subscribed now. If this push were kept, the registration below would replay it, and
  // the count of 0 at the end rules that out.
  manager_.Notify(BT_CREDIT_ORDER_PUSH, Keyless(BT_CREDIT_ORDER_PUSH));

  manager_.RegCreditOrderPush(pane1_, first_.callback());
  EXPECT_EQ(Sent(), Strings{"CREDIT_ORDER_PUSH 1"});
  EXPECT_EQ(first_.count(), 0u);
}

TEST_F(BroadcastManageTest, KeyIsRegisteredOnceAndWithdrawnWithItsLastSubscriber) {
  manager_.RegClientOrderPush("A1", pane1_, first_.callback());
  manager_.RegClientOrderPush("A1", pane2_, second_.callback());
  manager_.RegClientOrderPush("A2", pane2_, second_.callback());
  // Three calls give two documents: the second pane's request for A1 finds the key already
  // registered.
  EXPECT_EQ(Sent(), (Strings{"CLIENT_ORDER_PUSH 1 AccountID=A1", "CLIENT_ORDER_PUSH 1 AccountID=A2"}));

  manager_.UnRegClientOrderPush("A1", pane1_);
  // A3 was never subscribed to, so withdrawing it has no effect on the keys that are held.
  manager_.UnRegClientOrderPush("A3", pane1_);
  EXPECT_EQ(Sent(), Strings{});
  manager_.UnRegClientOrderPush("A1", pane2_);
  EXPECT_EQ(Sent(), Strings{"CLIENT_ORDER_PUSH 0 AccountID=A1"});
}

TEST_F(BroadcastManageTest, SymbolRegistrationsAreBatchedAndCarryOnlyNewKeys) {
  // Several new keys travel in one document as ROW elements. A single new key, as in the S4 case
  // below, is written as attributes of the element itself.
  manager_.RegSymbolPriceInfoPrice(Symbols({"S1", "S2", "S3"}), pane1_, first_.callback());
  EXPECT_EQ(Sent(), Strings{"SYMBOL_PRICEINFO_PRICE 1 [S1,S2,S3]"});

  // S2 is known; "S4" arrives once although named twice.
  manager_.RegSymbolPriceInfoPrice(Symbols({"S2", "S4", "S4"}), pane2_, second_.callback());
  EXPECT_EQ(Sent(), Strings{"SYMBOL_PRICEINFO_PRICE 1 Exchange=HKF Symbol=S4"});
  // Same symbol on another exchange: the same subscription.
  manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("S1", "NHK"), pane2_, second_.callback());
  // An empty list contains no new key, so it must not produce a document without rows.
  manager_.RegSymbolPriceInfoPrice(Symbols({}), pane2_, second_.callback());
  EXPECT_EQ(Sent(), Strings{});

  manager_.UnRegSymbolPriceInfoPrice(Symbols({"S1", "S2", "S3"}), pane1_);
  // The second pane also holds S2, and holds S1 through its NHK request, so S3 is the one key left
  // without a subscriber.
  EXPECT_EQ(Sent(), Strings{"SYMBOL_PRICEINFO_PRICE 0 Exchange=HKF Symbol=S3"});
  manager_.UnRegSymbolPriceInfoPrice(Symbols({"S1", "S2", "S4"}), pane2_);
  EXPECT_EQ(Sent(), Strings{"SYMBOL_PRICEINFO_PRICE 0 [S1,S2,S4]"});
}

TEST_F(BroadcastManageTest, AeCodeIsRegisteredUpperCasedAndWithdrawnAsGiven) {
  manager_.RegAEOrderPush("ae1", pane1_, first_.callback());
  EXPECT_EQ(Sent(), Strings{"AE_ORDER_PUSH 1 AECode=AE1"});
  // The push carries the upper-cased code, which is the form the subscription was stored under.
  manager_.Notify(BT_AE_ORDER_PUSH, AeOrderPush("AE1"));
  Settle();
  EXPECT_EQ(first_.count(), 1u);

  // Withdrawal looks the code up as it is written. "ae1" matches no stored key and sends nothing,
  // while "AE1" below ends the subscription.
  manager_.UnRegAEOrderPush("ae1", pane1_);
  EXPECT_EQ(Sent(), Strings{});
  manager_.UnRegAEOrderPush("AE1", pane1_);
  EXPECT_EQ(Sent(), Strings{"AE_ORDER_PUSH 0 AECode=AE1"});
}

TEST_F(BroadcastManageTest, PushesReachSubscribersByTypeKeyAndOwnerOnTheirThread) {
  manager_.RegClientOrderPush("A1", pane1_, first_.callback());
  manager_.RegClientOrderPush("A2", pane2_, second_.callback());
  manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("HSIZ4", true), pane1_, first_.callback());
  manager_.RegisterSymbolTicker(RegSymbolInfoWarp("HSIZ4", true), pane2_, second_.callback());
  manager_.RegSymbolExchangeMessage(pane2_, second_.callback());
  Settle();

  // The pointers are kept to compare addresses later: a subscriber must get the very object that
  // was passed to Notify, not a copy.
  BasePushRespond* order = OrderPush("A1");
  BasePushRespond* price = PricePush("HSIZ4", 1.5);
  BasePushRespond* ticker = TickerPush("HSIZ4");
  BasePushRespond* message = Keyless(BT_SYMBOL_EXCHANGEMESSAGE);
  manager_.Notify(BT_CLIENT_ORDER_PUSH, order);
  manager_.Notify(BT_SYMBOL_PRICEINFO_PRICE, price);
  manager_.Notify(BT_SYMBOL_TICKER, ticker);
  manager_.Notify(BT_SYMBOL_EXCHANGEMESSAGE, message);
  // Nobody holds these keys or types.
  manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("A3"));
  // These pushes must reach nobody. A wrong match would raise the counts of exactly two per pane
  // checked below.
  manager_.Notify(BT_SYMBOL_PRICEINFO_PRICE, PricePush("OTHER", 2));
  manager_.Notify(BT_CREDIT_ORDER_PUSH, Keyless(BT_CREDIT_ORDER_PUSH));
  // A record of the wrong class for its type makes no key.
  manager_.Notify(BT_CLIENT_ORDER_PUSH, Keyless(BT_CLIENT_ORDER_PUSH));
  Settle();

  // Deliveries on different threads come in no fixed order between them.
  const auto by_thread = [](const Received& a, const Received& b) { return a.thread < b.thread; };
  std::vector<Received> one = first_.received();
  // An assertion rather than an expectation, because the lines below index both elements.
  ASSERT_EQ(one.size(), 2u);
  // Each pane gets its two pushes on different threads, so sorting by thread gives one definite
  // order: API, then DATA_FEED, then DATA_FEED_TICKER.
  std::sort(one.begin(), one.end(), by_thread);
  EXPECT_EQ(one[0].record, order);
  EXPECT_EQ(one[0].thread, Thread::API);
  EXPECT_EQ(one[1].record, price);
  EXPECT_EQ(one[1].thread, Thread::DATA_FEED);
  std::vector<Received> two = second_.received();
  ASSERT_EQ(two.size(), 2u);
  std::sort(two.begin(), two.end(), by_thread);
  EXPECT_EQ(two[0].record, message);
  // The exchange message has no key, yet it is delivered on DATA_FEED. The thread follows from the
  // type and not from whether there is a key.
  EXPECT_EQ(two[0].thread, Thread::DATA_FEED);
  EXPECT_EQ(two[1].record, ticker);
  EXPECT_EQ(two[1].thread, Thread::DATA_FEED_TICKER);
}

TEST_F(BroadcastManageTest, RecordsNobodyWantsAreDestroyed) {
  // The counter is global and other tests destroy such records too, so it has to start from zero
  // here.
  g_destroyed = 0;
  manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("A1"));
  manager_.RegClientOrderPush("A1", pane1_, first_.callback());
  Settle();
  manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("A9"));
  // One for A1, pushed before anyone subscribed, and one for A9, which nobody holds. There is no
  // Settle in between, so an unwanted record must be gone by the time Notify returns.
  EXPECT_EQ(g_destroyed, 2);
  manager_.UnregisterAllBroadcast();
  manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("A1"));
  Settle();
  // The third is the A1 push after all subscriptions were removed. The count of 0 below also shows
  // that the early A1 push was not replayed to the later subscriber.
  EXPECT_EQ(g_destroyed, 3);
  EXPECT_EQ(first_.count(), 0u);
}

TEST_F(BroadcastManageTest, PriceCacheHoldsThePushBeforeSubscribersRun) {
  const char* symbol = "CACHE.ORDER.SYM";
  // Written on the delivery thread and read by the test, hence atomic. It tells three outcomes
  // apart: 0 if the callback never ran, -1 if the cache held nothing, 42.5 if the push was already
  // cached.
  std::atomic<double> seen{0};
  first_.on_receive = [&](const boost::shared_ptr<BasePushRespond>&) {
    boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> cached;
    CSymbolPriceInfo::GetInstance()->GetPriceInfoPricePtr(symbol, cached);
    seen = cached ? cached->LastPrice : -1;
  };
  manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp(symbol, false), pane1_, first_.callback());
  Settle();
  manager_.Notify(BT_SYMBOL_PRICEINFO_PRICE, PricePush(symbol, 42.5));
  Settle();
  EXPECT_EQ(first_.count(), 1u);
  EXPECT_EQ(seen, 42.5);
  // The cache is one instance for the whole process, so the entry is removed to keep it from other
  // tests.
  CSymbolPriceInfo::GetInstance()->DeletePriceInfoPrice(symbol);
}

TEST_F(BroadcastManageTest, NewSubscriberGetsTheLastPushWhereTheTypeKeepsIt) {
  manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("R1", true), pane1_, first_.callback());
  manager_.RegClientOrderPush("A1", pane1_, first_.callback());
  Settle();
  BasePushRespond* price = PricePush("R1", 3);
  manager_.Notify(BT_SYMBOL_PRICEINFO_PRICE, price);
  manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("A1"));
  Settle();
  // Discards the first registrations, so the check below covers what the second pane's requests
  // send: nothing, as both keys are already registered.
  sent_.Take();

  manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("R1", true), pane2_, second_.callback());
  manager_.RegClientOrderPush("A1", pane2_, second_.callback());
  EXPECT_EQ(Sent(), Strings{});
  const std::vector<Received> replayed = second_.received();
  // One replay out of two subscriptions: the last price is kept and replayed, the last order push
  // is not.
  ASSERT_EQ(replayed.size(), 1u);
  EXPECT_EQ(replayed[0].record, price);
  EXPECT_EQ(replayed[0].thread, Thread::DATA_FEED);

  // Asking again replays to the new callback; the visitor stays listed once, with its first.
  Subscriber again;
  manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("R1", true), pane1_, again.callback());
  Settle();
  EXPECT_EQ(again.count(), 1u);
  manager_.Notify(BT_SYMBOL_PRICEINFO_PRICE, PricePush("R1", 4));
  Settle();
  // Three calls: price 3, the order push and price 4. The subscriber named again got its replay
  // but not price 4, since the callback that was listed first stays in use.
  EXPECT_EQ(first_.count(), 3u);
  EXPECT_EQ(again.count(), 1u);
}

TEST_F(BroadcastManageTest, UnregisterVisitorWithdrawsOnlyWhatItAloneHeld) {
  manager_.RegCreditOrderPush(pane1_, first_.callback());
  manager_.RegClientOrderPush("A1", pane1_, first_.callback());
  manager_.RegSymbolPriceInfoPrice(Symbols({"V1", "V2"}), pane1_, first_.callback());
  manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("V2", true), pane2_, second_.callback());
  // Empties the log of the four registrations, so that the withdrawals can be compared on their
  // own.
  Sent();

  manager_.UnregisterVistorBroadcast(pane1_);
  // Read without Settle: the removal sends its documents before it returns. They come in type
  // order, as the credit type was subscribed to first but is withdrawn last. V2 is absent because
  // the second pane still holds it.
  EXPECT_EQ(sent_.Take(), (Strings{"CLIENT_ORDER_PUSH 0 AccountID=A1",
                                   "SYMBOL_PRICEINFO_PRICE 0 Exchange=HKF Symbol=V1", "CREDIT_ORDER_PUSH 0"}));
  manager_.Notify(BT_SYMBOL_PRICEINFO_PRICE, PricePush("V2", 1));
  manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("A1"));
  Settle();
  EXPECT_EQ(first_.count(), 0u);
  EXPECT_EQ(second_.count(), 1u);

  manager_.UnregisterAllBroadcast();
  EXPECT_EQ(sent_.Take(), Strings{"SYMBOL_PRICEINFO_PRICE 0 Exchange=HKF Symbol=V2"});
  // With no subscriptions left, a second call must send nothing.
  manager_.UnregisterAllBroadcast();
  EXPECT_EQ(sent_.Take(), Strings{});
}

TEST_F(BroadcastManageTest, ReRegisterSendsEveryRegistrationAgainInTypeOrder) {
  manager_.RegSymbolPriceInfoPrice(Symbols({"P2", "P1"}), pane1_, first_.callback());
  manager_.RegClientOrderPush("A2", pane1_, first_.callback());
  manager_.RegClientOrderPush("A1", pane2_, second_.callback());
  manager_.RegReportPush(pane1_, first_.callback());
  manager_.RegNewSymbolsList(pane1_, first_.callback());
  manager_.RegClientMarginvaluesPush("A1", static_cast<korvane_common::MarginAccountTypeType>(2), "USD", pane1_,
                                     first_.callback());
  const Strings first_time = Sent();
  // Six subscriptions but five documents: RegNewSymbolsList adds no server registration, and it is
  // absent from the repeated list below as well.
  EXPECT_EQ(first_time.size(), 5u);

  EXPECT_TRUE(manager_.ReRegisterDF());
  // Within a type the keys come sorted, A1 before A2 and P1 before P2, although they were
  // subscribed to in the opposite order.
  EXPECT_EQ(Sent(), (Strings{"CLIENT_MARGINVALUES_PUSH 1 AccountID=A1 Currency=USD MarginAccountType=2",
                             "CLIENT_ORDER_PUSH 1 AccountID=A1", "CLIENT_ORDER_PUSH 1 AccountID=A2",
                             "SYMBOL_PRICEINFO_PRICE 1 [P1,P2]", "REPORT_PUSH 1"}));
  EXPECT_EQ(delegate_->reregistrations(), 1);
  // No subscriber was added twice.
  manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("A2"));
  Settle();
  EXPECT_EQ(first_.count(), 1u);
}

TEST_F(BroadcastManageTest, QueuedChangesApplyInCallOrderAndClosedPanesNever) {
  manager_.RegClientOrderPush("A1", pane1_, first_.callback());
  manager_.UnRegClientOrderPush("A1", pane1_);
  // Opposite changes waiting in the queue are not cancelled against each other; each one sends its
  // document.
  EXPECT_EQ(Sent(), (Strings{"CLIENT_ORDER_PUSH 1 AccountID=A1", "CLIENT_ORDER_PUSH 0 AccountID=A1"}));

  // Hold the REQUEST thread while the pane subscribes and closes.
  base::WaitableEvent release(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  // This task occupies the REQUEST thread until release is signalled, so the two subscriptions
  // below are sure to be still queued when the pane's tasks are removed.
  delegate_->InvokeTaskOnRequestThread(boost::make_shared<torviapi_test::FunctionTask>([&release] { release.Wait(); }));
  manager_.RegClientOrderPush("A1", pane1_, first_.callback());
  manager_.RegCreditOrderPush(pane2_, second_.callback());
  delegate_->queue(Thread::REQUEST).RemoveTask(pane1_);
  // Must come before Sent(), which flushes the REQUEST thread and would otherwise wait for the
  // blocked task forever.
  release.Signal();
  EXPECT_EQ(Sent(), Strings{"CREDIT_ORDER_PUSH 1"});
}

TEST_F(BroadcastManageTest, EmptyCallbackIsRefusedAndSkipped) {
  // A refusal is reported as 0, where an accepted subscription returns 1. The empty log below
  // shows that the refused key is not registered with the server either.
  EXPECT_EQ(manager_.RegClientOrderPush("A1", pane1_, PushCallback()), 0);
  EXPECT_EQ(manager_.RegCreditOrderPush(pane1_, PushCallback()), 0);
  EXPECT_EQ(manager_.RegSymbolPriceInfoPrice(Symbols({"E1"}), pane1_, PushCallback()), 0);
  EXPECT_EQ(Sent(), Strings{});

  // A delivery that somehow holds an empty callback still reaches the others.
  std::vector<BroadcastSubscriber> subscribers{{pane1_, PushCallback()}, {pane2_, second_.callback()}};
  // Run on the test's own thread without the manager, because the manager would refuse the empty
  // callback. It stands first in the list, so skipping it must not end the loop.
  CBroadcastRtnTask(subscribers, boost::shared_ptr<BasePushRespond>(OrderPush("A1"))).Run();
  EXPECT_EQ(second_.count(), 1u);
}

TEST_F(BroadcastManageTest, OptionStatisticsWithdrawalWithFourTextsSelectsNothing) {
  manager_.RegSymboOptionStatPush("HSI", "HKF", "2412", "M", "C", pane1_, first_.callback());
  EXPECT_EQ(Sent(), Strings{"CLIENT_SYMBOL_OPTIONS_STAT 1 Exchange=HKF Market=M Month=2412 "
                            "Options=C SymbolClass=HSI"});
  // The subscription was made with five texts, the last being "C". Four texts match no held key,
  // so it stays until the pane as a whole is unregistered.
  manager_.UnRegSymboOptionStatPush("HSI", "HKF", "2412", "M", pane1_);
  EXPECT_EQ(Sent(), Strings{});
  manager_.UnregisterVistorBroadcast(pane1_);
  EXPECT_EQ(sent_.Take(), Strings{"CLIENT_SYMBOL_OPTIONS_STAT 0 Exchange=HKF Market=M Month=2412 "
                                  "Options=C SymbolClass=HSI"});
}

TEST_F(BroadcastManageTest, ClosedOwnerLeavesNothingBehindWhilePushesArrive) {
  // The closing pane comes second in the price list, after a subscriber that takes its
  // time, so that a delivery under way when the chain ends has still to reach it.
  // Every price push reaches that subscriber. The feeds keep only a few in flight: a backlog
  // that a loaded machine delivers slowly would take minutes to settle.
  constexpr int kInFlight = 16;
  // Counts price pushes handed to Notify but not yet finished by the second pane. Two feeds can
  // both read 15 and raise it to 17, so the limit is approximate, which is enough to keep the
  // backlog small.
  std::atomic<int> in_flight{0};
  second_.on_receive = [&in_flight](const boost::shared_ptr<BasePushRespond>&) {
    for (int i = 0; i < 50; ++i) std::this_thread::yield();
    --in_flight;
  };
  // The order of these two calls puts the slow pane ahead of the closing one in the price list.
  // The order subscription below adds deliveries on the API thread to the race.
  manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("RACE", true), pane2_, second_.callback());
  manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("RACE", true), pane1_, first_.callback());
  manager_.RegClientOrderPush("RACE", pane1_, first_.callback());
  Settle();

  std::atomic<bool> stop{false};
  std::vector<std::thread> feeds;
  for (int i = 0; i < 2; ++i) {
    feeds.emplace_back([&] {
      while (!stop) {
        if (in_flight < kInFlight) {
          // Counted before the push, because the delivery may run and count down before Notify
          // returns.
          ++in_flight;
          manager_.Notify(BT_SYMBOL_PRICEINFO_PRICE, PricePush("RACE", 1));
          manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("RACE"));
        }
        std::this_thread::yield();
      }
    });
  }
  while (second_.count() < 20) std::this_thread::yield();

  // The feeds keep pushing throughout, so the close races with deliveries at every stage: not yet
  // queued, queued, and already running.
  CloseSafely(pane1_);
  // From here on the pane may be gone: nothing may reach it any more.
  const size_t closed_at = first_.count();
  // Waiting for 20 more deliveries to the other pane proves that pushes still flow after the
  // close, so an unchanged count for the closed pane means something.
  const size_t other_at = second_.count();
  while (second_.count() < other_at + 20) std::this_thread::yield();
  stop = true;
  // The feeds must have ended before Settle, or they could queue new deliveries behind the flush.
  for (std::thread& feed : feeds) feed.join();
  Settle();
  // The callback refers to a local counter, so it is cleared once nothing can call it and before
  // that counter goes out of scope.
  second_.on_receive = nullptr;
  EXPECT_EQ(first_.count(), closed_at);
  EXPECT_GT(second_.count(), other_at);
}

TEST_F(BroadcastManageTest, ACloseWaitsForTheClosingPanesCallbackUnderWayOnADeliveryThread) {
  // The pane's own callback holds a price delivery (DATA_FEED) while the pane closes from
  // another thread. Were the close to end first, the pane could still be called after it.
  base::WaitableEvent entered(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  base::WaitableEvent release(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  std::atomic<bool> closed{false};
  std::atomic<bool> called_after_close{false};
  first_.on_receive = [&](const boost::shared_ptr<BasePushRespond>&) {
    entered.Signal();
    release.Wait();
    // Evaluated after release, which is where a close that had not waited would show up. Once
    // true, it stays true over later calls.
    called_after_close = called_after_close || closed;
  };
  manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("HOLD", true), pane1_, first_.callback());
  Settle();
  manager_.Notify(BT_SYMBOL_PRICEINFO_PRICE, PricePush("HOLD", 1));
  // Makes sure the callback is running before the close starts. Otherwise the close could simply
  // remove the delivery from the queue, and nothing would be tested.
  entered.Wait();

  // The close needs its own thread, since it blocks until this thread signals release.
  std::thread closer([&] {
    CloseSafely(pane1_);
    closed = true;
  });
  // Either the close has ended (wrongly) or it waits in the pane's gate.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!closed && DeliveryGate::WaitingClosesForTesting() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  EXPECT_FALSE(closed);
  EXPECT_EQ(DeliveryGate::WaitingClosesForTesting(), 1);
  release.Signal();
  closer.join();
  EXPECT_FALSE(called_after_close);

  first_.on_receive = nullptr;
  manager_.Notify(BT_SYMBOL_PRICEINFO_PRICE, PricePush("HOLD", 2));
  Settle();
  // The one call is the one that was held. The push after the close must not add another.
  EXPECT_EQ(first_.count(), 1u);
}

TEST_F(BroadcastManageTest, ACloseWaitingForACallbackUnderWayHoldsUpNoOtherSubscribersPush) {
  // The closing pane's order push (API) is held in its callback while the pane closes; a
  // price push to another pane (DATA_FEED) arrives meanwhile and must be delivered before
  // the held call returns.
  base::WaitableEvent entered(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  base::WaitableEvent release(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  first_.on_receive = [&](const boost::shared_ptr<BasePushRespond>&) {
    entered.Signal();
    release.Wait();
  };
  manager_.RegClientOrderPush("HOLD", pane1_, first_.callback());
  manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("FREE", true), pane2_, second_.callback());
  Settle();
  manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("HOLD"));
  entered.Wait();

  std::atomic<bool> closed{false};
  std::thread closer([&] {
    // Called directly, not through the REQUEST thread: the wait for a running callback belongs to
    // the removal itself.
    manager_.UnregisterVistorBroadcast(pane1_);
    closed = true;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!closed && DeliveryGate::WaitingClosesForTesting() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
  EXPECT_EQ(DeliveryGate::WaitingClosesForTesting(), 1);
  // From another thread: a push held up behind the close would hold up this thread too.
  std::thread feed([&] { manager_.Notify(BT_SYMBOL_PRICEINFO_PRICE, PricePush("FREE", 1)); });
  while (second_.count() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_EQ(second_.count(), 1u);
  // Checked before release, so the price was delivered while the close was still waiting.
  EXPECT_FALSE(closed);
  release.Signal();
  closer.join();
  // Joined after release on purpose: if the push were stuck behind the close, joining earlier
  // would block forever instead of letting the checks above report it.
  feed.join();
  first_.on_receive = nullptr;

  manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("HOLD"));
  Settle();
  EXPECT_EQ(first_.count(), 1u);
}

TEST_F(BroadcastManageTest, APaneThatLeavesFromItsOwnCallbackIsNotWaitedFor) {
  // The removal runs on the delivery thread inside the pane's own call: it must neither
  // wait for that call nor let a later push through.
  first_.on_receive = [this](const boost::shared_ptr<BasePushRespond>&) { manager_.UnregisterVistorBroadcast(pane1_); };
  // Subscribed to first, so this pane leaves while the delivery has still to reach the second one.
  manager_.RegClientOrderPush("SELF", pane1_, first_.callback());
  manager_.RegClientOrderPush("SELF", pane2_, second_.callback());
  Settle();
  manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("SELF"));
  Settle();
  first_.on_receive = nullptr;
  manager_.Notify(BT_CLIENT_ORDER_PUSH, OrderPush("SELF"));
  Settle();
  EXPECT_EQ(first_.count(), 1u);
  // Two calls: the pane that leaves in the middle of the first push does not cut that delivery
  // short for those after it.
  EXPECT_EQ(second_.count(), 2u);
}

TEST_F(BroadcastManageTest, DeliveryHeldUpByAnEarlierSubscriberSkipsAPaneClosedMeanwhile) {
  base::WaitableEvent entered(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  base::WaitableEvent release(base::WaitableEvent::ResetPolicy::MANUAL,
                              base::WaitableEvent::InitialState::NOT_SIGNALED);
  first_.on_receive = [&](const boost::shared_ptr<BasePushRespond>&) {
    entered.Signal();
    release.Wait();
  };
  // The first pane comes ahead of the second in both lists, so holding its callback stops the
  // delivery just before the pane that is going to close.
  for (Subscriber* subscriber : {&first_, &second_}) {
    manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("HOLD", true), subscriber, subscriber->callback());
    manager_.RegCreditOrderPush(subscriber, subscriber->callback());
  }
  Settle();

  // A price delivery (DATA_FEED) and a keyless one (API), each stopped in its first
  // subscriber while the second pane closes.
  struct Case {
    unsigned char type;
    // A function rather than a record, because Notify takes ownership and each case needs a fresh
    // one.
    std::function<BasePushRespond*()> push;
  } cases[] = {
      {BT_SYMBOL_PRICEINFO_PRICE, [] { return PricePush("HOLD", 1); }},
      {BT_CREDIT_ORDER_PUSH, [] { return Keyless(BT_CREDIT_ORDER_PUSH); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Manual events stay signalled. Without the resets, the second case would pass both waits at
    // once and never hold the delivery.
    entered.Reset();
    release.Reset();
    // Taken anew for each case: subscribing again below replays the kept price, so the count is
    // already 1 when the second case starts.
    const size_t closed_before = second_.count();
    manager_.Notify(c.type, c.push());
    entered.Wait();
    // Must return although the delivery is still held, because the held callback belongs to the
    // other pane. If it waited for that one, release would never be signalled.
    CloseSafely(pane2_);
    release.Signal();
    // Lets the held delivery go on to its second subscriber, which has closed since the delivery
    // was queued and must be skipped.
    Settle();
    EXPECT_EQ(second_.count(), closed_before);
    // Registered again for the next case.
    manager_.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("HOLD", true), pane2_, second_.callback());
    manager_.RegCreditOrderPush(pane2_, second_.callback());
    Settle();
  }
}

// In the cases, "A\\B" is one backslash and keeps HKF. Two backslashes give NHK, adjacent or not,
// but with detection off the same text stays HKF.
TEST(RegSymbolInfoWarpTest, DetectsTheExchangeFromBackslashes) {
  struct Case {
    const char* text;
    bool detect;
    const char* exchange;
  } cases[] = {
      {"HSIZ4", true, "HKF"},   {"A\\B", true, "HKF"},     {"A\\\\B", true, "NHK"},
      {"A\\B\\C", true, "NHK"}, {"A\\B\\C", false, "HKF"}, {"", true, "HKF"},
  };
  for (const Case& c : cases) {
    RegSymbolInfoWarp key(std::string(c.text), c.detect);
    // Detection leaves the symbol text whole, backslashes included.
    EXPECT_STREQ(key.symbol(), c.text);
    EXPECT_STREQ(key.exchange(), c.exchange) << c.text;
  }
  const std::string long_text(60, 'X');
  // Sixty characters are cut to 49, with a terminator after them.
  EXPECT_EQ(std::strlen(RegSymbolInfoWarp(long_text, true).symbol()), 49u);
}

TEST(RegSymbolInfoWarpTest, ComparesSymbolsOnly) {
  RegSymbolInfoWarp hkf("S1", "HKF"), nhk("S1", "NHK");
  // Equal for the same symbol on different exchanges, and neither is less than the other. This is
  // why a request for S1 on NHK joins the existing S1 subscription.
  EXPECT_EQ(hkf == nhk, 1);
  EXPECT_EQ(hkf < nhk, 0);
  EXPECT_EQ(nhk < hkf, 0);
  // A symbol that is a prefix of another sorts before it.
  EXPECT_EQ(RegSymbolInfoWarp("AB", "") < RegSymbolInfoWarp("ABC", ""), 1);
  // Bytes compare as unsigned: 0x7f is 127 and 0x80 is 128. As signed characters the second would
  // be -128 and the order would turn round.
  EXPECT_EQ(RegSymbolInfoWarp("A\x7f", "") < RegSymbolInfoWarp("A\x80", ""), 1);
  // Zeroed first, so the bytes after the copied texts are defined. The key built from it must give
  // back both fields unchanged.
  _RegSymbolInfo info{};
  std::strcpy(info.Symbol, "700");
  std::strcpy(info.Exchange, "SEHK");
  RegSymbolInfoWarp round(info);
  EXPECT_STREQ(round.info().Symbol, "700");
  EXPECT_STREQ(round.info().Exchange, "SEHK");
}

}  // namespace
