// The test program's own resources: strings, a dialog for the message-map tests, a menu
// and an accelerator table (exported as the program's, see the build file).
#include "mfc_test_support.h"
#include "win32/image_loader.h"
#include "win32/locale.h"
#include "win32/menu.h"
#include "win32/string_table.h"

namespace {

using namespace mfc_test;

constexpr TorviStringTableEntry kStrings[] = {
    {kGreetingString, u"Program greeting"},
    {kProgramOnlyString, u"Only in the program"},
};

// The order of the entries is the tab order, and it also forms the groups. WS_GROUP on "One"
// starts a group that "Two" joins by lacking the style, and WS_GROUP on the number edit ends it.
// An entry put between them could break the radio pair. Positions and sizes are in dialog units.
// The combo's height of 60 includes its dropped list, so it may reach past the dialog's 110.
constexpr TorviDialogControl kFormControls[] = {
    {TDK_PUSHBUTTON, kPressButton, u"Press", 7, 7, 50, 14},
    {TDK_CHECKBOX, kCheckBox, u"Check", 7, 25, 60, 10},
    {TDK_RADIOBUTTON, kFirstRadio, u"One", 7, 40, 40, 10, WS_GROUP | WS_TABSTOP},
    {TDK_RADIOBUTTON, kSecondRadio, u"Two", 50, 40, 40, 10},
    {TDK_EDITTEXT, kNumberEdit, nullptr, 7, 55, 60, 14, ES_AUTOHSCROLL | WS_GROUP},
    {TDK_EDITTEXT, kTextEdit, nullptr, 70, 55, 60, 14, ES_AUTOHSCROLL},
    {TDK_COMBOBOX, kChoiceCombo, nullptr, 7, 72, 80, 60, CBS_DROPDOWNLIST | WS_VSCROLL},
    {TDK_DEFPUSHBUTTON, IDOK, u"OK", 100, 90, 45, 14},
    {TDK_PUSHBUTTON, IDCANCEL, u"Cancel", 150, 90, 45, 14},
};

// Nothing needs to look up the static text, so it has the id -1 rather than one of its own.
constexpr TorviDialogControl kGeneralControls[] = {
    {TDK_LTEXT, -1, u"Account:", 7, 9, 40, 8},
    {TDK_EDITTEXT, kPageEdit, nullptr, 50, 7, 100, 14, ES_AUTOHSCROLL},
};
constexpr TorviDialogControl kDisplayControls[] = {
    {TDK_CHECKBOX, kPageCheck, u"Show grid lines", 7, 7, 100, 10},
};

// The two pages differ in style and size on purpose of the data: one is a plain child of 220 x
// 120, the other a popup with a caption of 180 x 140. Control positions scale with the font, so
// changing the font name or point size changes every dialog's size in pixels.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kGeneralPage,
     .style = WS_CHILD | DS_CONTROL,
     .cx = 220,
     .cy = 120,
     .caption = u"General",
     .fontName = u"MS Shell Dlg",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kGeneralControls)},
    {.id = kDisplayPage,
     .style = WS_POPUP | WS_CAPTION,
     .cx = 180,
     .cy = 140,
     .caption = u"Display",
     .fontName = u"MS Shell Dlg",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kDisplayControls)},
    {.id = kFormDialog,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU,
     .cx = 200,
     .cy = 110,
     .caption = u"Form",
     .fontName = u"MS Shell Dlg",
     .pointSize = 8,
     TORVI_RESOURCE_ITEMS(kFormControls)},
};

// The first number is the depth: an item belongs to the nearest popup above it that is one level
// up. "First" at 2 lies in "Recent", which lies at 1 in "File", and "View" at 0 closes both.
// Popups and the separator carry no command, so their id is 0.
constexpr TorviMenuItem kMenuItems[] = {
    {0, MF_POPUP, 0, u"&File"},
    {1, MF_STRING, kOpenCommand, u"&Open"},
    {1, MF_STRING, kSaveCommand, u"&Save"},
    {1, MF_SEPARATOR, 0, nullptr},
    {1, MF_POPUP, 0, u"&Recent"},
    {2, MF_STRING, kRecentCommand, u"First"},
    {0, MF_POPUP, 0, u"&View"},
    {1, MF_STRING | MF_CHECKED, kGridCommand, u"&Grid"},
};
// The count covers the items of all levels, 8 here, and not just the two top ones.
constexpr TorviMenuResource kMenus[] = {{kMainMenu, kMenuItems, std::size(kMenuItems)}};

// FVIRTKEY makes 'S' a key code, so Ctrl+S works whatever the state of Caps Lock. The commands are
// the menu's own, so a key and its menu item reach the same handler.
constexpr ACCEL kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'S', kSaveCommand},
    {FVIRTKEY, VK_F5, kOpenCommand},
};
constexpr TorviAcceleratorResource kAcceleratorTables[] = {
    {kMainAccelerators, kAccelerators, std::size(kAccelerators)}};

}  // namespace

namespace mfc_test {

// A 2 x 2 bitmap file: red and white on top, blue and green below.
constexpr unsigned char kTinyBitmap[] = {
    'B',  'M',  70,  0,   0,    0,    0,   0, 0, 0, 54, 0, 0, 0,  // file header
    40,   0,    0,   0,   2,    0,    0,   0, 2, 0, 0,  0, 1, 0,
    24,   0,    0,   0,   0,    0,    16,  0, 0, 0,  // info
    0x13, 0x0B, 0,   0,   0x13, 0x0B, 0,   0, 0, 0, 0,  0, 0, 0,
    0,    0,    255, 0,   0,    0,    255, 0, 0, 0,  // bottom row: blue, green, padding
    0,    0,    255, 255, 255,  255,  0,   0,        // top row: red, white, padding
};
// A constexpr array at namespace scope has internal linkage, so other source files cannot name it
// and get at its bytes through these functions.
const unsigned char* TinyBitmapBytes() { return kTinyBitmap; }
// The size has to come from here, where the array type is known. A caller holds just a pointer,
// and sizeof on that would give the pointer's size.
std::size_t TinyBitmapSize() { return sizeof(kTinyBitmap); }

// kTinyPngId's picture.
constexpr unsigned char kTinyPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
                                      0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
                                      0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x14, 0x49, 0x44,
                                      0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x08, 0x1b, 0x18,
                                      0xc0, 0x34, 0x10, 0x00, 0x00, 0x3f, 0xd7, 0x08, 0x79, 0x8f, 0x13, 0x8a, 0x8a,
                                      0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
// The same pair for the second picture, whose bytes are also registered as kTinyPngId below.
const unsigned char* TinyPngBytes() { return kTinyPng; }
std::size_t TinyPngSize() { return sizeof(kTinyPng); }

}  // namespace mfc_test

namespace {
using namespace mfc_test;
// The first two entries share their bytes, one found by number and the other by name. Entries with
// .file carry a path instead of data, so their pixels depend on what is on disk. The PNG is listed
// as IMAGE_BITMAP too, so the entry's type does not tell the format of the bytes.
constexpr TorviImageResource kImages[] = {
    {.type = IMAGE_BITMAP, .id = kTinyBitmapId, .data = kTinyBitmap, .size = sizeof(kTinyBitmap)},
    {.type = IMAGE_BITMAP, .name = u"TINY", .data = kTinyBitmap, .size = sizeof(kTinyBitmap)},
    {.type = IMAGE_BITMAP, .id = kFileBitmapId, .file = "mfc_ui_test_pictures\\tiny.bmp"},
    {.type = IMAGE_BITMAP, .id = kMissingFileBitmapId, .file = "mfc_ui_test_pictures\\none.bmp"},
    {.type = IMAGE_BITMAP, .id = kTinyPngId, .data = kTinyPng, .size = sizeof(kTinyPng)},
};

// Written as single characters so that no terminating zero is added: the resource is exactly 8
// bytes, where a string literal would make 9.
constexpr unsigned char kQuoteBytes[] = {'0', '0', '7', '0', '0', ' ', 'H', 'K'};
constexpr unsigned char kSettingsBytes[] = {1, 2, 3};
// The tiny bitmap as a toolbar of two images 1 x 2 pixels: Open, a separator, Save.
constexpr WORD kTinyToolBar[] = {1, 1, 2, 3, static_cast<WORD>(kOpenCommand), 0, static_cast<WORD>(kSaveCommand)};
// kDataResource occurs twice, under the type "DATA" and under type number 10, with different
// bytes, so an id is unique only within its type. The second of these gives size 2 of a three-byte
// array and so holds just 1, 2. The toolbar shares its id with the bitmap that holds its images,
// and its size is in bytes: 7 words make 14.
constexpr TorviCustomResource kCustoms[] = {
    {.type = u"DATA", .id = kDataResource, .data = kQuoteBytes, .size = sizeof(kQuoteBytes)},
    {.type = u"DATA", .name = u"SETTINGS", .data = kSettingsBytes, .size = sizeof(kSettingsBytes)},
    {.typeId = 10, .id = kDataResource, .data = kSettingsBytes, .size = 2},
    {.type = u"DATA", .id = kMissingDataResource, .file = "mfc_ui_test_pictures\\none.dat"},
    {.typeId = 241, .id = kTinyBitmapId, .data = kTinyToolBar, .size = sizeof(kTinyToolBar)},
};

}  // namespace

// The strings are registered for US English. Both macros stand outside the unnamed namespace but
// in the same file, where its tables can still be named.
TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
// The table refers to the arrays above, so they need static storage. The counts come from
// std::size, so a new entry in an array needs no change here, while a new kind of resource needs
// its own pointer and count.
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs), .menus = kMenus,
                            .menuCount = std::size(kMenus), .accelerators = kAcceleratorTables,
                            .acceleratorCount = std::size(kAcceleratorTables), .images = kImages,
                            .imageCount = std::size(kImages), .customs = kCustoms, .customCount = std::size(kCustoms));
