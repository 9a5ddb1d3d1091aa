// The main program's resource and text numbers (its resource table and its own English
// string table; the language libraries carry the same text numbers).

#ifndef TORVI_TORVI_INCLUDE_TORVI_TORVI_RESOURCE_IDS_H_
#define TORVI_TORVI_INCLUDE_TORVI_TORVI_RESOURCE_IDS_H_

// The main frame's resources (its title) and the main document template's strings.
inline constexpr unsigned IDR_MAINFRAME = 128;
inline constexpr unsigned IDR_TORVITYPE = 30106;

// The About box; the hidden notification window is made from the same template.
inline constexpr unsigned IDD_ABOUTBOX = 32140;
inline constexpr unsigned IDC_ABOUT_PRODUCT = 32131;
inline constexpr unsigned IDC_ABOUT_VERSION_LABEL = 32132;
inline constexpr unsigned IDC_ABOUT_VERSION = 32133;

// Texts.
inline constexpr unsigned IDS_ABOUT_CAPTION = 30000;
inline constexpr unsigned IDS_OLE_INIT_FAILED = 30001;
inline constexpr unsigned IDS_CLIENT_ACCOUNT = 41011;
inline constexpr unsigned IDS_FRAME_TITLE_FORMAT = 44093;
inline constexpr unsigned IDS_EXIT_QUESTION = 44104;
inline constexpr unsigned IDS_EXIT_TITLE = 44105;
inline constexpr unsigned IDS_WARNING = 44106;
inline constexpr unsigned IDS_CLIENT_VERSION = 44192;
inline constexpr unsigned IDS_CLIENT_VERSION_FORMAT = 44193;
// The logon warning and its caption (language libraries only).
inline constexpr unsigned IDS_LOGON_WARNING = 5276;
inline constexpr unsigned IDS_LOGON_WARNING_CAPTION = 5275;

// The image collection of the toolbar commands, and its high-colour form.
inline constexpr unsigned IDB_TOOLBAR_IMAGES = 30061;
inline constexpr unsigned IDB_TOOLBAR_IMAGES_HC = 30062;

// The connection labels' state pictures: not connected, connected, and a third state.
inline constexpr unsigned IDI_CONNECTION_OFF = 30134;
inline constexpr unsigned IDI_CONNECTION_ON = 30136;
inline constexpr unsigned IDI_CONNECTION_THIRD = 30138;

// The Windows dialog's menu command and text.
inline constexpr unsigned IDS_WINDOWS_MENU_TEXT = 30019;
// The Windows button's menu: below the open panes, the line that opens the Windows dialog.
inline constexpr unsigned IDR_WINDOWS_MENU = 44620;

#endif  // TORVI_TORVI_INCLUDE_TORVI_TORVI_RESOURCE_IDS_H_
