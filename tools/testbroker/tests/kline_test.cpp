// The market-data port's K-line side against the terminal's own TCP session, CTorviKLineApi
// and K-line request handle: the session check, the bars of every K type up to the broker's
// clock (set by each test), dates that name no day, and the faults as the terminal meets them.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <ctime>
#include <memory>

#include "korvane/packet_codec.h"
#include "market_data_fixture_for_testing.h"
#include "raw_connection_for_testing.h"
#include "testbroker/price_walk.h"
#include "testsupport/handle_answer_for_testing.h"
#include "torviapi/api_kline_request.h"
#include "torviapi/kline_records.h"

namespace testbroker_test {
namespace {

using testsupport::Answered;
using testsupport::ReplyOf;

constexpr char kKLineSymbol[] = "HSIF4";

// Uses the time zone of the machine, so it is meant for times made by Noon; the times of bars go
// through ExchangeParts.
std::tm LocalParts(std::time_t time) {
  std::tm parts{};
  localtime_r(&time, &parts);
  return parts;
}

// A bar's time as the terminal reads it: the exchange's fields, in UTC+8.
std::tm ExchangeParts(std::time_t time) {
  // Adding eight hours and then splitting as UTC gives the exchange's fields whatever zone the
  // machine is in: 01:00 UTC becomes 09:00.
  const std::time_t shifted = time + 8 * 3600;
  std::tm parts{};
  gmtime_r(&shifted, &parts);
  return parts;
}

// Packs the date as yyyymmdd: tm_year 124, tm_mon 0 and tm_mday 31 give 20240131. Dates in this
// form compare as numbers in calendar order.
std::uint32_t DateOf(const std::tm& parts) {
  return static_cast<std::uint32_t>((parts.tm_year + 1900) * 10000 + (parts.tm_mon + 1) * 100 + parts.tm_mday);
}

// Only Saturday (6) and Sunday (0) are left out. Public holidays count as trading days, so Monday
// 1 January 2024 is expected to have a bar.
bool IsWeekday(const std::tm& parts) { return parts.tm_wday != 0 && parts.tm_wday != 6; }

// Noon of a date, local time.
std::time_t Noon(std::uint32_t date) {
  std::tm parts{};
  parts.tm_year = static_cast<int>(date / 10000) - 1900;
  parts.tm_mon = static_cast<int>(date / 100 % 100) - 1;
  parts.tm_mday = static_cast<int>(date % 100);
  // Noon leaves room on both sides: when a day is added as 86400 seconds, a change to or from
  // summer time moves the hour but not the date.
  parts.tm_hour = 12;
  // A negative value has mktime work out whether summer time applies on that date.
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

// The broker's clock of the tests: Wednesday 31 January 2024, 11:25:30 of the exchange's
// time, a trading day two and a half hours into its session.
constexpr char kClock[] = "20240131112530000";
// Has to stay the date part of kClock, since the tests compare trade dates and last bars with it.
constexpr std::uint32_t kClockDate = 20240131;

// The intraday K types and their bars' minutes.
constexpr struct {
  // Every period divides the 420 minutes of a session evenly, so a full day has 420 / minutes bars
  // and no short one at its end. The types do not rise with the minutes: 23 is the ten-minute bar.
  int type;
  int minutes;
} kIntradayPeriods[] = {{1, 1}, {2, 3}, {3, 5}, {4, 15}, {5, 30}, {6, 60}, {23, 10}};

// Both ends count. 1 to 31 January 2024 gives 23: four full weeks of five days and the Monday to
// Wednesday after them. A last date before the first gives 0.
int WeekdaysBetween(std::uint32_t first, std::uint32_t last) {
  int count = 0;
  for (std::time_t day = Noon(first); DateOf(LocalParts(day)) <= last; day += 86400)
    count += IsWeekday(LocalParts(day));
  return count;
}

// A request record as the K-line API sends it, framed for a bare connection.
std::string KLineFrame(std::size_t length) {
  _RVK_Request_KLine request{};
  std::strcpy(request.Symbol, kKLineSymbol);
  request.KType = RVK_KLINE_DAY;
  std::string bytes(reinterpret_cast<const char*>(&request), sizeof(request));
  // Cuts the record short or pads it with zero bytes, so a test can send a wrong length inside a
  // packet that is framed correctly.
  bytes.resize(length, '\0');
  auto packet = boost::make_shared<common::MessageBuffer>();
  // The option marks the packet as a K-line record, unlike the XML-like documents that the same
  // connection carries for the session check and the heartbeat.
  korvane::net::PacketCodec::EncodePacket(bytes.data(), static_cast<std::uint32_t>(bytes.size()),
                                          korvane_common::PACKET_OPTION_KLINE, packet);
  // The size is passed along because the record holds zero bytes, at which a plain C string would
  // end.
  return std::string(packet->data.get(), packet->size);
}

// A test first calls StartKLine, or SignOn when it needs only a bare connection, and then asks
// through Ask. The delegate is lent the API that kline_ owns, so the two have to be set and
// cleared in step.
class KLineTest : public MarketDataTest {
 protected:
  void StartKLine(testbroker::BrokerOptions options = testbroker::BrokerOptions()) {
    // A test that sets its own clock keeps it; the others get kClock, so no result depends on the
    // real date.
    if (options.clock_text.empty()) options.clock_text = kClock;
    SignOn(options);
    // The client is given the session code, so the sign-on has to come before it.
    kline_ = std::make_unique<KLineClient>(market_data_port(), session_code_);
    // This assertion leaves StartKLine only and not the test that called it; the API is then not
    // handed to the delegate.
    ASSERT_TRUE(kline_->WaitFor(StreamEvent::kConnect));
    delegate_.set_kline_api(kline_->api());
  }

  // The delegate lets go of the API here, because kline_ is destroyed with the fixture after
  // TearDown.
  void TearDown() override { delegate_.set_kline_api(nullptr); }

  boost::shared_ptr<CAPIKLineRequest> Ask(const std::string& symbol, _RVK_KLineType type, std::uint32_t from,
                                          std::uint32_t to) {
    // Answered sends the request through the lambda and gives the handle back; ReplyOf then reads
    // the reply from that handle. Callers keep the handle in a variable for as long as they look
    // at the bars.
    return Answered(CAPIKLineRequest::CreateInstance(),
                    [&](CAPIKLineRequest& handle) { handle.Request(symbol, type, from, to); });
  }

  // A bare connection past the session check.
  std::unique_ptr<RawConnection> VerifiedRawConnection() {
    auto raw = std::make_unique<RawConnection>(market_data_port(), false);
    ReplyView reply;
    // The conditions run in order, so the reply is looked at only once the send and the receive
    // have succeeded. Any failure gives nullptr, which callers have to check.
    if (!raw->Send(RequestDocument("SessionVerifyReq", session_code_, "")) || !raw->Receive(&reply) ||
        reply.answer.Get("Result") != "1") {
      return nullptr;
    }
    return raw;
  }

  // Owns the connection and the API whose pointer the delegate holds; clear the delegate before
  // resetting it.
  std::unique_ptr<KLineClient> kline_;
};

TEST_F(KLineTest, DailyBarsAreTheTradingDaysOfTheRangeWithTheHeaderEchoed) {
  StartKLine();
  auto handle = Ask(kKLineSymbol, RVK_KLINE_DAY, 20240101, 20240131);
  const KLineDataRsp* reply = ReplyOf<KLineDataRsp>(handle);
  ASSERT_TRUE(reply);
  EXPECT_EQ(kKLineSymbol, KLineSymbolOf(reply->Header));
  EXPECT_EQ(RVK_KLINE_DAY, reply->Header.KType);
  EXPECT_EQ(kClockDate, reply->Header.BeginTradeDate) << "the trade date at offset 40";
  // 23 weekdays are expected, the clock's own day among them although its session is still under
  // way.
  ASSERT_EQ(WeekdaysBetween(20240101, 20240131), reply->TotalItem);
  std::int32_t previous = 0;
  for (int n = 0; n < reply->TotalItem; ++n) {
    const _RVK_KLineData& bar = reply->Items[n];
    const std::tm parts = ExchangeParts(bar.Time);
    EXPECT_TRUE(IsWeekday(parts)) << n;
    EXPECT_GE(DateOf(parts), 20240101u);
    EXPECT_LE(DateOf(parts), 20240131u);
    // Strictly rising times rule out duplicates as well as a wrong order, and the start value 0
    // makes the first bar's time positive.
    EXPECT_GT(bar.Time, previous);
    EXPECT_LE(bar.Low, std::min(bar.Open, bar.Close));
    EXPECT_GE(bar.High, std::max(bar.Open, bar.Close));
    EXPECT_GT(bar.Volume, 0u);
    previous = bar.Time;
  }

  // A year before the history is no error: the reply comes with its header and no bars, and an
  // unknown symbol is answered in the same way with its name echoed.
  auto before_handle = Ask(kKLineSymbol, RVK_KLINE_DAY, 20190101, 20191231);
  const KLineDataRsp* before_history = ReplyOf<KLineDataRsp>(before_handle);
  ASSERT_TRUE(before_history);
  EXPECT_EQ(0, before_history->TotalItem);
  auto unknown_handle = Ask("NO-SUCH", RVK_KLINE_DAY, 20240101, 20240131);
  const KLineDataRsp* unknown = ReplyOf<KLineDataRsp>(unknown_handle);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(0, unknown->TotalItem);
  EXPECT_EQ("NO-SUCH", KLineSymbolOf(unknown->Header));
}

TEST_F(KLineTest, IntradayBarsAreSpacedByTheirPeriodsAndTodaysBarsEndAtTheWalk) {
  // After the session's close: today's bars are all there.
  testbroker::BrokerOptions options;
  options.clock_text = "20240131163000000";
  StartKLine(options);
  // An earlier day and the clock's own day must look alike once the session is over.
  for (const std::uint32_t day : {20240130u, kClockDate}) {
    for (const auto& period : kIntradayPeriods) {
      SCOPED_TRACE(std::to_string(day) + " type " + std::to_string(period.type));
      auto handle = Ask(kKLineSymbol, static_cast<_RVK_KLineType>(period.type), day, day);
      const KLineDataRsp* reply = ReplyOf<KLineDataRsp>(handle);
      ASSERT_TRUE(reply);
      // For example 140 three-minute bars, 42 ten-minute bars and 7 hourly ones.
      ASSERT_EQ(7 * 60 / period.minutes, reply->TotalItem);
      const std::tm first = ExchangeParts(reply->Items[0].Time);
      EXPECT_EQ(day, DateOf(first));
      EXPECT_EQ(9, first.tm_hour);
      EXPECT_EQ(0, first.tm_min);
      // The same gap throughout means the session has no break: 420 minutes from 09:00 run to
      // 16:00.
      for (int n = 1; n < reply->TotalItem; ++n) {
        ASSERT_EQ(period.minutes * 60, reply->Items[n].Time - reply->Items[n - 1].Time) << n;
      }
    }
  }

  // A second walk from the same seed data and the default random seed, which the broker's options
  // leave unchanged here, gives the same prices as the broker's as long as both take the same
  // steps.
  testbroker::PriceWalk replay(seed(), testbroker::BrokerOptions().random_seed);
  // The first round compares before any step has been taken, the next two after one and two steps.
  for (int step = 0; step < 3; ++step) {
    for (const _RVK_KLineType type : {RVK_KLINE_TRADE_DAY_10, RVK_KLINE_TRADE_DAY_11}) {
      SCOPED_TRACE(type);
      // These two types are asked for with zero dates and answer with the day of the broker's
      // clock.
      auto handle = Ask(kKLineSymbol, type, 0, 0);
      const KLineDataRsp* reply = ReplyOf<KLineDataRsp>(handle);
      ASSERT_TRUE(reply);
      EXPECT_EQ(kClockDate, reply->Header.BeginTradeDate);
      ASSERT_EQ(7 * 60, reply->TotalItem);
      EXPECT_EQ(kClockDate, DateOf(ExchangeParts(reply->Items[0].Time)));
      EXPECT_EQ(replay.Find(kKLineSymbol)->last, reply->Items[reply->TotalItem - 1].Close) << "step " << step;
    }
    // Both walks step together; a step of one alone would make the next comparison of the last
    // close fail.
    server().StepPrices();
    replay.Step();
  }
}

// Bars begun by the broker's clock and no later, on trading days only: during the session
// today's end with the bar under way, before it and on a Saturday there are none of today's.
TEST_F(KLineTest, BarsEndAtTheBrokersClockAndOnlyTradingDaysHaveThem) {
  StartKLine();
  // One second before the session opens at 09:00.
  constexpr char kBeforeOpen[] = "20240131085959000";
  constexpr char kSaturday[] = "20240203112530000";
  // Ranges may reach past the clock: 30 January to 2 February gives the 420 minutes of the 30th
  // and the 146 begun on the 31st. On Saturday the hours of 1 to 3 February are two days of 7, the
  // last begun on Friday at 15:00.
  const struct {
    const char* clock;
    int type;
    std::uint32_t from;
    std::uint32_t to;
    // At 11:25 the session is 145 minutes old, so the count is 145 / minutes rounded down, plus
    // the bar under way. Three minutes give 48 + 1 = 49 with the last begun at 11:24; fifteen give
    // 9 + 1 = 10 with the last at 11:15.
    int bars;
    // The last bar's start, yyyymmddhhmm; 0 for no bars.
    std::uint64_t last_start;
  } kCases[] = {
      {kClock, RVK_KLINE_DAY, 20240129, 20240202, 3, 202401310000},
      {kClock, 1, kClockDate, kClockDate, 146, 202401311125},
      {kClock, 2, kClockDate, kClockDate, 49, 202401311124},
      {kClock, 3, kClockDate, kClockDate, 30, 202401311125},
      {kClock, 4, kClockDate, kClockDate, 10, 202401311115},
      {kClock, 5, kClockDate, kClockDate, 5, 202401311100},
      {kClock, 6, kClockDate, kClockDate, 3, 202401311100},
      {kClock, 23, kClockDate, kClockDate, 15, 202401311120},
      {kClock, 1, 20240130, 20240202, 420 + 146, 202401311125},
      {kClock, RVK_KLINE_TRADE_DAY_10, 0, 0, 146, 202401311125},
      {kClock, RVK_KLINE_TRADE_DAY_11, 0, 0, 146, 202401311125},
      {kBeforeOpen, RVK_KLINE_DAY, 20240129, 20240131, 2, 202401300000},
      {kBeforeOpen, 1, 20240130, 20240131, 420, 202401301559},
      {kBeforeOpen, RVK_KLINE_TRADE_DAY_10, 0, 0, 0, 0},
      {kSaturday, RVK_KLINE_DAY, 20240129, 20240203, 5, 202402020000},
      {kSaturday, 1, 20240203, 20240203, 0, 0},
      {kSaturday, 6, 20240201, 20240203, 14, 202402021500},
      {kSaturday, RVK_KLINE_TRADE_DAY_10, 0, 0, 0, 0},
      {kSaturday, RVK_KLINE_TRADE_DAY_11, 0, 0, 0, 0},
  };
  // No prices are stepped in this test, so one walk left at its start serves all cases.
  testbroker::PriceWalk walk(seed(), testbroker::BrokerOptions().random_seed);
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.clock) + " type " + std::to_string(c.type) + " " + std::to_string(c.from) + "-" +
                 std::to_string(c.to));
    // The clock is moved on the running broker, over the same connection. The answer is asserted
    // so that a clock line that failed does not show up as a wrong number of bars.
    ASSERT_EQ(std::string("clock: the Clock query gives ") + c.clock,
              server().RunControlLine(std::string("clock ") + c.clock));
    auto handle = Ask(kKLineSymbol, static_cast<_RVK_KLineType>(c.type), c.from, c.to);
    const KLineDataRsp* reply = ReplyOf<KLineDataRsp>(handle);
    ASSERT_TRUE(reply);
    // The trade date follows the clock even on Saturday, when there are no bars for it.
    EXPECT_EQ(std::stoul(std::string(c.clock).substr(0, 8)), reply->Header.BeginTradeDate);
    ASSERT_EQ(c.bars, reply->TotalItem);
    // Without bars there is no last one to index below.
    if (c.bars == 0) continue;
    const std::tm last = ExchangeParts(reply->Items[c.bars - 1].Time);
    // Builds yyyymmddhhmm, such as 202401311125. That is beyond 32 bits, so the date is widened
    // before it is multiplied.
    EXPECT_EQ(c.last_start, static_cast<std::uint64_t>(DateOf(last)) * 10000 + last.tm_hour * 100 + last.tm_min);
    if (c.type == RVK_KLINE_TRADE_DAY_10 || c.type == RVK_KLINE_TRADE_DAY_11) {
      EXPECT_EQ(walk.Find(kKLineSymbol)->last, reply->Items[c.bars - 1].Close) << "the bar under way is the walk's";
    }
  }
}

// A market's bar of `minutes` [from, from + count): the first one's time and open, the last
// one's close, the highest high, the lowest low and the volumes summed.
_RVK_KLineData Folded(const _RVK_KLineData* minutes, int from, int count) {
  // The copy supplies the time and the open, which the loop leaves alone. There is no check of the
  // range: count must be at least 1 and the minutes must reach from + count.
  _RVK_KLineData bar = minutes[from];
  for (int n = from + 1; n < from + count; ++n) {
    bar.High = std::max(bar.High, minutes[n].High);
    bar.Low = std::min(bar.Low, minutes[n].Low);
    bar.Close = minutes[n].Close;
    bar.Volume += minutes[n].Volume;
  }
  return bar;
}

::testing::AssertionResult SameBar(const _RVK_KLineData& expected, const _RVK_KLineData& bar) {
  // Prices are compared exactly: folding only picks values out of the minutes and does no
  // arithmetic on them, so no rounding has to be allowed for.
  if (expected.Time == bar.Time && expected.Open == bar.Open && expected.Close == bar.Close &&
      expected.High == bar.High && expected.Low == bar.Low && expected.Volume == bar.Volume) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the bar at " << bar.Time << " is " << bar.Open << " " << bar.High << " "
                                       << bar.Low << " " << bar.Close << " volume " << bar.Volume << ", its minutes "
                                       << expected.Open << " " << expected.High << " " << expected.Low << " "
                                       << expected.Close << " volume " << expected.Volume;
}

// Each period's bars are a market's: folded from the one-minute bars of their minutes, so
// that an hour's bar has the range and the volume of its sixty minutes and a day's the range
// and the volume of its whole session; the minutes walk on, each opening at the close of
// the one before.
TEST_F(KLineTest, EachPeriodsBarsAreFoldedFromTheMinutesOfTheirTime) {
  testbroker::BrokerOptions options;
  // After the close, so that today has all of its 420 minutes and every longer bar is complete.
  options.clock_text = "20240131163000000";
  StartKLine(options);
  for (const std::uint32_t day : {20240130u, kClockDate}) {
    SCOPED_TRACE(day);
    auto minute_handle = Ask(kKLineSymbol, static_cast<_RVK_KLineType>(1), day, day);
    const KLineDataRsp* minutes = ReplyOf<KLineDataRsp>(minute_handle);
    ASSERT_TRUE(minutes);
    ASSERT_EQ(7 * 60, minutes->TotalItem);
    for (int n = 1; n < minutes->TotalItem; ++n) {
      // The chain is checked within one day here; the link from one day to the next is left to the
      // daily bars of the next test.
      ASSERT_EQ(minutes->Items[n - 1].Close, minutes->Items[n].Open) << n;
    }
    for (const auto& period : kIntradayPeriods) {
      // The one-minute bars are what the others are folded from, so there is nothing to compare
      // them with.
      if (period.minutes == 1) continue;
      SCOPED_TRACE("type " + std::to_string(period.type));
      auto handle = Ask(kKLineSymbol, static_cast<_RVK_KLineType>(period.type), day, day);
      const KLineDataRsp* reply = ReplyOf<KLineDataRsp>(handle);
      ASSERT_TRUE(reply);
      ASSERT_EQ(7 * 60 / period.minutes, reply->TotalItem);
      for (int n = 0; n < reply->TotalItem; ++n) {
        // Bar n covers the minutes from n * period.minutes on: hourly bar 2 is folded from minutes
        // 120 to 179, which is 11:00 to 11:59.
        ASSERT_TRUE(SameBar(Folded(minutes->Items, n * period.minutes, period.minutes), reply->Items[n])) << n;
      }
    }
    auto day_handle = Ask(kKLineSymbol, RVK_KLINE_DAY, day, day);
    const KLineDataRsp* days = ReplyOf<KLineDataRsp>(day_handle);
    ASSERT_TRUE(days);
    ASSERT_EQ(1, days->TotalItem);
    _RVK_KLineData whole = Folded(minutes->Items, 0, minutes->TotalItem);
    const std::tm midnight = ExchangeParts(days->Items[0].Time);
    EXPECT_EQ(day, DateOf(midnight));
    EXPECT_EQ(0, midnight.tm_hour * 60 + midnight.tm_min) << "a day bar stands at the day's midnight";
    // The folded bar has the time of the first minute, 09:00, while a day bar has midnight. Taking
    // over the time lets SameBar compare the rest.
    whole.Time = days->Items[0].Time;
    EXPECT_TRUE(SameBar(whole, days->Items[0])) << "the day's volume is its minutes'";
  }
}

// The mean of the bars' high less low.
double MeanRange(const KLineDataRsp& reply) {
  double sum = 0;
  for (int n = 0; n < reply.TotalItem; ++n) sum += reply.Items[n].High - reply.Items[n].Low;
  // A reply without bars gives 0 and no division by zero.
  return reply.TotalItem > 0 ? sum / reply.TotalItem : 0;
}

// The days walk back from the seed's close, which the last trading day before the broker's
// today closes at and today opens at; each day opens where the one before closed. A day's
// bar ranges wider than an hour's and an hour's than a minute's, a year of daily bars spans
// many days' ranges, and some days trade more than others.
TEST_F(KLineTest, TheDaysWalkFromThePreviousCloseAndALongerBarRangesWider) {
  StartKLine();
  const double previous_close = seed().FindSymbol(kKLineSymbol)->close;
  auto year_handle = Ask(kKLineSymbol, RVK_KLINE_DAY, 20230101, kClockDate);
  const KLineDataRsp* year = ReplyOf<KLineDataRsp>(year_handle);
  ASSERT_TRUE(year);
  // 2023 has 260 weekdays and January 2024 adds 23 up to the clock, so a full history would be 283
  // bars; the test asks for more than 250.
  ASSERT_GT(year->TotalItem, 250);
  // The range ends on the clock's day, so the last bar is today's and the one before it is the
  // previous trading day's.
  const _RVK_KLineData& today = year->Items[year->TotalItem - 1];
  EXPECT_EQ(kClockDate, DateOf(ExchangeParts(today.Time)));
  EXPECT_EQ(previous_close, today.Open);
  EXPECT_EQ(previous_close, year->Items[year->TotalItem - 2].Close) << "the day before closes at the seed's close";
  // The highs can start from 0, but the lows and the smallest volume start from the first bar,
  // because no real value would come below 0.
  double high = 0;
  double low = year->Items[0].Low;
  std::uint32_t most = 0;
  std::uint32_t least = year->Items[0].Volume;
  for (int n = 0; n < year->TotalItem; ++n) {
    if (n > 0) ASSERT_EQ(year->Items[n - 1].Close, year->Items[n].Open) << n;
    high = std::max(high, year->Items[n].High);
    low = std::min(low, year->Items[n].Low);
    most = std::max(most, year->Items[n].Volume);
    least = std::min(least, year->Items[n].Volume);
  }
  EXPECT_GT(most, 2 * least) << "some days trade more than others";

  // The full trading days of the intraday history, the last twenty trading days up to today.
  constexpr std::uint32_t kFirst = 20240104;
  // Ends the day before the clock, since today has only part of its minutes at 11:25 and would
  // break the counts below.
  constexpr std::uint32_t kLast = 20240130;
  auto days_handle = Ask(kKLineSymbol, RVK_KLINE_DAY, kFirst, kLast);
  auto hours_handle = Ask(kKLineSymbol, static_cast<_RVK_KLineType>(6), kFirst, kLast);
  auto minutes_handle = Ask(kKLineSymbol, static_cast<_RVK_KLineType>(1), kFirst, kLast);
  const KLineDataRsp* days = ReplyOf<KLineDataRsp>(days_handle);
  const KLineDataRsp* hours = ReplyOf<KLineDataRsp>(hours_handle);
  const KLineDataRsp* minutes = ReplyOf<KLineDataRsp>(minutes_handle);
  ASSERT_TRUE(days && hours && minutes);
  // 19 weekdays are expected, with 19 * 7 = 133 hours and 19 * 420 = 7980 minutes.
  ASSERT_EQ(WeekdaysBetween(kFirst, kLast), days->TotalItem);
  ASSERT_EQ(days->TotalItem * 7, hours->TotalItem);
  ASSERT_EQ(days->TotalItem * 7 * 60, minutes->TotalItem);
  const double day_range = MeanRange(*days);
  const double hour_range = MeanRange(*hours);
  const double minute_range = MeanRange(*minutes);
  // The factors are lower bounds and not exact ratios: a day must range more than twice as wide as
  // an hour, and an hour more than three times as wide as a minute.
  EXPECT_GT(day_range, 2 * hour_range);
  EXPECT_GT(hour_range, 3 * minute_range);
  EXPECT_GT(minute_range, 0);
  // The span is that of the whole year's bars, while the mean day range it is held against comes
  // from the 19 days of January.
  EXPECT_GT(high - low, 8 * day_range) << "a year of days within " << high - low << " points";
}

// The K-line answer has no error record: a range of dates that names no day of the calendar
// gets the header alone, with the trade date of the broker's clock.
TEST_F(KLineTest, DatesThatNameNoDayGetTheHeaderAlone) {
  testbroker::BrokerOptions options;
  // A Friday just after 29 February of a leap year, so that both the real and the impossible ends
  // of February lie before the clock.
  options.clock_text = "20240301120000000";
  StartKLine(options);
  // The impossible dates are a month 13, the days 0 and 32, 29 February 2023, 30 February 2024,
  // zero and the largest 32-bit value. 29 February 2024 is a real day and gives one daily bar or
  // 420 minutes. The last range has two real days in the wrong order and is empty.
  const struct {
    int type;
    std::uint32_t from;
    std::uint32_t to;
    int bars;
  } kCases[] = {
      {RVK_KLINE_DAY, 20241300, 20241301, 0},
      {RVK_KLINE_DAY, 20240100, 20240131, 0},
      {RVK_KLINE_DAY, 20240101, 20240132, 0},
      {RVK_KLINE_DAY, 20230229, 20230301, 0},
      {RVK_KLINE_DAY, 20240230, 20240301, 0},
      {RVK_KLINE_DAY, 0, 20240301, 0},
      {RVK_KLINE_DAY, 20240101, 4294967295u, 0},
      {1, 20241300, 20241300, 0},
      {1, 20240229, 20240230, 0},
      {RVK_KLINE_DAY, 20240229, 20240229, 1},
      {1, 20240229, 20240229, 420},
      {RVK_KLINE_DAY, 20240301, 20240229, 0},
  };
  // All cases use one connection, so a request with impossible dates must not close it for those
  // that follow.
  for (const auto& c : kCases) {
    SCOPED_TRACE("type " + std::to_string(c.type) + " " + std::to_string(c.from) + "-" + std::to_string(c.to));
    auto handle = Ask(kKLineSymbol, static_cast<_RVK_KLineType>(c.type), c.from, c.to);
    const KLineDataRsp* reply = ReplyOf<KLineDataRsp>(handle);
    ASSERT_TRUE(reply);
    EXPECT_EQ(kKLineSymbol, KLineSymbolOf(reply->Header));
    EXPECT_EQ(c.type, reply->Header.KType);
    EXPECT_EQ(20240301u, reply->Header.BeginTradeDate);
    EXPECT_EQ(c.bars, reply->TotalItem);
  }
}

TEST_F(KLineTest, AWrongCodeIsRefusedAndARequestBeforeTheCheckOrOfAnotherLengthCloses) {
  StartKLine();
  KLineClient refused(market_data_port(), "0123456789abcdef0123456789abcdef");
  ASSERT_TRUE(refused.WaitFor(StreamEvent::kDisconnect));
  // The events are read after the disconnect has come, so a connect reported before it would be
  // among them.
  for (const StreamEvent& event : refused.events().Snapshot()) EXPECT_NE(StreamEvent::kConnect, event.kind);

  RawConnection early(market_data_port(), false);
  // The record has the right length and is sent without a session check first, so the missing
  // check is the reason for the close.
  ASSERT_TRUE(early.SendBytes(KLineFrame(kKLineRecordSize)));
  EXPECT_TRUE(early.WaitForClose());

  // One byte too few and one too many. Each needs a new verified connection, because the broker
  // closes the one it was sent on.
  for (std::size_t length : {kKLineRecordSize - 1, kKLineRecordSize + 1}) {
    SCOPED_TRACE(length);
    std::unique_ptr<RawConnection> raw = VerifiedRawConnection();
    ASSERT_TRUE(raw);
    ASSERT_TRUE(raw->SendBytes(KLineFrame(length)));
    EXPECT_TRUE(raw->WaitForClose());
  }
  // The fixture's own connection has been open since StartKLine and is still answered after the
  // others were closed.
  EXPECT_TRUE(ReplyOf<KLineDataRsp>(Ask(kKLineSymbol, RVK_KLINE_DAY, 20240101, 20240105))) << "the others are served";
}

TEST_F(KLineTest, AnUnansweredRequestLeavesTheConnectionServingInOrder) {
  testbroker::BrokerOptions options;
  // SignOn is called directly here, without StartKLine to fill in the clock, so the test sets it.
  // The request goes over a bare connection and kline_ stays empty.
  options.clock_text = kClock;
  options.kline_fault = testbroker::KLineFault::kNoAnswer;
  SignOn(options);
  std::unique_ptr<RawConnection> raw = VerifiedRawConnection();
  ASSERT_TRUE(raw);
  // The request goes out before the heartbeat, so if it had been answered, that reply would be the
  // first packet received below.
  ASSERT_TRUE(raw->SendBytes(KLineFrame(kKLineRecordSize)));
  ASSERT_TRUE(raw->Send(RequestDocument("HeartBeat", session_code_, "")));
  // Nothing came for the request: the next packet is the heartbeat's answer.
  ReplyView reply;
  ASSERT_TRUE(raw->Receive(&reply));
  EXPECT_EQ("HeartBeatReply", reply.type);
  EXPECT_EQ("1", reply.answer.Get("Result"));
}

TEST_F(KLineTest, FaultyRepliesReachTheTerminalAsItReadsThem) {
  const int days = WeekdaysBetween(20240101, 20240131);
  const struct {
    testbroker::KLineFault fault;
    // The header and a bar both take kKLineRecordSize bytes. The second case is a header, 23 whole
    // bars and 10 bytes of one more, of which the terminal reads the 23 and drops the rest.
    std::size_t packet_length;
    int bars;
  } kCases[] = {
      {testbroker::KLineFault::kHeaderOnly, kKLineRecordSize, 0},
      {testbroker::KLineFault::kPartialBar, kKLineRecordSize * (1 + days) + 10, days},
  };
  for (const auto& fault : kCases) {
    SCOPED_TRACE(static_cast<int>(fault.fault));
    testbroker::BrokerOptions options;
    options.kline_fault = fault.fault;
    // Every case starts a new broker, so the old clients go first. The delegate has to let go of
    // the API before kline_ is reset, because the reset destroys what its pointer refers to.
    delegate_.set_kline_api(nullptr);
    kline_.reset();
    trader_.reset();
    StartKLine(options);
    auto handle = Ask(kKLineSymbol, RVK_KLINE_DAY, 20240101, 20240131);
    const KLineDataRsp* reply = ReplyOf<KLineDataRsp>(handle);
    ASSERT_TRUE(reply);
    EXPECT_EQ(fault.bars, reply->TotalItem);
    // Without bars Items is null and not a pointer to an empty array, so a reader has to go by
    // TotalItem.
    EXPECT_EQ(fault.bars == 0, reply->Items == nullptr);
    StreamEvent packet;
    ASSERT_TRUE(kline_->WaitFor(StreamEvent::kStream, &packet));
    // The raw packet is measured as well, which shows that the fault was really on the wire and
    // not only in how the reply was read.
    EXPECT_EQ(fault.packet_length, packet.bytes.size());
  }
}

TEST_F(KLineTest, AReplyOfKTypeEightIsDroppedAndTheRequestStaysPending) {
  testbroker::BrokerOptions options;
  options.kline_fault = testbroker::KLineFault::kUnacceptedKType;
  StartKLine(options);
  // The handle is set up by hand because Ask waits for an answer, and here none is to come.
  auto handle = CAPIKLineRequest::CreateInstance();
  static int visitor = 0;
  // Atomic because the callback may run on another thread than the test.
  std::atomic<bool> answered{false};
  handle->m_pVistor = &visitor;
  // The callback is in place before Request is called, so even a very quick reply could not slip
  // past it.
  handle->m_fnCallback = [&answered](const boost::shared_ptr<CAPITrait>&, boost::function<void()>*) {
    answered = true;
  };
  handle->Request(kKLineSymbol, RVK_KLINE_DAY, 20240101, 20240131);
  StreamEvent packet;
  ASSERT_TRUE(kline_->WaitFor(StreamEvent::kStream, &packet));
  _RVK_Request_KLine header;
  // The packet is only a run of bytes, so its front is copied into a record and not read through a
  // cast pointer.
  std::memcpy(&header, packet.bytes.data(), sizeof(header));
  EXPECT_EQ(8, header.KType);
  // The reply does carry bars, so it is not for want of data that the terminal drops it; its type
  // 8 is what differs from the daily type that was asked for.
  EXPECT_GT(packet.bytes.size(), kKLineRecordSize);
  // The packet has arrived by now. The flush comes before the check so that a callback still
  // waiting to run would be noticed.
  delegate_.FlushRoad();
  EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace testbroker_test
