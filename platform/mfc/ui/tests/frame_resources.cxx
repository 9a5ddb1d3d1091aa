// The frame tests' resource library: frame and template strings, menus, accelerators and
// a form.
#include <iterator>

#include "frame_resources.h"
#include "win32/input.h"
#include "win32/locale.h"
#include "win32/menu.h"
#include "win32/string_table.h"

namespace {

using namespace mfc_test;

// Fills constant tables with strings, menus, accelerators and one dialog, and registers them at
// the end through two macros. Entries that share an id belong together: a frame or template finds
// its string, menu and accelerators under the same number. The orders string holds seven parts
// separated by newlines, and the empty first part must keep its newline or the later ones would
// shift.
constexpr TorviStringTableEntry kStrings[] = {
    {kMainFrameResource, u"Test Terminal"},
    {kOrdersResource, u"\nOrders\nOrders\nOrder files (*.ord)\n.ord\nTest.Orders\nOrder file"},
};

// The leading number is the depth: items at 1 belong to the nearest pop-up at 0 above them.
constexpr TorviMenuItem kMainMenuItems[] = {
    {0, MF_POPUP, 0, u"&File"},   {1, MF_STRING, 0xE100, u"&New"},        {1, MF_STRING, kAppCommand, u"&About"},
    {0, MF_POPUP, 0, u"&Window"}, {1, MF_STRING, 0xE130, u"&New Window"}, {1, MF_STRING, 0xE132, u"&Cascade"},
};

// The orders pop-up has to stay first, because the tests read item states from the pop-up at
// position 0.
constexpr TorviMenuItem kOrdersMenuItems[] = {
    {0, MF_POPUP, 0, u"&Orders"},
    {1, MF_STRING, kViewCommand, u"&Refresh"},
    {1, MF_STRING, kDocumentCommand, u"&Recalculate"},
    {1, MF_STRING, kFrameCommand, u"&Split"},
    {1, MF_STRING, kShowGridCommand, u"Show &grid"},
    {1, MF_STRING, kUnhandledCommand, u"&Export"},
    {0, MF_POPUP, 0, u"&Window"},
    {1, MF_STRING, 0xE130, u"&New Window"},
    {1, MF_STRING, 0xE132, u"&Cascade"},
};

constexpr TorviMenuResource kMenus[] = {
    {kMainFrameResource, kMainMenuItems, std::size(kMainMenuItems)},
    {kOrdersResource, kOrdersMenuItems, std::size(kOrdersMenuItems)},
};

// With FVIRTKEY the letter is a virtual key code, so it must be upper case.
constexpr ACCEL kOrdersKeys[] = {{FVIRTKEY | FCONTROL, 'R', kViewCommand}};
constexpr ACCEL kMainKeys[] = {{FVIRTKEY | FCONTROL, 'A', kAppCommand}};
constexpr TorviAcceleratorResource kAccelerators[] = {
    {kMainFrameResource, kMainKeys, std::size(kMainKeys)},
    {kOrdersResource, kOrdersKeys, std::size(kOrdersKeys)},
};

constexpr TorviDialogControl kFormControls[] = {
    {TDK_LTEXT, kFormLabel, u"Account", 4, 6, 40, 10},
    {TDK_EDITTEXT, kFormEdit, nullptr, 48, 4, 68, 14, ES_AUTOHSCROLL},
};

// The edit control ends at 48 + 68 = 116, inside the width of 120.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kOrderFormDialog,
     .style = WS_CHILD,
     .cx = 120,
     .cy = 40,
     .fontName = u"MS Shell Dlg",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kFormControls)},
};

}  // namespace

TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs), .menus = kMenus,
                            .menuCount = std::size(kMenus), .accelerators = kAccelerators,
                            .acceleratorCount = std::size(kAccelerators));
