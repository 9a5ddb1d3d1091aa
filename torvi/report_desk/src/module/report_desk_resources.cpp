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
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | kAlignLeft | LVS_SHOWSELALWAYS, 0, u"SysListView32"},
};

// DTS_TIMEFORMAT includes DTS_UPDOWN; ES_AUTOHSCROLL.
constexpr DWORD kTimePickerStyle = 0x0009 | 0x0020;
constexpr DWORD kAutoScroll = 0x0080;

constexpr TorviDialogControl kNewTaskControls[] = {
    {TDK_CONTROL, 14210, u"Task Name:", 7, 9, 56, 10, WS_CHILD | WS_VISIBLE, 0, u"Static"},
    {TDK_CONTROL, 14211, u"", 66, 7, 110, 13, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | kAutoScroll, 0, u"Edit"},
    {TDK_CONTROL, 14212, u"Schedule Time:", 7, 27, 56, 10, WS_CHILD | WS_VISIBLE, 0, u"Static"},
    {TDK_CONTROL, 14213, u"", 66, 25, 60, 13, WS_CHILD | WS_VISIBLE | WS_TABSTOP | kTimePickerStyle, 0,
     u"SysDateTimePick32"},
    {TDK_CONTROL, 14214, u"CREATE", 126, 44, 50, 16, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
     u"Button"},
};

constexpr TorviDialogControl kGeneratorFormControls[] = {
    {TDK_CONTROL, 14242, u"", 5, 2, 300, 12, WS_CHILD | WS_VISIBLE, 0, u"Static"},
    {TDK_CONTROL, 14244, nullptr, 0, 16, 317, 65,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | kAlignLeft | LVS_SHOWSELALWAYS, 0, u"SysListView32"},
    {TDK_CONTROL, 14245, u"GENERATE", 240, 230, 76, 28, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, u"Button"},
    {TDK_CONTROL, 14273, u"Please select any report in the left tree view.", 0, 0, 317, 260,
     WS_CHILD | WS_VISIBLE | SS_CENTER, 0, u"Static"},
};

constexpr TorviDialogControl kGeneratorParamsControls[] = {
    {TDK_CONTROL, 14261, u"PARAMETERS", 5, 2, 120, 12, WS_CHILD | WS_VISIBLE, 0, u"Static"},
};

constexpr DWORD kSortedList = CBS_DROPDOWNLIST | CBS_SORT;
constexpr DWORD kRightAlignPicker = 0x0020;  // DTS_RIGHTALIGN

constexpr TorviDialogControl kGeneralInfoControls[] = {
    {TDK_CONTROL, 14247, u"General Information", 3, 0, 222, 46, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, u"Button"},
    {TDK_CONTROL, 14249, u"Reprot Name :", 10, 13, 52, 10, WS_CHILD | WS_VISIBLE, 0, u"Static"},
    {TDK_CONTROL, 14256, u"", 64, 11, 154, 12, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | kAutoScroll, 0,
     u"Edit"},
    {TDK_CONTROL, 14251, u"Category :", 10, 29, 52, 10, WS_CHILD | WS_VISIBLE, 0, u"Static"},
    {TDK_CONTROL, 14253, u"", 64, 27, 96, 80, WS_CHILD | WS_VISIBLE | WS_DISABLED | WS_VSCROLL | kSortedList, 0,
     u"ComboBox"},
    {TDK_CONTROL, 14258, u"CONFIRM", 166, 26, 52, 15, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, u"Button"},
};

constexpr TorviDialogControl kAddToTaskControls[] = {
    {TDK_CONTROL, 14215, u"Schedule", 3, 0, 218, 32, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, u"Button"},
    {TDK_CONTROL, 14216, u"Add to task:", 10, 13, 46, 11, WS_CHILD | WS_VISIBLE, 0, u"Static"},
    {TDK_CONTROL, 14217, u"", 56, 12, 99, 80, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
     u"ComboBox"},
    {TDK_CONTROL, 14218, u"ADD", 165, 11, 48, 15, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, u"Button"},
};

constexpr TorviDialogControl kTaskInfoControls[] = {
    {TDK_CONTROL, 14222, u"General Information", 4, 2, 305, 58, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, u"Button"},
    {TDK_CONTROL, 14221, u"Task Name :", 13, 12, 62, 11, WS_CHILD | WS_VISIBLE, 0, u"Static"},
    {TDK_CONTROL, 14280, u"Schedule Time :", 13, 26, 62, 11, WS_CHILD | WS_VISIBLE, 0, u"Static"},
    {TDK_CONTROL, 14223, u"", 92, 12, 211, 12, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | kAutoScroll, 0,
     u"Edit"},
    {TDK_CONTROL, 14225, u"", 92, 26, 65, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | kTimePickerStyle | kRightAlignPicker,
     0, u"SysDateTimePick32"},
    {TDK_CONTROL, 14224, u"CONFIRM", 244, 40, 59, 16, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, u"Button"},
    // A task's time that is no time of day, shown as read in the picker's place.
    {TDK_CONTROL, 14299, u"", 92, 27, 65, 11, WS_CHILD, 0, u"Static"},
};

constexpr TorviDialogControl kScheduleParamsControls[] = {
    {TDK_CONTROL, 14226, u"PARAMETERS", 5, 1, 61, 13, WS_CHILD | WS_VISIBLE, 0, u"Static"},
    {TDK_CONTROL, 14227, u"", 64, 2, 14, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, u"Button"},
};

// The viewer's print list with its archive controls, and the schedule pane's two views.
// TVS_HASLINES | TVS_LINESATROOT.
constexpr DWORD kTaskTreeStyle = 0x0002 | 0x0004;

constexpr TorviDialogControl kViewerFormControls[] = {
    {TDK_CONTROL, 14276, u"", 5, 2, 300, 12, WS_CHILD | WS_VISIBLE, 0, u"Static"},
    {TDK_CONTROL, 14234, nullptr, 0, 16, 317, 190,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | kAlignLeft | LVS_SHOWSELALWAYS, 0, u"SysListView32"},
    {TDK_CONTROL, 14236, u"Archive", 6, 212, 300, 32, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, u"Button"},
    {TDK_CONTROL, 14237, u"Before:", 12, 226, 40, 12, WS_CHILD | WS_VISIBLE, 0, u"Static"},
    {TDK_CONTROL, 14240, u"", 54, 224, 100, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | kRightAlignPicker, 0,
     u"SysDateTimePick32"},
    {TDK_CONTROL, 14239, u"Archive", 180, 224, 60, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, u"Button"},
    {TDK_CONTROL, 14235, u"Please select any report in the left tree view.", 0, 0, 317, 266,
     WS_CHILD | WS_VISIBLE | WS_DISABLED | SS_CENTER, 0, u"Static"},
};

constexpr TorviDialogControl kTaskTreeControls[] = {
    {TDK_CONTROL, 14230, nullptr, 9, 11, 48, 140, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | kTaskTreeStyle, 0,
     u"SysTreeView32"},
    {TDK_CONTROL, 14228, u"NEW TASK", 9, 155, 48, 16, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, u"Button"},
};

constexpr TorviDialogControl kTaskReportControls[] = {
    {TDK_CONTROL, 14219, u"Please select any task in the left tree view.", 0, 0, 318, 248,
     WS_CHILD | WS_VISIBLE | WS_DISABLED | SS_CENTER, 0, u"Static"},
    {TDK_CONTROL, 14220, nullptr, 3, 70, 312, 90,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | kAlignLeft | LVS_SHOWSELALWAYS, 0, u"SysListView32"},
};

constexpr TorviDialogTemplate kDialogs[] = {
    // The parameter panel under the available reports: a child with no controls of its own.
    {.id = 14233,
     .style = WS_CHILD | WS_VSCROLL | kSetFontFixedSys,
     .cx = 300,
     .cy = 60,
     .fontName = u"Arial",
     .pointSize = 8},
    {.id = 14246,
     .style = WS_CHILD | kSetFontFixedSys,
     .cx = 228,
     .cy = 48,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kGeneralInfoControls)},
    {.id = 14203,
     .style = WS_CHILD | kSetFontFixedSys,
     .cx = 228,
     .cy = 38,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kAddToTaskControls)},
    {.id = 14277,
     .style = WS_CHILD | kSetFontFixedSys,
     .cx = 313,
     .cy = 61,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kTaskInfoControls)},
    {.id = 14278,
     .style = WS_CHILD | WS_VSCROLL | kSetFontFixedSys,
     .cx = 316,
     .cy = 78,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kScheduleParamsControls)},
    // The generator pane: an empty frame its splitter fills.
    {.id = 14275,
     .style = WS_CHILD | WS_SYSMENU | kSetFontFixedSys,
     .cx = 476,
     .cy = 305,
     .fontName = u"Arial",
     .pointSize = 8},
    {.id = 14243,
     .style = WS_CHILD | kSetFontFixedSys,
     .cx = 317,
     .cy = 266,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kGeneratorFormControls)},
    {.id = 14248,
     .style = WS_CHILD | WS_VSCROLL | kSetFontFixedSys,
     .cx = 312,
     .cy = 72,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kGeneratorParamsControls)},
    {.id = 14202,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | kSetFontFixedSys,
     .cx = 184,
     .cy = 66,
     .caption = u"NEW TASK",
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kNewTaskControls)},
    // The parameter tooltip: a bordered pop-up with no controls of its own.
    {.id = 14257,
     .style = WS_POPUP | WS_BORDER | WS_SYSMENU | kSetFontFixedSys,
     .cx = 201,
     .cy = 89,
     .fontName = u"Arial",
     .pointSize = 8},
    {.id = kAvailableReportsTemplate,
     .style = WS_CHILD | WS_SYSMENU | kSetFontFixedSys,
     .cx = 476,
     .cy = 305,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kAvailableReportsControls)},
    // The viewer pane and the schedule pane: empty frames their splitters fill.
    {.id = 14232,
     .style = WS_CHILD | WS_SYSMENU | kSetFontFixedSys,
     .cx = 508,
     .cy = 271,
     .fontName = u"Arial",
     .pointSize = 8},
    {.id = 14231,
     .style = WS_CHILD | kSetFontFixedSys,
     .cx = 317,
     .cy = 266,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kViewerFormControls)},
    {.id = 14204,
     .style = WS_CHILD | WS_SYSMENU | kSetFontFixedSys,
     .cx = 507,
     .cy = 262,
     .fontName = u"Arial",
     .pointSize = 8},
    {.id = 14201,
     .style = WS_CHILD | kSetFontFixedSys,
     .cx = 66,
     .cy = 180,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kTaskTreeControls)},
    {.id = 14205,
     .style = WS_CHILD | kSetFontFixedSys,
     .cx = 318,
     .cy = 248,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kTaskReportControls)},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
