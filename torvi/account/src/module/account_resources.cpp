// The account library's own resources: its English texts, the templates of its dialogs and
// its pictures, found by number like the program's.
#include <iterator>

#include "event_popup/event_popup_ids.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/image_loader.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

// Each included fragment is read inside the braces, so it may hold nothing but table entries, with
// a comma wherever another fragment's entries follow. Being constexpr, the table takes constant
// initialisers only: a text computed at run time would not compile. An entry added to one of these
// fragments joins the table with no change here, while a new fragment has to be listed here to
// take part at all.
constexpr TorviStringTableEntry kStrings[] = {
#include "module/account_controls_texts.inc"
#include "module/account_texts.inc"
#include "module/account_windows_texts.inc"
#include "module/balance_tabs_texts.inc"
#include "module/balances_texts.inc"
#include "module/cash_voucher_texts.inc"
#include "module/client_info_edit_texts.inc"
#include "module/client_info_texts.inc"
#include "module/cover_call_texts.inc"
#include "module/fund_transfer_texts.inc"
#include "module/holdings_and_strategy_texts.inc"
#include "module/instrument_voucher_texts.inc"
#include "module/order_details_texts.inc"
#include "module/password_dialog_texts.inc"
#include "module/today_orders_texts.inc"
#include "module/trigger_lists_texts.inc"
};

#include "balances/balance_tab_templates.inc"
#include "cash_voucher/ae_cash_voucher_approval_template.inc"
#include "cash_voucher/ae_cash_voucher_export_template.inc"
#include "cash_voucher/ae_cash_voucher_history_template.inc"
#include "cash_voucher/cash_balance_templates.inc"
#include "cash_voucher/cash_voucher_details_pictures.inc"
#include "cash_voucher/cash_voucher_details_template.inc"
#include "client_info/client_info_sel_template.inc"
#include "client_info/client_info_templates.inc"
#include "client_info/password_dialog_templates.inc"
#include "event_popup/close_icon_picture.inc"
#include "event_popup/event_popup_dialog.inc"
#include "fund_transfer/fund_transfer_templates.inc"
#include "instrument_voucher/client_instrument_voucher_template.inc"
#include "instrument_voucher/instrument_voucher_approval_template.inc"
#include "instrument_voucher/instrument_voucher_history_template.inc"
#include "instrument_voucher/instrument_voucher_pane_template.inc"
#include "order_details/order_details_pictures.inc"
#include "order_details/order_details_template.inc"
#include "popups/client_info_popup_templates.inc"
#include "positions/cover_call_templates.inc"
#include "positions/create_cover_template.inc"
#include "strategy/holdings_and_strategy_templates.inc"
#include "today_orders/today_order_template.inc"

// The control arrays named in these entries come from the template fragments above, so those
// includes must stand before the table. Entries are either written out or supplied by a macro from
// a fragment. Designated initialisers have to follow the order of the struct's members. Of the
// entries written out here, 1068 alone is a popup with a caption and system menu; the others are
// WS_CHILD panes that need a parent window. None of them carries WS_VISIBLE, so a pane made from
// one stays hidden until it is shown.
constexpr TorviDialogTemplate kDialogs[] = {
    EVENT_POPUP_DIALOG_TEMPLATE,
    {.id = 1008,
     .style = WS_CHILD,
     .cx = 484,
     .cy = 45,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kTodayOrderControls)},
    CLIENT_INFO_POPUP_DIALOG_TEMPLATES,
    {.id = 1065,
     .style = WS_CHILD,
     .cx = 412,
     .cy = 192,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kCashVoucherApprovalControls)},
    {.id = 1187,
     .style = WS_CHILD,
     .cx = 499,
     .cy = 169,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kCashVoucherHistoryControls)},
    CREATE_COVER_DIALOG_TEMPLATE,
    BALANCE_TAB_DIALOG_TEMPLATES,
    COVER_CALL_DIALOG_TEMPLATES,
    CASH_BALANCE_DIALOG_TEMPLATES,
    {.id = 1068,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
     .cx = 230,
     .cy = 216,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kCashVoucherDetailsControls)},
    {.id = 11802,
     .style = WS_CHILD,
     .cx = 499,
     .cy = 169,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kCashVoucherExportControls)},
    CLIENT_INFO_DIALOG_TEMPLATES,
    FUND_TRANSFER_DIALOG_TEMPLATES,
    {.id = 11597,
     .style = WS_CHILD,
     .cx = 412,
     .cy = 192,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kInstrumentVoucherApprovalControls)},
    {.id = 11598,
     .style = WS_CHILD,
     .cx = 511,
     .cy = 180,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kInstrumentVoucherHistoryControls)},
    {.id = 11596,
     .style = WS_CHILD,
     .cx = 194,
     .cy = 137,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kInstrumentVoucherPaneControls)},
    {.id = 11599,
     .style = WS_CHILD,
     .cx = 392,
     .cy = 103,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kClientInstrumentVoucherControls)},
    CLIENT_INFO_SEL_DIALOG_TEMPLATE,
    COMM_CLASS_SEL_DIALOG_TEMPLATE,
    EMAIL_CONFIG_DIALOG_TEMPLATE,
    PASSWORD_DIALOG_TEMPLATES,
    HOLDINGS_AND_STRATEGY_DIALOG_TEMPLATES,
    ORDER_DETAILS_DIALOG_TEMPLATE,
};

// The size comes from sizeof on the picture itself, so each picture must be declared as an array;
// on a pointer sizeof would give 4 or 8 instead of the byte count. Normal and pressed pictures are
// tied together by no fixed step: pressed is 1180 for 1182 but 1193 for 1190, so a caller has to
// name both numbers.
constexpr TorviImageResource kImages[] = {
    {.type = IMAGE_ICON,
     .id = event_popup_ids::kCloseIcon,
     .data = kCloseIconPicture,
     .size = sizeof(kCloseIconPicture)},
    {.type = IMAGE_BITMAP, .id = 1182, .data = kApprovePicture, .size = sizeof(kApprovePicture)},
    {.type = IMAGE_BITMAP, .id = 1180, .data = kApprovePressedPicture, .size = sizeof(kApprovePressedPicture)},
    {.type = IMAGE_BITMAP, .id = 1190, .data = kRejectPicture, .size = sizeof(kRejectPicture)},
    {.type = IMAGE_BITMAP, .id = 1193, .data = kRejectPressedPicture, .size = sizeof(kRejectPressedPicture)},
    {.type = IMAGE_ICON, .id = 1384, .data = kSectionOpenPicture, .size = sizeof(kSectionOpenPicture)},
    {.type = IMAGE_ICON, .id = 1386, .data = kSectionClosedPicture, .size = sizeof(kSectionClosedPicture)},
    PASSWORD_DIALOG_IMAGES,
};

}  // namespace

// Stands outside the unnamed namespace, after the arrays it names. The language is US English,
// 0x0409: primary language 0x09 with sublanguage 0x01 shifted left by ten bits.
TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
// std::size counts the entries after the macros have expanded, so a macro that brings three
// templates adds three to the count, and no number has to be kept in step by hand. Both arrays
// have static storage and therefore last as long as the loaded library that refers to them.
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs), .images = kImages,
                            .imageCount = std::size(kImages));
