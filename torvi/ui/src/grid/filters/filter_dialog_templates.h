// The dialog templates of the header filter popups, for the module's resource table:
// FILTER_DIALOG_TEMPLATES is the list of their entries. Each is a child of its popup.

#ifndef TORVI_UI_SRC_GRID_FILTERS_FILTER_DIALOG_TEMPLATES_H_
#define TORVI_UI_SRC_GRID_FILTERS_FILTER_DIALOG_TEMPLATES_H_

#include "ui/resource_ids.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/listview.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace filter_templates {

using namespace widget_ids;

// WS_VISIBLE is left out, so a dialog made from these templates stays hidden until it is shown, as
// CGridFilterPopup::Build does after sizing the popup. DS_CONTROL lets it work as a child, with
// Tab moving through its controls.
inline constexpr DWORD kFilterDialogStyle = WS_CHILD | DS_CONTROL;
// UDS_AUTOBUDDY pairs a spin with the control made just before it, so each spin entry must
// directly follow its edit. Without UDS_SETBUDDYINT the spin does not write numbers into the edit
// by itself.
inline constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
inline constexpr DWORD kPickerStyle = DTS_RIGHTALIGN | WS_TABSTOP;

// Positions and sizes are in dialog units. Each spin lies inside the right end of its edit: the
// edit spans 40 to 96 and the spin 86 to 96.
inline constexpr TorviDialogControl kNumberControls[] = {
    {TDK_LTEXT, -1, u"Greater:", 4, 6, 34, 8},
    {TDK_EDITTEXT, kNumberLowerEdit, nullptr, 40, 4, 56, 12, ES_AUTOHSCROLL},
    {TDK_CONTROL, kNumberLowerSpin, nullptr, 86, 4, 10, 12, kSpinStyle, 0, u"msctls_updown32"},
    {TDK_LTEXT, -1, u"Less:", 4, 22, 34, 8},
    {TDK_EDITTEXT, kNumberUpperEdit, nullptr, 40, 20, 56, 12, ES_AUTOHSCROLL},
    {TDK_CONTROL, kNumberUpperSpin, nullptr, 86, 20, 10, 12, kSpinStyle, 0, u"msctls_updown32"},
};

inline constexpr TorviDialogControl kStringControls[] = {
    {TDK_EDITTEXT, kStringFilterEdit, nullptr, 4, 4, 92, 12, ES_AUTOHSCROLL},
    {TDK_DEFPUSHBUTTON, IDOK, u"OK", 4, 20, 44, 14},
    {TDK_PUSHBUTTON, IDCANCEL, u"Cancel", 52, 20, 44, 14},
};

// The list ends at 14 + 80 = 94, the height given to this template below, so the two must change
// together.
inline constexpr TorviDialogControl kTypeControls[] = {
    {TDK_CHECKBOX, kTypeFilterSelectAll, u"Select All", 2, 2, 96, 10},
    {TDK_CONTROL, kTypeFilterList, nullptr, 0, 14, 100, 80,
     LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP, 0, u"SysListView32"},
};

// The anchor markup makes a SysLink clickable; a text without it sends no NM_CLICK, and the bound
// could not be reset from there.
inline constexpr TorviDialogControl kDateControls[] = {
    {TDK_CONTROL, kFilterAfterLink, u"<a>After:</a>", 4, 6, 30, 9, 0, 0, u"SysLink"},
    {TDK_CONTROL, kFilterAfterPicker, nullptr, 36, 4, 70, 12, kPickerStyle, 0, u"SysDateTimePick32"},
    {TDK_CONTROL, kFilterBeforeLink, u"<a>Before:</a>", 4, 22, 30, 9, 0, 0, u"SysLink"},
    {TDK_CONTROL, kFilterBeforePicker, nullptr, 36, 20, 70, 12, kPickerStyle, 0, u"SysDateTimePick32"},
};

// Uses the same control IDs as the date template, so one dialog class can bind both;
// DTS_TIMEFORMAT shows a clock with up-down arrows in place of the calendar.
inline constexpr TorviDialogControl kTimeControls[] = {
    {TDK_CONTROL, kFilterAfterLink, u"<a>After:</a>", 4, 6, 30, 9, 0, 0, u"SysLink"},
    {TDK_CONTROL, kFilterAfterPicker, nullptr, 36, 4, 70, 12, kPickerStyle | DTS_TIMEFORMAT, 0, u"SysDateTimePick32"},
    {TDK_CONTROL, kFilterBeforeLink, u"<a>Before:</a>", 4, 22, 30, 9, 0, 0, u"SysLink"},
    {TDK_CONTROL, kFilterBeforePicker, nullptr, 36, 20, 70, 12, kPickerStyle | DTS_TIMEFORMAT, 0, u"SysDateTimePick32"},
};

// The lower group repeats the upper one 32 units further down, as in 14 + 32 = 46 for the pickers.
inline constexpr TorviDialogControl kDateTimeControls[] = {
    {TDK_GROUPBOX, kFilterAfterGroup, u"After", 2, 2, 150, 30},
    {TDK_CONTROL, kFilterAfterDatePicker, nullptr, 8, 14, 70, 12, kPickerStyle, 0, u"SysDateTimePick32"},
    {TDK_CONTROL, kFilterAfterTimePicker, nullptr, 80, 14, 66, 12, kPickerStyle | DTS_TIMEFORMAT, 0,
     u"SysDateTimePick32"},
    {TDK_GROUPBOX, kFilterBeforeGroup, u"Befor", 2, 34, 150, 30},
    {TDK_CONTROL, kFilterBeforeDatePicker, nullptr, 8, 46, 70, 12, kPickerStyle, 0, u"SysDateTimePick32"},
    {TDK_CONTROL, kFilterBeforeTimePicker, nullptr, 80, 46, 66, 12, kPickerStyle | DTS_TIMEFORMAT, 0,
     u"SysDateTimePick32"},
};

}  // namespace filter_templates

// The last argument must be the bare name of an array in filter_templates, because the macro adds
// the namespace itself.
#define FILTER_TEMPLATE(number, width, height, controls)                                          \
  {                                                                                               \
    .id = (number), .style = filter_templates::kFilterDialogStyle, .cx = (width), .cy = (height), \
    .fontName = u"Arial", .pointSize = 8, TORVI_RESOURCE_ITEMS(filter_templates::controls)        \
  }

// The IDs must match those the dialogs are created with. The list has no trailing comma, so the
// place that uses it supplies any separator.
#define FILTER_DIALOG_TEMPLATES                                                   \
  FILTER_TEMPLATE(widget_ids::kNumberFilterDialog, 100, 36, kNumberControls),     \
      FILTER_TEMPLATE(widget_ids::kStringFilterDialog, 100, 38, kStringControls), \
      FILTER_TEMPLATE(widget_ids::kTypeFilterDialog, 100, 94, kTypeControls),     \
      FILTER_TEMPLATE(widget_ids::kDateFilterDialog, 110, 36, kDateControls),     \
      FILTER_TEMPLATE(widget_ids::kTimeFilterDialog, 110, 36, kTimeControls),     \
      FILTER_TEMPLATE(widget_ids::kDateTimeFilterDialog, 154, 66, kDateTimeControls)

#endif  // TORVI_UI_SRC_GRID_FILTERS_FILTER_DIALOG_TEMPLATES_H_
