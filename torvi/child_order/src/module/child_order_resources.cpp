// The split library's own resources: its English texts, the templates of the split order
// dialog and of the approval pane, the window's icon, the SUBMIT faces and the "+" and "-"
// pictures, found by number like the program's.
#include <iterator>

#include "module/child_order_ids.h"
#include "win32/controls.h"
#include "win32/image_loader.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

#include "child_order_pictures.inc"

using namespace child_order_ids;

// The included file is expanded between these braces, so it may hold nothing but table rows and
// comments.
constexpr TorviStringTableEntry kStrings[] = {
#include "module/child_order_texts.inc"
};

// With LVS_OWNERDATA the control stores no rows: it knows only a count and asks its parent for
// each text it draws, so the count must follow the model. LVS_SHOWSELALWAYS keeps the chosen row
// marked when the focus moves to another control.
constexpr DWORD kOwnerDataReport = LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_BORDER;

// Positions are dialog units, and the rows are stacked by hand: the last list runs from 132 to 197
// and the button from 199 to 218, inside the height of 221. A taller list means moving everything
// below it. The order of the entries is also the tab order; the header list has no WS_TABSTOP, so
// the Tab key passes it by.
constexpr TorviDialogControl kSplitControls[] = {
    {TDK_CONTROL, kHeaderList, nullptr, 0, 0, 563, 40, kOwnerDataReport, 0, u"SysListView32"},
    {TDK_LTEXT, kFillCaption, u"    FILL RECORDS", 1, 45, 561, 15, SS_CENTERIMAGE},
    {TDK_CONTROL, kFillList, nullptr, 0, 60, 563, 51, kOwnerDataReport | WS_TABSTOP, 0, u"SysListView32"},
    {TDK_LTEXT, kArrangementCaption, u"    SPLIT ORDER ARRANGEMENT", 1, 116, 561, 15, SS_CENTERIMAGE},
    {TDK_CONTROL, kArrangementList, nullptr, 0, 132, 563, 65, kOwnerDataReport | WS_TABSTOP, 0, u"SysListView32"},
    {TDK_DEFPUSHBUTTON, kSubmitButton, u"&SUBMIT", 255, 199, 53, 19},
};

constexpr TorviDialogControl kApprovalControls[] = {
    {TDK_CONTROL, kApprovalList, nullptr, 0, 0, 315, 182, LVS_REPORT | LVS_OWNERDATA | WS_TABSTOP, 0, u"SysListView32"},
};

constexpr DWORD kDatePicker = DTS_RIGHTALIGN | WS_TABSTOP;

// The filter controls share one line that ends at 18, and the list starts at 19. Its height of 150
// brings it to 169, exactly the height of the template.
constexpr TorviDialogControl kHistoryControls[] = {
    {TDK_CTEXT, kHistoryDateFromLabel, u"App/Rej Date From:", 4, 4, 66, 13},
    {TDK_CONTROL, kHistoryDateFrom, nullptr, 74, 3, 59, 15, kDatePicker, 0, u"SysDateTimePick32"},
    {TDK_CTEXT, kHistoryDateToLabel, u"To:", 147, 4, 20, 13},
    {TDK_CONTROL, kHistoryDateTo, nullptr, 168, 3, 59, 15, kDatePicker, 0, u"SysDateTimePick32"},
    {TDK_CTEXT, kHistoryRequestByLabel, u"Request By:", 237, 4, 48, 13},
    {TDK_EDITTEXT, kHistoryRequestBy, nullptr, 289, 4, 61, 14, ES_UPPERCASE | ES_AUTOHSCROLL | WS_TABSTOP},
    {TDK_PUSHBUTTON, kHistoryRequestButton, u"REQUEST", 355, 3, 46, 15},
    {TDK_CONTROL, kHistoryList, nullptr, 0, 19, 499, 150, LVS_REPORT | LVS_OWNERDATA | WS_TABSTOP, 0, u"SysListView32"},
};

// The split dialog's style lacks WS_VISIBLE, so when created modeless it stays hidden until
// ShowWindow is called.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kSplitDialog,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
     .cx = 563,
     .cy = 221,
     .caption = u"SPLIT ORDER",
     .fontName = u"MS Shell Dlg",
     .pointSize = 10,
     TORVI_RESOURCE_ITEMS(kSplitControls)},
    {.id = kApprovalTemplate,
     .style = 0x40080048,
     .cx = 316,
     .cy = 183,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kApprovalControls)},
    {.id = kHistoryTemplate,
     .style = 0x40080048,
     .cx = 499,
     .cy = 169,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kHistoryControls)},
};

// The size comes from sizeof, so `picture` must be the array itself; a pointer would give the size
// of the pointer.
#define CHILD_ORDER_PICTURE(number, picture) \
  { .type = IMAGE_BITMAP, .id = (number), .data = (picture), .size = sizeof(picture) }

// The icon is written out in full because the macro fixes the type to IMAGE_BITMAP.
constexpr TorviImageResource kImages[] = {
    CHILD_ORDER_PICTURE(kSubmitPicture, kPicture_split_submit_button),
    CHILD_ORDER_PICTURE(kSubmitPressedPicture, kPicture_split_submit_pressed_button),
    CHILD_ORDER_PICTURE(kAddPicture, kPicture_split_add_button),
    CHILD_ORDER_PICTURE(kRemovePicture, kPicture_split_remove_button),
    {.type = IMAGE_ICON,
     .id = kSplitIcon,
     .data = kPicture_split_order_icon,
     .size = sizeof(kPicture_split_order_icon)},
};

#undef CHILD_ORDER_PICTURE

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
// The counts are taken from the arrays, so a new template or picture needs only its row.
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs), .images = kImages,
                            .imageCount = std::size(kImages));
