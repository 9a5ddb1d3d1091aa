// The sign-on library's own resources: its English texts, the templates of the sign-on and
// change-password dialogs, and the disclaimer text, found by number like the program's.
#include <iterator>

#include "companions/companion_ids.h"
#include "sign_on_resource_ids.h"
#include "win32/commctrl.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/listview.h"
#include "win32/locale.h"
#include "win32/resource_table.h"
#include "win32/string_table.h"
#include "win32/window.h"

namespace {

using namespace sign_on_ids;

// The rows come from the included file, one entry per text. The table is registered under US
// English at the end of this file, and LoadSignOnString turns to it when the language library has
// no text for a number.
constexpr TorviStringTableEntry kStrings[] = {
#include "module/sign_on_texts.inc"
};

// Added to the push buttons that serve as links, so that they lose the raised button edge.
// kRegisterButton does without it and keeps the normal look.
constexpr DWORD kLink = BS_FLAT;
// A drop-down list lets the user pick an entry but not type one. CBS_SORT orders the entries by
// their text, so an entry's index can differ from the order in which it was added; code that adds
// entries must use the index it gets back.
constexpr DWORD kList = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL;

// The fields and the disclaimer share the dialog's middle: the mode shows one of them.
constexpr TorviDialogControl kLoginControls[] = {
    {TDK_PUSHBUTTON, kBrandLink, u"%s", 7, 5, 70, 13, kLink},
    // Each brand line as tall as its font (the first one's is the logo's), one under the other.
    {TDK_LTEXT, kFuturesLabel, u"FUTURES", 7, 18, 90, 12},
    {TDK_LTEXT, kPlatformLabel, u"TRADING PLATFORM", 7, 30, 90, 9},
    {TDK_LTEXT, kEditionLabel, u"AE VERSION", 7, 40, 86, 9},
    // Left of the drawn close button at the top right corner.
    {TDK_RADIOBUTTON, kEnglishButton, u"ENGLISH", 104, 5, 44, 12, BS_PUSHLIKE | WS_GROUP},
    {TDK_RADIOBUTTON, kSimplifiedChineseButton, u"简体中文", 150, 5, 42, 12, BS_PUSHLIKE},
    {TDK_RADIOBUTTON, kTraditionalChineseButton, u"繁体中文", 194, 5, 42, 12, BS_PUSHLIKE},
    {TDK_LTEXT, kLoginNameLabel, u"&LOGIN NAME:", 15, 50, 76, 10},
    {TDK_COMBOBOX, kUserList, nullptr, 95, 48, 140, 80, kList | WS_TABSTOP},
    {TDK_COMBOBOX, kUnusedNameCombo, nullptr, 95, 48, 140, 80, CBS_DROPDOWN},
    {TDK_CHECKBOX, kSaveUserCheck, u"&SAVE", 238, 50, 24, 10},
    {TDK_LTEXT, kPasswordLabel, u"&PASSWORD:", 15, 66, 76, 10},
    {TDK_EDITTEXT, kPasswordEdit, nullptr, 95, 64, 140, 13, ES_PASSWORD | ES_AUTOHSCROLL},
    {TDK_CHECKBOX, kSelectNetworkCheck, u"Select Network", 15, 82, 78, 10},
    {TDK_COMBOBOX, kNetworkList, nullptr, 95, 80, 100, 80, kList},
    {TDK_COMBOBOX, kNetworkPlaceholder, nullptr, 95, 80, 100, 40, CBS_DROPDOWNLIST | WS_DISABLED},
    {TDK_CHECKBOX, kSaveNetworkCheck, u"SAVE", 200, 82, 35, 10},
    {TDK_PUSHBUTTON, kChangePasswordLink, u"Change password", 15, 97, 70, 11, kLink},
    {TDK_PUSHBUTTON, kNetworkConfigLink, u"NETWORK CONFIGURATION", 15, 97, 120, 11, kLink},
    {TDK_PUSHBUTTON, kRegisterButton, u"Register", 138, 97, 40, 11},
    {TDK_PUSHBUTTON, kRemoveRegisterLink, u"Remove Register", 181, 97, 74, 11, kLink},
    {TDK_DEFPUSHBUTTON, kLoginButton, u"LO&G IN", 95, 113, 66, 14},
    {TDK_PUSHBUTTON, kExitButton, u"&Exit", 169, 113, 66, 14},
    {TDK_CONTROL, kProgressBar, nullptr, 15, 129, 220, 5, 0, 0, u"msctls_progress32"},
    {TDK_EDITTEXT, kDisclaimerEdit, nullptr, 10, 8, 245, 104, ES_MULTILINE | ES_READONLY | WS_VSCROLL},
    {TDK_PUSHBUTTON, kAcceptButton, u"&ACCEPT", 60, 116, 60, 14},
    {TDK_PUSHBUTTON, kRejectButton, u"&REJECT", 145, 116, 60, 14},
    {TDK_LTEXT, kMakerLabel, u"Torvi Trading Systems", 7, 135, 130, 8},
    {TDK_RTEXT, kVersionLabel, u"TRADING PLATFORM", 140, 135, 118, 8},
};

// The order of the rows matters: the & letter of a caption moves the focus to the next control
// that can take it, so each caption must stand directly before its field. The fields are 18 units
// apart, with tops at 7, 25, 43 and 61, and each caption lies 2 units lower to line up with the
// text in its field. ES_AUTOHSCROLL lets a password longer than the visible width be typed.
constexpr TorviDialogControl kChangePasswordControls[] = {
    {TDK_LTEXT, kLoginNameCaption, u"&Login Name:", 6, 9, 76, 10},
    {TDK_COMBOBOX, kLoginNameCombo, nullptr, 84, 7, 108, 60, CBS_DROPDOWN | WS_TABSTOP},
    {TDK_LTEXT, kOldPasswordCaption, u"&Old Password:", 6, 27, 76, 10},
    {TDK_EDITTEXT, kOldPasswordEdit, nullptr, 84, 25, 108, 13, ES_PASSWORD | ES_AUTOHSCROLL},
    {TDK_LTEXT, kNewPasswordCaption, u"&New Password:", 6, 45, 76, 10},
    {TDK_EDITTEXT, kNewPasswordEdit, nullptr, 84, 43, 108, 13, ES_PASSWORD | ES_AUTOHSCROLL},
    {TDK_LTEXT, kConfirmPasswordCaption, u"&Confirm Password:", 6, 63, 76, 10},
    {TDK_EDITTEXT, kConfirmPasswordEdit, nullptr, 84, 61, 108, 13, ES_PASSWORD | ES_AUTOHSCROLL},
    {TDK_LTEXT, kPasswordRuleHint, u"Over 6 characters or numbers.", 76, 77, 118, 9},
    {TDK_DEFPUSHBUTTON, IDOK, u"OK", 45, 92, 50, 14},
    {TDK_PUSHBUTTON, IDCANCEL, u"Cancel", 105, 92, 50, 14},
};

#include "companions/companion_templates.inc"

// Sizes are dialog units, which derive from the font, so another fontName or pointSize rescales
// the whole dialog. Controls must stay inside cx and cy: the sign-on dialog's lowest row ends at
// 135 + 8 = 143 of 144, and its rightmost control at 238 + 24 = 262 of 265. The sign-on dialog has
// no WS_CAPTION, so its caption is the window's text without a title bar to show it. The companion
// file is included a second time here, now with SIGN_ON_COMPANION_DIALOGS defined, and must then
// yield array entries.
constexpr TorviDialogTemplate kDialogs[] = {
    {.id = kLoginDialog,
     .style = WS_POPUP | DS_CENTER,
     .cx = 265,
     .cy = 144,
     .caption = u"Login",
     .fontName = u"Arial",
     .pointSize = 9,
     TORVI_RESOURCE_ITEMS(kLoginControls)},
    {.id = kChangePasswordDialog,
     .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
     .cx = 200,
     .cy = 113,
     .caption = u"CHANGE PASSWORD",
     .fontName = u"Arial",
     .pointSize = 9,
     TORVI_RESOURCE_ITEMS(kChangePasswordControls)},
#define SIGN_ON_COMPANION_DIALOGS
#include "companions/companion_templates.inc"
#undef SIGN_ON_COMPANION_DIALOGS
};

// English, then simplified Chinese in the ANSI code page (936), broken into lines that fit
// the box: the edit does not wrap words.
constexpr char kDisclaimer[] =
    "DISCLAIMER\r\n"
    "Trading in securities, futures and options involves risk.\r\n"
    "Prices can go down as well as up, and you may lose more than\r\n"
    "the amount you invested. The prices, news and other data\r\n"
    "shown by this platform are for reference only and are not an\r\n"
    "offer or a recommendation to buy or sell. By accepting you\r\n"
    "confirm that you have read and understood this statement and\r\n"
    "the broker's risk disclosure statement.\r\n"
    "\r\n"
    "\xC3\xE2\xD4\xF0\xC9\xF9\xC3\xF7\xA3\xBA\xD6\xA4\xC8\xAF\xBC\xB0\xC6\xDA\xBB\xF5\xBD\xBB\xD2\xD7\xC9\xE6\xBC\xB0\xB7"
    "\xE7\xCF\xD5\xA3\xAC\xBC\xDB\xB8\xF1\xBF\xC9\xC9\xFD\xBF\xC9\xB5\xF8\xA3\xAC\xCD\xB6\xD7\xCA\xD5\xDF\xBF\xC9\xC4\xDC\r\n"
    "\xCB\xF0\xCA\xA7\xC8\xAB\xB2\xBF\xB1\xBE\xBD\xF0\xA1\xA3\xB1\xBE\xC6\xBD\xCC\xA8\xCC\xE1\xB9\xA9\xB5\xC4\xD0\xD0\xC7"
    "\xE9\xBC\xB0\xD7\xCA\xC1\xCF\xBD\xF6\xB9\xA9\xB2\xCE\xBF\xBC\xA3\xAC\xB2\xA2\xB2\xBB\xB9\xB9\xB3\xC9\xC8\xCE\xBA\xCE\r\n"
    "\xCD\xB6\xD7\xCA\xBD"
    "\xA8\xD2\xE9\xA1\xA3";

// The size leaves out the zero that ends the literal: "abc" would have a sizeof of 4 and be
// recorded as 3. A reader must therefore go by the size and not look for a terminator.
constexpr TorviCustomResource kCustoms[] = {
    {.type = u"DATA", .id = kDisclaimerText, .data = kDisclaimer, .size = sizeof(kDisclaimer) - 1},
};

}  // namespace

// The language given here belongs to all of kStrings; a text in another language does not belong
// in this table.
TORVI_DEFINE_STRING_TABLE(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), kStrings);
// Both counts are taken from the arrays, so a new dialog or custom resource needs only its row.
TORVI_DEFINE_RESOURCE_TABLE(.dialogs = kDialogs, .dialogCount = std::size(kDialogs), .customs = kCustoms,
                            .customCount = std::size(kCustoms));
