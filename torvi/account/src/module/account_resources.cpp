// The account library's own resources: its English texts and the today-order tab's form,
// found by number like the program's.
#include <iterator>

#include "win32/controls.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

constexpr TorviStringTableEntry kStrings[] = {
#include "module/account_texts.inc"
#include "module/today_orders_texts.inc"
};

#include "today_orders/today_order_template.inc"

constexpr TorviDialogTemplate kDialogs[] = {
    {.id = 1008, .style = WS_CHILD, .cx = 484, .cy = 45, .fontName = u"Arial", .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kTodayOrderControls)},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
