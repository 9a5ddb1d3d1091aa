#include "mfc/docking/pane_divider.h"

#include <algorithm>

#include "window_classes.h"

#include "mfc/dc.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/frame_wnd.h"
#include "mfc/message_map.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/system_metrics.h"
#include "win32/window_position.h"

namespace {

constexpr char16_t kDividerClass[] = u"AfxPaneDivider";

LPCWSTR DividerWindowClass() { return mfc::detail::FrameworkWindowClass(kDividerClass, 0, COLOR_3DFACE); }

bool PaneShown(const CBasePane* pane) { return pane->m_hWnd != nullptr && (pane->GetStyle() & WS_VISIBLE) != 0; }

}  // namespace

IMPLEMENT_DYNAMIC(CPaneContainer, CObject)
IMPLEMENT_DYNCREATE(CPaneDivider, CBasePane)

BEGIN_MESSAGE_MAP(CPaneDivider, CBasePane)
  ON_WM_PAINT()
  ON_WM_SETCURSOR()
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_WM_CANCELMODE()
END_MESSAGE_MAP()

void CPaneContainer::GetWindowRect(CRect& rect, BOOL) const {
  rect.SetRectEmpty();
  if (m_pDivider == nullptr || m_pDivider->m_hWnd == nullptr) return;
  rect = m_pDivider->GetPanesArea();
  if (CWnd* frame = m_pDivider->GetParent()) frame->ClientToScreen(&rect);
}

BOOL CPaneContainer::IsEmpty() const { return m_pDivider == nullptr || m_pDivider->GetPanes().empty(); }

CPaneDivider::CPaneDivider() : m_pManager(nullptr), m_dwAlignment(CBRS_ALIGN_LEFT), m_nSize(1), m_container(this) {}

CPaneDivider::CPaneDivider(CDockingManager* pManager, DWORD dwAlignment, int nSize)
    : m_pManager(pManager), m_dwAlignment(dwAlignment), m_nSize(std::max(nSize, 1)), m_container(this) {}

void CPaneDivider::Init(CDockingManager* pManager, DWORD dwAlignment, int nSize) {
  m_pManager = pManager;
  m_dwAlignment = dwAlignment;
  m_nSize = std::max(nSize, 1);
}

CPaneDivider::~CPaneDivider() {
  if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CPaneDivider::CreateBar(CWnd* pFrame) {
  if (m_hWnd != nullptr) return TRUE;
  return CWnd::CreateEx(0, DividerWindowClass(), nullptr, WS_CHILD, CRect(0, 0, 0, 0), pFrame, 0);
}

void CPaneDivider::AddPane(CBasePane* pBar, int nExtent, int nIndex) {
  if (pBar == nullptr || ContainsPane(pBar)) return;
  const Entry entry{pBar, std::max(nExtent, 1)};
  if (nIndex < 0 || nIndex >= static_cast<int>(m_panes.size())) {
    m_panes.push_back(entry);
  } else {
    m_panes.insert(m_panes.begin() + nIndex, entry);
  }
}

BOOL CPaneDivider::RemovePane(CBasePane* pBar) {
  const auto it = std::find_if(m_panes.begin(), m_panes.end(), [&](const Entry& e) { return e.pane == pBar; });
  if (it == m_panes.end()) return FALSE;
  m_panes.erase(it);
  return TRUE;
}

BOOL CPaneDivider::ContainsPane(const CBasePane* pBar) const { return IndexOf(pBar) >= 0; }

int CPaneDivider::IndexOf(const CBasePane* pBar) const {
  for (size_t i = 0; i < m_panes.size(); ++i) {
    if (m_panes[i].pane == pBar) return static_cast<int>(i);
  }
  return -1;
}

void CPaneDivider::ReplacePane(CBasePane* pOld, CBasePane* pNew) {
  for (Entry& entry : m_panes) {
    if (entry.pane == pOld) entry.pane = pNew;
  }
}

int CPaneDivider::GetVisiblePaneCount() const {
  return static_cast<int>(
      std::count_if(m_panes.begin(), m_panes.end(), [](const Entry& e) { return PaneShown(e.pane); }));
}

void CPaneDivider::Move(CPoint ptOffset, BOOL bAdjustLayout) {
  int delta = 0;
  switch (m_dwAlignment) {
    case CBRS_ALIGN_LEFT:
      delta = ptOffset.x;
      break;
    case CBRS_ALIGN_RIGHT:
      delta = -ptOffset.x;
      break;
    case CBRS_ALIGN_TOP:
      delta = ptOffset.y;
      break;
    default:
      delta = -ptOffset.y;
      break;
  }
  SetSize(m_nSize + delta);
  if (bAdjustLayout) {
    if (CFrameWnd* frame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent())) frame->RecalcLayout();
  }
}

CPaneContainer* CPaneDivider::FindPaneContainer(CBasePane* pBar, BOOL& bLeftBar) {
  const int index = IndexOf(pBar);
  if (index < 0) return nullptr;
  bLeftBar = index == 0;
  return &m_container;
}

void CPaneDivider::Layout(CRect& rect, int nMaxSize) {
  m_rectPanes.SetRectEmpty();
  if (GetVisiblePaneCount() == 0 || nMaxSize <= 0) {
    if (m_hWnd != nullptr) ShowWindow(SW_HIDE);
    return;
  }
  // The divider takes its strip and its bar from the side it is aligned to.
  const int taken = std::min(m_nSize, nMaxSize) + kBarWidth;
  CRect area = rect;
  switch (m_dwAlignment) {
    case CBRS_ALIGN_LEFT:
      area.right = area.left + taken, rect.left = area.right;
      break;
    case CBRS_ALIGN_RIGHT:
      area.left = area.right - taken, rect.right = area.left;
      break;
    case CBRS_ALIGN_TOP:
      area.bottom = area.top + taken, rect.top = area.bottom;
      break;
    default:
      area.top = area.bottom - taken, rect.bottom = area.top;
      break;
  }
  HDWP hdwp = nullptr;
  RepositionPanes(area, hdwp);
}

void CPaneDivider::RepositionPanes(CRect& rectNew, HDWP& hdwp) {
  CRect bar;
  CRect strip;
  SplitArea(rectNew, bar, strip);
  PlacePanes(bar, strip, hdwp);
}

void CPaneDivider::SplitArea(const CRect& area, CRect& bar, CRect& strip) const {
  bar = area;
  strip = area;
  switch (m_dwAlignment) {
    case CBRS_ALIGN_LEFT:
      bar.left = bar.right - kBarWidth, strip.right = bar.left;
      break;
    case CBRS_ALIGN_RIGHT:
      bar.right = bar.left + kBarWidth, strip.left = bar.right;
      break;
    case CBRS_ALIGN_TOP:
      bar.top = bar.bottom - kBarWidth, strip.bottom = bar.top;
      break;
    default:
      bar.bottom = bar.top + kBarWidth, strip.top = bar.bottom;
      break;
  }
}

void CPaneDivider::PlacePanes(const CRect& bar, const CRect& strip, HDWP& hdwp) {
  auto place_window = [&hdwp](HWND window, const CRect& r, UINT flags) {
    if (hdwp != nullptr) {
      hdwp = ::DeferWindowPos(hdwp, window, nullptr, r.left, r.top, r.Width(), r.Height(), flags);
    } else {
      ::SetWindowPos(window, nullptr, r.left, r.top, r.Width(), r.Height(), flags);
    }
  };
  std::vector<Entry> shown;
  for (const Entry& entry : m_panes) {
    if (PaneShown(entry.pane)) shown.push_back(entry);
  }
  m_rectPanes = strip;
  if (m_hWnd != nullptr) place_window(m_hWnd, bar, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  if (shown.empty()) return;
  // The panes share the strip's length by their extents, a bar's width apart.
  const bool column = (m_dwAlignment & CBRS_ORIENT_VERT) != 0;
  const int length = (column ? strip.Height() : strip.Width()) - kBarWidth * static_cast<int>(shown.size() - 1);
  long long total = 0;
  for (const Entry& entry : shown) total += entry.extent;
  long long before = 0;
  int share_start = 0;
  for (size_t i = 0; i < shown.size(); ++i) {
    before += shown[i].extent;
    const int share_end =
        i + 1 == shown.size() ? length : static_cast<int>(length * before / std::max<long long>(total, 1));
    const int gaps = kBarWidth * static_cast<int>(i);
    CRect place = strip;
    if (column) {
      place.top = strip.top + share_start + gaps;
      place.bottom = strip.top + share_end + gaps;
    } else {
      place.left = strip.left + share_start + gaps;
      place.right = strip.left + share_end + gaps;
    }
    place_window(shown[i].pane->m_hWnd, place, SWP_NOZORDER | SWP_NOACTIVATE);
    share_start = share_end;
  }
}

void CPaneDivider::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_3DFACE));
  const bool column = (m_dwAlignment & CBRS_ORIENT_VERT) != 0;
  const int middle = column ? client.Width() / 2 : client.Height() / 2;
  CRect line = column ? CRect(middle, client.top, middle + 1, client.bottom)
                      : CRect(client.left, middle, client.right, middle + 1);
  dc.FillSolidRect(&line, GetSysColor(COLOR_3DSHADOW));
}

BOOL CPaneDivider::OnSetCursor(CWnd*, UINT, UINT) {
  if (!IsResizable()) return static_cast<BOOL>(Default());
  const bool column = (m_dwAlignment & CBRS_ORIENT_VERT) != 0;
  ::SetCursor(LoadCursorW(nullptr, column ? IDC_SIZEWE : IDC_SIZENS));
  return TRUE;
}

void CPaneDivider::OnLButtonDown(UINT, CPoint point) {
  if (!IsResizable()) {
    Default();
    return;
  }
  ClientToScreen(&point);
  m_bTracking = TRUE;
  m_ptTrackStart = point;
  m_nTrackStartSize = m_nSize;
  SetCapture();
}

void CPaneDivider::OnMouseMove(UINT, CPoint point) {
  if (!m_bTracking) return;
  ClientToScreen(&point);
  SetSize(m_nTrackStartSize);
  Move(CPoint(point.x - m_ptTrackStart.x, point.y - m_ptTrackStart.y), TRUE);
}

void CPaneDivider::OnLButtonUp(UINT nFlags, CPoint point) {
  if (!m_bTracking) return;
  OnMouseMove(nFlags, point);
  m_bTracking = FALSE;
  ::ReleaseCapture();
}

void CPaneDivider::OnCancelMode() {
  if (m_bTracking) {
    SetSize(m_nTrackStartSize);
    Move(CPoint(0, 0), TRUE);
    m_bTracking = FALSE;
    ::ReleaseCapture();
  }
  Default();
}
