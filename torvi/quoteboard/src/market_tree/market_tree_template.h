// The market tree pane's form (6053), for the module's resource table.

#ifndef TORVI_QUOTEBOARD_SRC_MARKET_TREE_MARKET_TREE_TEMPLATE_H_
#define TORVI_QUOTEBOARD_SRC_MARKET_TREE_MARKET_TREE_TEMPLATE_H_

#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/resource_table.h"
#include "win32/treeview.h"
#include "win32/window.h"

namespace quoteboard_templates {

// Positions and sizes are in dialog units. The tree starts at 7, 7 and is 61 by 168, so it ends at
// 68 across and 175 down, 7 units above the bottom of the 182-unit form.
inline constexpr TorviDialogControl kMarketTreeControls[] = {
    {TDK_CONTROL, 6066, nullptr, 7, 7, 61, 168, TVS_HASLINES | TVS_LINESATROOT | TVS_INFOTIP | WS_TABSTOP, 0,
     u"SysTreeView32"},
    {TDK_LTEXT, 6064, u"Title", 0, 0, 40, 8, 0, 0, nullptr, WS_VISIBLE},
};

// WS_CHILD without a popup style means the form needs a parent window. The font sets the size of a
// dialog unit, so another face or point size rescales the form and its controls.
inline constexpr TorviDialogTemplate kMarketTreeTemplate = {.id = 6053,
                                                            .style = WS_CHILD,
                                                            .cx = 92,
                                                            .cy = 182,
                                                            .fontName = u"Arial",
                                                            .pointSize = 8,
                                                            TORVI_RESOURCE_ITEMS(kMarketTreeControls)};

}  // namespace quoteboard_templates

#endif  // TORVI_QUOTEBOARD_SRC_MARKET_TREE_MARKET_TREE_TEMPLATE_H_
