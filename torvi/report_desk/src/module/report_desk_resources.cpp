// The report library's own resources: its English texts and the available reports pane's
// template, found by number like the program's.
#include <iterator>

#include "module/report_desk_ids.h"
#include "win32/controls.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

using namespace report_desk_ids;

// DS_SETFONT | DS_FIXEDSYS, and LVS_ALIGNLEFT, which the layers do not name.
constexpr DWORD kSetFontFixedSys = 0x48;
constexpr DWORD kAlignLeft = 0x0800;

constexpr TorviStringTableEntry kStrings[] = {
#include "module/report_desk_texts.inc"
};

constexpr TorviDialogControl kAvailableReportsControls[] = {
    {TDK_CONTROL, kAvailableReportsList, nullptr, 0, 0, 476, 305,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | kAlignLeft | LVS_SHOWSELALWAYS, 0,
     u"SysListView32"},
};

constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kAvailableReportsTemplate, .style = WS_CHILD | WS_SYSMENU | kSetFontFixedSys, .cx = 476, .cy = 305,
     .fontName = u"Arial", .pointSize = 8, TORVI_RESOURCE_ITEMS(kAvailableReportsControls)},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
