// The program's resource table: the About box, whose template also makes the hidden window
// the updater finds the client by.
#include <iterator>

#include "torvi/torvi_resource_ids.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/resource_table.h"
#include "win32/window.h"

namespace {

constexpr TorviDialogControl kAboutControls[] = {
    {TDK_CTEXT, IDC_ABOUT_PRODUCT, u"TORVI CLIENT", 10, 8, 200, 24},
    {TDK_CTEXT, IDC_ABOUT_VERSION_LABEL, u"CLIENT VERSION", 10, 36, 200, 18},
    {TDK_CTEXT, IDC_ABOUT_VERSION, u"", 10, 58, 200, 10},
    {TDK_DEFPUSHBUTTON, IDOK, u"OK", 85, 76, 50, 14, WS_GROUP},
};

constexpr TorviDialogTemplate kDialogs[] = {
    {.id = IDD_ABOUTBOX, .style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, .cx = 220, .cy = 98,
     .caption = u"About", .fontName = u"Arial", .pointSize = 8, TORVI_RESOURCE_ITEMS(kAboutControls)},
};

}  // namespace

TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs));
