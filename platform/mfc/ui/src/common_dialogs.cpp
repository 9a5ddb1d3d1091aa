/*
 * Runs the system's file and print dialogs from structures filled in by the constructors. DoModal
 * picks the owner window, shows the dialog and reduces the outcome to IDOK or IDCANCEL. The file
 * dialog writes the choice into a buffer of the object, and the path getters cut their parts from
 * it on each call, so before DoModal they work on the initial name.
 */
#include "mfc/common_dialogs.h"

#include <algorithm>

#include "mfc/win_app.h"
#include "win32/dialog_message.h"

IMPLEMENT_DYNAMIC(CFileDialog, CCmdTarget)
IMPLEMENT_DYNAMIC(CPrintDialog, CCmdTarget)

namespace {

// Counted in characters, terminator included, and well above MAX_PATH.
constexpr DWORD kMaxPath = 4096;

// Falls back to the main window, then climbs to the top-level window, because a modal dialog
// disables its owner and that should cover the whole frame, not a child.
HWND OwnerOf(CWnd* parent) {
  HWND owner = AfxSafeHwnd(parent != nullptr ? parent : AfxGetMainWnd());
  return owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt, LPCWSTR lpszFileName, DWORD dwFlags,
                         LPCWSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_pParentWnd(pParentWnd) {
  // Zero filling the buffer and copying at most 4095 characters keeps even a cut name terminated.
  m_file.assign(kMaxPath, 0);
  if (lpszFileName != nullptr) {
    const std::u16string_view name(lpszFileName);
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), kMaxPath - 1), m_file.begin());
  }
  if (lpszFilter != nullptr) {
    // "|" separates the pairs; the list ends with an empty text.
    for (const char16_t* c = lpszFilter; *c != 0; ++c) m_filter.push_back(*c == u'|' ? 0 : *c);
    // Adds just the zeros that are lacking: "Text|*.txt" gets two, while "Text|*.txt||" already
    // ends in two and gets none.
    while (m_filter.size() < 2 || m_filter.back() != 0 || m_filter[m_filter.size() - 2] != 0) {
      m_filter.push_back(0);
    }
  }
  if (lpszDefExt != nullptr) m_strDefExt = lpszDefExt;
  m_ofn.lStructSize = sizeof(m_ofn);
  m_ofn.Flags = dwFlags;
  m_ofn.nFilterIndex = 1;
  // The structure holds bare pointers into m_filter, m_file and m_strDefExt, so these must not be
  // resized or replaced while it is in use.
  m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.data();
  m_ofn.lpstrFile = m_file.data();
  m_ofn.nMaxFile = kMaxPath;
  m_ofn.lpstrDefExt = lpszDefExt != nullptr ? m_strDefExt.GetString() : nullptr;
}

INT_PTR CFileDialog::DoModal() {
  m_ofn.hwndOwner = OwnerOf(m_pParentWnd);
  const BOOL chosen = m_bOpenFileDialog ? GetOpenFileNameW(&m_ofn) : GetSaveFileNameW(&m_ofn);
  // Cancelling and a failure to open the dialog both end up as IDCANCEL.
  return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return CString(m_ofn.lpstrFile); }

CString CFileDialog::GetFileName() const {
  const CString path = GetPathName();
  // ReverseFind gives -1 when nothing is found, so a bare name starts at 0 and is returned whole.
  const int slash = std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/'));
  return path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  // The last dot counts: "a.tar.gz" has the extension "gz" and the title "a.tar".
  const int dot = name.ReverseFind(u'.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind(u'.');
  return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const {
  const CString path = GetPathName();
  const int slash = std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/'));
  return slash < 0 ? CString() : path.Left(slash);
}

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {
  m_pd.lStructSize = sizeof(m_pd);
  m_pd.Flags = dwFlags | PD_RETURNDC | (bPrintSetupOnly ? PD_PRINTSETUP : 0);
  m_pd.nCopies = 1;
  m_pd.nFromPage = m_pd.nToPage = m_pd.nMinPage = 1;
  m_pd.nMaxPage = 0xFFFF;
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal() {
  m_pd.hwndOwner = OwnerOf(m_pParentWnd);
  if (!PrintDlgW(&m_pd)) return IDCANCEL;
  // Flags is read after the call, as PrintDlgW may change it; a device context that was asked for
  // but not delivered is created here.
  if ((m_pd.Flags & PD_RETURNDC) != 0 && m_pd.hDC == nullptr) CreatePrinterDC();
  return IDOK;
}
