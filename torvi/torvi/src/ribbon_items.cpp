#include "torvi/ribbon_items.h"

#include "config_store/res_mgr.h"
#include "mfc/resource_handle.h"
#include "torvi/command_ids.h"
#include "torvi/mainfrm.h"

IMPLEMENT_DYNAMIC(CMFCRibbonBarEx, CMFCRibbonBar)
IMPLEMENT_DYNCREATE(MfcRibbonStatuMessageBarPane, CMFCRibbonStatusBarPane)
IMPLEMENT_DYNCREATE(OpenedWindowMenuItemRibbonButton, CMFCRibbonButton)
IMPLEMENT_DYNCREATE(CMFCRibbonComboBoxEx, CMFCRibbonComboBox)
IMPLEMENT_DYNCREATE(CMFCRibbonEditEx, CMFCRibbonEdit)

namespace {

constexpr UINT kHelpButton = torvi::cmd::kHelp;
constexpr UINT kCompanyButton = torvi::cmd::kCompany;

}  // namespace

BOOL CMFCRibbonBarEx::OnShowRibbonContextMenu(CWnd* pWnd, int x, int y, CMFCRibbonBaseElement* pHit) {
  const HINSTANCE previous = AfxGetResourceHandle();
  if (HINSTANCE language = CResMgr::GetInstance()->GetInstanceHandle()) AfxSetResourceHandle(language);
  BOOL shown = FALSE;
  try {
    shown = CMFCRibbonBar::OnShowRibbonContextMenu(pWnd, x, y, pHit);
  } catch (...) {
    AfxSetResourceHandle(previous);
    throw;
  }
  AfxSetResourceHandle(previous);
  return shown;
}

MfcRibbonStatuMessageBarPane::MfcRibbonStatuMessageBarPane(CMainFrame* owner, UINT id, LPCWSTR text, HICON icon)
    : CMFCRibbonStatusBarPane(id, text, FALSE, icon, nullptr, FALSE), m_pOwnerFrame(owner) {}

void MfcRibbonStatuMessageBarPane::OnClick(CPoint point) { CMFCRibbonButton::OnClick(point); }

OpenedWindowMenuItemRibbonButton::OpenedWindowMenuItemRibbonButton(UINT id, LPCWSTR text, HICON icon,
                                                                   BOOL always_show_description, HICON small_icon,
                                                                   BOOL auto_destroy_icon, BOOL alpha_blend_icon)
    : CMFCRibbonButton(id, text, icon, always_show_description, small_icon, auto_destroy_icon, alpha_blend_icon) {}

int OpenedWindowMenuItemRibbonButton::DrawRibbonText(CDC* pDC, const CString& strText, CRect rectText, UINT uiDTFlags,
                                                     COLORREF clrText) {
  return CMFCRibbonButton::DrawRibbonText(pDC, strText, rectText, uiDTFlags | DT_NOPREFIX, clrText);
}

CMFCRibbonComboBoxEx::CMFCRibbonComboBoxEx(UINT id, BOOL has_edit, int width, LPCWSTR label, int image)
    : CMFCRibbonComboBox(id, has_edit, width, label, image) {
  SetText(label);
}

void CMFCRibbonComboBoxEx::SetText(LPCWSTR text) {
  CMFCRibbonComboBox::SetText(text);
  m_arWordIndexes.RemoveAll();
  for (int i = 0; i < m_strText.GetLength(); ++i) {
    if (m_strText[i] == u' ') m_arWordIndexes.Add(i);
  }
}

void ProductOstrelClientMainFrameUi::SetupMainFrame(CMainFrame* frame) {
  if (frame == nullptr) return;
  frame->SetHelpButton(kHelpButton, TRUE);
  frame->SetCompanyButton(kCompanyButton, TRUE);
}
