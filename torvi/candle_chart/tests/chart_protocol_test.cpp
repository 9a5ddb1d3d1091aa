// The module and its host protocol: the symbol record in and out, the commands, the redraw
// timer, and the module's end.
#include <gtest/gtest.h>

#include "base/virtual_time_for_testing.h"
#include "candle_chart/candle_chart_module.h"
#include "chart_test_support.h"
#include "torviapi/context/kline_result.h"
#include "win32/ui_test_hooks.h"

namespace chart_testing {
namespace {

using namespace candle_chart;

class ChartProtocolTest : public ChartTest {
 protected:
  // Asks the chart for its symbol by calling OnMessage directly, so that the result, 1, can be
  // checked along with the answer. The record starts zeroed, so a chart without a symbol reads
  // back as an empty string. The K type pointer may be null.
  std::u16string Shown(int* kType) {
    ChartSymbolRecord record{};
    record.kind = -1;
    // Sent synchronously: the record may live on the sender's stack.
    EXPECT_EQ(graph().OnMessage(host(), WM_CHART_GET_SYMBOL, reinterpret_cast<WPARAM>(&record),
                                reinterpret_cast<LPARAM>(kType)),
              1);
    return std::u16string(record.symbol);
  }
};

TEST_F(ChartProtocolTest, TheSymbolRecordAndTheKTypeComeBackAsShown) {
  struct Case {
    const char* what;
    std::u16string sent;
    int kind;
    std::u16string shown;
    bool requests;
  };
  // The stock holds codes of up to 15 characters.
  const std::u16string code15 = u"ABCDEFGHIJKLMNO";
  // The third case is 15 + 34 = 49 units long, the most a record carries, and must come back as
  // its first 15. The last two expect a blank chart and no request.
  const Case cases[] = {
      {"a future", u"HSIF4", 2, u"HSIF4", true},
      {"a code of 15 characters comes back whole", code15, 2, code15, true},
      {"49 units without their NUL are read, and cut to what the stock holds", code15 + std::u16string(34, u'P'), 2,
       code15, true},
      {"an empty symbol leaves the chart blank", u"", 2, u"", false},
      {"kind 3 leaves the chart blank", u"HSIF4", 3, u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from another symbol with 30 bars on show, so anything left over from it
    // would be seen in the symbol or in the bar count.
    ShowDays(u"MHIF4", 30);
    // Forgets the requests made for MHIF4, so the count below belongs to the case alone.
    feed_.sent.clear();
    ChartSymbolRecord record = Symbol(c.kind, c.sent);
    // The record holds 49 units and the NUL; what the host puts beyond is not read.
    if (c.sent.size() == 49) record.symbol[49] = u'Z';
    Send(WM_CHART_SET_SYMBOL, reinterpret_cast<WPARAM>(&record), CKData::ktypeDay);
    int kType = 0;
    EXPECT_EQ(Shown(&kType), c.shown);
    EXPECT_EQ(kType, CKData::ktypeDay);
    EXPECT_EQ(feed_.sent.size(), c.requests ? 1u : 0u);
    // The new request is not answered here, so the old bars must have gone when the symbol
    // changed, not when a reply came.
    EXPECT_EQ(graph().GetShownKData().GetSize(), 0);
  }
}

TEST_F(ChartProtocolTest, BeforeAnySymbolTheChartShowsNothingAtDayK) {
  int kType = 0;
  EXPECT_EQ(Shown(&kType), u"");
  EXPECT_EQ(kType, CKData::ktypeDay);
  EXPECT_EQ(Shown(nullptr), u"") << "a null K type pointer is not written";
  EXPECT_TRUE(feed_.sent.empty());
}

TEST_F(ChartProtocolTest, ASymbolRecordThatIsNullOrOfAnUnknownKTypeIsIgnored) {
  ShowDays(u"HSIF4", 10);
  const size_t sent = feed_.sent.size();
  ChartSymbolRecord other = Symbol(2, u"MHIF4");
  // 0 and 10 lie just outside the K types 1 to 9. The symbol itself is good, so the K type alone
  // decides the refusal.
  for (LPARAM kType : {0, 10, -1}) {
    EXPECT_EQ(Send(WM_CHART_SET_SYMBOL, reinterpret_cast<WPARAM>(&other), kType), 0);
  }
  EXPECT_EQ(Send(WM_CHART_SET_SYMBOL, 0, CKData::ktypeDay), 0);
  // A refusal leaves everything as it was: no request, the same 10 bars and the same symbol.
  EXPECT_EQ(feed_.sent.size(), sent);
  EXPECT_EQ(graph().GetShownKData().GetSize(), 10);
  EXPECT_EQ(Shown(nullptr), u"HSIF4");
}

TEST_F(ChartProtocolTest, CommandsSwitchTheKTypeAndThePanes) {
  ShowDays(u"HSIF4", 10);
  struct Case {
    UINT command;
    int kType;
    // The type asked of the feed, which differs from the K type for week (8) and month (9): both
    // ask for day bars, 7.
    int requestType;
  };
  // 12339 and 12340 are not on the menu, and still switch to week and month.
  for (const Case& c :
       {Case{12332, 1, 1}, Case{12334, 3, 3}, Case{12338, 7, 7}, Case{12339, 8, 7}, Case{12340, 9, 7}}) {
    Send(WM_COMMAND, c.command);
    EXPECT_EQ(graph().GetKType(), c.kType) << c.command;
    EXPECT_EQ(feed_.sent.back().type, c.requestType) << c.command;
  }
  // The two commands add panes with the codes 1 and 2, in the order chosen. Two is the limit, so a
  // third indicator is refused until one is taken away, and a second 12342 removes its own pane.
  Send(WM_COMMAND, 12342);
  Send(WM_COMMAND, 12343);
  EXPECT_EQ(graph().GetPaneCodes(), (std::vector<int>{1, 2}));
  Send(WM_COMMAND, 12344);
  EXPECT_EQ(graph().GetPaneCodes(), (std::vector<int>{1, 2})) << "NVI waits while two panes are shown";
  Send(WM_COMMAND, 12342);
  EXPECT_EQ(graph().GetPaneCodes(), (std::vector<int>{2})) << "MACD is taken away";
  const size_t sent = feed_.sent.size();
  Send(WM_COMMAND, 12330);
  EXPECT_EQ(feed_.sent.size(), sent) << "the symbol dialog is the host's";
}

TEST_F(ChartProtocolTest, ThePriceFormatIsClampedToWhatCanBePrinted) {
  struct Case {
    WPARAM decimals;
    LPARAM ticks;
    int shownDecimals;
    int shownTicks;
  };
  // A negative count arrives as a huge unsigned WPARAM, so it must be read as signed: -3 then
  // becomes 0 decimals, not 15. Negative ticks become 0 too.
  for (const Case& c : {Case{2, 32, 2, 32}, Case{99, 0, 15, 0}, Case{static_cast<WPARAM>(-3), -8, 0, 0}}) {
    EXPECT_EQ(graph().OnMessage(host(), WM_CHART_PRICE_FORMAT, c.decimals, c.ticks), 1);
    EXPECT_EQ(graph().GetDecimals(), c.shownDecimals) << c.decimals;
    EXPECT_EQ(graph().GetTicksPerPoint(), c.shownTicks) << c.ticks;
    EXPECT_TRUE(graph().IsRedrawPending());
  }
}

TEST_F(ChartProtocolTest, ABurstOfTicksCostsOneRepaintASecond) {
  // The clock has to exist before the chart registers. The fixture has already registered it, so
  // the module is taken off and registered again to start its timer on virtual time.
  base::VirtualTimeForTesting clock;
  module_->UnRegisterModule(host());
  ASSERT_EQ(module_->RegisterModule(host()), 1);
  ShowDays(u"HSIF4", 10);
  feed_.Answer(feed_.sent.size() - 1, Result(11, "HSIF4", {}));
  // Paints still owed for the symbol and its bars are worked off before the spy starts counting.
  win32::PumpUntilIdleForTesting();
  win32::MessageSpyForTesting spy(host());
  spy.KeepOnly({WM_PAINT, WM_TIMER});
  for (int i = 0; i < 200; ++i) {
    const ChartTickRecord tick = Tick("2612141030", 100 + i * 0.01, 1);
    Send(WM_CHART_TICK, reinterpret_cast<WPARAM>(&tick));
    // Advances at i = 0, 20 and so on to 180, ten times 90 ms: the burst lasts 900 ms, less than
    // one period. The 1000 ms after it bring the total to 1900, so a one-second timer comes due
    // once.
    if (i % 20 == 0) clock.Advance(base::TimeDelta::FromMilliseconds(90));
  }
  win32::PumpUntilIdleForTesting();
  clock.Advance(base::TimeDelta::FromMilliseconds(1000));
  win32::PumpUntilIdleForTesting();
  std::vector<UINT> ids = spy.ids(host());
  EXPECT_EQ(std::count(ids.begin(), ids.end(), static_cast<UINT>(WM_PAINT)), 1) << spy.Trace();
  EXPECT_FALSE(graph().IsRedrawPending());
  spy.Clear();
  // Another period passes without a tick. The timer may run, but with no redraw pending it must
  // not repaint.
  clock.Advance(base::TimeDelta::FromMilliseconds(1000));
  win32::PumpUntilIdleForTesting();
  ids = spy.ids(host());
  EXPECT_EQ(std::count(ids.begin(), ids.end(), static_cast<UINT>(WM_PAINT)), 0) << "nothing new, no repaint";
  EXPECT_EQ(Send(WM_TIMER, 1002), 0) << "another timer is consumed";

  // The 3000 ms that follow would hold three periods. TearDown unregisters the module again, so a
  // second call has to be harmless.
  module_->UnRegisterModule(host());
  spy.Clear();
  clock.Advance(base::TimeDelta::FromMilliseconds(3000));
  win32::PumpUntilIdleForTesting();
  ids = spy.ids(host());
  EXPECT_EQ(std::count(ids.begin(), ids.end(), static_cast<UINT>(WM_TIMER)), 0) << "unregistering stops the timer";
}

TEST_F(ChartProtocolTest, AReplyAfterTheModuleIsDeletedRunsNoCallback) {
  SetSymbol(u"HSIF4", CKData::ktypeDay);
  ASSERT_EQ(feed_.sent.size(), 1u);
  EXPECT_EQ(feed_.last_function, "CStockGraph::RequestHistoryKLineData");
  ASSERT_NE(feed_.sent[0].session.get(), nullptr);
  // Unregistered while the host window still exists, then deleted. TearDown finds the null pointer
  // and skips both steps.
  module_->UnRegisterModule(host());
  module_.reset();
  EXPECT_EQ(feed_.sent[0].session.get(), nullptr) << "the chart's session ended with it";
  // The recorded callback outlives the chart, so Answer looks at the session first and returns
  // without running it.
  feed_.Answer(0, Result(7, "HSIF4", Walk(At(2020, 1, 2), 5, 86400)));
}

// Does without the fixture: the chart is reached only through window messages, as a host would.
// The factory hands over a plain pointer, which the test deletes after unregistering it and before
// the window goes.
TEST(CandleChartModuleTest, TheFactoryMakesAModuleThatRegistersItsChart) {
  kit_testing::TestHost host;
  ASSERT_TRUE(host.CreateHost(CSize(300, 200)));
  uiLayout::IUIModule* module = CandleChartModule::CreateKModule();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->RegisterModule(host.GetSafeHwnd()), 1);
  // Starts at 0, so the 7 (day K) can only have been written by the chart.
  int kType = 0;
  ChartSymbolRecord record{};
  ::SendMessage(host.GetSafeHwnd(), WM_CHART_GET_SYMBOL, reinterpret_cast<WPARAM>(&record),
                reinterpret_cast<LPARAM>(&kType));
  EXPECT_EQ(kType, 7);
  EXPECT_EQ(module->UnRegisterModule(host.GetSafeHwnd()), 1);
  delete module;
  host.DestroyWindow();
}

}  // namespace
}  // namespace chart_testing
