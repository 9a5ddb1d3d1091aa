// The market list pane's form (template 6118): the quote grid alone.

#ifndef TORVI_QUOTEBOARD_SRC_QUOTE_BOARD_WINDOWS_MARKET_LIST_TEMPLATE_H_
#define TORVI_QUOTEBOARD_SRC_QUOTE_BOARD_WINDOWS_MARKET_LIST_TEMPLATE_H_

#include "win32/listview.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace quoteboard_templates {

inline constexpr TorviDialogControl kMarketListControls[] = {
    {TDK_CONTROL, 6055, nullptr, 2, 1, 440, 66, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 0,
     u"SysListView32"},
};

inline constexpr TorviDialogTemplate kMarketListTemplate = {.id = 6118,
                                                            .style = WS_CHILD,
                                                            .cx = 446,
                                                            .cy = 70,
                                                            .fontName = u"Arial",
                                                            .pointSize = 8,
                                                            TORVI_RESOURCE_ITEMS(kMarketListControls)};

}  // namespace quoteboard_templates

#endif  // TORVI_QUOTEBOARD_SRC_QUOTE_BOARD_WINDOWS_MARKET_LIST_TEMPLATE_H_
