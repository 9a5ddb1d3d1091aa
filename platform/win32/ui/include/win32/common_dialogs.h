// The common dialogs: choosing a file to open or save, and the print dialog.
//
// Each runs a modal window of this layer on the calling thread, owned by hwndOwner (which
// is disabled meanwhile). The file dialog lists the folders and the files that match the
// chosen filter of one folder and takes a name typed or picked; paths are Windows paths
// ("C:\..." or "\..."; the win32 file API maps them). A test answers through
// win32/modal_responder.h. FALSE means cancelled or failed: CommDlgExtendedError tells
// which (0 for cancelled).

#ifndef PLATFORM_WIN32_UI_INCLUDE_WIN32_COMMON_DIALOGS_H_
#define PLATFORM_WIN32_UI_INCLUDE_WIN32_COMMON_DIALOGS_H_

#include "win32/types.h"

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_SHOWHELP 0x00000010
#define OFN_ENABLEHOOK 0x00000020
#define OFN_ENABLETEMPLATE 0x00000040
#define OFN_ENABLETEMPLATEHANDLE 0x00000080
#define OFN_NOVALIDATE 0x00000100
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_EXTENSIONDIFFERENT 0x00000400
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_CREATEPROMPT 0x00002000
#define OFN_SHAREAWARE 0x00004000
#define OFN_NOREADONLYRETURN 0x00008000
#define OFN_NOTESTFILECREATE 0x00010000
#define OFN_NONETWORKBUTTON 0x00020000
#define OFN_NOLONGNAMES 0x00040000
#define OFN_EXPLORER 0x00080000
#define OFN_NODEREFERENCELINKS 0x00100000
#define OFN_LONGNAMES 0x00200000
#define OFN_ENABLEINCLUDENOTIFY 0x00400000
#define OFN_ENABLESIZING 0x00800000
#define OFN_DONTADDTORECENT 0x02000000
#define OFN_FORCESHOWHIDDEN 0x10000000

#define CDERR_DIALOGFAILURE 0xFFFF
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define FNERR_SUBCLASSFAILURE 0x3001
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003
#define PDERR_NODEFAULTPRN 0x1008

using LPOFNHOOKPROC = UINT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

struct OPENFILENAMEW {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  // Pairs of zero-terminated texts, "Name\0*.ext;*.ext2\0", ending with an empty text.
  LPCWSTR lpstrFilter;
  LPWSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  // 1-based; in and out.
  DWORD nFilterIndex;
  // In: the initial name (may be a path); out: the full path chosen.
  LPWSTR lpstrFile;
  DWORD nMaxFile;
  LPWSTR lpstrFileTitle;
  DWORD nMaxFileTitle;
  LPCWSTR lpstrInitialDir;
  LPCWSTR lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  // Added (without its dot) to a name typed without an extension.
  LPCWSTR lpstrDefExt;
  LPARAM lCustData;
  LPOFNHOOKPROC lpfnHook;
  LPCWSTR lpTemplateName;
  void* pvReserved;
  DWORD dwReserved;
  DWORD FlagsEx;
};
using LPOPENFILENAMEW = OPENFILENAMEW*;
using OPENFILENAME = OPENFILENAMEW;
using LPOPENFILENAME = OPENFILENAMEW*;

// OFN_FILEMUSTEXIST / OFN_PATHMUSTEXIST refuse a name that does not exist;
// OFN_OVERWRITEPROMPT asks before a save over an existing file. A result longer than
// nMaxFile fails with FNERR_BUFFERTOOSMALL (the first WORD of lpstrFile then holds the
// size needed).
BOOL GetOpenFileNameW(LPOPENFILENAMEW info);
BOOL GetSaveFileNameW(LPOPENFILENAMEW info);
DWORD CommDlgExtendedError();

#define PD_ALLPAGES 0x00000000
#define PD_SELECTION 0x00000001
#define PD_PAGENUMS 0x00000002
#define PD_NOSELECTION 0x00000004
#define PD_NOPAGENUMS 0x00000008
#define PD_COLLATE 0x00000010
#define PD_PRINTTOFILE 0x00000020
#define PD_PRINTSETUP 0x00000040
#define PD_NOWARNING 0x00000080
#define PD_RETURNDC 0x00000100
#define PD_RETURNIC 0x00000200
#define PD_RETURNDEFAULT 0x00000400
#define PD_SHOWHELP 0x00000800
#define PD_USEDEVMODECOPIES 0x00040000
#define PD_USEDEVMODECOPIESANDCOLLATE 0x00040000
#define PD_DISABLEPRINTTOFILE 0x00080000
#define PD_HIDEPRINTTOFILE 0x00100000
#define PD_NONETWORKBUTTON 0x00200000
#define PD_CURRENTPAGE 0x00400000
#define PD_NOCURRENTPAGE 0x00800000

#define PD_RESULT_CANCEL 0
#define PD_RESULT_PRINT 1
#define PD_RESULT_APPLY 2
#define START_PAGE_GENERAL 0xFFFFFFFF

using LPPRINTHOOKPROC = UINT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
using LPSETUPHOOKPROC = UINT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

struct PRINTDLGW {
  DWORD lStructSize;
  HWND hwndOwner;
  HGLOBAL hDevMode;
  HGLOBAL hDevNames;
  HDC hDC;
  DWORD Flags;
  WORD nFromPage;
  WORD nToPage;
  WORD nMinPage;
  WORD nMaxPage;
  WORD nCopies;
  HINSTANCE hInstance;
  LPARAM lCustData;
  LPPRINTHOOKPROC lpfnPrintHook;
  LPSETUPHOOKPROC lpfnSetupHook;
  LPCWSTR lpPrintTemplateName;
  LPCWSTR lpSetupTemplateName;
  HGLOBAL hPrintTemplate;
  HGLOBAL hSetupTemplate;
};
using LPPRINTDLGW = PRINTDLGW*;
using PRINTDLG = PRINTDLGW;

struct PRINTPAGERANGE {
  DWORD nFromPage;
  DWORD nToPage;
};
using LPPRINTPAGERANGE = PRINTPAGERANGE*;

struct PRINTDLGEXW {
  DWORD lStructSize;
  HWND hwndOwner;
  HGLOBAL hDevMode;
  HGLOBAL hDevNames;
  HDC hDC;
  DWORD Flags;
  DWORD Flags2;
  DWORD ExclusionFlags;
  DWORD nPageRanges;
  DWORD nMaxPageRanges;
  LPPRINTPAGERANGE lpPageRanges;
  DWORD nMinPage;
  DWORD nMaxPage;
  DWORD nCopies;
  HINSTANCE hInstance;
  LPCWSTR lpPrintTemplateName;
  void* lpCallback;
  DWORD nPropertyPages;
  void** lphPropertyPages;
  DWORD nStartPage;
  DWORD dwResultAction;
};
using LPPRINTDLGEXW = PRINTDLGEXW*;
using PRINTDLGEX = PRINTDLGEXW;

// The choice of pages and copies, on the one printer there is (the PDF writer of the
// printing layer). The device handles and hDC are left as given: making the printer DC
// belongs to the printing layer. PD_RETURNDEFAULT answers at once without a window.
BOOL PrintDlgW(LPPRINTDLGW info);
// S_OK with dwResultAction PD_RESULT_PRINT or PD_RESULT_CANCEL; E_INVALIDARG for a bad
// record.
HRESULT PrintDlgExW(LPPRINTDLGEXW info);

inline BOOL GetOpenFileName(LPOPENFILENAMEW info) { return GetOpenFileNameW(info); }
inline BOOL GetSaveFileName(LPOPENFILENAMEW info) { return GetSaveFileNameW(info); }
inline BOOL PrintDlg(LPPRINTDLGW info) { return PrintDlgW(info); }
inline HRESULT PrintDlgEx(LPPRINTDLGEXW info) { return PrintDlgExW(info); }

#endif  // PLATFORM_WIN32_UI_INCLUDE_WIN32_COMMON_DIALOGS_H_
