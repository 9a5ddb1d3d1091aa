/*
 * Gives an account search box a grey tip, its own font and a painted shadow frame. One flag,
 * m_TipShown, tells whether the text in the box is the tip: ShowTip and ClearText set it,
 * SetAccount and gaining the focus clear it, and CtlColor picks the text colour by it. Losing the
 * focus to anything but the popup frame puts back the stored account id, or the tip if there is
 * none.
 */
#include "shared_controls/search_account_edit_ex.h"

#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "win32/rect.h"
#include "win32/window_position.h"

IMPLEMENT_DYNAMIC(CSearchAccountEditEx, CSearchAccountEdit)

BEGIN_MESSAGE_MAP(CSearchAccountEditEx, CSearchAccountEdit)
  ON_CONTROL_REFLECT(EN_KILLFOCUS, &CSearchAccountEditEx::OnEnKillfocusEx)
  ON_WM_ERASEBKGND()
  ON_WM_SETFOCUS()
  ON_WM_CTLCOLOR_REFLECT()
  ON_WM_CHAR()
END_MESSAGE_MAP()

CSearchAccountEditEx::CSearchAccountEditEx(int autoFill) : CSearchAccountEdit(autoFill) {
  m_BkgndBrush.CreateStockObject(WHITE_BRUSH);
}

CSearchAccountEditEx::~CSearchAccountEditEx() = default;

void CSearchAccountEditEx::ShowTip() {
  SetTextQuietly(m_GrayTip);
  m_TipShown = 1;
}

// The text is stored even when an account is on show, so that a later ShowTip or ClearText uses
// the new wording. The box itself changes only while m_AccountId is empty.
void CSearchAccountEditEx::SetGrayTipString(CString tip) {
  m_GrayTip = tip;
  if (!m_AccountId.IsEmpty()) return;
  if (m_pPopupFrame == nullptr) CreateSearchAccountWindow();
  ShowTip();
}

void CSearchAccountEditEx::SetAccount(const CString& id, const CString& name) {
  // Left set, an account would be drawn grey and the focus would empty the box.
  m_TipShown = 0;
  CSearchAccountEdit::SetAccount(id, name);
}

// Calls the base SetAccount directly, because this class's own would reset the flag just set, and
// the tip would then be drawn in the normal text colour.
void CSearchAccountEditEx::ClearText() {
  m_TipShown = 1;
  CSearchAccountEdit::SetAccount(CString(), CString());
  SetTextQuietly(m_GrayTip);
}

void CSearchAccountEditEx::SetFont(int pointSize, LPCWSTR face) {
  m_FontSize = pointSize;
  m_FontFace = face;
  ResizeWnd();
}

void CSearchAccountEditEx::PreSubclassWindow() {
  CSearchAccountEdit::PreSubclassWindow();
  m_Font.CreatePointFont(m_FontSize, m_FontFace);
  ResizeWnd();
}

// lParam holds the click in client coordinates, so it is mapped before the parent gets its copy.
// With the client area at (100, 8) in the parent, a click at (5, 4) arrives there as (105, 12).
// The message still goes on to the base class.
BOOL CSearchAccountEditEx::PreTranslateMessage(MSG* pMsg) {
  CWnd* parent = GetParent();
  if ((pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP) && parent != nullptr) {
    CPoint point(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
    MapWindowPoints(parent, &point, 1);
    parent->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(point.x, point.y));
  }
  return CSearchAccountEdit::PreTranslateMessage(pMsg);
}

void CSearchAccountEditEx::OnEnKillfocusEx() {
  // While the focus is in the popup the search is still going on, so the text is left alone and
  // the frame stays open.
  if (IsPopupFrame(GetFocus())) return;
  if (m_AccountId.IsEmpty()) {
    ShowTip();
  } else {
    SetTextQuietly(m_AccountId);
  }
  if (m_pPopupFrame != nullptr) m_pPopupFrame->ShowWindow(SW_HIDE);
}

BOOL CSearchAccountEditEx::OnEraseBkgnd(CDC* pDC) {
  CRect rect;
  GetWindowRect(&rect);
  ScreenToClient(&rect);
  CBrush inner;
  CBrush outer;
  inner.CreateSolidBrush(m_InnerShadowColor);
  outer.CreateSolidBrush(m_OuterShadowColor);
  CGdiObject* previousBrush = pDC->SelectObject(&outer);
  CGdiObject* previousPen = pDC->SelectStockObject(NULL_PEN);
  CRect shadow = rect;
  shadow.InflateRect(3, 3);
  CRect offset = shadow;
  offset.OffsetRect(3, 3);
  pDC->RoundRect(offset.left, offset.top, offset.right, offset.bottom, m_CornerWidth, m_CornerHeight);
  pDC->SelectObject(&inner);
  pDC->RoundRect(shadow.left, shadow.top, shadow.right, shadow.bottom, m_CornerWidth, m_CornerHeight);
  CBrush fill;
  fill.CreateSolidBrush(m_BkgndColor);
  pDC->SelectObject(&fill);
  pDC->Rectangle(&rect);
  // The local brushes and the pen must be selected out before they are destroyed at the end of the
  // function, as GDI does not delete an object still selected into a DC.
  pDC->SelectObject(previousBrush);
  CPen border;
  border.CreatePen(PS_SOLID, 1, m_BorderColor);
  pDC->SelectObject(&border);
  CGdiObject* brushBeforeBorder = pDC->SelectStockObject(NULL_BRUSH);
  pDC->RoundRect(shadow.left, shadow.top, shadow.right, shadow.bottom, m_CornerWidth, m_CornerHeight);
  pDC->SelectObject(brushBeforeBorder);
  pDC->SelectObject(previousPen);
  CMFCEditBrowseCtrl::OnNcPaint();
  return static_cast<BOOL>(Default());
}

void CSearchAccountEditEx::OnSetFocus(CWnd* pOldWnd) {
  CSearchAccountEdit::OnSetFocus(pOldWnd);
  if (m_TipShown == 0) return;
  m_TipShown = 0;
  SetTextQuietly(CString());
}

HBRUSH CSearchAccountEditEx::CtlColor(CDC* pDC, UINT /*nCtlColor*/) {
  pDC->SetBkColor(m_BkgndColor);
  pDC->SetTextColor(m_TipShown != 0 ? kTipColor : m_TextColor);
  return static_cast<HBRUSH>(m_BkgndBrush.GetSafeHandle());
}

void CSearchAccountEditEx::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  CSearchAccountEdit::OnChar(nChar, nRepCnt, nFlags);
}

void CSearchAccountEditEx::HandlePopupFrameInactive() {
  // Without a drop-down list nothing was typed into one that could differ from the box.
  if (m_pPopupList == nullptr) return;
  if (m_AccountId.IsEmpty()) {
    ShowTip();
  } else {
    SetTextQuietly(m_AccountId);
  }
}

// lfHeight is negative for a font made by point size, so subtracting it adds the character height.
// With lfHeight -21 a single-line box becomes 21 + 5 = 26 high, and a multiline box of 50 is cut
// to whole lines: 50 - 50 % 21 = 42.
void CSearchAccountEditEx::ResizeWnd() {
  if (m_Font.GetSafeHandle() != nullptr) m_Font.DeleteObject();
  m_Font.CreatePointFont(m_FontSize, m_FontFace);
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_Font.GetSafeHandle()), FALSE);
  LOGFONTW logfont{};
  m_Font.GetLogFont(&logfont);
  CRect client;
  GetClientRect(&client);
  const int height = logfont.lfHeight;
  if ((GetStyle() & ES_MULTILINE) != 0) {
    const int line = client.top - height;
    const int total = client.bottom - client.top;
    client.bottom = line != 0 ? total - total % line : total;
  } else {
    client.bottom = client.top - height + 5;
  }
  client.right += m_nBrowseButtonWidth / 2;
  m_LayoutRect = client;
  CRect window;
  GetWindowRect(&window);
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&window);
  ::SetWindowPos(GetSafeHwnd(), HWND_NOTOPMOST, window.left, window.top + 1, m_LayoutRect.Width(),
                 m_LayoutRect.Height(), SWP_FRAMECHANGED | SWP_NOZORDER);
}
