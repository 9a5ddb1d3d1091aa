// The template of the K-line chart's bar pop-up (6025), for the module's resource table.

#ifndef TORVI_QUOTEBOARD_SRC_KCHART_HOST_KDATA_INFO_TEMPLATE_H_
#define TORVI_QUOTEBOARD_SRC_KCHART_HOST_KDATA_INFO_TEMPLATE_H_

#include "win32/controls.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace quoteboard_templates {

// Places a title and eight rows, each a right-aligned label beside a left-aligned value. Rows
// start 13 units apart and are 12 high, so the first ends at 25 and the next begins at 26. Values
// have no text here because CKdataInfoDlg fills them by control number.
inline constexpr TorviDialogControl kKDataInfoControls[] = {
    {TDK_LTEXT, 6014, u" K-DATA", 1, 1, 128, 10}, {TDK_RTEXT, 6016, u"SYMBOL ", 1, 13, 54, 12},
    {TDK_LTEXT, 6024, nullptr, 56, 13, 83, 12},   {TDK_RTEXT, 6015, u"DATE ", 1, 26, 54, 12},
    {TDK_LTEXT, 6023, nullptr, 56, 26, 83, 12},   {TDK_RTEXT, 6008, u"TIME ", 1, 39, 54, 12},
    {TDK_LTEXT, 6017, nullptr, 56, 39, 83, 12},   {TDK_RTEXT, 6009, u"OPEN PRICE ", 1, 52, 54, 12},
    {TDK_LTEXT, 6018, nullptr, 56, 52, 83, 12},   {TDK_RTEXT, 6010, u"CLOSE PRICE ", 1, 65, 54, 12},
    {TDK_LTEXT, 6019, nullptr, 56, 65, 83, 12},   {TDK_RTEXT, 6011, u"HIGH PRICE ", 1, 78, 54, 12},
    {TDK_LTEXT, 6020, nullptr, 56, 78, 83, 12},   {TDK_RTEXT, 6012, u"LOW PRICE ", 1, 91, 54, 12},
    {TDK_LTEXT, 6021, nullptr, 56, 91, 83, 12},   {TDK_RTEXT, 6013, u"VOLUME ", 1, 104, 54, 12},
    {TDK_LTEXT, 6022, nullptr, 56, 104, 83, 12},
};

// The size follows from the controls: the values end at 56 + 83 = 139 of 140 across, the last row
// at 104 + 12 = 116 of 118 down. Another row needs 13 more in height.
inline constexpr TorviDialogTemplate kKDataInfoTemplate = {.id = 6025,
                                                           .style = WS_POPUP,
                                                           .cx = 140,
                                                           .cy = 118,
                                                           .fontName = u"Arial",
                                                           .pointSize = 8,
                                                           TORVI_RESOURCE_ITEMS(kKDataInfoControls)};

}  // namespace quoteboard_templates

#endif  // TORVI_QUOTEBOARD_SRC_KCHART_HOST_KDATA_INFO_TEMPLATE_H_
