#include "torvi/workspace_state.h"

#include <memory>
#include <utility>

#include "mfc/archive.h"
#include "mfc/exception.h"
#include "mfc/mdi_ex.h"
#include "mfc/mem_file.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "torvi/mainfrm.h"
#include "torvi/stored_pane_list.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/panes/rc_pane_dialog.h"

#include "mainfrm_internal.h"

using namespace torvi::frame;

namespace {

// The main frame's default resource, which names the docking manager's key.
constexpr int kFrameResourceId = 128;
constexpr UINT kFileGrowth = 1024;
constexpr int kArchiveBuffer = 4096;

// Creates the window of a pane read from the list; false (and the pane freed) when it
// could not be made.
bool CreatePaneWindow(CMainFrame& frame, CBasePane* pane, UINT id) {
  const CString caption = CMainFrame::GetPaneTitle(id);
  BOOL created = FALSE;
  if (auto* dialog = DYNAMIC_DOWNCAST(CRCPaneDialog, pane)) {
    created = dialog->Create(caption, &frame, kPaneDialogStyle, id);
  } else if (auto* dockable = DYNAMIC_DOWNCAST(CDockablePane, pane)) {
    // An RC dockable pane, or a K-line pane of the chart pane library: the list holds no other.
    created = dockable->Create(caption, &frame, kDockablePaneRect, TRUE, id, kRestoredDockablePaneStyle,
                               kDockablePaneTabStyle, kDockablePaneBarStyle);
  }
  if (created) return true;
  if (pane->GetSafeHwnd()) {
    pane->DestroyWindow();
  } else {
    delete pane;
  }
  return false;
}

}  // namespace

CWorkspaceState::CWorkspaceState(CMainFrame* frame, CDockingManager* docking_manager)
    : m_pFrame(frame), m_pDockingManager(docking_manager) {}

CWorkspaceState::~CWorkspaceState() = default;

CString CWorkspaceState::StorageKey() {
  auto* app = DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp());
  const CString section = app != nullptr ? app->GetRegSectionPath() : CString();
  CString key;
  key.Format(u"%sDockingManager-%d", static_cast<LPCWSTR>(AFXGetRegPath(u"DockingManagers", section)),
             kFrameResourceId);
  return key;
}

BOOL CWorkspaceState::SavePaneList() {
  const CString key = StorageKey();
  try {
    CMemFile file(kFileGrowth);
    {
      CArchive archive(&file, CArchive::store, kArchiveBuffer);
      Serialize(archive);
      archive.Flush();
    }
    const UINT size = static_cast<UINT>(file.GetLength());
    BYTE* bytes = file.Detach();
    std::unique_ptr<BYTE, decltype(&free)> owned(bytes, &free);
    if (size == 0 || bytes == nullptr) return TRUE;
    CSettingsStoreSP maker;
    CSettingsStore& store = maker.Create(FALSE, FALSE);
    if (!store.CreateKey(key)) return FALSE;
    store.Write(kValueName, bytes, size);
  } catch (CMemoryException* error) {
    error->Delete();
  }
  return TRUE;
}

BOOL CWorkspaceState::LoadPaneList() {
  BYTE* bytes = nullptr;
  UINT size = 0;
  {
    CSettingsStoreSP maker;
    CSettingsStore& store = maker.Create(FALSE, TRUE);
    if (!store.Open(StorageKey()) || !store.Read(kValueName, &bytes, &size)) return FALSE;
  }
  std::unique_ptr<BYTE[]> owned(bytes);
  try {
    CMemFile file(bytes, size, 0);
    CArchive archive(&file, CArchive::load, kArchiveBuffer);
    // The client build's read of the list.
    SerializeClientProduct(archive);
  } catch (CException* error) {
    error->Delete();
  }
  return TRUE;
}

void CWorkspaceState::Serialize(CArchive& ar) {
  if (m_pFrame == nullptr) return;
  if (ar.IsStoring()) {
    std::vector<std::pair<UINT, CBasePane*>> panes;
    // The K-line panes of the chart pane library, which are no RC panes, come back with their
    // symbols and periods too.
    for (CDockablePane* pane : m_pFrame->GetVisiblePanesWithCharts()) {
      panes.emplace_back(static_cast<UINT>(pane->GetDlgCtrlID()), pane);
    }
    torvi::WriteStoredPaneList(ar, panes);
    return;
  }
  m_arRestoredDialogs.clear();
  std::vector<torvi::StoredPane> stored = torvi::ReadStoredPaneList(ar);
  for (torvi::StoredPane& entry : stored) {
    // A pane with that ID is already there (the frame's own, or one restored before).
    if (m_pFrame->FindPaneByID(entry.id) != nullptr) continue;
    CBasePane* pane = entry.pane.release();
    if (!CreatePaneWindow(*m_pFrame, pane, entry.id)) break;
    if (auto* dialog = DYNAMIC_DOWNCAST(CRCPaneDialog, pane)) m_arRestoredDialogs.push_back(dialog);
    if (HICON icon = m_pFrame->CreatePaneIcon(entry.id)) pane->SetIcon(icon, FALSE);
    CRect rect = pane->m_recentDockInfo.m_rectRecentFloatingRect;
    if (rect.IsRectEmpty()) rect = m_pFrame->DefaultFloatRect(pane, false);
    auto* dockable = static_cast<CDockablePane*>(pane);
    dockable->FloatPane(rect, DM_UNKNOWN, false);
    if (m_pFrame->IsMDIMode()) {
      dockable->ConvertToTabbedDocument(TRUE);
      // A K-line pane keeps no MDI placement of its own: its MDI child goes back to the
      // rectangle the pane was stored with, which is where that child stood.
      const bool rc_pane =
          pane->IsKindOf(RUNTIME_CLASS(CRCDockablePane)) || pane->IsKindOf(RUNTIME_CLASS(CRCPaneDialog));
      if (!rc_pane && !pane->m_recentDockInfo.m_rectRecentFloatingRect.IsRectEmpty()) {
        if (auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, dockable->GetParent())) child->MoveWindow(rect);
      }
    }
  }
  // The entries after a pane that could not be made are freed with `stored`.
}

void CWorkspaceState::SerializePelmoraProduct(CArchive& ar) {
  Serialize(ar);
  for (CRCPaneDialog* dialog : m_arRestoredDialogs) {
    dialog->InitPelmoraProductDialog();
    dialog->PushResetButtonChangeInactiveStatusPlm();
  }
}

void CWorkspaceState::SerializeOstrelProduct(CArchive& ar) {
  Serialize(ar);
  for (CRCPaneDialog* dialog : m_arRestoredDialogs) {
    dialog->InitOstrelProductDialog();
    dialog->PushResetButtonChangeInactiveStatusOsl();
  }
}

void CWorkspaceState::SerializeClientProduct(CArchive& ar) {
  Serialize(ar);
  for (CRCPaneDialog* dialog : m_arRestoredDialogs) dialog->InitClientProductDialog();
}
