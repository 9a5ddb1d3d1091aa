// The option chain view's form (template 6026): the chain grid alone.

#ifndef TORVI_QUOTEBOARD_SRC_OPTION_CHAIN_OPTION_CHAIN_TEMPLATE_H_
#define TORVI_QUOTEBOARD_SRC_OPTION_CHAIN_OPTION_CHAIN_TEMPLATE_H_

#include "win32/listview.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace quoteboard_templates {

// The grid is as large as the form. LVS_OWNERDATA makes the list keep a row count instead of
// texts, which the view supplies on demand, and LVS_SHOWSELALWAYS keeps the selection visible when
// the focus moves away.
inline constexpr TorviDialogControl kOptionChainControls[] = {
    {TDK_CONTROL, 6073, nullptr, 0, 0, 440, 66, LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
     0, u"SysListView32"},
};

// The size is a starting value: COptionListView::OnSize stretches the grid over the client area.
inline constexpr TorviDialogTemplate kOptionChainTemplate = {.id = 6026,
                                                             .style = WS_CHILD,
                                                             .cx = 440,
                                                             .cy = 66,
                                                             .fontName = u"Arial",
                                                             .pointSize = 8,
                                                             TORVI_RESOURCE_ITEMS(kOptionChainControls)};

}  // namespace quoteboard_templates

#endif  // TORVI_QUOTEBOARD_SRC_OPTION_CHAIN_OPTION_CHAIN_TEMPLATE_H_
