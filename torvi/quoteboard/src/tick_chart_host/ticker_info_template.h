// The template of the tick chart's pop-up (6114), for the module's resource table.

#ifndef TORVI_QUOTEBOARD_SRC_TICK_CHART_HOST_TICKER_INFO_TEMPLATE_H_
#define TORVI_QUOTEBOARD_SRC_TICK_CHART_HOST_TICKER_INFO_TEMPLATE_H_

#include "win32/controls.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace quoteboard_templates {

// Each entry gives the type, id, text, x, y, width and height in dialog units. The rows start at
// 1, 14 and 27 and are 12 high, as kRowTops and kRowHeight in ticker_info_dlg.cpp also say, so a
// row moved here has to be moved there too.
inline constexpr TorviDialogControl kTickerInfoControls[] = {
    {TDK_RTEXT, 6000, u"PRICE ", 2, 1, 35, 12}, {TDK_LTEXT, 6004, nullptr, 38, 1, 50, 12},
    {TDK_RTEXT, 6001, u"VOL ", 2, 14, 35, 12},  {TDK_LTEXT, 6006, nullptr, 38, 14, 50, 12},
    {TDK_RTEXT, 6002, u"TIME ", 2, 27, 35, 12}, {TDK_LTEXT, 6007, nullptr, 38, 27, 50, 12},
};

// The size just holds the controls: the values end at 38 + 50 = 88 of 90 and the last row at 27 +
// 12 = 39 of 40.
inline constexpr TorviDialogTemplate kTickerInfoTemplate = {.id = 6114,
                                                            .style = WS_POPUP,
                                                            .cx = 90,
                                                            .cy = 40,
                                                            .fontName = u"Arial",
                                                            .pointSize = 8,
                                                            TORVI_RESOURCE_ITEMS(kTickerInfoControls)};

}  // namespace quoteboard_templates

#endif  // TORVI_QUOTEBOARD_SRC_TICK_CHART_HOST_TICKER_INFO_TEMPLATE_H_
