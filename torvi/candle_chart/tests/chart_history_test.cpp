// History and live bars: what is asked for against the exchange's clock, the merge of the
// replies, the feed states, the ticks and their queue, and the host's bar arrays.
#include <gtest/gtest.h>

#include "chart_test_support.h"
#include "torviapi/context/kline_result.h"
#include "trend_lib/base/trv_time.h"

namespace chart_testing {
namespace {

using namespace candle_chart;

// SetSymbol makes the chart send a history request into feed_.sent, a test answers it through
// AnswerLast, and that reply makes the chart send the intraday request, answered the same way.
// HSIF4 gets an exchange here because the intraday request is chosen by it.
class ChartHistoryTest : public ChartTest {
 protected:
  ChartHistoryTest() { feed_.exchanges["HSIF4"] = "HKF"; }

  const SentRequest& Last() { return feed_.sent.back(); }
  // The symbol comes from the newest request but the type from the caller. At least one request
  // must have been sent.
  void AnswerLast(int type, const std::vector<_RVK_KLineData>& bars, unsigned trade_date = 0) {
    feed_.Answer(feed_.sent.size() - 1, Result(type, Last().symbol, bars, trade_date));
  }
  // The record lives in this frame and travels as a pointer, so the chart has to copy whatever it
  // queues before Send returns.
  void SendTick(const char* time, double price, int quantity) {
    const ChartTickRecord tick = Tick(time, price, quantity);
    Send(WM_CHART_TICK, reinterpret_cast<WPARAM>(&tick));
  }
};

// Types 1, 2 and 4 reach two days back from the exchange's date, 14 - 2 = 12, and types 5 and 6
// ten days, 14 - 10 = 4. Types 7, 8 and 9 start at a fixed date and all ask for type 7, the day
// bars.
TEST_F(ChartHistoryTest, EachKTypeAsksForItsSpanUpToTheExchangesDay) {
  // The exchange's clock stands at 2026-12-14 10:30.
  struct Case {
    int kType;
    const char* request;
  };
  const Case cases[] = {
      {1, "HSIF4 1 20261212-20261214"}, {2, "HSIF4 2 20261212-20261214"}, {4, "HSIF4 4 20261212-20261214"},
      {5, "HSIF4 5 20261204-20261214"}, {6, "HSIF4 6 20261204-20261214"}, {7, "HSIF4 7 20000101-20261214"},
      {8, "HSIF4 7 20000101-20261214"}, {9, "HSIF4 7 20000101-20261214"},
  };
  for (const Case& c : cases) {
    feed_.sent.clear();
    SetSymbol(u"HSIF4", c.kType);
    ASSERT_EQ(feed_.sent.size(), 1u) << c.kType;
    EXPECT_EQ(feed_.Texts()[0], c.request) << c.kType;
  }
}

TEST_F(ChartHistoryTest, TheIntradayRequestFollowsTheHistoryByTheSymbolsExchange) {
  feed_.exchanges["CME\\NQ\\2403"] = "NHK";
  struct Case {
    std::u16string symbol;
    const char* intraday;
  };
  // The symbol's exchange picks the intraday type: HKF gives 10 and NHK gives 11, both with the
  // range 0-0.
  for (const Case& c : {Case{u"HSIF4", "HSIF4 10 0-0"}, Case{u"CME\\NQ\\2403", "CME\\NQ\\2403 11 0-0"}}) {
    feed_.sent.clear();
    SetSymbol(c.symbol, CKData::ktypeDay);
    EXPECT_EQ(graph().GetFeedState(), 2);
    AnswerLast(7, {});
    EXPECT_EQ(graph().GetFeedState(), 3) << "an empty history still asks for today";
    ASSERT_EQ(feed_.sent.size(), 2u);
    EXPECT_EQ(feed_.Texts()[1], c.intraday);
    AnswerLast(feed_.sent[1].type, {});
    EXPECT_EQ(graph().GetFeedState(), 4) << "an empty intraday reply still goes live";
  }
}

TEST_F(ChartHistoryTest, ASymbolChangeGoesThroughTheFourStatesAndAKTypeChangeThroughThree) {
  SetSymbol(u"HSIF4", CKData::ktypeDay);
  EXPECT_EQ(graph().GetFeedState(), 2);
  AnswerLast(7, Walk(At(2026, 12, 1), 10, 86400));
  EXPECT_EQ(graph().GetFeedState(), 3);
  AnswerLast(10, Walk(At(2026, 12, 14, 9, 15), 8, 60), 20261214);
  EXPECT_EQ(graph().GetFeedState(), 4);
  // The command switches to type 3 and keeps the symbol, so the chart drops from 4 straight back
  // to 2 and needs both replies again.
  Send(WM_COMMAND, 12334);
  EXPECT_EQ(graph().GetFeedState(), 2);
  AnswerLast(3, Walk(At(2026, 12, 12, 9, 15), 10, 300));
  EXPECT_EQ(graph().GetFeedState(), 3);
  AnswerLast(10, {});
  EXPECT_EQ(graph().GetFeedState(), 4);
}

TEST_F(ChartHistoryTest, ASymbolWithoutADetailStaysInStateThreeAndQueuesItsTicks) {
  // NODETAIL has no entry in feed_.exchanges, so no intraday request goes out and the reply that
  // would lead to state 4 never comes.
  SetSymbol(u"NODETAIL", CKData::ktypeDay);
  AnswerLast(7, Walk(At(2026, 12, 1), 10, 86400));
  EXPECT_EQ(graph().GetFeedState(), 3);
  EXPECT_EQ(feed_.sent.size(), 1u) << "no intraday request";
  SendTick("2612141030", 120, 5);
  SendTick("2612141031", 121, 5);
  EXPECT_EQ(graph().GetQueuedTickCount(), 2u);
  EXPECT_EQ(graph().GetShownKData().GetSize(), 10);
}

TEST_F(ChartHistoryTest, TheTickQueueKeepsTheNewestTenThousandAndASymbolChangeEmptiesIt) {
  SetSymbol(u"HSIF4", CKData::ktypeMin1);
  for (int i = 0; i < 10001; ++i) SendTick(i == 0 ? "2612140930" : "2612141030", i == 0 ? 1.0 : 100.0, 1);
  EXPECT_EQ(graph().GetQueuedTickCount(), 10000u);
  AnswerLast(1, {});
  AnswerLast(10, {});
  // Only the newest ticks reach the bars: the 09:30 tick at 1.0 was dropped.
  CKData& kdata = graph().GetShownKData();
  ASSERT_EQ(kdata.GetSize(), 0) << "an empty intraday reply leaves the queue for the next merge";
  SetSymbol(u"HSIF4", CKData::ktypeMin1);
  // A count of 3 shows that setting even the same symbol again starts with an empty queue.
  for (int i = 0; i < 3; ++i) SendTick("2612141030", 100, 1);
  EXPECT_EQ(graph().GetQueuedTickCount(), 3u);
  SetSymbol(u"MHIF4", CKData::ktypeMin1);
  EXPECT_EQ(graph().GetQueuedTickCount(), 0u);
}

TEST_F(ChartHistoryTest, QueuedTicksLandInOrderOnTopOfTheIntradayBars) {
  SetSymbol(u"HSIF4", CKData::ktypeMin5);
  AnswerLast(3, {});
  SendTick("2612140935", 101, 4);
  SendTick("2612140936", 99, 6);
  // Order of arrival matters: the 09:35 tick has opened a new bucket by the time this one is
  // applied, which makes it late.
  SendTick("2612140931", 150, 9);  // in the 09:30 bucket, before the last bar: ignored
  EXPECT_EQ(graph().GetQueuedTickCount(), 3u);
  std::vector<_RVK_KLineData> five;
  // Bar takes open, close, high, low and volume after the time. The five minutes share the 09:30
  // bucket: the last close is 100 + 4 = 104 and the volume 5 * 10 = 50. Had the 09:31 tick
  // counted, the high would be 150 and the volume 59.
  for (int m = 0; m < 5; ++m) five.push_back(Bar(At(2026, 12, 14, 9, 30 + m), 100, 100 + m, 100 + m, 99, 10));
  AnswerLast(10, five, 20261214);
  EXPECT_EQ(graph().GetQueuedTickCount(), 0u);
  CKData& kdata = graph().GetShownKData();
  ASSERT_EQ(kdata.GetSize(), 2);
  const kdata_t& first = kdata.ElementAt(0);
  EXPECT_EQ(first.date, CTrvTime(At(2026, 12, 14, 9, 30)).ToStockTimeMin());
  EXPECT_FLOAT_EQ(first.close, 104);
  EXPECT_FLOAT_EQ(first.high, 104);
  EXPECT_FLOAT_EQ(first.volume, 50);
  const kdata_t& second = kdata.ElementAt(1);
  // In this minute date 36 stands for 2026, followed by month, day, hour and minute. The number is
  // above 2147483647, so it needs an unsigned type.
  EXPECT_EQ(second.date, 3612140935u);
  EXPECT_FLOAT_EQ(second.open, 101);
  EXPECT_FLOAT_EQ(second.close, 99);
  EXPECT_FLOAT_EQ(second.low, 99);
  EXPECT_FLOAT_EQ(second.high, 101);
  EXPECT_FLOAT_EQ(second.volume, 10);
  // Live now: a tick of the last bucket updates it at once.
  SendTick("2612140938", 103, 1);
  EXPECT_FLOAT_EQ(kdata.ElementAt(1).high, 103);
  EXPECT_FLOAT_EQ(kdata.ElementAt(1).volume, 11);
}

TEST_F(ChartHistoryTest, TodaysIntradayBarsFoldIntoOneDayBarOfTheTradeDate) {
  SetSymbol(u"HSIF4", CKData::ktypeDay);
  std::vector<_RVK_KLineData> days = Walk(At(2026, 12, 1), 3, 86400);
  // If the intraday bars were folded into this bar instead of replacing it, the low would stay 50
  // and the volume would be 81.
  days.push_back(Bar(At(2026, 12, 14), 50, 50, 50, 50, 1));  // today's bar from the history
  AnswerLast(7, days);
  ASSERT_EQ(graph().GetShownKData().GetSize(), 4);
  std::vector<_RVK_KLineData> eight;
  // Folding takes the first open 200, the last close 201 + 7 = 208, the highest high 205 + 7 =
  // 212, the lowest low 190 - 7 = 183 and the volume 8 * 10 = 80.
  for (int m = 0; m < 8; ++m) eight.push_back(Bar(At(2026, 12, 14, 9, 15 + m), 200 + m, 201 + m, 205 + m, 190 - m, 10));
  AnswerLast(10, eight, 20261214);
  CKData& kdata = graph().GetShownKData();
  ASSERT_EQ(kdata.GetSize(), 4) << "the bar of that date is replaced";
  const kdata_t& today = kdata.ElementAt(3);
  EXPECT_EQ(today.date, 20261214u);
  EXPECT_FLOAT_EQ(today.open, 200);
  EXPECT_FLOAT_EQ(today.close, 208);
  EXPECT_FLOAT_EQ(today.high, 212);
  EXPECT_FLOAT_EQ(today.low, 183);
  EXPECT_FLOAT_EQ(today.volume, 80);
}

TEST_F(ChartHistoryTest, TicksFollowTheLastBarAndNeverReachBack) {
  SetSymbol(u"HSIF4", CKData::ktypeMin5);
  AnswerLast(3, {Bar(At(2026, 12, 14, 15, 25), 10, 10, 10, 10, 1)});
  AnswerLast(10, {});
  SendTick("2612141527", 12, 3);
  SendTick("2612141528", 9, 2);
  SendTick("2612141520", 50, 2);  // an older bucket
  CKData& kdata = graph().GetShownKData();
  ASSERT_EQ(kdata.GetSize(), 1);
  EXPECT_FLOAT_EQ(kdata.ElementAt(0).high, 12);
  EXPECT_FLOAT_EQ(kdata.ElementAt(0).low, 9);
  EXPECT_FLOAT_EQ(kdata.ElementAt(0).close, 9);
  // The history's 1 plus the ticks' 3 and 2; the late 15:20 tick would have made it 8 and the high
  // 50.
  EXPECT_FLOAT_EQ(kdata.ElementAt(0).volume, 6);
  SendTick("2612141530", 11, 1);
  ASSERT_EQ(kdata.GetSize(), 2);
  EXPECT_EQ(kdata.ElementAt(1).date, 3612141530u) << "2026-12-14 15:30";
}

TEST_F(ChartHistoryTest, BarArraysAppendOnlyLaterBars) {
  SetSymbol(u"HSIF4", CKData::ktypeMin1);
  const std::vector<_RVK_KLineData> bars = Walk(At(2026, 12, 14, 9, 15), 5, 60);
  struct Case {
    UINT message;
    int kType;
  };
  for (const Case& c : {Case{4030, 1}, Case{4031, 2}, Case{4035, 6}}) {
    Send(c.message, reinterpret_cast<WPARAM>(bars.data()), 3);
    // The first three bars come again here, so a size of 5 rather than 8 shows that bars not later
    // than the last one are skipped.
    Send(c.message, reinterpret_cast<WPARAM>(bars.data()), 5);
    EXPECT_EQ(graph().GetStock().GetKData(c.kType).GetSize(), 5) << c.message;
  }
  const std::vector<_RVK_KLineData> days = Walk(At(2026, 12, 1), 4, 86400);
  Send(4036, reinterpret_cast<WPARAM>(days.data()), 2);
  Send(4036, reinterpret_cast<WPARAM>(days.data()), 4);
  EXPECT_EQ(graph().GetStock().GetKData(CKData::ktypeDay).GetSize(), 4);
  // A null pointer with a count, and a valid pointer with a count of 0, must both leave the five
  // bars as they are.
  Send(4030, 0, 5);
  Send(4030, reinterpret_cast<WPARAM>(bars.data()), 0);
  EXPECT_EQ(graph().GetStock().GetKData(1).GetSize(), 5);
}

TEST_F(ChartHistoryTest, PurgingWithALaterLimitEmptiesAMinuteType) {
  CStock stock;
  for (int i = 0; i < 5; ++i) {
    kdata_t bar{};
    bar.date = CTrvTime(At(2026, 12, 14, 9, 15 + i)).ToStockTimeMin();
    stock.GetKData(1).Add(bar);
    stock.GetKData(3).Add(bar);
  }
  // The bars stand at 09:15 to 09:19: the two before the limit go and the bar exactly at 09:17
  // stays, which leaves 3.
  CStockGraph::PurgeOldMinuteBars(stock, static_cast<LONG>(At(2026, 12, 14, 9, 17)), 1);
  EXPECT_EQ(stock.GetKData(1).GetSize(), 3);
  EXPECT_EQ(stock.GetKData(3).GetSize(), 5) << "only the type asked for";
  // Type 0 reaches both arrays filled here.
  CStockGraph::PurgeOldMinuteBars(stock, static_cast<LONG>(At(2026, 12, 15)), 0);
  EXPECT_EQ(stock.GetKData(1).GetSize(), 0);
  EXPECT_EQ(stock.GetKData(3).GetSize(), 0);
}

TEST_F(ChartHistoryTest, AReconnectDropsTheBarsAndTheQueuedTicksButKeepsTheSymbol) {
  ShowDays(u"HSIF4", 20);
  // ShowDays leaves today's bars outstanding, so this tick is queued and the reconnect has both
  // bars and a tick to drop.
  SendTick("2612141030", 100, 1);
  ASSERT_EQ(graph().GetQueuedTickCount(), 1u) << "waiting for today's bars";
  Send(kDataFeedConnected);
  EXPECT_EQ(graph().GetShownKData().GetSize(), 0);
  EXPECT_EQ(graph().GetQueuedTickCount(), 0u);
  EXPECT_EQ(std::u16string(graph().GetStock().GetStockCode()), u"HSIF4");
}

}  // namespace
}  // namespace chart_testing
