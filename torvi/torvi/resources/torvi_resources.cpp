// The program's resource table: the About box, whose template also makes the hidden window
// the updater finds the client by, the Windows button's menu, the ribbon's drop-down
// menus and the connection labels' state pictures.
#include <iterator>

#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/image_loader.h"
#include "win32/input.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/resource_table.h"
#include "win32/treeview.h"
#include "win32/window.h"

namespace {

constexpr TorviDialogControl kAboutControls[] = {
    {TDK_CTEXT, IDC_ABOUT_PRODUCT, u"TORVI CLIENT", 10, 8, 200, 24},
    {TDK_CTEXT, IDC_ABOUT_VERSION_LABEL, u"CLIENT VERSION", 10, 36, 200, 18},
    {TDK_CTEXT, IDC_ABOUT_VERSION, u"", 10, 58, 200, 10},
    {TDK_DEFPUSHBUTTON, IDOK, u"OK", 85, 76, 50, 14, WS_GROUP},
};

#include "account_settings_templates.inc"
#include "admin_templates.inc"
#include "monitoring_templates.inc"
#include "option_position_templates.inc"
#include "options_templates.inc"
#include "shell_templates.inc"
#include "status_templates.inc"

constexpr TorviDialogTemplate kDialogs[] = {
    MONITORING_DIALOG_TEMPLATES,
    ADMIN_DIALOG_TEMPLATES,
    OPTIONS_DIALOG_TEMPLATES,
    ACCOUNT_SETTINGS_DIALOG_TEMPLATES,
    STATUS_DIALOG_TEMPLATES,
    SHELL_DIALOG_TEMPLATES,
    OPTION_POSITION_DIALOG_TEMPLATES,
    {.id = IDD_ABOUTBOX,
     .style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
     .cx = 220,
     .cy = 98,
     .caption = u"About",
     .fontName = u"Arial",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kAboutControls)},
    // The exchange clock: no controls, it paints its text.
    {.id = 30211,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
     .cx = 124,
     .cy = 45,
     .caption = u"",
     .fontName = u"Arial",
     .pointSize = 8},
};

// The Windows button's menu; its one line's command is the frame's Windows dialog.
constexpr TorviMenuItem kWindowsMenuItems[] = {
    {0, MF_POPUP, 0, u"Windows"},
    {1, MF_STRING, ID_WINDOWS_BUTTON, u"Windows"},
};
// The Client Account drop-down: the client account pane (the command its hidden button
// runs) and the account balance pane.
constexpr TorviMenuItem kClientAccountMenuItems[] = {
    {0, MF_POPUP, 0, u"Client Account"},
    {1, MF_STRING, 41011, u"Client Account"},
    {1, MF_STRING, 32917, u"Account Balance"},
};
// The Instrument Transfer drop-down of a stock options account.
constexpr TorviMenuItem kInstrumentTransferMenuItems[] = {
    {0, MF_POPUP, 0, u"Instrument Transfer"},
    {1, MF_STRING, 44797, u"Instrument Transfer"},
    {1, MF_STRING, 44798, u"Instrument Transfer History"},
};
// The ribbon's drop-down buttons: Price Depth, Ticker and, per language, Layout. A line
// whose pane or command is missing shows disabled, and so does a button none of whose
// lines is there.
constexpr TorviMenuItem kPriceDepthMenuItems[] = {
    {0, MF_POPUP, 0, u"Price Depth"},
    {1, MF_STRING, 32887, u"5 &Level Price Depth"},
    {1, MF_STRING, 32892, u"Long Price &Depth"},
    {1, MF_STRING, 30545, u"&Advanced Price Depth"},
    {1, MF_STRING, 44795, u"Depth Order"},
};
constexpr TorviMenuItem kTickerMenuItems[] = {
    {0, MF_POPUP, 0, u"Ticker"},
    {1, MF_STRING, 32896, u"Ticker &Data"},
    {1, MF_STRING, 44006, u"Ticker &View"},
};
// The KChart drop-down: a K-line chart pane of each period the chart draws, to be given its
// symbol in the chart (Select Symbol). The 10-minute command (32874, type 23) is left off, as
// the chart has no 10-minute period to show.
constexpr TorviMenuItem kKChartMenuItems[] = {
    {0, MF_POPUP, 0, u"KChart"},
    {1, MF_STRING, 30546, u"&1 Min K-Line"},
    {1, MF_STRING, 30547, u"&3 Min K-Line"},
    {1, MF_STRING, 30548, u"&5 Min K-Line"},
    {1, MF_STRING, 30549, u"15 Min K-Line"},
    {1, MF_STRING, 30550, u"30 Min K-Line"},
    {1, MF_STRING, 30551, u"60 Min K-Line"},
    {1, MF_STRING, 30552, u"&Day K-Line"},
};
constexpr TorviMenuItem kLayoutMenuItems[] = {
    {0, MF_POPUP, 0, u"Layout"},
    {1, MF_STRING, 44448, u"Save Layout"},
    {1, MF_STRING, 44449, u"Load Layout"},
    {1, MF_POPUP, 0, u"Default Layout"},
    {2, MF_STRING, 44437, u"Futures View"},
    {2, MF_STRING, 44438, u"Options View"},
    {2, MF_STRING, 44439, u"Global View"},
};
constexpr TorviMenuItem kTraditionalLayoutMenuItems[] = {
    {0, MF_POPUP, 0, u"版面"},          {1, MF_STRING, 44448, u"儲存版面"}, {1, MF_STRING, 44449, u"載入版面"},
    {1, MF_POPUP, 0, u"預設版面"},      {2, MF_STRING, 44437, u"期貨版面"}, {2, MF_STRING, 44438, u"期權版面"},
    {2, MF_STRING, 44439, u"環球版面"},
};
constexpr TorviMenuItem kSimplifiedLayoutMenuItems[] = {
    {0, MF_POPUP, 0, u"布局"},          {1, MF_STRING, 44448, u"保存布局"}, {1, MF_STRING, 44449, u"载入布局"},
    {1, MF_POPUP, 0, u"默认布局"},      {2, MF_STRING, 44437, u"期货布局"}, {2, MF_STRING, 44438, u"期权布局"},
    {2, MF_STRING, 44439, u"环球布局"},
};
constexpr TorviMenuResource kMenus[] = {
    {IDR_WINDOWS_MENU, kWindowsMenuItems, std::size(kWindowsMenuItems)},
    {415, kClientAccountMenuItems, std::size(kClientAccountMenuItems)},
    {44799, kInstrumentTransferMenuItems, std::size(kInstrumentTransferMenuItems)},
    {30120, kPriceDepthMenuItems, std::size(kPriceDepthMenuItems)},
    {30112, kTickerMenuItems, std::size(kTickerMenuItems)},
    {30113, kKChartMenuItems, std::size(kKChartMenuItems)},
    {44436, kLayoutMenuItems, std::size(kLayoutMenuItems)},
    {44677, kTraditionalLayoutMenuItems, std::size(kTraditionalLayoutMenuItems)},
    {44676, kSimplifiedLayoutMenuItems, std::size(kSimplifiedLayoutMenuItems)},
};

#include "connection_label_pictures.inc"
#include "options_pictures.inc"
#include "teams_pictures.inc"

constexpr TorviImageResource kImages[] = {
    {.type = IMAGE_ICON, .id = IDI_CONNECTION_OFF, .data = kNotConnectedPicture, .size = sizeof(kNotConnectedPicture)},
    {.type = IMAGE_ICON, .id = IDI_CONNECTION_ON, .data = kConnectedPicture, .size = sizeof(kConnectedPicture)},
    {.type = IMAGE_ICON, .id = IDI_CONNECTION_THIRD, .data = kThirdStatePicture, .size = sizeof(kThirdStatePicture)},
    {.type = IMAGE_ICON, .id = 30168, .data = kTeamPicture, .size = sizeof(kTeamPicture)},
    {.type = IMAGE_ICON, .id = 30166, .data = kLeaderPicture, .size = sizeof(kLeaderPicture)},
    {.type = IMAGE_ICON, .id = 30155, .data = kMemberPicture, .size = sizeof(kMemberPicture)},
    // The options sheet.
    {.type = IMAGE_ICON, .id = 30191, .data = kPlayPicture, .size = sizeof(kPlayPicture)},
    {.type = IMAGE_ICON, .id = 30196, .data = kSoundGroupPicture, .size = sizeof(kSoundGroupPicture)},
    {.type = IMAGE_ICON, .id = 436, .data = kOptionsSheetPicture, .size = sizeof(kOptionsSheetPicture)},
    {.type = IMAGE_BITMAP, .id = 30210, .data = kDockedStylePicture, .size = sizeof(kDockedStylePicture)},
    {.type = IMAGE_BITMAP, .id = 30207, .data = kMdiStylePicture, .size = sizeof(kMdiStylePicture)},
};

}  // namespace

constexpr TorviAcceleratorResource kAccelerators[] = {
    OPTION_POSITION_ACCELERATORS,
};

TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs), .menus = kMenus,
                            .menuCount = std::size(kMenus), .accelerators = kAccelerators,
                            .acceleratorCount = std::size(kAccelerators), .images = kImages,
                            .imageCount = std::size(kImages));
