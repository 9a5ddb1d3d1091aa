// The exchange's time as a person reads it, on a machine whose zone is not the exchange's
// (New York): the exchange clock ("HKFE TIME - HKT") shows Hong Kong's time, Ticker Data
// stamps the broker's trades with it, and the one-minute K-line chart puts the trade in the
// bar of that minute, which its K-data pop-up names. Signed on as trader02 against the test
// broker, driven through the X server, in English and simplified Chinese; each pane is
// written as a PNG.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "candle/kchart_panes.h"
#include "charts_from_the_ribbon.h"
#include "quoteboard/kchart_view.h"
#include "quoteboard/kdata_info_dlg.h"
#include "quoteboard/tick_data_dock_pane.h"
#include "quoteboard/tick_data_wnd.h"
#include "test_main/scoped_time_zone.h"
#include "torvi/ext_time_dlg.h"
#include "win32/code_page.h"
#include "win32/window.h"

namespace torvi_xdisplay_test {
namespace {

// The ribbon's elements and lines: Exchange time, Ticker > Ticker Data, KChart > 1 Min K-Line.
constexpr UINT kExchangeTimeButton = 44005;
constexpr UINT kTickerDropDown = 30576;
constexpr UINT kTickerDataLine = 32896;
constexpr UINT kKChartDropDown = 30577;
constexpr UINT kOneMinuteLine = 30546;
constexpr UINT kChartSelectSymbol = 12330;
// Ticker Data's Price and Time columns, after the row's mark.
constexpr int kPriceColumn = 3;
constexpr int kTimeColumn = 4;
// The clock follows the broker's to the whole second, once a second, and the person reads
// it a moment later.
constexpr int kSecondsOff = 3;

// The seconds of the day of "HH:MM:SS"; -1 for another text.
int SecondOfDay(const std::string& text) {
  int hour = -1, minute = -1, second = -1;
  char end = 0;
  if (std::sscanf(text.c_str(), "%d:%d:%d%c", &hour, &minute, &second, &end) != 3) return -1;
  return hour * 3600 + minute * 60 + second;
}

// "HH:MM:SS" of a second of the day.
std::string TimeOfDay(int second) {
  char text[16];
  std::snprintf(text, sizeof(text), "%02d:%02d:%02d", second / 3600, second / 60 % 60, second % 60);
  return text;
}

// Hong Kong's second of the day now, reckoned apart from the terminal and the broker.
int ExchangeSecondNow() { return static_cast<int>((std::time(nullptr) + 8 * 3600) % 86400); }

// "YYYY-MM-DD" of Hong Kong's day of `moment`.
std::string ExchangeDateOf(std::time_t moment) {
  const std::time_t shifted = moment + 8 * 3600;
  std::tm parts{};
  gmtime_r(&shifted, &parts);
  char text[16];
  std::strftime(text, sizeof(text), "%Y-%m-%d", &parts);
  return text;
}

// A whole price without its thousands grouped, as the K-data pop-up shows it.
std::string Whole(const std::string& grouped) {
  std::string digits;
  for (char c : grouped) {
    if (c != ',') digits += c;
  }
  return digits;
}

// Whether two seconds of the day are at most `off` apart, over midnight too.
bool Near(int a, int b, int off = kSecondsOff) {
  const int apart = (a - b + 86400) % 86400;
  return apart <= off || apart >= 86400 - off;
}

// The zone is the machine's before the broker and the terminal start, and until they end:
// a base made before the fixture's.
struct NewYorkZone {
  test_main::ScopedTimeZone zone{"EST5EDT,M3.2.0,M11.1.0"};
};

class ExchangeTimeOnScreenTest : private NewYorkZone,
                                 public PersonAtTheTerminalTest,
                                 public ::testing::WithParamInterface<int> {
 protected:
  ExchangeTimeOnScreenTest() : PersonAtTheTerminalTest(User::kSecondTrader, GetParam(), "exchange_time_") {}

  // The clock's text once it shows one.
  std::string ClockText() {
    std::string text;
    EXPECT_TRUE(WaitFor([&] {
      CExtTimeDlg* clock = CExtTimeDlg::Find();
      text = clock != nullptr ? Narrow(clock->GetText()) : std::string();
      return SecondOfDay(text) >= 0;
    })) << "the clock shows \""
        << text << "\"";
    return text;
  }

  std::string DialogItemText(HWND dialog, int id) {
    return Read<std::string>([&] {
      WCHAR text[64] = {};
      ::GetDlgItemTextW(dialog, id, text, 63);
      std::string value = win32::Utf16ToUtf8(text);
      return value.empty() || value[0] != ' ' ? value : value.substr(1);
    });
  }
};

TEST_P(ExchangeTimeOnScreenTest, TheClockTickerDataAndTheKLineChartReadTheExchangesTime) {
  RunSession([this] {
    // The exchange clock: Hong Kong's time, not New York's.
    ClickRibbon(kExchangeTimeButton);
    const std::string clock = ClockText();
    EXPECT_TRUE(Near(SecondOfDay(clock), ExchangeSecondNow()))
        << "the clock shows " << clock << ", Hong Kong's time is " << TimeOfDay(ExchangeSecondNow());
    const HWND clock_window = Read<HWND>([] { return CExtTimeDlg::Find()->GetSafeHwnd(); });
    EXPECT_TRUE(Mapped(clock_window));
    SavePicture(clock_window, "clock");

    // Ticker Data: the broker's trade, stamped with the exchange's time.
    std::set<CDockablePane*> before = VisiblePanes();
    ClickRibbon(kTickerDropDown);
    ChooseCommand(kTickerDataLine, "Ticker Data");
    auto* ticker_pane = NewPane<CTickDataDockPane>(before, "Ticker Data");
    ASSERT_NE(ticker_pane, nullptr);
    const HWND ticker = Read<HWND>([&] { return ticker_pane->GetTickDataWnd()->GetSafeHwnd(); });
    TypeInto(ticker, CTickDataWnd::kSymbolEditId, kSymbol);
    ClickAt(Centre(Read<HWND>([&] { return ::GetDlgItem(ticker, CTickDataWnd::kApplyButtonId); })));
    ASSERT_TRUE(WaitFor([&] { return Narrow(ticker_pane->GetTickDataWnd()->GetSymbol()) == kSymbol; }));
    CTickDataWnd* ticks = Read<CTickDataWnd*>([&] { return ticker_pane->GetTickDataWnd(); });
    // The broker's next trade of the symbol, at `price`, as Ticker Data's newest row shows
    // it: its time `stamp`, the exchange's and the clock's.
    std::string price;
    std::string stamp;
    const auto trade = [&] {
      StepUntilTraded(kSymbol);
      price = Grouped(walk_->Find(kSymbol)->last);
      ASSERT_TRUE(WaitWithTimersDue([&] { return std::vector<HWND>{ticker}; },
                                    [&] {
                                      return Read<bool>([&] {
                                        CListCtrl& grid = ticks->GetGrid();
                                        if (grid.GetItemCount() == 0 ||
                                            Narrow(grid.GetItemText(0, kPriceColumn)) != price)
                                          return false;
                                        stamp = Narrow(grid.GetItemText(0, kTimeColumn));
                                        return true;
                                      });
                                    }))
          << "Ticker Data shows no trade at " << price;
      EXPECT_TRUE(Near(SecondOfDay(stamp), ExchangeSecondNow()))
          << "Ticker Data's time " << stamp << ", Hong Kong's " << TimeOfDay(ExchangeSecondNow());
      EXPECT_TRUE(Near(SecondOfDay(stamp), SecondOfDay(ClockText()))) << "Ticker Data's time " << stamp;
    };
    ASSERT_NO_FATAL_FAILURE(trade());
    SavePicture(Root(ticker_pane), "ticker_data");

    // The one-minute chart of the symbol, then the next trade.
    before = VisiblePanes();
    ClickRibbon(kKChartDropDown);
    ChooseCommand(kOneMinuteLine, "1 Min K-Line");
    auto* chart_pane = NewPane<CKChartPaneBase>(before, "1 Min K-Line");
    ASSERT_NE(chart_pane, nullptr);
    auto* view = Read<CKChartView*>([&] { return DYNAMIC_DOWNCAST(CKChartView, chart_pane->GetChartView()); });
    ASSERT_NE(view, nullptr);
    const HWND chart = Read<HWND>([&] { return view->GetSafeHwnd(); });
    SelectSymbolInChart(chart, kChartSelectSymbol, kSymbol, "the K-line chart");
    ASSERT_TRUE(WaitFor([&] {
      int cycle = 0;
      return Narrow(view->GetModuleSymbol(&cycle)) == kSymbol && cycle == 1;
    }));
    // The broker's bars, which the chart draws on its timer.
    ASSERT_TRUE(WaitWithTimersDue(
        [&] { return std::vector<HWND>{chart}; },
        [&] { return ShownPixels(chart, kRisingCandle) > 50 && ShownPixels(chart, kFallingCandle) > 50; }))
        << "the chart draws no candles";
    ASSERT_NO_FATAL_FAILURE(trade());

    // The chart's last bar, whose K-data the pop-up shows with the mouse over it: the
    // trade's minute, at the trade's price.
    const POINT middle = Centre(chart);
    screen().DoubleClick(middle.x, middle.y);
    screen().Sync();
    HWND info = nullptr;
    ASSERT_TRUE(WaitFor([&] {
      CKdataInfoDlg* dlg = view->GetInfoDlg();
      info = dlg != nullptr && ::IsWindowVisible(dlg->GetSafeHwnd()) ? dlg->GetSafeHwnd() : nullptr;
      return info != nullptr;
    })) << "no K-data pop-up";
    const RECT area = WindowRect(chart);
    std::string date;
    std::string time;
    std::string close;
    const auto last_bar = [&] {
      time.clear();
      for (int x = area.right - 1; x > (area.left + area.right) / 2 && time.empty(); x -= 2) {
        if (!MoveAndWait(x, middle.y)) return false;
        // The chart posts the bar's texts to the pop-up as the mouse moves; a call on the UI
        // thread comes after them.
        Read<bool>([] { return true; });
        if (!DialogItemText(info, CKdataInfoDlg::kDateValue).empty()) {
          date = DialogItemText(info, CKdataInfoDlg::kDateValue);
          time = DialogItemText(info, CKdataInfoDlg::kTimeValue);
          close = DialogItemText(info, CKdataInfoDlg::kCloseValue);
        }
      }
      return close == Whole(price);
    };
    // The chart draws the trade on its timer.
    EXPECT_TRUE(WaitWithTimersDue([&] { return std::vector<HWND>{chart}; }, last_bar))
        << "the last bar, at " << time << ", closes at " << close << ", not at the trade's " << price;
    EXPECT_EQ(time.substr(0, 5), stamp.substr(0, 5)) << "the last bar is the trade's minute";
    EXPECT_TRUE(date == ExchangeDateOf(std::time(nullptr)) || date == ExchangeDateOf(std::time(nullptr) - 60))
        << "the last bar's day " << date;
    RECT both{};
    const RECT pane_rect = WindowRect(Root(chart_pane));
    const RECT popup = WindowRect(info);
    ::UnionRect(&both, &pane_rect, &popup);
    SavePicture(both, "one_minute_chart");
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, ExchangeTimeOnScreenTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return LanguageName(info.param); });

}  // namespace
}  // namespace torvi_xdisplay_test
