// The credit approval library's own resources: its English texts and the approval pane's
// template, found by number like the program's.
#include <iterator>

#include "module/credit_signoff_ids.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/image_loader.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

#include "module/credit_detail_pictures.inc"

using namespace credit_signoff_ids;

// The library's own English, which LoadText falls back on when the resource manager has no text
// for a number.
constexpr TorviStringTableEntry kStrings[] = {
#include "module/credit_signoff_texts.inc"
};

// LVS_OWNERDATA means the list stores no rows itself: it asks its owner for the cell texts as it
// draws.
constexpr TorviDialogControl kApprovalControls[] = {
    {TDK_CONTROL, kApprovalList, nullptr, 0, 0, 776, 155, LVS_REPORT | LVS_OWNERDATA | WS_TABSTOP, 0, u"SysListView32"},
};

constexpr DWORD kDatePicker = DTS_RIGHTALIGN | DTS_SHORTDATECENTURYFORMAT | WS_TABSTOP;

// Positions are in dialog units. The filter controls end at 16 and the list starts at 17, running
// to 186 in a template 187 high, so a taller control in the top strip would overlap the list.
constexpr TorviDialogControl kHistoryControls[] = {
    {TDK_CONTROL, kHistoryList, nullptr, 0, 17, 485, 169, LVS_REPORT | LVS_OWNERDATA | WS_TABSTOP, 0, u"SysListView32"},
    {TDK_LTEXT, kHistoryFromLabel, u"App/Rej Date From:", 8, 4, 65, 8},
    {TDK_CONTROL, kHistoryDateFrom, nullptr, 78, 1, 68, 14, kDatePicker, 0, u"SysDateTimePick32"},
    {TDK_LTEXT, kHistoryToLabel, u"To:", 171, 4, 18, 10},
    {TDK_CONTROL, kHistoryDateTo, nullptr, 187, 1, 68, 14, kDatePicker, 0, u"SysDateTimePick32"},
    {TDK_LTEXT, kHistoryRequestByLabel, u"Request By:", 280, 4, 40, 8},
    {TDK_EDITTEXT, kHistoryRequestBy, nullptr, 324, 2, 58, 14, ES_AUTOHSCROLL},
    {TDK_PUSHBUTTON, kHistoryRequest, u"&REQUEST", 387, 1, 43, 14},
};

// This list is not LVS_OWNERDATA, because the detail dialog inserts its rows and sets their texts
// directly. From top to bottom come the figures (0 to 173), the read-only credit reason (174 to
// 223), the buttons, and the AE's own reason (265 to 298) in a template 299 high.
constexpr TorviDialogControl kDetailControls[] = {
    {TDK_CONTROL, kDetailList, nullptr, 1, 0, 152, 173, LVS_REPORT | LVS_NOCOLUMNHEADER | WS_BORDER, 0,
     u"SysListView32"},
    {TDK_EDITTEXT, kDetailCreditReason, nullptr, 0, 174, 153, 49,
     ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL},
    {TDK_PUSHBUTTON, kDetailApprove, u"&APPROVE", 19, 226, 50, 20},
    {TDK_PUSHBUTTON, kDetailReject, u"&REJECT", 88, 226, 48, 19},
    {TDK_LTEXT, kDetailReasonLabel, u"APPROVE/REJECT REASON:", 4, 253, 140, 10},
    {TDK_EDITTEXT, kDetailReason, nullptr, 0, 265, 153, 33, ES_AUTOHSCROLL},
};

// The two pane templates carry the same numbers as the tab pane's window ids, 3000 and 3031. The
// captions of statics and buttons given here last until LabelChildren replaces them by control id.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kApprovalTemplate,
     .style = 0x40080048,
     .cx = 790,
     .cy = 157,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kApprovalControls)},
    {.id = kHistoryTemplate,
     .style = 0x40080048,
     .cx = 486,
     .cy = 187,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kHistoryControls)},
    {.id = kDetailTemplate,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
     .cx = 154,
     .cy = 299,
     .caption = u"CREDIT ORDER",
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kDetailControls)},
};

// The size comes from sizeof, so `picture` must be an array; a pointer would give the size of the
// pointer.
#define CREDIT_SIGNOFF_PICTURE(number, picture) \
  { .type = IMAGE_BITMAP, .id = (number), .data = (picture), .size = sizeof(picture) }

// Each button has a normal and a pressed face, which the detail dialog loads by these numbers.
constexpr TorviImageResource kImages[] = {
    CREDIT_SIGNOFF_PICTURE(kApprovePicture, kApproveFace),
    CREDIT_SIGNOFF_PICTURE(kApprovePressedPicture, kApprovePressedFace),
    CREDIT_SIGNOFF_PICTURE(kRejectPicture, kRejectFace),
    CREDIT_SIGNOFF_PICTURE(kRejectPressedPicture, kRejectPressedFace),
};

#undef CREDIT_SIGNOFF_PICTURE

}  // namespace

// Registered as US English, the language of the texts above.
TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs), .images = kImages,
                            .imageCount = std::size(kImages));
