// The string IDs of the MDI frame's windows dialog (mfc/windows_manager_dialog.h). A
// language library translates them by holding these IDs in its string table; the dialog
// reads them from the resource handle's chain when it is made, and uses the built-in
// English otherwise.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_WINDOWS_MANAGER_STRINGS_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_WINDOWS_MANAGER_STRINGS_H_

#define AFX_IDS_WINDOWS_CAPTION 0xF210
#define AFX_IDS_WINDOWS_ACTIVATE 0xF211
#define AFX_IDS_WINDOWS_OK 0xF212
#define AFX_IDS_WINDOWS_SAVE 0xF213
#define AFX_IDS_WINDOWS_CLOSE 0xF214
#define AFX_IDS_WINDOWS_HELP 0xF215
#define AFX_IDS_WINDOWS_LIST 0xF216

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_WINDOWS_MANAGER_STRINGS_H_
