// The chart against the local test broker, signed on through the client module's own
// sessions: its history and intraday requests go through the real context API and K-line
// session, and the bars it shows are the broker's; a request the cut leaves unanswered ends
// in the empty chart.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "chart_test_support.h"
#include "common_api/broadcast_manage2.h"
#include "common_api/server_connect_status.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "test_main/scoped_time_zone.h"
#include "testbroker/kline_history.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/client_module_for_testing.h"
#include "testsupport/log_capture_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/terminal_environment_for_testing.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/df_push_records.h"
#include "torviapi/reg_symbol_info_warp.h"
#include "trend_lib/base/trv_time.h"
#include "win32/ui_test_hooks.h"

namespace chart_testing {
namespace {

using namespace candle_chart;

// Records what the chart asks for and hands it on to the terminal's feed.
class ForwardingKLineFeed : public KLineFeed {
 public:
  ForwardingKLineFeed() : real_(CurrentKLineFeed()) { SetKLineFeedForTesting(this); }
  ~ForwardingKLineFeed() override { SetKLineFeedForTesting(nullptr); }
  std::time_t ExchangeNow() override { return real_.ExchangeNow(); }
  void RequestKLine(const std::string& symbol, _RVK_KLineType type, unsigned long from_day, unsigned long to_day,
                    base::WeakPtr<ContextAPISession> session, const tracked_objects::Location& location,
                    const Callback& callback) override {
    requests.push_back(symbol + " " + std::to_string(static_cast<int>(type)) + " " + std::to_string(from_day) + "-" +
                       std::to_string(to_day));
    real_.RequestKLine(symbol, type, from_day, to_day, session, location, callback);
  }
  bool ExchangeOf(const std::string& symbol, std::string* exchange) override {
    return real_.ExchangeOf(symbol, exchange);
  }

  std::vector<std::string> requests;

 private:
  KLineFeed& real_;
};

// What the quote board does with a symbol's trades: each SYMBOL_TICKER push becomes a 4039
// to the chart window, its time cut from the push's time stamp (YYYYMMDDhhmm... to
// YYMMDDhhmm).
class TickerRelay {
 public:
  TickerRelay(HWND chart, const std::string& symbol) : chart_(chart), symbol_(symbol) {
    IBroadcastManage2::Manager()->RegisterSymbolTicker(
        RegSymbolInfoWarp(symbol_, true), this,
        [this](const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure) {
          const auto* ticker = dynamic_cast<const tagSYMBOL_TICKER_RSP*>(push.get());
          if (ticker == nullptr || closure == nullptr || std::strlen(ticker->TimeStamp) < 12) return;
          ChartTickRecord tick{};
          std::memcpy(tick.time, ticker->TimeStamp + 2, 10);
          tick.price = ticker->Price;
          tick.quantity = ticker->Volume;
          *closure = [this, tick] {
            last_price = tick.price;
            ::SendMessage(chart_, WM_CHART_TICK, reinterpret_cast<WPARAM>(&tick), 0);
          };
        });
  }
  ~TickerRelay() { IBroadcastManage2::Manager()->UnRegisterSymbolTicker(RegSymbolInfoWarp(symbol_, true), this); }
  TickerRelay(const TickerRelay&) = delete;
  TickerRelay& operator=(const TickerRelay&) = delete;

  // The price of the last trade relayed, on the UI thread.
  double last_price = 0;

 private:
  HWND chart_;
  std::string symbol_;
};

// The moment of a minute chart's bar.
CTrvTime MinuteOf(CKData& minutes, int index) {
  CTrvTime moment;
  EXPECT_TRUE(moment.FromStockTimeMin(minutes.ElementAt(index).date));
  return moment;
}

// Monday 2026-12-14 10:30, an hour and a half into the broker's session.
constexpr char kClock[] = "20261214103000000";

class ChartBrokerTest : public ::testing::Test {
 protected:
  void Start(testbroker::KLineFault fault = testbroker::KLineFault::kNone, const char* clock = kClock) {
    broker_.RegisterDevice(testsupport::kTrader);
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    options.clock_text = clock;
    options.kline_fault = fault;
    broker_.Start(options);
    module_ = std::make_unique<testsupport::ClientModuleForTesting>(/*cache_main_window=*/true);
    ASSERT_TRUE(module_->SignOnAndLoad(broker_, testsupport::kTrader, testsupport::kTraderPassword, "A1"));
    config_store::SetConfigFolderForTesting(CString(folder_.Native("Config").c_str()));
    ASSERT_TRUE(host_.CreateHost(CSize(680, 520)));
    chart_ = std::make_unique<TestModule>();
    ASSERT_EQ(chart_->RegisterModule(host_.GetSafeHwnd()), 1);
    feed_ = std::make_unique<ForwardingKLineFeed>();
  }
  void TearDown() override {
    feed_.reset();
    if (chart_) chart_->UnRegisterModule(host_.GetSafeHwnd());
    chart_.reset();
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
    module_.reset();
    config_store::SetConfigFolderForTesting(CString());
  }
  CStockGraph& graph() { return chart_->graph(); }
  void Show(const std::u16string& symbol, int kType) {
    ChartSymbolRecord record = Symbol(2, symbol);
    ::SendMessage(host_.GetSafeHwnd(), WM_CHART_SET_SYMBOL, reinterpret_cast<WPARAM>(&record), kType);
  }
  bool Live() {
    return testsupport::PumpUntil([&] { return graph().GetFeedState() == 4; });
  }

  // The machine's zone, when a test sets one: set before the broker starts, and put back
  // once everything else has stopped.
  std::unique_ptr<test_main::ScopedTimeZone> zone_;
  testsupport::TerminalEnvironmentForTesting environment_;
  testsupport::BrokerForTesting broker_;
  testsupport::LogCaptureForTesting log_;
  testsupport::TempFolderForTesting folder_;
  std::unique_ptr<testsupport::ClientModuleForTesting> module_;
  kit_testing::TestHost host_;
  std::unique_ptr<TestModule> chart_;
  std::unique_ptr<ForwardingKLineFeed> feed_;
};

TEST_F(ChartBrokerTest, ADayChartShowsTheBrokersHistoryWithTodaysBarAndTheFiveMinuteChartTheLastTwoDays) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Show(u"HSIF4", CKData::ktypeDay);
  ASSERT_TRUE(Live()) << "state " << graph().GetFeedState();
  ASSERT_EQ(feed_->requests.size(), 2u);
  EXPECT_EQ(feed_->requests[0], "HSIF4 7 20000101-20261214");
  EXPECT_EQ(feed_->requests[1], "HSIF4 10 0-0") << "HSIF4 trades on HKF";
  // Every trading day of the broker's history, today's last, folded from today's minutes.
  CKData& days = graph().GetShownKData();
  const std::vector<std::uint32_t> trading = testbroker::TradingDays(testbroker::kDayHistoryFirstDate, 20261214);
  ASSERT_EQ(days.GetSize(), static_cast<int>(trading.size()));
  EXPECT_EQ(days.ElementAt(0).date, trading.front());
  EXPECT_EQ(days.ElementAt(days.GetSize() - 1).date, 20261214u);
  for (int i = 1; i < days.GetSize(); ++i) ASSERT_GT(days.ElementAt(i).date, days.ElementAt(i - 1).date) << i;

  // The walk moves: its trades reach the chart as the host turns them into 4039.
  {
    TickerRelay relay(host_.GetSafeHwnd(), "HSIF4");
    const float before = days.ElementAt(days.GetSize() - 1).close;
    const int count = days.GetSize();
    bool moved = false;
    for (int step = 0; step < 20 && !moved; ++step) {
      broker_.server().StepPrices();
      moved = testsupport::PumpUntil([&] { return days.ElementAt(days.GetSize() - 1).close != before; },
                                     std::chrono::milliseconds(500));
    }
    EXPECT_TRUE(moved) << "no trade moved today's close";
    EXPECT_FLOAT_EQ(days.ElementAt(days.GetSize() - 1).close, static_cast<float>(relay.last_price))
        << "today's bar ends at the walk's price";
    EXPECT_EQ(days.GetSize(), count) << "the trades of today fold into today's bar";
  }

  feed_->requests.clear();
  ::SendMessage(host_.GetSafeHwnd(), WM_COMMAND, 12334, 0);
  ASSERT_TRUE(Live());
  ASSERT_EQ(feed_->requests.size(), 2u);
  EXPECT_EQ(feed_->requests[0], "HSIF4 3 20261212-20261214") << "two days before the exchange's clock";
  CKData& fives = graph().GetShownKData();
  ASSERT_GT(fives.GetSize(), 0);
  CTrvTime first;
  ASSERT_TRUE(first.FromStockTimeMin(fives.ElementAt(0).date));
  EXPECT_GE(first.ToStockTimeDay(), 20261211u) << "Friday's bars, the last trading day before";
  CTrvTime last;
  ASSERT_TRUE(last.FromStockTimeMin(fives.ElementAt(fives.GetSize() - 1).date));
  EXPECT_EQ(last.ToStockTimeDay(), 20261214u);
  EXPECT_EQ(last.GetMinute() % 5, 0);
}

TEST_F(ChartBrokerTest, AnotherExchangesSymbolAsksForTypeElevenAndAPartialBarIsLeftOut) {
  ASSERT_NO_FATAL_FAILURE(Start(testbroker::KLineFault::kPartialBar));
  Show(u"CME\\NQ\\2403", CKData::ktypeDay);
  ASSERT_TRUE(Live()) << "state " << graph().GetFeedState();
  ASSERT_EQ(feed_->requests.size(), 2u);
  EXPECT_EQ(feed_->requests[1], "CME\\NQ\\2403 11 0-0");
  CKData& days = graph().GetShownKData();
  const std::vector<std::uint32_t> trading = testbroker::TradingDays(testbroker::kDayHistoryFirstDate, 20261214);
  EXPECT_EQ(days.GetSize(), static_cast<int>(trading.size())) << "the whole bars, not the partial one";
  for (int i = 0; i < days.GetSize(); ++i) ASSERT_GT(days.ElementAt(i).close, 0) << i;
}

// The broker's session stands at its own hours on the chart's axis, whatever the machine's
// zone, and a trade stamped in the minute under way lands in that minute's bar.
TEST_F(ChartBrokerTest, AMinuteChartShowsTheSessionsHoursAndATradeOfTheMinuteUnderWayJoinsItsBar) {
  ASSERT_NO_FATAL_FAILURE(Start());
  Show(u"HSIF4", CKData::ktypeMin1);
  ASSERT_TRUE(Live()) << "state " << graph().GetFeedState();
  CKData& minutes = graph().GetShownKData();
  ASSERT_GT(minutes.GetSize(), 0);
  const auto Moment = [&](int index) { return MinuteOf(minutes, index); };
  const CTrvTime first = Moment(0);
  EXPECT_EQ(first.GetHour(), 9) << "the session opens at 09:00";
  EXPECT_EQ(first.GetMinute(), 0);
  const int count = minutes.GetSize();
  const CTrvTime last = Moment(count - 1);
  EXPECT_EQ(last.ToStockTimeDay(), 20261214u);
  EXPECT_EQ(last.GetHour(), 10) << "the bar under way at the broker's 10:30";
  EXPECT_EQ(last.GetMinute(), 30);

  // A trade as the data feed stamps it at the broker's clock: Monday 10:30.
  ChartTickRecord tick{};
  std::memcpy(tick.time, "2612141030", 10);
  tick.price = minutes.ElementAt(count - 1).high + 5;
  tick.quantity = 3;
  const float volume = minutes.ElementAt(count - 1).volume;
  ::SendMessage(host_.GetSafeHwnd(), WM_CHART_TICK, reinterpret_cast<WPARAM>(&tick), 0);
  ASSERT_EQ(minutes.GetSize(), count) << "the trade's minute is the last bar's";
  EXPECT_FLOAT_EQ(minutes.ElementAt(count - 1).close, static_cast<float>(tick.price));
  EXPECT_FLOAT_EQ(minutes.ElementAt(count - 1).high, static_cast<float>(tick.price));
  EXPECT_FLOAT_EQ(minutes.ElementAt(count - 1).volume, volume + 3);
}

// On a machine in another zone than the exchange's, late in the exchange's evening: the
// chart asks for the exchange's days, which the machine's clock would have put a day later,
// and shows the session's minutes of the exchange's day; a trade stamped in the evening
// lands in the bar of its stamp's minute.
TEST_F(ChartBrokerTest, InAnotherZoneTheChartKeepsTheExchangesDayAndATradesMinute) {
  zone_ = std::make_unique<test_main::ScopedTimeZone>("EST5EDT,M3.2.0,M11.1.0");
  // Monday 2026-12-14 20:30 in Hong Kong, 07:30 in New York.
  ASSERT_NO_FATAL_FAILURE(Start(testbroker::KLineFault::kNone, "20261214203000000"));
  Show(u"HSIF4", CKData::ktypeMin1);
  ASSERT_TRUE(Live()) << "state " << graph().GetFeedState();
  ASSERT_EQ(feed_->requests.size(), 2u);
  EXPECT_EQ(feed_->requests[0], "HSIF4 1 20261212-20261214") << "two days before the exchange's clock";
  CKData& minutes = graph().GetShownKData();
  ASSERT_GT(minutes.GetSize(), 0);
  const auto Moment = [&](int index) { return MinuteOf(minutes, index); };
  const int count = minutes.GetSize();
  const CTrvTime closing = Moment(count - 1);
  EXPECT_EQ(closing.ToStockTimeDay(), 20261214u);
  EXPECT_EQ(closing.GetHour() * 100 + closing.GetMinute(), 1559) << "the session's last minute";

  // A trade as the data feed stamps it at the broker's clock, 20:30 in Hong Kong.
  ChartTickRecord tick{};
  std::memcpy(tick.time, "2612142030", 10);
  tick.price = minutes.ElementAt(count - 1).close;
  tick.quantity = 2;
  ::SendMessage(host_.GetSafeHwnd(), WM_CHART_TICK, reinterpret_cast<WPARAM>(&tick), 0);
  ASSERT_EQ(minutes.GetSize(), count + 1) << "the trade after the session starts a bar of its own";
  const CTrvTime trade = Moment(count);
  EXPECT_EQ(trade.ToStockTimeDay(), 20261214u);
  EXPECT_EQ(trade.GetHour() * 100 + trade.GetMinute(), 2030) << "the bar of the trade's minute";
}

// The K-line server takes the history request and never answers, until the market-data
// connection is cut: the request then fails, and the chart leaves its loading state for the
// empty chart's notice rather than wait for ever. Nothing is asked again by itself; the next
// period the person picks is asked for on the new connection.
TEST_F(ChartBrokerTest, AHistoryRequestTheCutLeavesUnansweredEndsInTheEmptyChart) {
  ASSERT_NO_FATAL_FAILURE(Start(testbroker::KLineFault::kNoAnswer));
  Show(u"HSIF4", CKData::ktypeDay);
  ASSERT_TRUE(log_.WaitForText("K-line request left unanswered"));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(graph().GetFeedState(), 2) << "the history is asked for";

  broker_.server().RunControlLine("drop-market-data");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return graph().GetFeedState() != 2; })) << "the chart waits for ever";
  EXPECT_EQ(graph().GetShownKData().GetSize(), 0);
  EXPECT_EQ(feed_->requests.size(), 1u) << "nothing is asked again by itself";
  for (const int language : {0, 2}) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    ::InvalidateRect(host_.GetSafeHwnd(), nullptr, TRUE);
    win32::PumpUntilIdleForTesting();
    WritePicture(host_.GetSafeHwnd(), std::string("cut_history_") + (language == 0 ? "en" : "zh_CN"));
  }
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);

  ServerConnectStatus& status = *module_->delegate()->GetServerConnectStatus();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    for (const auto& entry : status.GetServerStatusList()) {
      if (entry.type == ServerConnectStatus::SERVER_MARKET_DATA)
        return entry.status == ServerConnectStatus::STATUS_CONNECTED;
    }
    return false;
  }));
  ::SendMessage(host_.GetSafeHwnd(), WM_COMMAND, 12334, 0);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return log_.Text().find("K-line request left unanswered") != log_.Text().rfind("K-line request left unanswered");
  })) << "the five-minute history is asked for on the new connection";
  ASSERT_EQ(feed_->requests.size(), 2u);
  EXPECT_EQ(feed_->requests[1], "HSIF4 3 20261212-20261214");
}

}  // namespace
}  // namespace chart_testing
