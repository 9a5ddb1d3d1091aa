#include "account/client_info/credit_reasons_edit.h"

#include "mfc/dc.h"
#include "module/account_strings.h"
#include "win32/system_metrics.h"

IMPLEMENT_DYNAMIC(CCreditReasonsEdit, CEdit)

BEGIN_MESSAGE_MAP(CCreditReasonsEdit, CEdit)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
  ON_WM_CHAR()
END_MESSAGE_MAP()

void CCreditReasonsEdit::PreSubclassWindow() {
  CEdit::PreSubclassWindow();
  // 8.5-point Arial, a fifth taller.
  if (!m_font.CreatePointFont(85, u"Arial")) return;
  LOGFONTW logfont{};
  m_font.GetLogFont(&logfont);
  m_font.DeleteObject();
  logfont.lfHeight = static_cast<LONG>(logfont.lfHeight * 1.2);
  if (m_font.CreateFontIndirect(&logfont)) SetFont(&m_font);
}

void CCreditReasonsEdit::OnPaint() {
  if (GetWindowTextLength() != 0) {
    Default();
    return;
  }
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, kHintFace);
  CFont* previous = dc.SelectObject(GetFont());
  dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  dc.SetBkMode(TRANSPARENT);
  dc.DrawText(account::LoadAccountString(kHintText), &client,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX);
  dc.SelectObject(previous);
}

// The box is the owner's to fill.
void CCreditReasonsEdit::OnLButtonDown(UINT /*nFlags*/, CPoint /*point*/) {}
void CCreditReasonsEdit::OnChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {}
