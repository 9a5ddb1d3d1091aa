#include "ui/panes/rc_pane_dialog.h"

#include "mfc/mdi_ex.h"
#include "mfc/message_map.h"
#include "pane_state_steps.h"
#include "ui/panes/popup_frames.h"
#include "win32/system_metrics.h"

namespace {

constexpr LPCWSTR kPaneDialogSection = u"RCPanesDialog";

}  // namespace

IMPLEMENT_SERIAL(CRCPaneDialog, CPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CRCPaneDialog, CPaneDialog)
  ON_PANE_LANG_MESSAGE()
  ON_PANE_FONT_MESSAGE()
END_MESSAGE_MAP()

CRCPaneDialog::CRCPaneDialog() = default;
CRCPaneDialog::~CRCPaneDialog() = default;

BOOL CRCPaneDialog::Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle, UINT nID) {
  return CPaneDialog::Create(lpszCaption, pParentWnd, FALSE, GetDlgTemplateID(), nStyle, nID);
}

LRESULT CRCPaneDialog::HandleInitDialog(WPARAM wParam, LPARAM lParam) {
  CPaneDialog::HandleInitDialog(wParam, lParam);
  return 0;
}

BOOL CRCPaneDialog::IsNoResizeable() const {
  const CRuntimeClass* frame = GetMiniFrameRTC();
  return frame != nullptr && frame->IsDerivedFrom(RUNTIME_CLASS(CPopupPaneCaptionNoResizeableSizeFrameWnd));
}

BOOL CRCPaneDialog::OnBeforeFloat(CRect& rect, AFX_DOCK_METHOD dockMethod) {
  if (IsNoResizeable()) {
    rect.right = rect.left + m_sizeDialog.cx + 2 * GetSystemMetrics(SM_CXBORDER);
    rect.bottom = rect.top + m_sizeDialog.cy + 2 * GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION);
  }
  return CPaneDialog::OnBeforeFloat(rect, dockMethod);
}

void CRCPaneDialog::OnAfterFloat() {
  CPaneDialog::OnAfterFloat();
  auto* frame = DYNAMIC_DOWNCAST(CPopupPaneCaptionNoResizeableSizeFrameWnd, GetParentMiniFrame());
  if (frame == nullptr) return;
  frame->TakeTemplateSize(this);
  frame->SaveRecentFloatingState();
}

void CRCPaneDialog::GetMDIPlacement(WINDOWPLACEMENT* lpwndpl) {
  if (IsNoResizeable()) {
    RECT& normal = m_mdiPlacement.Placement().rcNormalPosition;
    normal.right = normal.left + m_sizeDialog.cx + 2 * GetSystemMetrics(SM_CXDLGFRAME);
    normal.bottom = normal.top + m_sizeDialog.cy + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME);
  }
  *lpwndpl = m_mdiPlacement.Placement();
}

BOOL CRCPaneDialog::SaveState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::SaveStateWithMDIPlacement<CPaneDialog>(*this, lpszProfileName, nIndex, uiID);
}

BOOL CRCPaneDialog::LoadState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  return widget_panes::LoadStateWithMDIPlacement<CPaneDialog>(*this, lpszProfileName, nIndex, uiID);
}

void CRCPaneDialog::SaveMDIState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  m_mdiPlacement.Save(*this, kPaneDialogSection, lpszProfileName, nIndex, uiID);
}

void CRCPaneDialog::LoadMDIState(LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  if (!m_mdiPlacement.Load(*this, kPaneDialogSection, lpszProfileName, nIndex, uiID)) return;
  // The loaded record gets the size a pane that cannot be resized keeps.
  GetMDIPlacement(&m_mdiPlacement.Placement());
}

void CRCPaneDialog::Serialize(CArchive& ar) {
  const WINDOWPLACEMENT child = m_mdiPlacement.Serialize(ar, *this);
  if (ar.IsStoring() && IsMDITabbed()) {
    // The pane floats again at the size it had as a tab.
    CRect& recent = m_recentDockInfo.m_rectRecentFloatingRect;
    const CRect normal(child.rcNormalPosition);
    recent.right = recent.left + normal.Width();
    recent.bottom = recent.top + normal.Height();
  }
  CDockablePane::Serialize(ar);
}

void CRCPaneDialog::SetLang(int) { m_langTexts.Reload(this); }

void CRCPaneDialog::PostNcDestroy() {
  CPaneDialog::PostNcDestroy();
  delete this;
}
