// The client information tab's look and input: the coloured bands behind its headings and
// rows, the statics' colours, the hand cursor over the state buttons and the account rights'
// value column, a click on the form that ends any edit, and the comment box's focus (white
// while typing, Enter or leaving it ends the comment's edit).
#include "account/client_info/client_info_view.h"

#include "account/client_info/font_static.h"
#include "mfc/dc.h"
#include "win32/cursor.h"
#include "win32/gdi.h"
#include "win32/gdi_object.h"
#include "win32/input.h"

namespace {

constexpr COLORREF kDarkHeading = RGB(73, 73, 73);
constexpr COLORREF kClientHeading = RGB(95, 117, 122);
constexpr COLORREF kCommentHeading = RGB(169, 185, 188);
constexpr COLORREF kStateRow = RGB(218, 218, 218);
constexpr COLORREF kCommentBack = RGB(225, 231, 232);
constexpr COLORREF kCommentFocusedBack = RGB(255, 255, 255);
constexpr COLORREF kOnlineText = RGB(0, 0, 139);

constexpr UINT kStateLabels[] = {11722, 1082, 11785, 11810, 11786, 11788};
constexpr COLORREF kNoBand = static_cast<COLORREF>(-1);

// The band a static sits on, or none.
COLORREF BandBehind(UINT id) {
  switch (id) {
    case CClientInfoView::kAccountTitle:
    case 1108:
    case 1111:
      return kDarkHeading;
    case 1119:
    case 1137:
      return kClientHeading;
    case 1115:
      return kCommentHeading;
    default:
      for (UINT label : kStateLabels) {
        if (id == label) return kStateRow;
      }
      return kNoBand;
  }
}

}  // namespace

BOOL CClientInfoView::OnEraseBkgnd(CDC* pDC) {
  CBaseFormView::OnEraseBkgnd(pDC);
  const auto place = [this](UINT id) {
    CRect rect;
    if (CWnd* control = GetDlgItem(id)) {
      control->GetWindowRect(&rect);
      ScreenToClient(&rect);
    }
    return rect;
  };
  const auto heading = [&](UINT label, const CRect& across, COLORREF colour) {
    const CRect text = place(label);
    pDC->FillSolidRect(CRect(across.left, text.top, across.right, text.bottom), colour);
  };
  CRect title = place(kAccountTitle);
  title.left -= 5;
  pDC->FillSolidRect(title, kDarkHeading);
  heading(1108, place(kAccountTypeList), kDarkHeading);
  heading(1111, place(kAccountTypeList), kDarkHeading);
  heading(1119, place(kAssociatedClientList), kClientHeading);
  heading(1137, place(kAssociatedClientList), kClientHeading);
  CRect comment = place(1115);
  comment.left -= 5;
  pDC->FillSolidRect(comment, kCommentHeading);
  const CRect rights = place(1104);
  for (UINT label : kStateLabels) {
    const CRect row = place(label);
    pDC->FillSolidRect(CRect(title.left, row.top, rights.right, row.bottom + 3), kStateRow);
  }
  return TRUE;
}

HBRUSH CClientInfoView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  const UINT id = pWnd != nullptr ? static_cast<UINT>(pWnd->GetDlgCtrlID()) : 0;
  if (id == kComment) {
    // The read-only comment box asks as a static does.
    CBrush& brush = m_bCommentFocused ? m_brushCommentFocused : m_brushComment;
    if (brush.GetSafeHandle() == nullptr)
      brush.CreateSolidBrush(m_bCommentFocused ? kCommentFocusedBack : kCommentBack);
    pDC->SetBkColor(m_bCommentFocused ? kCommentFocusedBack : kCommentBack);
    return static_cast<HBRUSH>(brush.GetSafeHandle());
  }
  if (nCtlColor != CTLCOLOR_STATIC) return CBaseFormView::OnCtlColor(pDC, pWnd, nCtlColor);
  if (id == kOnlineLabel && m_bAccountOnline) pDC->SetTextColor(kOnlineText);
  // A label on a band is drawn on the band's colour (the window system draws no static
  // transparently), the dark headings in white.
  const COLORREF band = BandBehind(id);
  if (band == kNoBand) return CBaseFormView::OnCtlColor(pDC, pWnd, nCtlColor);
  if (band == kDarkHeading) pDC->SetTextColor(RGB(255, 255, 255));
  pDC->SetBkColor(band);
  CBrush& brush = m_mapBandBrushes[band];
  if (brush.GetSafeHandle() == nullptr) brush.CreateSolidBrush(band);
  return static_cast<HBRUSH>(brush.GetSafeHandle());
}

bool CClientInfoView::ShowsHandAt(const CPoint& screen) const {
  const auto within = [&screen](const CWnd* control) {
    if (control == nullptr || control->GetSafeHwnd() == nullptr) return false;
    CRect rect;
    control->GetWindowRect(&rect);
    return rect.PtInRect(screen) != FALSE;
  };
  const CWnd* details = GetDlgItem(kDetailsButton);
  if (details != nullptr && details->IsWindowVisible()) {
    if (within(details) || within(GetDlgItem(kAeMessageButton))) return true;
  }
  CRect rights;
  m_listAccountRight.GetWindowRect(&rights);
  rights.left += rights.Width() * 3 / 4;
  for (const ColorSetButton* button :
       {&m_btnAccountActive, &m_btnTradeExecMail, &m_btnClientNotice, &m_btnNoticeIncludeAE, &m_btnEKYC}) {
    if (button->GetSafeHwnd() == nullptr || !button->IsWindowVisible()) continue;
    if (rights.PtInRect(screen) || within(button)) return true;
  }
  return false;
}

BOOL CClientInfoView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  CPoint cursor;
  if (nHitTest == HTCLIENT && ::GetCursorPos(&cursor) && ShowsHandAt(cursor)) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
  }
  return CBaseFormView::OnSetCursor(pWnd, nHitTest, message);
}

void CClientInfoView::OnLButtonDown(UINT nFlags, CPoint point) {
  if (GetFocus() != this) SetFocus();
  CBaseFormView::OnLButtonDown(nFlags, point);
}

BOOL CClientInfoView::PreTranslateMessage(MSG* pMsg) {
  if (m_editComment.GetSafeHwnd() != nullptr) {
    // A press in the read-only comment box is the box's own: it is swallowed.
    if (pMsg->message == WM_LBUTTONDOWN && !m_bCommentEditable && pMsg->hwnd == m_editComment.GetSafeHwnd())
      return TRUE;
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && pMsg->hwnd == m_editComment.GetSafeHwnd()) {
      SetFocus();
      return TRUE;
    }
  }
  return CBaseFormView::PreTranslateMessage(pMsg);
}

void CClientInfoView::OnCommentSetFocus() {
  // A read-only comment takes no focus, however it came there.
  // (The form would hand its own focus on to its first control, this box.)
  if (!m_bCommentEditable) {
    m_listAccountRight.SetFocus();
    return;
  }
  m_bCommentFocused = true;
  m_editComment.Invalidate();
}

void CClientInfoView::OnCommentKillFocus() {
  if (!m_bCommentFocused) return;
  m_bCommentFocused = false;
  // The box has lost the focus, and its caret with it.
  m_editComment.Invalidate();
  PostMessage(CFontStatic::kValueChangedMessage, kCommentField, 0);
}
