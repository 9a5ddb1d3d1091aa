/*
 * Draws a row of tabs above or below a shared window area and shows the active tab's window there.
 * The control owns the tab records but not the window objects they point to. Changes to tabs or
 * settings that affect sizes end in RecalcLayout, which splits the client area, gives each visible
 * tab a rectangle and places the windows; painting and hit-testing then read those rectangles. The
 * parent hears of activation through registered messages and may refuse it beforehand. In MDI mode
 * the control only mirrors windows that live elsewhere, so it neither moves, hides nor destroys
 * them. CMFCTabCtrl adds the tab shapes of each style.
 */
#include "mfc/tab_ctrl_ex.h"

#include <algorithm>

#include "window_classes.h"

#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/registered_messages.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"

namespace {

constexpr char16_t kTabClass[] = u"AfxTabCtrl";
// Measuring allows this much on both sides of the text, while drawing insets by only half of it,
// which leaves some slack before the ellipsis appears.
constexpr int kTextMargin = 10;
constexpr int kImageGap = 4;
constexpr int kRowMargin = 2;
// How far above or below the row the mouse may stray before a drag counts as having left it.
constexpr int kDragOutDistance = 10;

// The note-book styles' labels start past the slanted leading edge of their tabs.
int LabelIndent(CMFCTabCtrl::Style style, int tabHeight) {
  // A tab 24 high gets an indent of 8. Measuring and drawing must both use this value, or the
  // label would no longer fit its tab.
  const bool slanted = style == CMFCTabCtrl::STYLE_3D_ONENOTE || style == CMFCTabCtrl::STYLE_3D_VS2005;
  return slanted ? tabHeight / 3 : 0;
}

// The colours tabs take in turn with automatic colours.
constexpr COLORREF kAutoColors[] = {
    RGB(148, 175, 230), RGB(255, 219, 117), RGB(189, 205, 159), RGB(240, 158, 159), RGB(186, 166, 225),
    RGB(154, 191, 180), RGB(247, 182, 131), RGB(216, 171, 192), RGB(141, 196, 211),
};

LPCWSTR TabWindowClass() { return mfc::detail::FrameworkWindowClass(kTabClass, CS_DBLCLKS, -1); }

// Each half keeps the sign of its coordinate: -10 is packed as 0xFFF6, so the receiver has to read
// the halves as signed shorts.
LPARAM PackScreenPoint(CPoint point) {
  return static_cast<LPARAM>(
      MAKELONG(static_cast<WORD>(static_cast<short>(point.x)), static_cast<WORD>(static_cast<short>(point.y))));
}

}  // namespace

IMPLEMENT_DYNAMIC(CMFCBaseTabCtrl, CWnd)
IMPLEMENT_DYNCREATE(CMFCTabCtrl, CMFCBaseTabCtrl)

BEGIN_MESSAGE_MAP(CMFCBaseTabCtrl, CWnd)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_CANCELMODE()
  ON_WM_SETFOCUS()
  ON_MESSAGE(WM_SETFONT, &CMFCBaseTabCtrl::OnSetFont)
END_MESSAGE_MAP()

CMFCBaseTabCtrl::CMFCBaseTabCtrl() {
  // Both fonts start from the stock GUI font and differ only in weight.
  LOGFONTW font{};
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  m_fontTabs.CreateFontIndirect(&font);
  font.lfWeight = FW_BOLD;
  m_fontTabsBold.CreateFontIndirect(&font);
}

// Deletes the records only; the window objects belong to whoever created them.
CMFCBaseTabCtrl::~CMFCBaseTabCtrl() {
  for (CMFCTabInfo* tab : m_arTabs) delete tab;
}

int CMFCBaseTabCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  // Settings and calls made before the window existed had no layout, because RecalcLayout returns
  // early without a window. This applies them.
  RecalcLayout();
  return 0;
}

void CMFCBaseTabCtrl::OnDestroy() {
  // The tab windows are children; those that must outlive the control leave it first.
  if (!m_bAutoDestroyWindow && !m_bIsMDITab) {
    for (CMFCTabInfo* tab : m_arTabs) {
      // Only windows still parented here are moved; one that has already been given to another
      // parent is left alone.
      if (tab->m_pWnd != nullptr && tab->m_pWnd->m_hWnd != nullptr && tab->m_pWnd->GetParent() == this) {
        // Hidden first, so that the window doesn't appear in its new parent.
        tab->m_pWnd->ShowWindow(SW_HIDE);
        tab->m_pWnd->SetParent(GetParent());
      }
    }
  }
  Default();
}

void CMFCBaseTabCtrl::AddTab(CWnd* pTabWnd, LPCWSTR lpszTabLabel, UINT uiImageId, BOOL bDetachable) {
  InsertTab(pTabWnd, lpszTabLabel, GetTabsNum(), uiImageId, bDetachable);
}

void CMFCBaseTabCtrl::AddTab(CWnd* pTabWnd, UINT uiResTabLabel, UINT uiImageId, BOOL bDetachable) {
  CString label;
  label.LoadString(uiResTabLabel);
  AddTab(pTabWnd, label.GetString(), uiImageId, bDetachable);
}

// The window must already exist, or the call does nothing. An insertion index outside the row is
// moved to the nearest end.
void CMFCBaseTabCtrl::InsertTab(CWnd* pNewWnd, LPCWSTR lpszTabLabel, int nInsertAt, UINT uiImageId, BOOL bDetachable) {
  if (pNewWnd == nullptr || pNewWnd->m_hWnd == nullptr) return;
  nInsertAt = std::clamp(nInsertAt, 0, GetTabsNum());
  auto* tab = new CMFCTabInfo;
  tab->m_strText = lpszTabLabel != nullptr ? lpszTabLabel : u"";
  tab->m_pWnd = pNewWnd;
  tab->m_hWndTab = pNewWnd->m_hWnd;
  tab->m_uiIcon = uiImageId;
  tab->m_bDetachable = bDetachable;
  // Ids only count up, so an id still names the same tab after others are moved or removed, which
  // an index does not.
  tab->m_iTabID = m_nNextTabID++;
  if (!m_bIsMDITab) {
    // An ordinary tab window becomes a hidden child here and is shown by the layout if its tab is
    // active. MDI children keep their parent.
    pNewWnd->ShowWindow(SW_HIDE);
    if (pNewWnd->GetParent() != this) pNewWnd->SetParent(this);
  }
  m_arTabs.insert(m_arTabs.begin() + nInsertAt, tab);
  const bool first = m_iActiveTab < 0;
  // Keeps the same tab active: with tab 2 active, an insertion at 1 makes it tab 3.
  if (!first && nInsertAt <= m_iActiveTab) ++m_iActiveTab;
  if (first) m_iActiveTab = nInsertAt;
  RecalcLayout();
  // The first tab becomes active without the parent being asked. The notice follows the layout, so
  // a parent that reacts to it finds the rectangles in place.
  if (first) FireChangeActiveTab(m_iActiveTab);
  OnChangeTabs();
}

// The record is gone before the window is destroyed, so code that runs during destruction no
// longer finds the tab. DetachTab lays out by itself; bRecalcLayout adds another pass afterwards.
BOOL CMFCBaseTabCtrl::RemoveTab(int iTab, BOOL bRecalcLayout) {
  CWnd* window = DetachTab(iTab);
  if (window == nullptr) return FALSE;
  if (!m_bIsMDITab && m_bAutoDestroyWindow && window->m_hWnd != nullptr) window->DestroyWindow();
  if (bRecalcLayout) RecalcLayout();
  return TRUE;
}

// Removes the record and returns the window without hiding, reparenting or destroying it. An index
// outside the row returns null.
CWnd* CMFCBaseTabCtrl::DetachTab(int iTab) {
  if (iTab < 0 || iTab >= GetTabsNum()) return nullptr;
  CMFCTabInfo* tab = m_arTabs[static_cast<size_t>(iTab)];
  CWnd* window = tab->m_pWnd;
  m_arTabs.erase(m_arTabs.begin() + iTab);
  delete tab;
  const int before = m_iActiveTab;
  if (m_arTabs.empty()) {
    m_iActiveTab = -1;
  } else if (iTab < m_iActiveTab) {
    --m_iActiveTab;
  } else if (iTab == m_iActiveTab) {
    // The next visible tab takes over, else the one before.
    int next = -1;
    for (int i = iTab; i < GetTabsNum() && next < 0; ++i) {
      if (m_arTabs[static_cast<size_t>(i)]->m_bVisible) next = i;
    }
    for (int i = iTab - 1; i >= 0 && next < 0; --i) {
      if (m_arTabs[static_cast<size_t>(i)]->m_bVisible) next = i;
    }
    m_iActiveTab = next;
  }
  // Both are indexes and may name another tab after the removal.
  m_iHighlighted = m_iPressed = -1;
  RecalcLayout();
  // The second test catches an unchanged number that means a new tab: with A, B, C and B active at
  // 1, removing B puts C at 1. The notice carries -1 when no visible tab is left.
  if (m_iActiveTab != before || iTab == before) FireChangeActiveTab(m_iActiveTab);
  OnChangeTabs();
  return window;
}

// Working from the end leaves the indexes of the remaining tabs unchanged.
void CMFCBaseTabCtrl::RemoveAllTabs() {
  while (GetTabsNum() > 0) RemoveTab(GetTabsNum() - 1, FALSE);
  RecalcLayout();
}

int CMFCBaseTabCtrl::GetVisibleTabsNum() const {
  return static_cast<int>(
      std::count_if(m_arTabs.begin(), m_arTabs.end(), [](const CMFCTabInfo* tab) { return tab->m_bVisible; }));
}

CWnd* CMFCBaseTabCtrl::GetActiveWnd() const { return GetTabWnd(m_iActiveTab); }

// Like the other getters by index, this accepts any number; one outside the row gives null here,
// and -1 or FALSE elsewhere.
CWnd* CMFCBaseTabCtrl::GetTabWnd(int iTab) const {
  return iTab >= 0 && iTab < GetTabsNum() ? m_arTabs[static_cast<size_t>(iTab)]->m_pWnd : nullptr;
}

// Returns the handle recorded when the tab was inserted, not the window object's present one.
HWND CMFCBaseTabCtrl::GetTabHwnd(int iTab) const {
  return iTab >= 0 && iTab < GetTabsNum() ? m_arTabs[static_cast<size_t>(iTab)]->m_hWndTab : nullptr;
}

int CMFCBaseTabCtrl::GetTabID(int iTab) const {
  return iTab >= 0 && iTab < GetTabsNum() ? m_arTabs[static_cast<size_t>(iTab)]->m_iTabID : -1;
}

int CMFCBaseTabCtrl::GetTabByID(int id) const {
  for (int i = 0; i < GetTabsNum(); ++i) {
    if (m_arTabs[static_cast<size_t>(i)]->m_iTabID == id) return i;
  }
  return -1;
}

int CMFCBaseTabCtrl::GetTabFromHwnd(HWND hwnd) const {
  for (size_t i = 0; i < m_arTabs.size(); ++i) {
    // The null test keeps a null handle from matching a tab whose recorded handle is null.
    if (hwnd != nullptr && m_arTabs[i]->m_hWndTab == hwnd) return static_cast<int>(i);
  }
  return -1;
}

// The point is in client coordinates. Before the first layout, or while the row is hidden, the
// rectangles are empty and nothing is hit.
int CMFCBaseTabCtrl::GetTabFromPoint(CPoint& pt) const {
  for (size_t i = 0; i < m_arTabs.size(); ++i) {
    if (m_arTabs[i]->m_bVisible && m_arTabs[i]->m_rect.PtInRect(pt)) return static_cast<int>(i);
  }
  return -1;
}

// Fails for a hidden tab, for an index outside the row, or when the parent refuses. Choosing the
// tab that is already active succeeds without notices and only places the windows again.
BOOL CMFCBaseTabCtrl::SetActiveTab(int iTab) {
  if (iTab < 0 || iTab >= GetTabsNum() || !m_arTabs[static_cast<size_t>(iTab)]->m_bVisible) return FALSE;
  if (iTab == m_iActiveTab) {
    ShowActiveWindow();
    return TRUE;
  }
  // Asked before anything changes, so a refusal leaves the old tab active with nothing to undo.
  if (m_bEnableActivate && !FireChangingActiveTab(iTab)) return FALSE;
  m_iActiveTab = iTab;
  RecalcLayout();
  if (m_bEnableActivate) {
    FireChangeActiveTab(iTab);
  } else if (m_bIsMDITab) {
    // The client area activates an MDI tab's child on the change notice; without it the
    // child is activated here.
    HWND child = m_arTabs[static_cast<size_t>(iTab)]->m_hWndTab;
    HWND client = child != nullptr ? ::GetParent(child) : nullptr;
    // Asking for the active child first avoids activating it again when it already has that state.
    if (client != nullptr && reinterpret_cast<HWND>(::SendMessageW(client, WM_MDIGETACTIVE, 0, 0)) != child) {
      ::SendMessageW(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    }
  }
  return TRUE;
}

BOOL CMFCBaseTabCtrl::GetTabLabel(int iTab, CString& strLabel) const {
  if (iTab < 0 || iTab >= GetTabsNum()) return FALSE;
  strLabel = m_arTabs[static_cast<size_t>(iTab)]->m_strText;
  return TRUE;
}

BOOL CMFCBaseTabCtrl::SetTabLabel(int iTab, const CString& strLabel) {
  if (iTab < 0 || iTab >= GetTabsNum()) return FALSE;
  m_arTabs[static_cast<size_t>(iTab)]->m_strText = strLabel;
  // The label decides the tab's width, so the whole row has to be laid out again.
  RecalcLayout();
  return TRUE;
}

// -1 means no icon, both for a tab without one and for an index outside the row. MeasureTab and
// DrawTabLabel test for the same value.
UINT CMFCBaseTabCtrl::GetTabIcon(int iTab) const {
  return iTab >= 0 && iTab < GetTabsNum() ? m_arTabs[static_cast<size_t>(iTab)]->m_uiIcon : static_cast<UINT>(-1);
}

BOOL CMFCBaseTabCtrl::SetTabIcon(int iTab, UINT uiIcon) {
  if (iTab < 0 || iTab >= GetTabsNum()) return FALSE;
  m_arTabs[static_cast<size_t>(iTab)]->m_uiIcon = uiIcon;
  RecalcLayout();
  return TRUE;
}

BOOL CMFCBaseTabCtrl::GetTabRect(int iTab, CRect& rect) const {
  if (iTab < 0 || iTab >= GetTabsNum()) return FALSE;
  rect = m_arTabs[static_cast<size_t>(iTab)]->m_rect;
  return TRUE;
}

// Hiding the active tab passes activation to the first visible tab from the left, without asking
// the parent; DetachTab instead prefers the tab that follows.
BOOL CMFCBaseTabCtrl::ShowTab(int iTab, BOOL bShow, BOOL bRecalcLayout, BOOL bActivate) {
  if (iTab < 0 || iTab >= GetTabsNum()) return FALSE;
  m_arTabs[static_cast<size_t>(iTab)]->m_bVisible = bShow;
  if (!bShow && iTab == m_iActiveTab) {
    int next = -1;
    for (int i = 0; i < GetTabsNum() && next < 0; ++i) {
      if (m_arTabs[static_cast<size_t>(i)]->m_bVisible) next = i;
    }
    m_iActiveTab = next;
    // With no visible tab left the active index is -1, and no notice is sent.
    if (next >= 0) FireChangeActiveTab(next);
  }
  // Showing a tab also activates it when none is active, even if bActivate is FALSE.
  if (bShow && (bActivate || m_iActiveTab < 0)) SetActiveTab(iTab);
  if (bRecalcLayout) RecalcLayout();
  return TRUE;
}

BOOL CMFCBaseTabCtrl::IsTabVisible(int iTab) const {
  return iTab >= 0 && iTab < GetTabsNum() && m_arTabs[static_cast<size_t>(iTab)]->m_bVisible;
}

BOOL CMFCBaseTabCtrl::IsTabDetachable(int iTab) const {
  return iTab >= 0 && iTab < GetTabsNum() && m_arTabs[static_cast<size_t>(iTab)]->m_bDetachable;
}

// A colour of -1 removes the tab's own colour, and TabFace then falls back to the automatic or
// system one.
BOOL CMFCBaseTabCtrl::SetTabBkColor(int iTab, COLORREF color) {
  if (iTab < 0 || iTab >= GetTabsNum()) return FALSE;
  m_arTabs[static_cast<size_t>(iTab)]->m_clrBack = color;
  if (m_hWnd != nullptr) Invalidate();
  return TRUE;
}

COLORREF CMFCBaseTabCtrl::GetTabBkColor(int iTab) const {
  return iTab >= 0 && iTab < GetTabsNum() ? m_arTabs[static_cast<size_t>(iTab)]->m_clrBack : static_cast<COLORREF>(-1);
}

BOOL CMFCBaseTabCtrl::SetTabTextColor(int iTab, COLORREF color) {
  if (iTab < 0 || iTab >= GetTabsNum()) return FALSE;
  m_arTabs[static_cast<size_t>(iTab)]->m_clrText = color;
  if (m_hWnd != nullptr) Invalidate();
  return TRUE;
}

BOOL CMFCBaseTabCtrl::SetTabFlag(int iTab, BOOL bFlag) {
  if (iTab < 0 || iTab >= GetTabsNum()) return FALSE;
  m_arTabs[static_cast<size_t>(iTab)]->m_bFlagged = bFlag;
  if (m_hWnd != nullptr) {
    // A flagged tab is measured and drawn in bold, so its width changes with the flag.
    RecalcLayout();
    Invalidate();
  }
  return TRUE;
}

BOOL CMFCBaseTabCtrl::GetTabFlag(int iTab) const {
  return iTab >= 0 && iTab < GetTabsNum() ? m_arTabs[static_cast<size_t>(iTab)]->m_bFlagged : FALSE;
}

COLORREF CMFCBaseTabCtrl::GetTabTextColor(int iTab) const {
  return iTab >= 0 && iTab < GetTabsNum() ? m_arTabs[static_cast<size_t>(iTab)]->m_clrText : static_cast<COLORREF>(-1);
}

// nDest is the tab's final index: moving 0 to 2 in A, B, C, D gives B, C, A, D.
BOOL CMFCBaseTabCtrl::MoveTab(int nSource, int nDest) {
  if (nSource < 0 || nSource >= GetTabsNum() || nDest < 0 || nDest >= GetTabsNum()) return FALSE;
  if (nSource == nDest) return TRUE;
  CWnd* active = GetActiveWnd();
  CMFCTabInfo* tab = m_arTabs[static_cast<size_t>(nSource)];
  m_arTabs.erase(m_arTabs.begin() + nSource);
  m_arTabs.insert(m_arTabs.begin() + nDest, tab);
  // The move can shift the active tab in either direction, so it is found again by its window
  // handle.
  m_iActiveTab = active != nullptr ? GetTabFromHwnd(active->m_hWnd) : m_iActiveTab;
  RecalcLayout();
  OnChangeTabs();
  return TRUE;
}

// The list stays the caller's and must live as long as the control uses it. Null removes the
// images.
void CMFCBaseTabCtrl::SetImageList(HIMAGELIST hImageList) {
  ClearImageList();
  m_hImageList = hImageList;
  int cx = 16;
  int cy = 16;
  if (hImageList != nullptr && ImageList_GetIconSize(hImageList, &cx, &cy)) m_sizeImage = CSize(cx, cy);
  RecalcLayout();
}

BOOL CMFCBaseTabCtrl::SetImageList(UINT uiID, int cx, COLORREF clrTransp) {
  ClearImageList();
  if (!m_ownImages.Create(uiID, cx, 0, clrTransp)) return FALSE;
  // From here m_hImageList equals the handle in m_ownImages, which is how ClearImageList
  // recognises a list that it has to delete.
  m_hImageList = m_ownImages.m_hImageList;
  int width = cx;
  int height = cx;
  // The height comes from the loaded bitmap; cx stands in for it only if the query fails.
  m_ownImages.GetIconSize(&width, &height);
  m_sizeImage = CSize(width, height);
  RecalcLayout();
  return TRUE;
}

void CMFCBaseTabCtrl::ClearImageList() {
  // A list passed in by the caller has another handle and is merely forgotten.
  if (m_hImageList == m_ownImages.m_hImageList) m_ownImages.DeleteImageList();
  m_hImageList = nullptr;
}

void CMFCBaseTabCtrl::SetLocation(Location location) {
  m_location = location;
  RecalcLayout();
}

void CMFCBaseTabCtrl::EnableAutoColor(BOOL bEnable) {
  m_bIsAutoColor = bEnable;
  if (m_hWnd != nullptr) Invalidate();
}

// Copies the colours. An empty array brings back the built-in set.
void CMFCBaseTabCtrl::SetAutoColors(const CArray<COLORREF, COLORREF>& arColors) {
  m_arAutoColors.clear();
  for (INT_PTR i = 0; i < arColors.GetSize(); ++i) m_arAutoColors.push_back(arColors[i]);
  if (m_hWnd != nullptr) Invalidate();
}

// The index wraps around the set: with the nine built-in colours, tab 10 takes colour 1. iTab must
// not be negative.
COLORREF CMFCBaseTabCtrl::GetAutoColor(int iTab) const {
  if (!m_arAutoColors.empty()) return m_arAutoColors[static_cast<size_t>(iTab) % m_arAutoColors.size()];
  return kAutoColors[static_cast<size_t>(iTab) % std::size(kAutoColors)];
}

void CMFCBaseTabCtrl::HideSingleTab(BOOL bHide) {
  m_bHideSingleTab = bHide;
  RecalcLayout();
}

void CMFCBaseTabCtrl::EnableActiveTabCloseButton(BOOL bEnable) {
  m_bActiveTabCloseButton = bEnable;
  RecalcLayout();
}

void CMFCBaseTabCtrl::SetActiveTabBoldFont(BOOL bIsBold) {
  m_bIsActiveTabBold = bIsBold;
  RecalcLayout();
}

// A negative size counts as 0. The border has an effect only in styles that aren't flat.
void CMFCBaseTabCtrl::SetTabBorderSize(int nTabBorderSize, BOOL bRepaint) {
  m_nTabBorderSize = std::max(nTabBorderSize, 0);
  RecalcLayout();
  if (bRepaint && m_hWnd != nullptr) Invalidate();
}

// One of the two rectangles receives the row and the other stays empty; both are empty while the
// row is hidden.
void CMFCBaseTabCtrl::GetTabArea(CRect& rectTabAreaTop, CRect& rectTabAreaBottom) const {
  rectTabAreaTop.SetRectEmpty();
  rectTabAreaBottom.SetRectEmpty();
  (m_location == LOCATION_TOP ? rectTabAreaTop : rectTabAreaBottom) = m_rectTabsArea;
}

void CMFCBaseTabCtrl::SetActiveInGroup(BOOL bActive) {
  if (m_bIsActiveInGroup == bActive) return;
  m_bIsActiveInGroup = bActive;
  if (m_hWnd != nullptr) Invalidate();
}

// Bold is for the active tab and, in MDI mode, only while its group is the active one. It takes
// precedence over a font set through WM_SETFONT.
CFont* CMFCBaseTabCtrl::GetTabFont(BOOL bActive) {
  if (bActive && m_bIsActiveTabBold && (!m_bIsMDITab || m_bIsActiveInGroup)) return &m_fontTabsBold;
  if (m_hFont != nullptr) return CFont::FromHandle(m_hFont);
  return &m_fontTabs;
}

// Text 60 wide with a 16-pixel icon needs 60 + 20 + 16 + 4 = 100. The same font choice is made in
// DrawTabLabel, and the two have to agree.
int CMFCBaseTabCtrl::MeasureTab(CDC& dc, int iTab, BOOL bActive) {
  const CMFCTabInfo* tab = m_arTabs[static_cast<size_t>(iTab)];
  CFont* old = dc.SelectObject(tab->m_bFlagged ? &m_fontTabsBold : GetTabFont(bActive));
  int width = dc.GetTextExtent(tab->m_strText).cx + 2 * kTextMargin;
  dc.SelectObject(old);
  if (m_hImageList != nullptr && tab->m_uiIcon != static_cast<UINT>(-1)) width += m_sizeImage.cx + kImageGap;
  // Leaves room for a close button as wide as the row is high.
  if (bActive && m_bActiveTabCloseButton) width += m_nTabsHeight;
  return width;
}

// Does nothing until the window exists, so callers needn't check. The steps build on each other:
// row height, then the two areas, then the tab rectangles and windows.
void CMFCBaseTabCtrl::RecalcLayout() {
  if (m_hWnd == nullptr) return;
  CRect client;
  GetClientRect(&client);
  {
    CClientDC dc(this);
    CFont* old = dc.SelectObject(GetTabFont(FALSE));
    TEXTMETRICW metrics{};
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    // The row fits the taller of text and icons: text 13 high gives 21 and icons 16 high give 22,
    // so the row is 22.
    m_nTabsHeight = std::max<int>(metrics.tmHeight + 8, m_hImageList != nullptr ? m_sizeImage.cy + 6 : 0);
  }
  // The row goes away when no tab is visible, or when only one is and single tabs are to be
  // hidden. The window area then takes the whole client.
  const bool row = GetVisibleTabsNum() > 0 && !(m_bHideSingleTab && GetVisibleTabsNum() <= 1);
  m_rectTabsArea.SetRectEmpty();
  m_rectWndArea = client;
  if (row) {
    m_rectTabsArea = client;
    if (m_location == LOCATION_TOP) {
      // In a client shorter than the row, the row is cut off at the client's edge and the window
      // area becomes empty instead of inverted.
      m_rectTabsArea.bottom = std::min<LONG>(client.top + m_nTabsHeight, client.bottom);
      m_rectWndArea.top = m_rectTabsArea.bottom;
    } else {
      m_rectTabsArea.top = std::max<LONG>(client.bottom - m_nTabsHeight, client.top);
      m_rectWndArea.bottom = m_rectTabsArea.top;
    }
  }
  const int border = m_nTabBorderSize;
  // The border is left out where it would use up the whole area.
  if (!m_bFlat && border > 0 && m_rectWndArea.Width() > 2 * border && m_rectWndArea.Height() > 2 * border) {
    m_rectWndArea.DeflateRect(border, border);
  }
  // Needs the row area set above, and ShowActiveWindow needs the window area.
  AdjustTabs();
  ShowActiveWindow();
  Invalidate();
}

void CMFCBaseTabCtrl::AdjustTabs() {
  m_nTabsTotalWidth = 0;
  m_rectCloseButton.SetRectEmpty();
  // Cleared for all tabs first, so hidden ones and a hidden row leave no stale rectangle that a
  // click could hit.
  for (CMFCTabInfo* tab : m_arTabs) tab->m_rect.SetRectEmpty();
  if (m_rectTabsArea.IsRectEmpty()) return;
  CClientDC dc(this);
  std::vector<int> visible;
  int natural = 0;
  for (int i = 0; i < GetTabsNum(); ++i) {
    CMFCTabInfo* tab = m_arTabs[static_cast<size_t>(i)];
    if (!tab->m_bVisible) continue;
    // The active tab may be wider, because of its bold font or close button, so a change of active
    // tab calls for a new layout.
    tab->m_nFullWidth = MeasureTab(dc, i, i == m_iActiveTab);
    natural += tab->m_nFullWidth;
    visible.push_back(i);
  }
  const int available = m_rectTabsArea.Width() - 2 * kRowMargin;
  const bool shrink = natural > available && !visible.empty();
  // When the tabs don't fit, they all get the same width, even those that need less: three tabs
  // needing 360 in 300 get 100 each. The floor of 1 keeps very narrow rows from giving zero or
  // negative widths.
  const int share = shrink ? std::max(available / static_cast<int>(visible.size()), 1) : 0;
  int x = m_rectTabsArea.left + kRowMargin;
  for (int i : visible) {
    CMFCTabInfo* tab = m_arTabs[static_cast<size_t>(i)];
    const int width = shrink ? share : tab->m_nFullWidth;
    tab->m_rect.SetRect(x, m_rectTabsArea.top, x + width, m_rectTabsArea.bottom);
    x += width;
  }
  m_nTabsTotalWidth = x - m_rectTabsArea.left;
  if (m_bActiveTabCloseButton && m_iActiveTab >= 0 && IsTabVisible(m_iActiveTab)) {
    const CRect& active = m_arTabs[static_cast<size_t>(m_iActiveTab)]->m_rect;
    // A square at the tab's right end, limited by the tab's width once tabs have shrunk. A tab 80
    // by 22 gives a 22-pixel square, reduced to 14 by the deflation.
    const int side = std::min<int>(active.Height(), active.Width());
    m_rectCloseButton.SetRect(active.right - side, active.top, active.right, active.bottom);
    m_rectCloseButton.DeflateRect(4, 4);
  }
}

void CMFCBaseTabCtrl::PlaceTabWindow(int iTab) {
  CMFCTabInfo* tab = m_arTabs[static_cast<size_t>(iTab)];
  CWnd* window = tab->m_pWnd;
  // Windows that are gone, or that live under another parent, are left alone.
  if (window == nullptr || window->m_hWnd == nullptr || window->GetParent() != this) return;
  if (iTab != m_iActiveTab || !tab->m_bVisible) {
    // A hidden tab's window still takes the window area's size, so that what it lays out
    // while hidden (rows, splitters, lists filled in the background) fits when it is shown.
    window->ShowWindow(SW_HIDE);
    ::SetWindowPos(window->m_hWnd, nullptr, m_rectWndArea.left, m_rectWndArea.top, m_rectWndArea.Width(),
                   m_rectWndArea.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    return;
  }
  ::SetWindowPos(window->m_hWnd, HWND_TOP, m_rectWndArea.left, m_rectWndArea.top, m_rectWndArea.Width(),
                 m_rectWndArea.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// Goes through all tabs, because the ones that aren't active have to be hidden and resized as
// well.
void CMFCBaseTabCtrl::ShowActiveWindow() {
  if (m_bIsMDITab) return;
  for (int i = 0; i < GetTabsNum(); ++i) PlaceTabWindow(i);
}

// Sent synchronously, so the answer is known before the switch. A nonzero result refuses; without
// a parent the change is allowed.
BOOL CMFCBaseTabCtrl::FireChangingActiveTab(int nNewTab) {
  CWnd* parent = GetParent();
  return parent == nullptr || parent->SendMessage(AFX_WM_CHANGING_ACTIVE_TAB, static_cast<WPARAM>(nNewTab),
                                                  reinterpret_cast<LPARAM>(this)) == 0;
}

void CMFCBaseTabCtrl::FireChangeActiveTab(int nNewTab) {
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(AFX_WM_CHANGE_ACTIVE_TAB, static_cast<WPARAM>(nNewTab), reinterpret_cast<LPARAM>(this));
  }
}

// The tab's own colour comes first, then the automatic one, then the system colour, which depends
// on whether the tab is active.
COLORREF CMFCBaseTabCtrl::TabFace(int iTab, BOOL bActive) const {
  const CMFCTabInfo* tab = m_arTabs[static_cast<size_t>(iTab)];
  if (tab->m_clrBack != static_cast<COLORREF>(-1)) return tab->m_clrBack;
  if (m_bIsAutoColor) return GetAutoColor(iTab);
  return GetSysColor(bActive ? COLOR_WINDOW : COLOR_3DFACE);
}

void CMFCBaseTabCtrl::DrawTabsArea(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_3DFACE));
}

void CMFCBaseTabCtrl::DrawTab(CDC& dc, int iTab, BOOL bActive) {
  CRect rect = m_arTabs[static_cast<size_t>(iTab)]->m_rect;
  dc.FillSolidRect(&rect, TabFace(iTab, bActive));
  dc.Draw3dRect(&rect, GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
  DrawTabLabel(dc, iTab, bActive, rect);
}

void CMFCBaseTabCtrl::DrawTabLabel(CDC& dc, int iTab, BOOL bActive, CRect label) {
  const CMFCTabInfo* tab = m_arTabs[static_cast<size_t>(iTab)];
  // The icon is centred vertically in the tab's own rectangle, while label only sets where the
  // contents start and end horizontally.
  const CRect& rect = tab->m_rect;
  label.DeflateRect(kTextMargin / 2, 0);
  if (m_hImageList != nullptr && tab->m_uiIcon != static_cast<UINT>(-1)) {
    ImageList_Draw(m_hImageList, static_cast<int>(tab->m_uiIcon), dc.m_hDC, label.left,
                   rect.top + (rect.Height() - m_sizeImage.cy) / 2, ILD_TRANSPARENT);
    label.left += m_sizeImage.cx + kImageGap;
  }
  // The text stops where the close button starts, so a long label ends in an ellipsis beside it.
  if (bActive && !m_rectCloseButton.IsRectEmpty()) label.right = m_rectCloseButton.left;
  CFont* old = dc.SelectObject(tab->m_bFlagged ? &m_fontTabsBold : GetTabFont(bActive));
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(tab->m_clrText != static_cast<COLORREF>(-1) ? tab->m_clrText : GetSysColor(COLOR_BTNTEXT));
  dc.DrawText(tab->m_strText, &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  dc.SelectObject(old);
}

void CMFCBaseTabCtrl::DrawCloseButton(CDC& dc) {
  if (m_rectCloseButton.IsRectEmpty()) return;
  CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
  CPen* old = dc.SelectObject(&pen);
  const CRect& box = m_rectCloseButton;
  // LineTo leaves out its end point, which is why the strokes use different offsets. In a box from
  // 0 to 14, one runs from (2,2) to (11,11) and the other from (11,2) to (2,11).
  dc.MoveTo(box.left + 2, box.top + 2);
  dc.LineTo(box.right - 2, box.bottom - 2);
  dc.MoveTo(box.right - 3, box.top + 2);
  dc.LineTo(box.left + 1, box.bottom - 2);
  dc.SelectObject(old);
}

void CMFCBaseTabCtrl::OnPaint() {
  CPaintDC paint(this);
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  // The tabs are drawn into memory and copied to the screen when this object is destroyed, so an
  // early return below still shows the background.
  CMemDC memory(&paint, &client);
  CDC& dc = memory.GetDC();
  DrawTabsArea(dc);
  if (m_rectTabsArea.Width() < 6 || m_rectTabsArea.Height() < 6) return;
  // Right to left, so that each tab covers the edge it shares with its right neighbour. The active
  // tab follows last and lies on top.
  for (int i = GetTabsNum() - 1; i >= 0; --i) {
    if (i != m_iActiveTab && IsTabVisible(i)) DrawTab(dc, i, FALSE);
  }
  if (IsTabVisible(m_iActiveTab)) DrawTab(dc, m_iActiveTab, TRUE);
  DrawCloseButton(dc);
}

// Reports the background as erased, because OnPaint covers the whole client area and a separate
// erase would flicker.
BOOL CMFCBaseTabCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CMFCBaseTabCtrl::OnSize(UINT, int, int) { RecalcLayout(); }

void CMFCBaseTabCtrl::OnLButtonDown(UINT, CPoint point) {
  // Tested before the tabs, because the close button lies inside the active one.
  if (m_rectCloseButton.PtInRect(point)) {
    // In m_iPressed, -2 stands for the close button, -1 for nothing and 0 or more for a tab.
    m_iPressed = -2;
    SetCapture();
    return;
  }
  const int tab = GetTabFromPoint(point);
  if (tab < 0) return;
  // Tabs switch on the press, not on the release. If the parent refuses, the pressed tab can still
  // be dragged.
  if (tab != m_iActiveTab) SetActiveTab(tab);
  m_iPressed = tab;
  m_bDraggingTab = TRUE;
  m_bDraggedOut = FALSE;
  SetCapture();
}

void CMFCBaseTabCtrl::OnMouseMove(UINT, CPoint point) {
  const int hover = GetTabFromPoint(point);
  if (hover != m_iHighlighted) {
    m_iHighlighted = hover;
    Invalidate();
  }
  // Only a drag that began on a tab, with the mouse still captured here, goes further; plain
  // hovering ends at this point.
  if (!m_bDraggingTab || m_iPressed < 0 || GetCapture() != this) return;
  CRect row = m_rectTabsArea;
  // The tolerance applies above and below only; passing either end of the row counts as leaving it
  // at once.
  row.InflateRect(0, kDragOutDistance);
  // Once a tab has been dragged out it stays out: coming back over the row no longer swaps tabs,
  // and the parent keeps receiving the moves.
  if (row.PtInRect(point) && !m_bDraggedOut) {
    if (m_bEnableTabSwap && hover >= 0 && hover != m_iPressed) {
      MoveTab(m_iPressed, hover);
      // The dragged tab now sits at the index under the mouse, so the next swap has to start from
      // there.
      m_iPressed = hover;
    }
    return;
  }
  if (!m_bIsMDITab) return;
  m_bDraggedOut = TRUE;
  CPoint screen = point;
  ClientToScreen(&screen);
  if (CWnd* parent = GetParent()) {
    parent->SendMessage(AFX_WM_ON_TABGROUPMOUSEMOVE, reinterpret_cast<WPARAM>(this), PackScreenPoint(screen));
  }
}

void CMFCBaseTabCtrl::OnLButtonUp(UINT, CPoint point) {
  if (GetCapture() != this) return;
  // The state is copied and cleared before the capture is released and messages are sent, so a
  // handler that calls back into the control finds no drag in progress.
  const int pressed = m_iPressed;
  const bool dragged_out = m_bDraggedOut != FALSE;
  m_iPressed = -1;
  m_bDraggingTab = FALSE;
  m_bDraggedOut = FALSE;
  ::ReleaseCapture();
  if (pressed == -2) {
    // Releasing the mouse away from the button cancels the click.
    if (m_rectCloseButton.PtInRect(point)) {
      // Closing is only requested. The window may refuse, and its tab is not removed here.
      if (CWnd* active = GetActiveWnd()) active->SendMessage(WM_CLOSE);
    }
    return;
  }
  if (dragged_out) {
    CPoint screen = point;
    ClientToScreen(&screen);
    if (CWnd* parent = GetParent()) {
      parent->SendMessage(AFX_WM_ON_MOVETABCOMPLETE, reinterpret_cast<WPARAM>(this), PackScreenPoint(screen));
    }
  }
}

void CMFCBaseTabCtrl::OnCancelMode() {
  // The parent is told only if the tab had left the row, since it heard nothing of the drag before
  // that.
  if (m_bDraggedOut) {
    if (CWnd* parent = GetParent()) parent->SendMessage(AFX_WM_ON_CANCELTABMOVE, reinterpret_cast<WPARAM>(this), 0);
  }
  m_iPressed = -1;
  m_bDraggingTab = FALSE;
  m_bDraggedOut = FALSE;
  if (GetCapture() == this) ::ReleaseCapture();
  Default();
}

void CMFCBaseTabCtrl::OnSetFocus(CWnd*) {
  CWnd* active = GetActiveWnd();
  // Passes the focus on to the active tab's window. MDI children are not the control's to focus,
  // and a hidden window can't usefully take it.
  if (!m_bIsMDITab && active != nullptr && active->m_hWnd != nullptr && active->IsWindowVisible()) {
    active->SetFocus();
    return;
  }
  Default();
}

LRESULT CMFCBaseTabCtrl::OnSetFont(WPARAM wParam, LPARAM lParam) {
  // The control only borrows the font, so the sender must keep it alive while it is in use here.
  m_hFont = reinterpret_cast<HFONT>(wParam);
  RecalcLayout();
  if (lParam != 0) Invalidate();
  return 0;
}

CMFCTabCtrl::CMFCTabCtrl() = default;

CMFCTabCtrl::~CMFCTabCtrl() = default;

BOOL CMFCTabCtrl::Create(Style style, const RECT& rect, CWnd* pParentWnd, UINT nID, Location location, BOOL bCloseBtn) {
  // Set before CreateEx, because WM_CREATE arrives during that call and OnCreate already lays out
  // with these values.
  m_style = style;
  m_bFlat = style == STYLE_FLAT || style == STYLE_FLAT_SHARED_HORZ_SCROLL;
  m_location = location;
  m_bActiveTabCloseButton = bCloseBtn;
  return CWnd::CreateEx(0, TabWindowClass(), nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, rect,
                        pParentWnd, nID);
}

void CMFCTabCtrl::ModifyTabStyle(Style style) {
  m_style = style;
  m_bFlat = style == STYLE_FLAT || style == STYLE_FLAT_SHARED_HORZ_SCROLL;
  RecalcLayout();
}

void CMFCTabCtrl::SetFlatFrame(BOOL bFlat, BOOL bRepaint) {
  m_bFlatFrame = bFlat;
  RecalcLayout();
  if (bRepaint && m_hWnd != nullptr) Invalidate();
}

void CMFCTabCtrl::DrawTabsArea(CDC& dc) {
  CMFCBaseTabCtrl::DrawTabsArea(dc);
  // A flat frame means no outline around the window area.
  if (m_bFlatFrame || m_rectWndArea.IsRectEmpty()) return;
  CRect frame = m_rectWndArea;
  // The outline lies one pixel outside the window area, where the tab window doesn't cover it.
  frame.InflateRect(1, 1);
  dc.Draw3dRect(&frame, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
}

int CMFCTabCtrl::MeasureTab(CDC& dc, int iTab, BOOL bActive) {
  // The row height is known by now, because RecalcLayout sets the row area before the tabs are
  // measured.
  return CMFCBaseTabCtrl::MeasureTab(dc, iTab, bActive) + LabelIndent(m_style, m_rectTabsArea.Height());
}

void CMFCTabCtrl::DrawTab(CDC& dc, int iTab, BOOL bActive) {
  const CRect rect = m_arTabs[static_cast<size_t>(iTab)]->m_rect;
  const COLORREF face = TabFace(iTab, bActive);
  const bool top = m_location == LOCATION_TOP;
  CPen edge(PS_SOLID, 1, GetSysColor(COLOR_3DSHADOW));
  CBrush fill(face);
  CPen* old_pen = dc.SelectObject(&edge);
  CBrush* old_brush = dc.SelectObject(&fill);
  switch (m_style) {
    case STYLE_FLAT:
    case STYLE_FLAT_SHARED_HORZ_SCROLL:
      // Rectangle leaves out its right and bottom edges, so the extra pixel lets neighbouring tabs
      // share one border line.
      dc.Rectangle(rect.left, rect.top, rect.right + 1, rect.bottom);
      break;
    case STYLE_3D_ROUNDED:
    case STYLE_3D_ROUNDED_SCROLL:
      // The shape runs 6 pixels past the row on the window's side. Its corners have a radius of 4,
      // so those on that side fall outside the tab, which meets the window with straight edges.
      dc.RoundRect(rect.left, top ? rect.top + 2 : rect.top - 6, rect.right, top ? rect.bottom + 6 : rect.bottom - 2, 8,
                   8);
      break;
    case STYLE_3D_ONENOTE:
    case STYLE_3D_VS2005: {
      // A slanted leading edge, as the note-book tabs have.
      const int slant = std::min<int>(rect.Height() - 2, rect.Width() / 3);
      const POINT shape[] = {{rect.left, top ? rect.bottom : rect.top},
                             {rect.left + slant, top ? rect.top + 1 : rect.bottom - 1},
                             {rect.right - 2, top ? rect.top + 1 : rect.bottom - 1},
                             {rect.right, top ? rect.top + 3 : rect.bottom - 3},
                             {rect.right, top ? rect.bottom : rect.top}};
      dc.Polygon(shape, 5);
      break;
    }
    default:
      dc.Rectangle(rect.left, top ? rect.top + 1 : rect.top - 1, rect.right, top ? rect.bottom + 1 : rect.bottom - 1);
      break;
  }
  // The old objects go back before edge and fill are destroyed, since GDI objects must not be
  // deleted while selected into a device context.
  dc.SelectObject(old_brush);
  dc.SelectObject(old_pen);
  CRect label = rect;
  // Uses the same indent that MeasureTab added, so the text starts past the slanted edge and still
  // has its full width.
  label.left += LabelIndent(m_style, rect.Height());
  DrawTabLabel(dc, iTab, bActive, label);
}
