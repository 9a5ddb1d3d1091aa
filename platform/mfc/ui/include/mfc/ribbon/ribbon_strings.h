// The string IDs of the ribbon's and the status bar's own menus. A language library
// translates them by holding these IDs in its string table; the menus read them from the
// resource handle's chain when they open, and use the built-in English otherwise.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_STRINGS_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_STRINGS_H_

#define AFX_IDS_RIBBON_ADD_TO_QAT 0xF200
#define AFX_IDS_RIBBON_REMOVE_FROM_QAT 0xF201
#define AFX_IDS_RIBBON_MINIMIZE 0xF202
#define AFX_IDS_STATUSBAR_CUSTOMIZE 0xF203

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_RIBBON_RIBBON_STRINGS_H_
