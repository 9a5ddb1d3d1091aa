#include "mfc/docking/auto_hide_bar.h"

#include "window_classes.h"

#include "mfc/dc.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/message_map.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"

namespace {

constexpr char16_t kAutoHideClass[] = u"AfxAutoHideBar";
constexpr int kButtonGap = 4;
constexpr int kTextMargin = 8;

LPCWSTR AutoHideWindowClass() { return mfc::detail::FrameworkWindowClass(kAutoHideClass, 0, COLOR_3DFACE); }

CString CaptionOf(const CDockablePane* pane) {
  CString text;
  if (pane->m_hWnd != nullptr) pane->GetWindowText(text);
  return text;
}

}  // namespace

IMPLEMENT_DYNAMIC(CMFCAutoHideBar, CBasePane)

BEGIN_MESSAGE_MAP(CMFCAutoHideBar, CBasePane)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CMFCAutoHideBar::CMFCAutoHideBar(DWORD dwAlignment) : m_dwAlignment(dwAlignment) {}

CMFCAutoHideBar::~CMFCAutoHideBar() {
  if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CMFCAutoHideBar::CreateBar(CWnd* pFrame) {
  if (m_hWnd != nullptr) return TRUE;
  return CWnd::CreateEx(0, AutoHideWindowClass(), nullptr, WS_CHILD, CRect(0, 0, 0, 0), pFrame, 0);
}

void CMFCAutoHideBar::SetPanes(std::vector<CDockablePane*> panes) { m_panes = std::move(panes); }

CSize CMFCAutoHideBar::CalcFixedLayout(BOOL, BOOL) { return CSize(kThickness, kThickness); }

CRect CMFCAutoHideBar::GetButtonRect(const CDockablePane* pBar) const {
  if (m_hWnd == nullptr) return CRect();
  CClientDC dc(const_cast<CMFCAutoHideBar*>(this));
  HGDIOBJ old = ::SelectObject(dc.m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
  const bool row = (m_dwAlignment & CBRS_ORIENT_HORZ) != 0;
  int offset = kButtonGap;
  CRect found;
  for (const CDockablePane* pane : m_panes) {
    const int length = dc.GetTextExtent(CaptionOf(pane)).cx + 2 * kTextMargin;
    const CRect button =
        row ? CRect(offset, 2, offset + length, kThickness - 2) : CRect(2, offset, kThickness - 2, offset + length);
    if (pane == pBar) {
      found = button;
      break;
    }
    offset += length + kButtonGap;
  }
  ::SelectObject(dc.m_hDC, old);
  return found;
}

void CMFCAutoHideBar::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_3DFACE));
  HGDIOBJ old = ::SelectObject(dc.m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  const bool row = (m_dwAlignment & CBRS_ORIENT_HORZ) != 0;
  for (const CDockablePane* pane : m_panes) {
    CRect button = GetButtonRect(pane);
    dc.FillSolidRect(&button, GetSysColor(pane->IsSlidOut() ? COLOR_3DHILIGHT : COLOR_3DFACE));
    dc.Draw3dRect(&button, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
    const CString caption = CaptionOf(pane);
    if (row) {
      dc.DrawText(caption, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    } else {
      // A column shows the first letters it has room for.
      CRect text = button;
      text.DeflateRect(1, kTextMargin / 2);
      dc.DrawText(caption, &text, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    }
  }
  ::SelectObject(dc.m_hDC, old);
}

void CMFCAutoHideBar::OnLButtonDown(UINT, CPoint point) {
  for (CDockablePane* pane : m_panes) {
    if (!GetButtonRect(pane).PtInRect(point)) continue;
    pane->Slide(!pane->IsSlidOut());
    Invalidate();
    return;
  }
}
