// CFileDialog and CPrintDialog over the common file and print dialogs
// (win32/common_dialogs.h). DoModal answers IDOK or IDCANCEL. A filter is written the
// framework's way, "Name|*.ext;*.ext2|All files|*.*||". On the owner's thread.

#ifndef PLATFORM_MFC_UI_INCLUDE_MFC_COMMON_DIALOGS_H_
#define PLATFORM_MFC_UI_INCLUDE_MFC_COMMON_DIALOGS_H_

#include <vector>

#include "mfc/c_string.h"
#include "mfc/dc.h"
#include "mfc/wnd.h"
#include "win32/common_dialogs.h"

class CFileDialog : public CCmdTarget {
  DECLARE_DYNAMIC(CFileDialog)

 public:
  explicit CFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt = nullptr, LPCWSTR lpszFileName = nullptr,
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR lpszFilter = nullptr,
                       CWnd* pParentWnd = nullptr);

  virtual INT_PTR DoModal();
  // Of the chosen file: the full path, the name with and without its extension, the
  // extension and the folder.
  CString GetPathName() const;
  CString GetFileName() const;
  CString GetFileTitle() const;
  CString GetFileExt() const;
  CString GetFolderPath() const;

  OPENFILENAMEW m_ofn{};

 private:
  BOOL m_bOpenFileDialog;
  CString m_strDefExt;
  std::vector<WCHAR> m_filter;
  std::vector<WCHAR> m_file;
  CWnd* m_pParentWnd;
};

class CPrintDialog : public CCmdTarget {
  DECLARE_DYNAMIC(CPrintDialog)

 public:
  explicit CPrintDialog(BOOL bPrintSetupOnly,
                        DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                        PD_NOSELECTION,
                        CWnd* pParentWnd = nullptr);
  ~CPrintDialog() override;

  virtual INT_PTR DoModal();
  // The printer DC the dialog made (PD_RETURNDC, the default here); the caller deletes it.
  HDC GetPrinterDC() const { return m_pd.hDC; }
  // A DC of the chosen printer (the PDF printer, win32/printing.h) into m_pd.hDC, deleting
  // one made before; null when it could not be made.
  HDC CreatePrinterDC();
  int GetCopies() const { return m_pd.nCopies; }
  int GetFromPage() const { return m_pd.nFromPage; }
  int GetToPage() const { return m_pd.nToPage; }
  BOOL PrintAll() const { return (m_pd.Flags & (PD_SELECTION | PD_PAGENUMS)) == 0; }
  BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }

  PRINTDLGW m_pd{};

 private:
  CWnd* m_pParentWnd;
};

#endif  // PLATFORM_MFC_UI_INCLUDE_MFC_COMMON_DIALOGS_H_
