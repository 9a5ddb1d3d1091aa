/*
 * Draws and runs a small page bar: first, previous, next and last buttons around a page edit and a
 * "page/count" label. Pages are kept zero-based in m_nCurrentPage and m_nLastPage and shown
 * one-based. Button clicks arrive in OnCommand, and Enter in the edit arrives in
 * PreTranslateMessage; both lead to GoTo, which stores the page, tells m_pNotify and rewrites the
 * texts. SetProperty sets both numbers without a notification and may run before Create.
 */
#include "ui/widgets/pager_ctrl_ex.h"

#include <algorithm>

#include "ui/resource_ids.h"
#include "win32/cursor.h"
#include "win32/input.h"

using namespace widget_ids;

BEGIN_MESSAGE_MAP(CPagerCtrlEx, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// Control IDs: the pagers and their page edits, their buttons and their labels each take
// the next number of a counter of their own, for the life of the process.
UINT NextWindowId() {
  static UINT next = 2024;
  return ++next;
}
UINT NextButtonId() {
  static UINT next = 1224;
  return ++next;
}
UINT NextLabelId() {
  static UINT next = 3024;
  return ++next;
}

// Reads spaces, one sign and digits, and stops at the first other character: "12ab" gives 12 and
// "ab" gives 0.
int LeadingNumber(const CString& text) {
  long long value = 0;
  bool negative = false;
  int i = 0;
  while (i < text.GetLength() && text[i] == u' ') ++i;
  if (i < text.GetLength() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  // Stopping once value reaches 0x7FFFFFFF keeps the long long from overflowing, however many
  // digits follow.
  for (; i < text.GetLength() && text[i] >= u'0' && text[i] <= u'9' && value < 0x7FFFFFFF; ++i) {
    value = value * 10 + (text[i] - u'0');
  }
  // The lowest result is -2147483647, so the nPage - 1 in GotoPager still fits an int.
  value = std::min<long long>(value, 0x7FFFFFFF);
  return static_cast<int>(negative ? -value : value);
}

}  // namespace

CPagerCtrlEx::CPagerCtrlEx(CPagerNotify* pNotify) : m_pNotify(pNotify) {}

BOOL CPagerCtrlEx::Create(const CPoint& pt, CWnd* pParent) {
  LPCWSTR windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, LoadCursorW(nullptr, IDC_ARROW),
                                            static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  if (windowClass == nullptr || pParent == nullptr) return FALSE;
  if (!CreateEx(0, windowClass, u"", WS_CHILD | WS_VISIBLE, CRect(pt, CSize(172, 22)), pParent, NextWindowId())) {
    return FALSE;
  }
  m_pParent = pParent;
  CFont* font = pParent->GetFont();
  SetFont(font);
  const DWORD buttonStyle = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
  m_First.Create(u"", buttonStyle, CRect(1, 1, 21, 21), this, NextButtonId());
  m_Previous.Create(u"", buttonStyle, CRect(21, 1, 41, 21), this, NextButtonId());
  m_PageBox.CreateFramed(CRect(41, 1, 81, 21), this, NextLabelId());
  // Its parent is m_PageBox, so the rectangle is relative to that 40 by 20 box and the edit's
  // notifications go to the box, not to OnCommand here.
  m_PageEdit.Create(WS_CHILD | WS_VISIBLE | ES_NUMBER | ES_CENTER | ES_AUTOHSCROLL, CRect(1, 3, 39, 19), &m_PageBox,
                    NextWindowId());
  m_CountText.CreateFramed(CRect(81, 1, 129, 21), this, NextLabelId());
  m_Next.Create(u"", buttonStyle, CRect(129, 1, 149, 21), this, NextButtonId());
  m_Last.Create(u"", buttonStyle, CRect(149, 1, 169, 21), this, NextButtonId());
  m_PageBox.SetFrameColor(RGB(193, 225, 253));
  m_CountText.SetFrameColor(RGB(248, 248, 248));
  m_PageEdit.SetFont(font);
  m_CountText.SetFont(font);
  RefreshTexts();
  return TRUE;
}

void CPagerCtrlEx::SetBitmaps() {
  m_First.LoadBitmaps(kPagerFirstPicture, kPagerFirstHotPicture, kPagerFirstPressedPicture, kPagerFirstPicture);
  m_Previous.LoadBitmaps(kPagerPreviousPicture, kPagerPreviousHotPicture, kPagerPreviousPressedPicture,
                         kPagerPreviousPicture);
  m_Next.LoadBitmaps(kPagerNextPicture, kPagerNextHotPicture, kPagerNextPressedPicture, kPagerNextPicture);
  m_Last.LoadBitmaps(kPagerLastPicture, kPagerLastHotPicture, kPagerLastPressedPicture, kPagerLastPicture);
}

void CPagerCtrlEx::SetProperty(int nPageCount, int nCurrentPage) {
  if (nPageCount <= 0 || nCurrentPage <= 0) {
    nPageCount = 1;
    nCurrentPage = 1;
  }
  // With 5 pages and current page 9 this stores 4 and 4, shown as "5/5".
  m_nLastPage = nPageCount - 1;
  // A current page past the last would read "9/5".
  m_nCurrentPage = std::min(nCurrentPage, nPageCount) - 1;
  RefreshTexts();
}

void CPagerCtrlEx::RefreshTexts() {
  if (m_hWnd == nullptr) return;
  CString count;
  count.Format(u"%d/%d", m_nCurrentPage + 1, m_nLastPage + 1);
  m_CountText.SetText(count);
  CString page;
  page.Format(u"%d", m_nCurrentPage + 1);
  m_PageEdit.SetWindowText(page);
  CRect area;
  m_CountText.GetWindowRect(&area);
  ScreenToClient(&area);
  InvalidateRect(&area);
}

// The page is stored before the call so that a listener sees the new one, and the texts come last
// so that they include anything the listener set through SetProperty. nIndex is not checked here;
// the callers keep it in range.
void CPagerCtrlEx::GoTo(int nIndex) {
  m_nCurrentPage = nIndex;
  if (m_pNotify != nullptr) m_pNotify->OnPageChanged(nIndex);
  RefreshTexts();
}

BOOL CPagerCtrlEx::OnCommand(WPARAM wParam, LPARAM lParam) {
  const HWND from = reinterpret_cast<HWND>(lParam);
  // Menu commands also carry a zero high word, which equals BN_CLICKED; their null lParam tells
  // them apart.
  if (HIWORD(wParam) != BN_CLICKED || from == nullptr) return CWnd::OnCommand(wParam, lParam);
  if (from == m_First.m_hWnd) {
    if (m_nCurrentPage > 0) GoTo(0);
  } else if (from == m_Previous.m_hWnd) {
    if (m_nCurrentPage > 0) GoTo(m_nCurrentPage - 1);
  } else if (from == m_Next.m_hWnd) {
    if (m_nCurrentPage < m_nLastPage) GoTo(m_nCurrentPage + 1);
  } else if (from == m_Last.m_hWnd) {
    if (m_nCurrentPage < m_nLastPage) GoTo(m_nLastPage);
  } else {
    return CWnd::OnCommand(wParam, lParam);
  }
  return TRUE;
}

void CPagerCtrlEx::GotoPager(int nPage) {
  if (nPage == m_nCurrentPage + 1) return;
  // Of 5 pages, 9 becomes index 4 and 0 becomes index 0; GoTo then rewrites the edit with the page
  // reached.
  GoTo(std::max(0, std::min(nPage - 1, m_nLastPage)));
}

BOOL CPagerCtrlEx::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_PageEdit.m_hWnd) {
    const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (pMsg->wParam == VK_RETURN && !control) {
      CString text;
      m_PageEdit.GetWindowText(text);
      if (!text.IsEmpty()) GotoPager(LeadingNumber(text));
      // Enter is consumed even with an empty edit, so it can't press a parent dialog's default
      // button.
      return TRUE;
    }
    // Nothing may be pasted into the page number.
    if (pMsg->wParam == 'V' && control) return TRUE;
  }
  return CWnd::PreTranslateMessage(pMsg);
}

void CPagerCtrlEx::OnPaint() {
  // Built before the early return because its BeginPaint validates the window; otherwise WM_PAINT
  // would keep coming.
  CPaintDC dc(this);
  if (m_pParent == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CBrush border;
  border.CreateSolidBrush(m_BorderColor);
  dc.FrameRect(&client, &border);
}
