// The master order enquiry library's own resources: its English texts and the pane's
// template 11701, found by number like the program's.
#include <iterator>

#include "win32/controls.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

// The rows come from the included list, and the table built from them is tagged US English.
// LoadOwnText reads this library's string table directly, and LoadText falls back on it when the
// language library gives no text.
constexpr TorviStringTableEntry kStrings[] = {
#include "module/master_order_query_texts.inc"
};

// Shared edit styles. ES_NUMBER blocks typed non-digits but not pasted ones, so the pane still
// parses those boxes defensively.
constexpr DWORD kEdit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kUpperEdit = kEdit | ES_UPPERCASE;
constexpr DWORD kDigitsEdit = kEdit | ES_NUMBER;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Each row gives kind, id, text, x, y, width, height and style, in dialog units. Row order is also
// the tab order, which ends at the Request button. The ids must match the constants the pane uses
// for its data exchange. A drop list's height of 30 includes its opened list.
constexpr TorviDialogControl kPaneControls[] = {
    {TDK_GROUPBOX, 11709, u"Filter", 3, 0, 535, 61, 0},
    {TDK_LTEXT, 11710, u"&AccountID:", 8, 11, 37, 8, 0},
    {TDK_LTEXT, 11711, u"&Symbol:", 8, 27, 37, 8, 0},
    {TDK_LTEXT, 11712, u"Sales&Rep:", 8, 44, 37, 8, 0},
    {TDK_EDITTEXT, 11702, nullptr, 47, 8, 63, 14, kUpperEdit},
    {TDK_EDITTEXT, 11703, nullptr, 47, 25, 63, 14, kEdit},
    {TDK_EDITTEXT, 11704, nullptr, 47, 42, 63, 14, kUpperEdit},
    {TDK_LTEXT, 11713, u"&From:", 117, 11, 44, 8, 0},
    {TDK_EDITTEXT, 11705, nullptr, 162, 42, 61, 14, kUpperEdit},
    {TDK_LTEXT, 11714, u"&Others:", 117, 27, 44, 8, 0},
    {TDK_LTEXT, 11715, u"Request &By:", 117, 44, 44, 8, 0},
    {TDK_COMBOBOX, 11706, nullptr, 162, 10, 61, 30, kDropList},
    {TDK_COMBOBOX, 11707, nullptr, 162, 27, 61, 30, kDropList},
    {TDK_LTEXT, 31720, u"Exchange:", 232, 11, 44, 8, 0},
    {TDK_COMBOBOX, 31721, nullptr, 277, 10, 61, 30, kDropList},
    {TDK_LTEXT, 31722, u"Underlying:", 232, 27, 44, 8, 0},
    {TDK_EDITTEXT, 31723, nullptr, 277, 27, 61, 14, kUpperEdit},
    {TDK_LTEXT, 31728, u"Account Type:", 229, 44, 48, 8, 0},
    {TDK_COMBOBOX, 31729, nullptr, 277, 42, 61, 30, kDropList},
    {TDK_LTEXT, 31724, u"UnFilled Qty:", 347, 11, 44, 8, 0},
    {TDK_EDITTEXT, 31726, nullptr, 392, 10, 61, 14, kDigitsEdit},
    {TDK_LTEXT, 31725, u"Filled Qty:", 347, 27, 44, 8, 0},
    {TDK_EDITTEXT, 31727, nullptr, 392, 27, 61, 14, kDigitsEdit},
    {TDK_LTEXT, 31730, u"Trigger Qty:", 347, 44, 44, 8, 0},
    {TDK_EDITTEXT, 31731, nullptr, 392, 42, 61, 14, kDigitsEdit},
    {TDK_PUSHBUTTON, 11708, u"&Request", 472, 23, 50, 30, WS_TABSTOP},
};

// WS_CHILD because the template is hosted inside the pane's window.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = 11701,
     .style = WS_CHILD,
     .cx = 456,
     .cy = 218,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kPaneControls)},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
// The count is taken from the array, so a dialog added there is registered without another edit.
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
