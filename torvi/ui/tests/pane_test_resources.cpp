// The test program's own texts and dialog templates, exported as the program's: the
// terminal's English table and resources stand behind the language libraries the same way.
#include <iterator>

#include "pane_test_support.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"

namespace {

using namespace pane_test;

// LoadFrame takes its text from the entry with the frame's resource ID. The blanks and the line
// break in the second caption are part of the test data.
constexpr TorviStringTableEntry kStrings[] = {
    {kMainFrameResource, u"Torvi Pane Tests"},
    {kTwoLineCaption, u"  Tick Data\nTicks of one symbol"},
};

// The labels and the button use text IDs as control IDs, so a text can be looked up by the
// control's number after a language switch. The edits have IDs of their own and no text.
constexpr TorviDialogControl kEntryControls[] = {
    {TDK_LTEXT, static_cast<int>(kBuyID), u"Price", 6, 8, 40, 10},
    {TDK_EDITTEXT, kEntryPriceEdit, nullptr, 50, 6, 70, 14, ES_AUTOHSCROLL},
    {TDK_LTEXT, static_cast<int>(kSellID), u"Trigger", 6, 28, 40, 10},
    {TDK_EDITTEXT, kEntryTriggerEdit, nullptr, 50, 26, 70, 14, ES_AUTOHSCROLL},
    {TDK_PUSHBUTTON, static_cast<int>(kAmendID), u"Amend", 50, 48, 50, 14},
};

// IDOK and IDCANCEL are the IDs with which a dialog ends by default.
constexpr TorviDialogControl kLoopControls[] = {
    {TDK_DEFPUSHBUTTON, IDOK, u"OK", 20, 40, 50, 14},
    {TDK_PUSHBUTTON, IDCANCEL, u"Cancel", 90, 40, 50, 14},
};

// Sizes are dialog units, scaled by the font, so tests must ask the dialog for pixels.
// kEmptyTemplate sets no cx or cy and therefore measures 0 x 0.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kBlankChildTemplate, .style = WS_CHILD, .cx = 160, .cy = 90, .fontName = u"Arial", .pointSize = 8},
    {.id = kBlankPopupTemplate, .style = WS_POPUP, .cx = 160, .cy = 90, .fontName = u"Arial", .pointSize = 8},
    {.id = kEntryTemplate,
     .style = WS_CHILD,
     .cx = 150,
     .cy = 70,
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kEntryControls)},
    {.id = kEmptyTemplate, .style = WS_CHILD, .fontName = u"Arial", .pointSize = 8},
    {.id = kLoopTemplate,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
     .cx = 160,
     .cy = 60,
     .caption = u"Change password",
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kLoopControls)},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
// The count is derived from the array, so a new template needs no second edit.
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
