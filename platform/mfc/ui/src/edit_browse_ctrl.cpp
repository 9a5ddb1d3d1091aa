#include "mfc/edit_browse_ctrl.h"

#include <algorithm>

#include "mfc/common_dialogs.h"
#include "mfc/dc.h"
#include "mfc/visual_manager.h"
#include "win32/dialog_message.h"
#include "win32/gdi_icon.h"
#include "win32/input.h"
#include "win32/window_paint.h"

IMPLEMENT_DYNAMIC(CMFCEditBrowseCtrl, CEdit)

BEGIN_MESSAGE_MAP(CMFCEditBrowseCtrl, CEdit)
  ON_WM_NCCALCSIZE()
  ON_WM_NCPAINT()
  ON_WM_NCHITTEST()
  ON_WM_NCLBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_CANCELMODE()
  ON_WM_SYSKEYDOWN()
END_MESSAGE_MAP()

CMFCEditBrowseCtrl::CMFCEditBrowseCtrl() = default;

CMFCEditBrowseCtrl::~CMFCEditBrowseCtrl() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  if (m_bAutoDestroyImage && m_hIconBrowse != nullptr) DestroyIcon(m_hIconBrowse);
}

void CMFCEditBrowseCtrl::EnableBrowseButton(BOOL bEnable, LPCWSTR szLabel) {
  m_Mode = bEnable ? BrowseMode_Default : BrowseMode_None;
  m_strLabel = szLabel != nullptr ? szLabel : u"...";
  OnChangeLayout();
}

void CMFCEditBrowseCtrl::EnableFileBrowseButton(LPCWSTR lpszDefExt, LPCWSTR lpszFilter, DWORD dwFlags) {
  m_Mode = BrowseMode_File;
  m_strDefFileExt = lpszDefExt != nullptr ? lpszDefExt : u"";
  m_strFileFilter = lpszFilter != nullptr ? lpszFilter : u"";
  m_dwFileDialogFlags = dwFlags;
  OnChangeLayout();
}

void CMFCEditBrowseCtrl::SetBrowseButtonImage(HICON hIcon, BOOL bAutoDestroy) {
  if (m_bAutoDestroyImage && m_hIconBrowse != nullptr && m_hIconBrowse != hIcon) DestroyIcon(m_hIconBrowse);
  m_hIconBrowse = hIcon;
  m_bAutoDestroyImage = bAutoDestroy;
  OnChangeLayout();
}

void CMFCEditBrowseCtrl::OnChangeLayout() {
  if (GetSafeHwnd() == nullptr) return;
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CMFCEditBrowseCtrl::OnBrowse() {
  if (m_Mode != BrowseMode_File) return;
  CString current;
  GetWindowText(current);
  CFileDialog dialog(TRUE, m_strDefFileExt.IsEmpty() ? nullptr : m_strDefFileExt.GetString(),
                     current.IsEmpty() ? nullptr : current.GetString(), m_dwFileDialogFlags,
                     m_strFileFilter.IsEmpty() ? nullptr : m_strFileFilter.GetString(), GetParent());
  if (dialog.DoModal() != IDOK) return;
  SetWindowText(dialog.GetPathName());
  SetModify(TRUE);
  OnAfterUpdate();
}

void CMFCEditBrowseCtrl::OnDrawBrowseButton(CDC* pDC, CRect rect, BOOL bIsButtonPressed, BOOL bIsButtonHot) {
  const COLORREF face = bIsButtonPressed || bIsButtonHot
                            ? CMFCVisualManager::GetInstance()->GetLookColors().clrHighlight
                            : afxGlobalData.clrBtnFace;
  pDC->FillSolidRect(&rect, face);
  pDC->Draw3dRect(&rect, bIsButtonPressed ? afxGlobalData.clrBtnShadow : afxGlobalData.clrBtnHilite,
                  afxGlobalData.clrBtnShadow);
  if (m_hIconBrowse != nullptr) {
    DrawIconEx(pDC->GetSafeHdc(), rect.CenterPoint().x - 8, rect.CenterPoint().y - 8, m_hIconBrowse, 16, 16, 0, nullptr,
               DI_NORMAL);
    return;
  }
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(IsWindowEnabled() ? afxGlobalData.clrBtnText : afxGlobalData.clrGrayedText);
  if (CFont* font = GetFont()) pDC->SelectObject(font);
  pDC->DrawText(m_strLabel, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void CMFCEditBrowseCtrl::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
  const CRect window(lpncsp->rgrc[0]);
  CEdit::OnNcCalcSize(bCalcValidRects, lpncsp);
  if (m_Mode == BrowseMode_None) {
    m_rectBtn.SetRectEmpty();
    return;
  }
  RECT& client = lpncsp->rgrc[0];
  client.right = std::max(client.left, client.right - m_nBrowseButtonWidth);
  m_rectBtn = CRect(client.right, client.top, client.right + m_nBrowseButtonWidth, client.bottom);
  m_rectBtn.OffsetRect(-window.left, -window.top);
}

void CMFCEditBrowseCtrl::OnNcPaint() {
  CEdit::OnNcPaint();
  if (m_Mode == BrowseMode_None || m_rectBtn.IsRectEmpty()) return;
  CWindowDC dc(this);
  OnDrawBrowseButton(&dc, m_rectBtn, m_bIsButtonPressed, m_bIsButtonHighlighted);
}

BOOL CMFCEditBrowseCtrl::IsInButton(CPoint screenPoint) const {
  if (m_Mode == BrowseMode_None) return FALSE;
  CRect window;
  GetWindowRect(&window);
  screenPoint.Offset(-window.left, -window.top);
  return m_rectBtn.PtInRect(screenPoint);
}

LRESULT CMFCEditBrowseCtrl::OnNcHitTest(CPoint point) {
  // The button is no part of the text: a click there must not place the caret.
  return IsInButton(point) ? HTCAPTION : CEdit::OnNcHitTest(point);
}

void CMFCEditBrowseCtrl::OnNcLButtonDown(UINT nHitTest, CPoint point) {
  if (!IsInButton(point)) {
    CEdit::OnNcLButtonDown(nHitTest, point);
    return;
  }
  SetFocus();
  m_bIsButtonPressed = m_bIsButtonCaptured = TRUE;
  SetCapture();
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

void CMFCEditBrowseCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bIsButtonCaptured) {
    CEdit::OnMouseMove(nFlags, point);
    return;
  }
  CPoint screen = point;
  ClientToScreen(&screen);
  const BOOL pressed = IsInButton(screen);
  if (pressed == m_bIsButtonPressed) return;
  m_bIsButtonPressed = pressed;
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

void CMFCEditBrowseCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (!m_bIsButtonCaptured) {
    CEdit::OnLButtonUp(nFlags, point);
    return;
  }
  const BOOL browse = m_bIsButtonPressed;
  m_bIsButtonPressed = m_bIsButtonCaptured = FALSE;
  ReleaseCapture();
  RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  if (browse) OnBrowse();
}

void CMFCEditBrowseCtrl::OnCancelMode() {
  if (m_bIsButtonCaptured) {
    m_bIsButtonPressed = m_bIsButtonCaptured = FALSE;
    ReleaseCapture();
    RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
  }
  CEdit::OnCancelMode();
}

void CMFCEditBrowseCtrl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_DOWN && m_Mode != BrowseMode_None) {
    OnBrowse();
    return;
  }
  CEdit::OnSysKeyDown(nChar, nRepCnt, nFlags);
}
