// The EAS index pane's template (6824), for the module's resource table: one owner-data
// report list, which the pane stretches to its client area.

#ifndef TORVI_QUOTEBOARD_SRC_EAS_INDEX_EAS_INDEX_TEMPLATE_H_
#define TORVI_QUOTEBOARD_SRC_EAS_INDEX_EAS_INDEX_TEMPLATE_H_

#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace quoteboard_templates {

// Report view, left aligned, owner data.
inline constexpr DWORD kEasListStyle = 0x1801;

inline constexpr TorviDialogControl kEasIndexControls[] = {
    {TDK_CONTROL, 6825, nullptr, 0, 0, 44, 31, WS_CHILD | WS_VISIBLE | kEasListStyle, 0, u"SysListView32"},
};

inline constexpr TorviDialogTemplate kEasIndexTemplate = {.id = 6824,
                                                          .style = 0x40000040,
                                                          .cx = 48,
                                                          .cy = 49,
                                                          .fontName = u"Arial",
                                                          .pointSize = 8,
                                                          TORVI_RESOURCE_ITEMS(kEasIndexControls)};

}  // namespace quoteboard_templates

#endif  // TORVI_QUOTEBOARD_SRC_EAS_INDEX_EAS_INDEX_TEMPLATE_H_
