#include "charts_from_the_ribbon.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "candle/kchart_panes.h"
#include "depth_ladder/adv_price_depth_pane.h"
#include "depth_ladder/long_price_depth_pane.h"
#include "kit_testing/x_display_for_testing.h"
#include "quoteboard/kchart_view.h"
#include "quoteboard/tick_dock_pane.h"
#include "quoteboard/tick_view.h"
#include "quoteboard/ticker_info_dlg.h"
#include "testbroker/price_walk.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/code_page.h"
#include "win32/window.h"

namespace torvi_xdisplay_test {
namespace {

using kit_testing::XScreenImage;
using kit_testing::XShownWindow;

// The ribbon's elements and the lines of its drop-downs.
constexpr UINT kTickerButton = 30576;
constexpr UINT kTickerViewLine = 44006;
constexpr UINT kKChartButton = 30577;
constexpr UINT kAdvancedKChartButton = 32993;
constexpr UINT kPriceDepthButton = 30575;
constexpr UINT kLongDepthLine = 32892;
constexpr UINT kAdvancedDepthLine = 30545;
constexpr UINT kLongDepthPane = 32892;
// The panes' own menus: the charts' "Select Symbol", the depth panes' "Insert Symbol" and the
// long depth's first symbol line.
constexpr UINT kKLineSelectSymbol = 12330;
constexpr UINT kTickSelectSymbol = 12608;
constexpr UINT kAdvancedDepthInsertSymbol = 1009;
constexpr UINT kLongDepthFirstSymbol = 900;
// The period's caption texts, 1 minute first.
constexpr UINT kFirstPeriodText = 12385;
// The long depth's Bid and Ask columns; the advanced depth's BPrice and APrice, its best ask
// on row 4 and best bid on row 5 of the ten rows of a futures symbol.
constexpr int kLongBidColumn = 5;
constexpr int kLongAskColumn = 6;
constexpr int kAdvancedBidColumn = 2;
constexpr int kAdvancedAskColumn = 3;
// The tick chart's last-price box, as the screen shows it.
constexpr std::uint32_t kLastPriceBox = 0xD0BC90;

}  // namespace

void ChartPanesFromTheRibbon::TickChart() {
  ClickRibbon(kTickerButton);
  ChooseCommand(kTickerViewLine, "Ticker View");
  CTickDockPane* pane = PaneOf<CTickDockPane>(torvi::kTickChartPanes.first_id);
  ASSERT_NE(pane, nullptr);
  CTickView* view = Read<CTickView*>([&] { return pane->GetView(); });
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Read<bool>([&] { return view->GetSymbol().empty(); }))
      << "the ribbon's tick chart starts without a symbol";
  SelectSymbolInChart(view->GetSafeHwnd(), kTickSelectSymbol, kSymbol, "the tick chart");
  ASSERT_TRUE(WaitFor([&] { return view->GetSymbol() == kSymbol; })) << "the tick chart took the symbol";
  const HWND root = Root(pane);
  EXPECT_TRUE(WaitFor([&] {
    CString caption;
    CWnd::FromHandle(root)->GetWindowText(caption);
    return Narrow(caption).find(kSymbol) != std::string::npos;
  })) << "the caption names the symbol";
  // The broker's trade of the registration: its last-price box, which the chart draws on
  // its timer.
  const HWND chart_window = Read<HWND>([&] { return view->GetSafeHwnd(); });
  const auto chart_timer = [&] { return std::vector<HWND>{chart_window}; };
  ASSERT_TRUE(WaitWithTimersDue(chart_timer, [&] { return ShownPixels(chart_window, kLastPriceBox) > 100; }))
      << "no trade on the chart";

  // The mouse along the price line until it is over a trade: the pop-up names its price.
  // The first trade may stand at the chart's very edge; later ones move it in.
  const RECT chart = WindowRect(view->GetSafeHwnd());
  std::set<std::string> traded = {" " + Grouped(walk_->Find(kSymbol)->last)};
  bool shown = false;
  for (int sweep = 0; sweep < 30 && !shown; ++sweep) {
    for (int x = chart.right - 57; x > chart.left + 2 && !shown; --x) {
      ASSERT_TRUE(MoveAndWait(x, chart.top + 40)) << "the UI thread never took the move to " << x;
      shown = Read<bool>([&] {
        CTickerInfoDLG* tip = view->GetInfoDlg();
        return tip != nullptr && ::IsWindowVisible(tip->GetSafeHwnd());
      });
    }
    if (!shown) {
      StepUntilTraded(kSymbol);
      traded.insert(" " + Grouped(walk_->Find(kSymbol)->last));
    }
  }
  ASSERT_TRUE(shown) << "no pop-up over the chart's trades";
  HWND tip = Read<HWND>([&] { return view->GetInfoDlg()->GetSafeHwnd(); });
  EXPECT_TRUE(Mapped(tip)) << "the pop-up is not on the screen";
  const std::string price = Read<std::string>([&] {
    WCHAR text[64] = {};
    ::GetDlgItemTextW(tip, CTickerInfoDLG::kPriceValue, text, 63);
    return win32::Utf16ToUtf8(text);
  });
  EXPECT_EQ(traded.count(price), 1u) << "the pop-up's price " << price << " is none the broker traded";
  // The pane with its pop-up, which may stand beyond its edge.
  RECT both{};
  const RECT frame = WindowRect(root);
  const RECT popup = WindowRect(tip);
  ::UnionRect(&both, &frame, &popup);
  SavePicture(both, "tick_chart");

  // The mouse goes to the market price pane and clicks it; trades come: the pop-up stays away.
  CWnd* board = Read<CWnd*>([&] { return Frame()->FindPaneByID(torvi::kMarketPricePanes.first_id); });
  ASSERT_NE(board, nullptr);
  ClickAt(Centre(Root(board)));
  EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(tip); })) << "the pop-up stayed when the mouse left";
  for (int trades = 0; trades < 2; ++trades) {
    const XScreenImage before = Shot(chart);
    StepUntilTraded(kSymbol);
    // The chart draws the trade on its timer, which would show the pop-up again.
    ASSERT_TRUE(WaitWithTimersDue(chart_timer, [&] { return Shot(chart).pixels != before.pixels; }))
        << "the chart never drew the trade";
    EXPECT_FALSE(Read<bool>([&] { return ::IsWindowVisible(tip) != FALSE; })) << "a trade brought the pop-up back";
  }
  const RECT place = WindowRect(tip);
  for (const XShownWindow& window : screen().MappedWindows()) {
    EXPECT_FALSE(window.x == place.left && window.y == place.top && window.width == place.right - place.left)
        << "the pop-up is on the screen over the other panes";
  }
}

std::string ChartPanesFromTheRibbon::CaptionOf(CKChartPaneBase* pane) {
  return Narrow(Read<CString>([&] {
    CString text;
    CWnd::FromHandle(::GetAncestor(pane->GetSafeHwnd(), GA_ROOT))->GetWindowText(text);
    return text;
  }));
}

std::string ChartPanesFromTheRibbon::PeriodText(int chart_type) {
  return Narrow(Read<CString>([&] { return LanguageText(kFirstPeriodText + chart_type - 1); }));
}

void ChartPanesFromTheRibbon::ExpectCandles(CKChartPaneBase* pane, int chart_type, const std::string& what) {
  CKChartView* view = Read<CKChartView*>([&] { return DYNAMIC_DOWNCAST(CKChartView, pane->GetChartView()); });
  ASSERT_NE(view, nullptr) << what;
  EXPECT_TRUE(WaitFor([&] {
    int type = 0;
    return Narrow(view->GetModuleSymbol(&type)) == kSymbol && type == chart_type;
  })) << what
      << " shows " << Read<std::string>([&] { return Narrow(view->GetModuleSymbol()); });
  // The chart draws the candles that came on its redraw timer.
  const HWND chart = Read<HWND>([&] { return view->GetSafeHwnd(); });
  EXPECT_TRUE(WaitWithTimersDue(
      [&] { return std::vector<HWND>{chart}; },
      [&] { return ShownPixels(chart, kRisingCandle) > 50 && ShownPixels(chart, kFallingCandle) > 50; }))
      << what << " draws no candles";
  EXPECT_EQ(CaptionOf(pane), PeriodText(chart_type) + kSymbol) << what;
}

void ChartPanesFromTheRibbon::KChart(UINT line, int chart_type, const std::string& picture) {
  const std::set<CDockablePane*> before = VisiblePanes();
  ClickRibbon(kKChartButton);
  ChooseCommand(line, picture);
  auto* pane = NewPane<CKChartPaneBase>(before, picture);
  ASSERT_NE(pane, nullptr);
  CWnd* view = Read<CWnd*>([&] { return pane->GetChartView(); });
  ASSERT_NE(view, nullptr);
  // Before its symbol the pane names the period it was opened for.
  const std::string period = PeriodText(chart_type);
  EXPECT_EQ(CaptionOf(pane), period.substr(0, period.size() - 1));
  SelectSymbolInChart(view->GetSafeHwnd(), kKLineSelectSymbol, kSymbol, "the K-line chart");
  ExpectCandles(pane, chart_type, "the ribbon's " + picture);
  SavePicture(Root(pane), picture);
}

void ChartPanesFromTheRibbon::AdvancedKChart() {
  ClickRibbon(kAdvancedKChartButton);
  auto* pane = PaneOf<CKChartPaneBase>(torvi::kAdvKChartPanes.first_id);
  ASSERT_NE(pane, nullptr);
  CWnd* view = Read<CWnd*>([&] { return pane->GetChartView(); });
  ASSERT_NE(view, nullptr);
  SelectSymbolInChart(view->GetSafeHwnd(), kKLineSelectSymbol, kSymbol, "the advanced K-line chart");
  // The chart's own period: the day.
  ExpectCandles(pane, 7, "the advanced K-line chart");
  SavePicture(Root(pane), "advanced_kchart");
}

void ChartPanesFromTheRibbon::LongDepth() {
  ClickRibbon(kPriceDepthButton);
  ChooseCommand(kLongDepthLine, "Long Price Depth");
  auto* pane = PaneOf<CLongPriceDepthPane>(kLongDepthPane);
  ASSERT_NE(pane, nullptr);
  HWND grid = Read<HWND>([&] { return pane->GetGrid().GetSafeHwnd(); });
  // The person picks the symbol from the pane's list of the symbols with long depth.
  ClickAt(Centre(grid), 3);
  ChooseFromMenu(
      [](UINT id, const std::u16string& text) {
        return id >= kLongDepthFirstSymbol && text == win32::Utf8ToUtf16(kSymbol);
      },
      "the long depth's list of symbols");
  const testbroker::DepthLevel best = walk_->Depth(*walk_->Find(kSymbol)).front();
  EXPECT_TRUE(WaitFor([&] {
    CGridTorviList& list = pane->GetGrid();
    return list.GetItemCount() == testbroker::PriceWalk::kDepthLevels &&
           Narrow(list.GetItemText(0, kLongBidColumn)) == Grouped(best.bid) &&
           Narrow(list.GetItemText(0, kLongAskColumn)) == Grouped(best.ask);
  })) << "the long depth's first level: "
      << Read<std::string>([&] {
           return Narrow(pane->GetGrid().GetItemText(0, kLongBidColumn)) + " / " +
                  Narrow(pane->GetGrid().GetItemText(0, kLongAskColumn));
         });
  EXPECT_EQ(Narrow(Read<CString>([&] { return pane->GetSymbol(); })), kSymbol);
  EXPECT_TRUE(screen().WaitUntil([&] {
    return ShownPixels(grid, kBidCell) > 200 && ShownPixels(grid, kAskCell) > 200;
  })) << "the levels are not on the screen";
  SavePicture(Root(pane), "long_depth");
}

void ChartPanesFromTheRibbon::AdvancedDepth() {
  ClickRibbon(kPriceDepthButton);
  ChooseCommand(kAdvancedDepthLine, "Advanced Price Depth");
  auto* pane = PaneOf<CAdvPriceDepthDockPane>(torvi::kAdvPriceDepthPanes.first_id);
  ASSERT_NE(pane, nullptr);
  HWND list = Read<HWND>([&] { return pane->GetList().GetSafeHwnd(); });
  InsertSymbolThroughMenu(list, kAdvancedDepthInsertSymbol, kSymbol, "the advanced depth");
  const testbroker::DepthLevel best = walk_->Depth(*walk_->Find(kSymbol)).front();
  EXPECT_TRUE(WaitFor([&] {
    CGridTorviList& rows = pane->GetList();
    return rows.GetItemCount() == 2 * testbroker::PriceWalk::kDepthLevels &&
           Narrow(rows.GetItemText(testbroker::PriceWalk::kDepthLevels - 1, kAdvancedAskColumn)) == Grouped(best.ask) &&
           Narrow(rows.GetItemText(testbroker::PriceWalk::kDepthLevels, kAdvancedBidColumn)) == Grouped(best.bid);
  })) << "the advanced depth's best levels: "
      << Read<std::string>([&] {
           CGridTorviList& rows = pane->GetList();
           return Narrow(rows.GetItemText(4, kAdvancedAskColumn)) + " / " +
                  Narrow(rows.GetItemText(5, kAdvancedBidColumn));
         });
  EXPECT_EQ(Narrow(Read<CString>([&] { return pane->GetCurrentSymbol(); })), kSymbol);
  EXPECT_TRUE(screen().WaitUntil([&] { return ShownPixels(list, kBidCell) > 200; }))
      << "the levels are not on the screen";
  SavePicture(Root(pane), "advanced_depth");
}

}  // namespace torvi_xdisplay_test
