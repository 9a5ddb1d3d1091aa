#include "ui/panes/mdi_placement.h"

#include <cstring>
#include <memory>

#include "mfc/archive.h"
#include "mfc/docking/base_pane.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "mfc/mdi_ex.h"
#include "mfc/settings_store.h"
#include "placement_archive.h"
#include "ui/panes/pane_state_key.h"

namespace {

constexpr UINT kPlacementBytes = 44;
static_assert(sizeof(WINDOWPLACEMENT) == kPlacementBytes, "the stored record is the Windows one");

const CMDIChildWndEx* MDIChildOf(const CWnd& pane) { return DYNAMIC_DOWNCAST(CMDIChildWndEx, pane.GetParent()); }

WINDOWPLACEMENT ZeroPlacement() {
  WINDOWPLACEMENT placement;
  std::memset(&placement, 0, sizeof(placement));
  return placement;
}

}  // namespace

CMDIPlacement::CMDIPlacement() : m_placement(ZeroPlacement()) {}

CString CMDIPlacement::KeyName(LPCWSTR lpszSection, LPCWSTR lpszProfileName, int nIndex, UINT uiID, const CWnd& pane) {
  return widget_panes::StateKey(lpszSection, lpszSection, lpszProfileName, nIndex == -1 ? pane.GetDlgCtrlID() : nIndex,
                                uiID);
}

void CMDIPlacement::TakeFromMDIChild(const CWnd& pane) {
  const CMDIChildWndEx* child = MDIChildOf(pane);
  if (child == nullptr) return;
  m_placement.length = sizeof(m_placement);
  child->GetWindowPlacement(&m_placement);
  m_bSaved = TRUE;
}

void CMDIPlacement::Save(const CBasePane& pane, LPCWSTR lpszSection, LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  if (!store.CreateKey(KeyName(lpszSection, lpszProfileName, nIndex, uiID, pane).GetString())) return;
  if (!pane.IsMDITabbed()) return;
  store.Write(u"IsSavedMDIPlacement", 1);
  TakeFromMDIChild(pane);
  store.Write(u"MDIPlacement", reinterpret_cast<LPBYTE>(&m_placement), kPlacementBytes);
}

bool CMDIPlacement::Load(const CWnd& pane, LPCWSTR lpszSection, LPCWSTR lpszProfileName, int nIndex, UINT uiID) {
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, TRUE);
  if (!store.Open(KeyName(lpszSection, lpszProfileName, nIndex, uiID, pane).GetString())) return false;
  int saved = m_bSaved;
  if (!store.Read(u"IsSavedMDIPlacement", saved)) return false;
  if (saved == 0) {
    m_bSaved = FALSE;
    return false;
  }
  BYTE* data = nullptr;
  UINT size = 0;
  if (!store.Read(u"MDIPlacement", &data, &size)) return false;
  const std::unique_ptr<BYTE[]> owned(data);
  // Anything but exactly one record would be a placement made up of other bytes.
  if (size != kPlacementBytes) return false;
  std::memcpy(&m_placement, data, kPlacementBytes);
  m_bSaved = TRUE;
  return true;
}

WINDOWPLACEMENT CMDIPlacement::Serialize(CArchive& ar, const CBasePane& pane) {
  using widget_panes::PlacementOrder;
  if (!ar.IsStoring()) {
    LONG flag = 0;
    ar >> flag;
    m_bSaved = flag != 0;
    if (m_bSaved) widget_panes::LoadPlacement(ar, m_placement, PlacementOrder::kPaneRecord);
    return m_placement;
  }
  WINDOWPLACEMENT child_placement = ZeroPlacement();
  const CMDIChildWndEx* child = pane.IsMDITabbed() ? MDIChildOf(pane) : nullptr;
  ar << static_cast<LONG>(child != nullptr ? 1 : 0);
  if (child == nullptr) return child_placement;
  child_placement.length = sizeof(child_placement);
  child->GetWindowPlacement(&child_placement);
  widget_panes::StorePlacement(ar, child_placement, PlacementOrder::kPaneRecord);
  return child_placement;
}

namespace widget_panes {

bool SaveRecentFloatRect(CBasePane& pane, LPCWSTR lpszProfileName, int& nIndex, UINT uiID) {
  if (nIndex == -1) nIndex = pane.GetDlgCtrlID();
  CSettingsStoreSP factory;
  CSettingsStore& store = factory.Create(FALSE, FALSE);
  if (!store.CreateKey(StateKey(u"Panes", u"Pane", lpszProfileName, nIndex, uiID).GetString())) return false;
  CPaneFrameWnd* frame = pane.GetParentMiniFrame(TRUE);
  if (frame != nullptr && frame->IsIconic()) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    frame->GetWindowPlacement(&placement);
    pane.m_recentDockInfo.m_rectRecentFloatingRect = placement.rcNormalPosition;
  }
  store.Write(u"RectRecentFloat", pane.m_recentDockInfo.m_rectRecentFloatingRect);
  return true;
}

}  // namespace widget_panes
