// The tick chart module: its factory, the messages of its host protocol and the tooltip
// record it sends back.
//
// The host creates the module, registers it on its view window and from then on talks to it
// only by messages on that window, which the chart sees before the window's own procedure.
// The host owns every record it passes (its own handler frees it); the chart copies what it
// keeps.

#ifndef TORVI_TICK_CHART_INCLUDE_TICK_CHART_TICK_CHART_MODULE_H_
#define TORVI_TICK_CHART_INCLUDE_TICK_CHART_TICK_CHART_MODULE_H_

#include <string>

#include "tick_chart/ticker_data.h"
#include "win32/types.h"

namespace uiLayout {
class IUIModule;
}

// The record of WM_TICK_TIP, valid only during the send.
struct TickTipInfo {
  int x = 0;  // screen point of the hovered tick
  int y = 0;
  std::u16string price;
  std::u16string time;  // "hh:mm:ss"
  std::u16string volume;
};

namespace tick_chart {

// Host to chart.
constexpr UINT WM_TICK_ADD = 3026;            // wParam CTickerData*
constexpr UINT WM_TICK_PAN_TOOL = 3027;       // wParam on (non-zero) or off
constexpr UINT WM_TICK_ZOOM_OUT_TOOL = 3028;  // wParam on or off
constexpr UINT WM_TICK_ZOOM_IN_TOOL = 3029;   // wParam on or off
constexpr UINT WM_TICK_RESET_VIEW = 3030;
constexpr UINT WM_TICK_ZOOM_BOX_TOOL = 3031;  // wParam on or off
constexpr UINT WM_TICK_SET_SYMBOL = 3032;     // wParam narrow text, at most 49 characters, or null
constexpr UINT WM_TICK_GET_CURRENT = 3033;    // wParam CTickerData* to fill; 1, or 0 without a hovered tick
constexpr UINT WM_TICK_SET_DECIMALS = 3035;   // wParam the symbol's price decimals
constexpr UINT WM_TICK_SET_LANG = 3036;
// Chart to host, sent: wParam TickTipInfo* and lParam 1 to show or move the tooltip, 0, 0 to
// hide it.
constexpr UINT WM_TICK_TIP = 3034;

// The chart's repaint timer on the host window, every 500 ms.
constexpr UINT_PTR kRefreshTimer = 999;
constexpr UINT kRefreshMilliseconds = 500;

// Commands of the chart's context menu, sent to the host window as WM_COMMAND; the chart
// itself erases its cross-hair on kCmdSelectSymbol, before the host's modal dialog.
constexpr UINT kCmdSelectSymbol = 12608;
constexpr UINT kCmdAdvancedOrder = 12609;
// Texts: the two menu items and the volume pane's label.
constexpr UINT kTextSelectSymbol = 12611;
constexpr UINT kTextAdvancedOrder = 12612;
constexpr UINT kTextVolume = 12613;

// Symbols are codes of at most this many characters; longer ones are refused.
constexpr int kMaxSymbolChars = 49;

}  // namespace tick_chart

namespace TickGraphModule {

// A new module managing a new chart; null when allocation fails. Delete it through the
// interface after unregistering it.
uiLayout::IUIModule* CreateTModule();

}  // namespace TickGraphModule

#endif  // TORVI_TICK_CHART_INCLUDE_TICK_CHART_TICK_CHART_MODULE_H_
