// The clear trade library's own resources: its English texts and the pane's template, found
// by number like the program's.
#include <iterator>

#include "module/settle_pane_ids.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

using namespace settle_pane_ids;

// DS_SETFONT | DS_FIXEDSYS, and LVS_ALIGNLEFT, which the layers do not name.
constexpr DWORD kSetFontFixedSys = 0x48;
constexpr DWORD kAlignLeft = 0x0800;

constexpr TorviStringTableEntry kStrings[] = {
#include "module/settle_pane_texts.inc"
};

constexpr TorviDialogControl kClearTradeControls[] = {
    {TDK_CONTROL, kClearTradeList, nullptr, 0, 0, 469, 166,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | kAlignLeft | LVS_OWNERDATA, 0, u"SysListView32"},
};

constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kClearTradeTemplate,
     .style = WS_CHILD | WS_SYSMENU | kSetFontFixedSys,
     .cx = 469,
     .cy = 166,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kClearTradeControls)},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
