// The K-line chart module: its factory, the records that cross between the host window and
// the chart, and the messages of the host protocol.
//
// The host creates the module, registers it on its chart window and from then on talks to
// it only by messages on that window, which the chart sees before the window's own
// procedure. The host owns every record it passes; the chart copies what it keeps.

#ifndef TORVI_CANDLE_CHART_INCLUDE_CANDLE_CHART_CANDLE_CHART_MODULE_H_
#define TORVI_CANDLE_CHART_INCLUDE_CANDLE_CHART_CANDLE_CHART_MODULE_H_

#include <cstdint>

#include "win32/types.h"

namespace uiLayout {
class IUIModule;
}

#pragma pack(push, 1)

// A symbol and its kind, in 4027 (to the chart) and 4028 (filled by the chart).
struct ChartSymbolRecord {
  std::int32_t kind;     // 1 stock, 2 future
  std::uint32_t market;  // sent as 0; filled on reply
  char16_t symbol[50];   // at most 49 units and a NUL
};
static_assert(sizeof(ChartSymbolRecord) == 108);

// One trade of the shown symbol, in 4039.
struct ChartTickRecord {
  char time[10];  // YYMMDDHHMM, the year counted from 2000
  char end;       // 0
  double price;
  std::int32_t quantity;
};
static_assert(sizeof(ChartTickRecord) == 23);

#pragma pack(pop)

namespace candle_chart {

// Host to chart (3126 is the terminal's WM_DF_CONNECTED: the data feed reconnected).
constexpr UINT kDataFeedConnected = 3126;
constexpr UINT WM_CHART_SET_SYMBOL = 4027;  // wParam ChartSymbolRecord*, lParam K type 1-9
constexpr UINT WM_CHART_GET_SYMBOL = 4028;  // wParam ChartSymbolRecord* to fill, lParam int* or 0
constexpr UINT WM_CHART_ADD_BARS = 4030;    // 4030-4036: K types 1-7; wParam bar array, lParam count
constexpr UINT WM_CHART_ADD_BARS_LAST = 4036;
constexpr UINT WM_CHART_PRICE_FORMAT = 4038;  // wParam decimals, lParam ticks per point
constexpr UINT WM_CHART_TICK = 4039;          // wParam ChartTickRecord*
constexpr UINT WM_CHART_KEY = 4047;           // wParam virtual key, lParam 1 with Shift
// Chart to host, posted on every mouse move: wParam points to seven wide strings (date,
// time, open, close, high, low, volume of the bar under the mouse), valid until the next.
constexpr UINT WM_CHART_CURSOR_INFO = 4040;

// The chart's redraw timer on the host window.
constexpr UINT_PTR kRedrawTimer = 1001;

// Commands of the chart's context menu, which reach the host too.
constexpr UINT kCmdSelectSymbol = 12330;
constexpr UINT kCmdKTypeFirst = 12332;  // 12332-12340: K types 1-9
constexpr UINT kCmdKTypeLast = 12340;
constexpr UINT kCmdPaneFirst = 12342;  // 12342-12347: the MACD, PSY, NVI, PVI, MFI, MOBV panes
constexpr UINT kCmdPaneLast = 12347;

}  // namespace candle_chart

namespace CandleChartModule {

// A new module managing a new chart; null when allocation fails. Delete it through the
// interface after unregistering it.
uiLayout::IUIModule* CreateKModule();

}  // namespace CandleChartModule

#endif  // TORVI_CANDLE_CHART_INCLUDE_CANDLE_CHART_CANDLE_CHART_MODULE_H_
