#include "account/order_details/order_details_list.h"

#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "win32/commctrl.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"
#include "win32/window.h"

IMPLEMENT_DYNAMIC(COrderDetailsList, CListCtrl)

BEGIN_MESSAGE_MAP(COrderDetailsList, CGridListCtrlEx)
  ON_WM_PAINT()
END_MESSAGE_MAP()

COrderDetailsList::COrderDetailsList() = default;

COrderDetailsList::~COrderDetailsList() = default;

void COrderDetailsList::SetDetailFont(LPCWSTR face) {
  SetCellMargin(1.2);
  m_DetailFont.DeleteObject();
  if (!m_DetailFont.CreatePointFont(85, face)) return;
  LOGFONTW logfont{};
  m_DetailFont.GetLogFont(&logfont);
  SetListFont(logfont);
}

void COrderDetailsList::SetHeaderColors(COLORREF background, COLORREF text) {
  m_ColorHeader.SetHeaderColors(background, text);
}

void COrderDetailsList::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  OnCreateStyle();
  const HWND header = ListView_GetHeader(m_hWnd);
  if (header == nullptr || m_ColorHeader.GetSafeHwnd() == header) return;
  if (GetGridHeaderCtrl()->GetSafeHwnd() == header) GetGridHeaderCtrl()->UnsubclassWindow();
  m_ColorHeader.SubclassWindow(header);
}

BOOL COrderDetailsList::OnHeaderBeginDrag(UINT, NMHDR*, LRESULT* pResult) {
  *pResult = 1;
  return TRUE;
}

void COrderDetailsList::OnPaint() {
  if (m_nPrompt == 0 || GetItemCount() > 0) {
    Default();
    return;
  }
  CPaintDC paint(this);
  CRect client;
  GetClientRect(&client);
  CMemDC memory(&paint, &client);
  memory.FillSolidRect(&client, GetBkColor());
  CFont* old_font = nullptr;
  if (CFont* font = GetCellFont()) old_font = memory.SelectObject(font);
  memory.SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
  memory.SetBkMode(TRANSPARENT);
  CRect text = client;
  memory.DrawText(m_strPrompt, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX);
  if (old_font != nullptr) memory.SelectObject(old_font);
}
