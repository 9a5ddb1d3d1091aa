// The chart and depth panes the ribbon opens, on an X server, as a person uses them: signed
// on against the test broker, the person opens each from its ribbon button or drop-down,
// gives it its symbol the way the pane offers (the charts' "Select Symbol" symbol bar, typed
// into; the long depth's list of symbols; the advanced depth's "Insert Symbol" box, typed
// into), and sees the broker's data: the tick chart's trade and its price pop-up, the K-line
// candles in the period the ribbon asked for, and the depth levels the broker serves. The
// tick chart's pop-up stays hidden once the mouse has gone to another pane, as new trades
// come. Each pane is written as a PNG in the test's language.

#ifndef TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_CHARTS_FROM_THE_RIBBON_H_
#define TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_CHARTS_FROM_THE_RIBBON_H_

#include <cstdint>
#include <string>

#include "person_at_the_terminal.h"

class CKChartPaneBase;

namespace torvi_xdisplay_test {

// The symbol the person gives the panes: a futures month the broker quotes and trades.
inline constexpr char kSymbol[] = "HSIF4";
// The right-click "Insert Symbol" of the quote board and of the price depth, and the depth's list.
inline constexpr UINT kQuoteInsertSymbol = 50024;
inline constexpr UINT kFiveLevelInsertSymbol = 1025;
inline constexpr int kFiveLevelList = 8011;
// The depth and ladder panes' price cells on the screen: bids, and asks.
inline constexpr std::uint32_t kBidCell = 0x99CCFF;
inline constexpr std::uint32_t kAskCell = 0xFFC0CB;
// The K-line chart's rising and falling candles on the screen.
inline constexpr std::uint32_t kRisingCandle = 0x00FF00;
inline constexpr std::uint32_t kFallingCandle = 0xFF0000;

class ChartPanesFromTheRibbon : public PersonAtTheTerminalTest {
 protected:
  ChartPanesFromTheRibbon(int language, std::string picture_prefix)
      : PersonAtTheTerminalTest(User::kSecondTrader, language, std::move(picture_prefix)) {}

  // Ticker > Ticker View.
  void TickChart();
  // The line of KChart's drop-down for `chart_type`; the picture is named `picture`.
  void KChart(UINT line, int chart_type, const std::string& picture);
  void AdvancedKChart();
  // Price Depth > Long Price Depth and > Advanced Price Depth.
  void LongDepth();
  void AdvancedDepth();

 private:
  // The K-line pane's caption, as its frame shows it.
  std::string CaptionOf(CKChartPaneBase* pane);
  // The period's caption text, which ends in the separator before the symbol.
  std::string PeriodText(int chart_type);
  // A K-line pane with the broker's candles of the test's symbol in `chart_type`.
  void ExpectCandles(CKChartPaneBase* pane, int chart_type, const std::string& what);
};

}  // namespace torvi_xdisplay_test

#endif  // TOOLS_TERMINAL_ON_SCREEN_XDISPLAY_TESTS_CHARTS_FROM_THE_RIBBON_H_
