// The price alert library's own resources: the templates of the alert pane and of the
// alert pop-up, found by number like the program's.
#include <iterator>

#include "module/price_alarm_ids.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace {

using namespace price_alarm_ids;

constexpr DWORD kOwnerDataReport = LVS_REPORT | LVS_ALIGNLEFT | LVS_OWNERDATA | WS_BORDER | WS_TABSTOP;

// The pane lays its lists and filters out by pixels (OnSize).
constexpr TorviDialogControl kPaneControls[] = {
    {TDK_CONTROL, kUpList, nullptr, 0, 0, 445, 103, kOwnerDataReport, 0, u"SysListView32"},
    {TDK_CONTROL, kDownList, nullptr, 0, 130, 444, 101, kOwnerDataReport, 0, u"SysListView32"},
    {TDK_LTEXT, kStatusLabel, u"Status:", 11, 112, 36, 10},
    {TDK_CHECKBOX, kDoneCheck, u"Done", 45, 110, 36, 13},
    {TDK_CHECKBOX, kCancelledCheck, u"Cancelled", 87, 110, 51, 13},
    {TDK_CHECKBOX, kDeletedCheck, u"Deleted", 139, 110, 41, 13},
};

// The six body lines sit in one static text; 0x000C of its style are taken away when the
// box starts.
constexpr TorviDialogControl kPopupControls[] = {
    {TDK_CTEXT, kPopupHeading, u"ALERT PRICE", 0, 5, 136, 19},
    {TDK_LTEXT, kPopupBody, u"No.:\nSymbol:\nHigh:\nLow:\nLast:\nPrice:", 9, 29, 124, 49},
    {TDK_PUSHBUTTON, kPopupOk, u"OK", 43, 83, 55, 14},
};

constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kPaneTemplate,
     .style = WS_CHILD | DS_SETFONT | DS_FIXEDSYS,
     .cx = 452,
     .cy = 232,
     .fontName = u"MS Shell Dlg",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kPaneControls)},
    {.id = kPopupTemplate,
     .style = WS_POPUP | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT,
     .cx = 142,
     .cy = 102,
     .fontName = u"MS Shell Dlg",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kPopupControls)},
};

}  // namespace

TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
