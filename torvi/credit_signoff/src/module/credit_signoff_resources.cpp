// The credit approval library's own resources: its English texts and the approval pane's
// template, found by number like the program's.
#include <iterator>

#include "module/credit_signoff_ids.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

using namespace credit_signoff_ids;

constexpr TorviStringTableEntry kStrings[] = {
#include "module/credit_signoff_texts.inc"
};

constexpr TorviDialogControl kApprovalControls[] = {
    {TDK_CONTROL, kApprovalList, nullptr, 0, 0, 776, 155, LVS_REPORT | LVS_OWNERDATA | WS_TABSTOP, 0,
     u"SysListView32"},
};

constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kApprovalTemplate, .style = 0x40080048, .cx = 790, .cy = 157, .fontName = u"Arial", .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kApprovalControls)},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
