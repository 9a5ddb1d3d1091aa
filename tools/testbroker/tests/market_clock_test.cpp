// The market keeps the exchange's time, UTC+8, on a machine of any zone: the "Clock" answer
// that the terminal's exchange clock shows, a trade's stamp and a tick's time on the data
// feed, and the K-line history's trade date and bars; the book keeps the machine's local
// time (the logon time here). Each test runs in three zones, the exchange's among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

#include "market_data_fixture_for_testing.h"
#include "test_main/scoped_time_zone.h"
#include "testbroker/broker_clock.h"
#include "testsupport/handle_answer_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_kline_request.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/df_push_records.h"
#include "torviapi/df_records.h"
#include "torviapi/df_requests.h"
#include "torviapi/kline_records.h"
#include "torviapi/logon_records.h"
#include "torviapi/requests/reference_list_requests.h"

namespace testbroker_test {
namespace {

constexpr char kSymbol[] = "HSIF4";
// UTC, the exchange's own zone, and New York with its daylight saving.
constexpr const char* kZones[] = {"UTC0", "HKT-8", "EST5EDT,M3.2.0,M11.1.0"};

// "%Y%m%d%H%M%S" of `moment` in UTC+8 or in the machine's zone, reckoned apart from the
// broker's clock.
std::string ExchangeDigits(std::time_t moment) {
  const std::time_t shifted = moment + 8 * 3600;
  std::tm parts{};
  gmtime_r(&shifted, &parts);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &parts);
  return text;
}
std::string LocalDigits(std::time_t moment) {
  std::tm parts{};
  localtime_r(&moment, &parts);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &parts);
  return text;
}

template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Whether `text` begins with the digits `digits_of` gives a second from `before` to `after`.
::testing::AssertionResult NamesASecondBetween(const std::string& text, std::string (*digits_of)(std::time_t),
                                               std::time_t before, std::time_t after, std::size_t length = 14) {
  for (std::time_t second = before; second <= after; ++second) {
    const std::string digits = digits_of(second).substr(14 - length);
    if (text.compare(0, digits.size(), digits) == 0) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "\"" << text << "\" names no second from " << digits_of(before) << " to "
                                       << digits_of(after);
}

// The opening of the session, 09:00 in Hong Kong, of the exchange's day of `moment`.
std::time_t SessionOpening(std::time_t moment) { return moment - (moment + 8 * 3600) % 86400 + 9 * 3600; }

// How many of a session's one-minute bars, 09:00 to 16:00 in Hong Kong on Monday to Friday,
// have begun by `moment`.
int BarsBegunBy(std::time_t moment) {
  const std::time_t shifted = moment + 8 * 3600;
  std::tm parts{};
  gmtime_r(&shifted, &parts);
  if (parts.tm_wday == 0 || parts.tm_wday == 6 || moment < SessionOpening(moment)) return 0;
  return static_cast<int>(std::min<std::time_t>(7 * 60, (moment - SessionOpening(moment)) / 60 + 1));
}

class MarketClockTest : public MarketDataTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The zone is the machine's before the broker starts, and until it has stopped.
  MarketClockTest() : zone_(std::make_unique<test_main::ScopedTimeZone>(GetParam())) {}
  void TearDown() override {
    trader_.reset();
    broker_.Stop();
    zone_.reset();
  }

  std::unique_ptr<test_main::ScopedTimeZone> zone_;
};

TEST_P(MarketClockTest, TheClockAnswerATradeAndATickKeepTheExchangesTimeAndTheBookTheLocalTime) {
  const std::time_t before = std::time(nullptr);
  SignOn();
  SessionEvent logon;
  ASSERT_TRUE(trader_->WaitForLogonRecord(&logon));
  ASSERT_TRUE(logon.logon);
  ReplyView reply;
  tagSYSTEM_SETTING_REQUESTQUERY query;
  testsupport::PutText(query.QueryName, "Clock");
  ASSERT_TRUE(trader_->WaitForReply(trader_->api()->Req_system_setting_requestquery(&query), &reply));
  const std::string clock = reply.answer.Get("Clock");

  std::size_t cursor = 0;
  std::unique_ptr<DataFeedClientForTesting> feed = ConnectFeed(*trader_, &cursor);
  ASSERT_TRUE(feed);
  // A symbol's registration is answered with a trade as its quote stands.
  const char* symbols[] = {kSymbol};
  feed->api()->register_symbol_ticker(1, symbols, 1);
  FeedEvent event;
  ASSERT_TRUE(feed->WaitForPush(BT_SYMBOL_TICKER, &event, &cursor));
  const std::string trade = Text(std::static_pointer_cast<tagSYMBOL_TICKER_RSP>(event.push)->TimeStamp);
  tagCLIENT_SYMBOL_QUOTETICK tick_query;
  testsupport::PutText(tick_query.Symbol, kSymbol);
  std::string tick;
  for (int step = 0; step < 20 && tick.empty(); ++step) {
    ASSERT_TRUE(feed->WaitForReply(feed->api()->Req_client_symbol_quotetick(&tick_query), &event));
    auto ticks = std::dynamic_pointer_cast<tagCLIENT_SYMBOL_QUOTETICK_RSP>(event.reply);
    ASSERT_TRUE(ticks);
    if (ticks->TotalItem == 1) tick = Text(ticks->Items[0].EventTime);
    server().StepPrices();
  }
  ASSERT_EQ(8u, tick.size()) << "no trade of " << kSymbol;
  const std::time_t after = std::time(nullptr);

  EXPECT_EQ(17u, clock.size());
  EXPECT_TRUE(NamesASecondBetween(clock, &ExchangeDigits, before, after)) << "the Clock answer";
  EXPECT_TRUE(NamesASecondBetween(trade, &ExchangeDigits, before, after)) << "the trade's stamp";
  const std::string tick_digits = tick.substr(0, 2) + tick.substr(3, 2) + tick.substr(6, 2);
  EXPECT_TRUE(NamesASecondBetween(tick_digits, &ExchangeDigits, before, after, 6)) << "the tick's time " << tick;
  EXPECT_TRUE(NamesASecondBetween(Text(logon.logon->LogonTime), &LocalDigits, before, after)) << "the logon time";
}

// The clock a test sets names the exchange's time: late in its evening the trade date is
// still its day and the day's session its 09:00 to 16:00, whatever the machine's zone; the
// real clock's day and session are the exchange's too.
TEST_P(MarketClockTest, TheKLineHistoryKeepsTheExchangesDayAndSession) {
  testbroker::BrokerOptions options;
  options.clock_text = "20240131233000000";
  SignOn(options);
  KLineClient kline(market_data_port(), session_code_);
  ASSERT_TRUE(kline.WaitFor(StreamEvent::kConnect));
  delegate_.set_kline_api(kline.api());
  const auto ask = [](_RVK_KLineType type, std::uint32_t from, std::uint32_t to) {
    return testsupport::Answered(CAPIKLineRequest::CreateInstance(),
                                 [&](CAPIKLineRequest& handle) { handle.Request(kSymbol, type, from, to); });
  };
  // 31 January 2024 09:00 in Hong Kong.
  constexpr std::int32_t kOpening = 1706662800;
  auto minutes_handle = ask(static_cast<_RVK_KLineType>(1), 20240131, 20240131);
  const KLineDataRsp* minutes = testsupport::ReplyOf<KLineDataRsp>(minutes_handle);
  ASSERT_TRUE(minutes);
  EXPECT_EQ(20240131u, minutes->Header.BeginTradeDate);
  ASSERT_EQ(7 * 60, minutes->TotalItem);
  EXPECT_EQ(kOpening, minutes->Items[0].Time);
  EXPECT_EQ(kOpening + (7 * 60 - 1) * 60, minutes->Items[minutes->TotalItem - 1].Time);

  // By the real clock: the trade date is the exchange's day, and today's bars the session's
  // minutes of it begun by now.
  server().RunControlLine("clock real");
  const std::time_t before = std::time(nullptr);
  auto today_handle = ask(RVK_KLINE_TRADE_DAY_10, 0, 0);
  const std::time_t after = std::time(nullptr);
  const KLineDataRsp* today = testsupport::ReplyOf<KLineDataRsp>(today_handle);
  ASSERT_TRUE(today);
  const std::string date = std::to_string(today->Header.BeginTradeDate);
  EXPECT_TRUE(date == ExchangeDigits(before).substr(0, 8) || date == ExchangeDigits(after).substr(0, 8))
      << "the trade date " << date;
  EXPECT_TRUE(today->TotalItem == BarsBegunBy(before) || today->TotalItem == BarsBegunBy(after))
      << today->TotalItem << " of today's bars";
  if (today->TotalItem > 0) {
    const std::int32_t last = today->Items[today->TotalItem - 1].Time;
    EXPECT_EQ(last, SessionOpening(last) + (today->TotalItem - 1) * 60) << "the bar under way";
  }
  delegate_.set_kline_api(nullptr);
}

// The clock text names a moment of the exchange's time for the market, and of the local
// time for the book; any other text leaves the real clock's.
TEST_P(MarketClockTest, TheClockTextNamesTheExchangesTimeForTheMarketAndTheLocalTimeForTheBook) {
  std::tm parts{};
  parts.tm_year = 2024 - 1900;
  parts.tm_mon = 0;
  parts.tm_mday = 31;
  parts.tm_hour = 11;
  parts.tm_min = 25;
  parts.tm_sec = 30;
  parts.tm_isdst = -1;
  const std::int64_t local = std::mktime(&parts);
  // 31 January 2024 11:25:30 in Hong Kong.
  constexpr std::int64_t kExchange = 1706671530;
  for (const char* text : {"20240131112530000", "20240131112530"}) {
    EXPECT_EQ(local, testbroker::BrokerNow(text)) << text;
    EXPECT_EQ(kExchange, testbroker::MarketNow(text)) << text;
  }
  // The hour New York's clocks skip is one of the exchange's.
  EXPECT_EQ(1710009000, testbroker::MarketNow("20240310023000"));
  for (const char* text : {"", "1899", "20240231120000000", "20241301000000000", "20240131250000000", "2024013111253",
                           "2024-01-31 11:25", "abcdefghijklmnopq"}) {
    SCOPED_TRACE(text);
    const std::int64_t before = std::time(nullptr);
    const std::int64_t book = testbroker::BrokerNow(text);
    const std::int64_t market = testbroker::MarketNow(text);
    const std::int64_t after = std::time(nullptr);
    EXPECT_GE(book, before);
    EXPECT_LE(book, after);
    EXPECT_GE(market, before);
    EXPECT_LE(market, after);
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, MarketClockTest, ::testing::ValuesIn(kZones),
                         [](const auto& info) { return std::string(info.param).substr(0, 3); });

}  // namespace
}  // namespace testbroker_test
