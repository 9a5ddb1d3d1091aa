// The feature pack's application state: sections of the workspace through the settings
// store, the main window's placement, and the frame states.
#include "mfc/context_menu_manager.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/frame_wnd.h"
#include "mfc/mdi_ex.h"
#include "mfc/settings_store.h"
#include "mfc/tooltip_manager.h"
#include "mfc/win_app.h"

namespace {

constexpr char16_t kPlacementSection[] = u"WindowPlacement";

}  // namespace

// Each global pointer is cleared before its manager is deleted, so it never points at a destroyed
// object, and only if it names this application's manager, since it may have been set to another.
CWinAppEx::~CWinAppEx() {
  delete m_pContextMenuManager;
  if (afxTooltipManager == m_pTooltipManager) afxTooltipManager = nullptr;
  delete m_pTooltipManager;
  if (afxKeyboardManager == m_pKeyboardManager) afxKeyboardManager = nullptr;
  delete m_pKeyboardManager;
}

// Adding "WindowPlacement" to the base section "Workspace" gives "Workspace\WindowPlacement",
// which AFXGetRegPath turns into the full path. A null or empty addition means the base section
// itself; GetInt, WriteInt and their siblings rely on this.
CString CWinAppEx::GetRegSectionPath(LPCWSTR szSectionAdd) {
  CString postfix = m_strRegSection;
  if (szSectionAdd != nullptr && *szSectionAdd != 0) {
    postfix += u"\\";
    postfix += szSectionAdd;
  }
  return AFXGetRegPath(postfix.GetString());
}

int CWinAppEx::GetSectionInt(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, int nDefault) {
  // The factory owns the store it creates, so it has to outlive every use of the reference. The
  // second argument asks for read-only access: the readers pass TRUE, the writers FALSE.
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  int value = nDefault;
  // Returns nDefault rather than value, so whatever a failed Read left in value is not passed on.
  if (!store.Open(GetRegSectionPath(lpszSubSection).GetString()) || !store.Read(lpszEntry, value)) return nDefault;
  return value;
}

BOOL CWinAppEx::WriteSectionInt(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, int nValue) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  // The section is created if needed before the write; if that fails, nothing is written.
  return store.CreateKey(GetRegSectionPath(lpszSubSection).GetString()) && store.Write(lpszEntry, nValue);
}

CString CWinAppEx::GetSectionString(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, LPCWSTR lpszDefault) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  CString value;
  if (!store.Open(GetRegSectionPath(lpszSubSection).GetString()) || !store.Read(lpszEntry, value)) {
    return CString(lpszDefault != nullptr ? lpszDefault : u"");
  }
  return value;
}

BOOL CWinAppEx::WriteSectionString(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, LPCWSTR lpszValue) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  return store.CreateKey(GetRegSectionPath(lpszSubSection).GetString()) && store.Write(lpszEntry, lpszValue);
}

BOOL CWinAppEx::GetSectionBinary(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, LPBYTE* ppData, UINT* pBytes) {
  // Both pointers are checked before either is cleared, so a call with one null pointer leaves the
  // other output untouched.
  if (ppData == nullptr || pBytes == nullptr) return FALSE;
  *ppData = nullptr;
  *pBytes = 0;
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  return store.Open(GetRegSectionPath(lpszSubSection).GetString()) && store.Read(lpszEntry, ppData, pBytes);
}

BOOL CWinAppEx::WriteSectionBinary(LPCWSTR lpszSubSection, LPCWSTR lpszEntry, LPBYTE pData, UINT nBytes) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  return store.CreateKey(GetRegSectionPath(lpszSubSection).GetString()) && store.Write(lpszEntry, pData, nBytes);
}

// The base section's values go through the settings store like every other part of the
// state, so that a store class swapped in (a layout file) receives them too.
int CWinAppEx::GetInt(LPCWSTR lpszEntry, int nDefault) { return GetSectionInt(u"", lpszEntry, nDefault); }

BOOL CWinAppEx::WriteInt(LPCWSTR lpszEntry, int nValue) { return WriteSectionInt(u"", lpszEntry, nValue); }

CString CWinAppEx::GetString(LPCWSTR lpszEntry, LPCWSTR lpszDefault) {
  return GetSectionString(u"", lpszEntry, lpszDefault);
}

BOOL CWinAppEx::WriteString(LPCWSTR lpszEntry, LPCWSTR lpszValue) {
  return WriteSectionString(u"", lpszEntry, lpszValue);
}

BOOL CWinAppEx::GetBinary(LPCWSTR lpszEntry, LPBYTE* ppData, UINT* pBytes) {
  return GetSectionBinary(u"", lpszEntry, ppData, pBytes);
}

BOOL CWinAppEx::WriteBinary(LPCWSTR lpszEntry, LPBYTE pData, UINT nBytes) {
  return WriteSectionBinary(u"", lpszEntry, pData, nBytes);
}

// Restores docking first, then the MDI children, with the PreLoadState and LoadCustomState hooks
// around them. TRUE says only that a frame was given, not that any state was found. The window
// placement is not applied here; ReloadWindowPlacement does that.
BOOL CWinAppEx::LoadState(CFrameWnd* pFrame, LPCWSTR lpszSectionName) {
  if (pFrame == nullptr) return FALSE;
  PreLoadState();
  const CString path = GetRegSectionPath(lpszSectionName);
  if (CDockingManager* manager = pFrame->GetDockingManager()) {
    // The dock state is applied only after a successful load; otherwise the panes stay as the
    // program laid them out.
    if (manager->LoadState(path.GetString(), pFrame->m_nIDHelp)) manager->SetDockState();
  }
  if (auto* mdi = DYNAMIC_DOWNCAST(CMDIFrameWndEx, pFrame)) mdi->LoadMDIState(path.GetString());
  LoadCustomState();
  return TRUE;
}

// Needs a frame whose window still exists, so it must run before the window is destroyed. The
// result covers docking and MDI state; a failure to store the placement does not change it.
BOOL CWinAppEx::SaveState(CFrameWnd* pFrame, LPCWSTR lpszSectionName) {
  if (pFrame == nullptr || pFrame->m_hWnd == nullptr) return FALSE;
  PreSaveState();
  const CString path = GetRegSectionPath(lpszSectionName);
  if (pFrame == m_pMainWnd) {
    WINDOWPLACEMENT placement{};
    // GetWindowPlacement requires the length to be set by the caller.
    placement.length = sizeof(placement);
    if (pFrame->GetWindowPlacement(&placement)) {
      // The normal position is the restored rectangle even while the window is maximised, so a
      // later restore gets its proper size back.
      StoreWindowPlacement(placement.rcNormalPosition, static_cast<int>(placement.flags),
                           static_cast<int>(placement.showCmd));
    }
  }
  BOOL saved = TRUE;
  if (CDockingManager* manager = pFrame->GetDockingManager()) {
    saved = manager->SaveState(path.GetString(), pFrame->m_nIDHelp) && saved;
  }
  // The save stands before "&& saved" so that it runs even when the docking state failed to save;
  // the other order would skip it.
  if (auto* mdi = DYNAMIC_DOWNCAST(CMDIFrameWndEx, pFrame)) saved = mdi->SaveMDIState(path.GetString()) && saved;
  SaveCustomState();
  return saved;
}

BOOL CWinAppEx::CleanState(LPCWSTR lpszSectionName) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  // A null or empty name targets the base section itself, not one of its subsections.
  return store.DeleteKey(GetRegSectionPath(lpszSectionName).GetString());
}

BOOL CWinAppEx::IsStateExists(LPCWSTR lpszSectionName) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  // Existence means just that the section opens; its contents are not checked.
  return store.Open(GetRegSectionPath(lpszSectionName).GetString());
}

BOOL CWinAppEx::LoadWindowPlacement(CRect& rectNormalPosition, int& nFlags, int& nShowCmd) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  if (!store.Open(GetRegSectionPath(kPlacementSection).GetString())) return FALSE;
  // Values are read into locals first, so the caller's variables change only when all three are
  // present.
  CRect rect;
  int flags = 0;
  int show = 0;
  if (!store.Read(u"MainWindowRect", rect) || !store.Read(u"Flags", flags) || !store.Read(u"ShowCmd", show)) {
    return FALSE;
  }
  rectNormalPosition = rect;
  nFlags = flags;
  nShowCmd = show;
  return TRUE;
}

BOOL CWinAppEx::StoreWindowPlacement(const CRect& rectNormalPosition, int nFlags, int nShowCmd) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  if (!store.CreateKey(GetRegSectionPath(kPlacementSection).GetString())) return FALSE;
  // Writing stops at the first failure.
  return store.Write(u"MainWindowRect", rectNormalPosition) && store.Write(u"Flags", nFlags) &&
         store.Write(u"ShowCmd", nShowCmd);
}

BOOL CWinAppEx::ReloadWindowPlacement(CFrameWnd* pFrame) {
  CRect rect;
  int flags = 0;
  int show = 0;
  if (pFrame == nullptr || pFrame->m_hWnd == nullptr || !LoadWindowPlacement(rect, flags, show)) return FALSE;
  // Before the frame is first shown only its place changes: the show state is the
  // program's to give (m_nCmdShow).
  if (!pFrame->IsWindowVisible()) {
    // The stored rectangle holds edges while SetWindowPos takes a size: left 100, right 900 gives
    // width 800.
    pFrame->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    // Maximised is the one stored state carried over, by way of m_nCmdShow, for the program's
    // first ShowWindow. A stored minimised state is dropped.
    if (show == SW_SHOWMAXIMIZED) m_nCmdShow = SW_SHOWMAXIMIZED;
    return TRUE;
  }
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  placement.flags = static_cast<UINT>(flags);
  // A window saved while minimised comes back at its normal size instead of as an icon.
  placement.showCmd = static_cast<UINT>(show == SW_SHOWMINIMIZED ? SW_SHOWNORMAL : show);
  placement.rcNormalPosition = rect;
  return pFrame->SetWindowPlacement(&placement);
}

BOOL CWinAppEx::InitContextMenuManager() {
  // An existing manager is kept and FALSE returned; the destructor deletes the one made here.
  if (m_pContextMenuManager != nullptr) return FALSE;
  m_pContextMenuManager = new CContextMenuManager;
  return TRUE;
}
