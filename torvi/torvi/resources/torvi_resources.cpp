// The program's resource table: the About box, whose template also makes the hidden window
// the updater finds the client by, the Windows button's menu and the connection labels'
// state pictures.
#include <iterator>

#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "win32/menu.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/image_loader.h"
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

// The Windows button's menu; its one line's command is the frame's Windows dialog.
constexpr TorviMenuItem kWindowsMenuItems[] = {
    {0, MF_POPUP, 0, u"Windows"},
    {1, MF_STRING, ID_WINDOWS_BUTTON, u"Windows"},
};
constexpr TorviMenuResource kMenus[] = {{IDR_WINDOWS_MENU, kWindowsMenuItems, std::size(kWindowsMenuItems)}};

#include "connection_label_pictures.inc"

constexpr TorviImageResource kImages[] = {
    {.type = IMAGE_ICON, .id = IDI_CONNECTION_OFF, .data = kNotConnectedPicture, .size = sizeof(kNotConnectedPicture)},
    {.type = IMAGE_ICON, .id = IDI_CONNECTION_ON, .data = kConnectedPicture, .size = sizeof(kConnectedPicture)},
    {.type = IMAGE_ICON, .id = IDI_CONNECTION_THIRD, .data = kThirdStatePicture, .size = sizeof(kThirdStatePicture)},
};

}  // namespace

TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs), .menus = kMenus,
                            .menuCount = std::size(kMenus), .images = kImages, .imageCount = std::size(kImages));
