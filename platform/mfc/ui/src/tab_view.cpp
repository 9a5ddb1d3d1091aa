/*
 * Hosts several CView windows as pages of a tab control that fills this view, and keeps the
 * frame's active view in step with the selected tab. AddView creates a page and selects it; the
 * control reports a change of tab by registered message to OnChangeActiveTab. Until
 * OnInitialUpdate has run, that handler only remembers the index, which OnInitialUpdate then
 * replays.
 */
#include "mfc/tab_view.h"

#include "mfc/message_map.h"
#include "mfc/registered_messages.h"
#include "win32/input.h"
#include "win32/window_position.h"

IMPLEMENT_DYNCREATE(CTabView, CView)

BEGIN_MESSAGE_MAP(CTabView, CView)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_ERASEBKGND()
  ON_WM_MOUSEACTIVATE()
  ON_REGISTERED_MESSAGE(AFX_WM_CHANGE_ACTIVE_TAB, &CTabView::OnChangeActiveTab)
END_MESSAGE_MAP()

CTabView::CTabView() = default;

CTabView::~CTabView() = default;

int CTabView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_wndTabs.Create(CMFCTabCtrl::STYLE_FLAT, CRect(0, 0, 0, 0), this, 1, CMFCBaseTabCtrl::LOCATION_BOTTOM)) {
    return -1;
  }
  m_wndTabs.SetFlatFrame();
  m_wndTabs.SetTabBorderSize(0);
  // The views are the tab view's: they go with its window, not with the control's list.
  m_wndTabs.AutoDestroyWindow(FALSE);
  return 0;
}

void CTabView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  if (m_wndTabs.m_hWnd != nullptr) m_wndTabs.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Claims the background as erased, since the tab control covers the whole client area and erasing
// beneath it would only flicker.
BOOL CTabView::OnEraseBkgnd(CDC*) { return TRUE; }

void CTabView::OnDraw(CDC*) {}

int CTabView::AddView(CRuntimeClass* pViewClass, const CString& strViewLabel, int iIndex, CCreateContext* pContext) {
  if (pViewClass == nullptr || !pViewClass->IsDerivedFrom(RUNTIME_CLASS(CView)) || m_wndTabs.m_hWnd == nullptr) {
    return -1;
  }
  // Declared outside the if because pContext may point to it until Create returns.
  CCreateContext own;
  if (pContext == nullptr) {
    own.m_pNewViewClass = pViewClass;
    own.m_pCurrentDoc = GetDocument();
    own.m_pNewDocTemplate = own.m_pCurrentDoc != nullptr ? own.m_pCurrentDoc->GetDocTemplate() : nullptr;
    own.m_pLastView = this;
    own.m_pCurrentFrame = GetParentFrame();
    pContext = &own;
  }
  CObject* object = pViewClass->CreateObject();
  auto* view = DYNAMIC_DOWNCAST(CView, object);
  if (view == nullptr) {
    delete object;
    return -1;
  }
  // A view goes with its failed window.
  if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_wndTabs, static_cast<UINT>(-1),
                    pContext)) {
    return -1;
  }
  // An index out of range appends: with 3 tabs, -1 and 7 both become 3, while 1 inserts before the
  // second tab.
  const int at = iIndex < 0 || iIndex > m_wndTabs.GetTabsNum() ? m_wndTabs.GetTabsNum() : iIndex;
  m_wndTabs.InsertTab(view, strViewLabel, at, static_cast<UINT>(-1), TRUE);
  m_wndTabs.SetActiveTab(at);
  return at;
}

BOOL CTabView::SetActiveView(int iTabNum) { return m_wndTabs.SetActiveTab(iTabNum); }

CView* CTabView::GetActiveView() const { return DYNAMIC_DOWNCAST(CView, m_wndTabs.GetActiveWnd()); }

// Hook for derived classes, called after a tab change with a view that may be null. It is separate
// from CView's three-argument overload, which OnMouseActivate calls.
void CTabView::OnActivateView(CView*) {}

void CTabView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  m_bIsReady = TRUE;
  OnChangeActiveTab(static_cast<WPARAM>(m_nFirstActiveTab), 0);
}

LRESULT CTabView::OnChangeActiveTab(WPARAM wParam, LPARAM) {
  const int tab = static_cast<int>(wParam);
  if (!m_bIsReady) {
    m_nFirstActiveTab = tab;
    return 0;
  }
  CFrameWnd* frame = GetParentFrame();
  CView* view = tab >= 0 ? DYNAMIC_DOWNCAST(CView, m_wndTabs.GetTabWnd(tab)) : nullptr;
  if (frame != nullptr) frame->SetActiveView(view);
  OnActivateView(view);
  return 0;
}

int CTabView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
  CView* view = GetActiveView();
  if (view == nullptr) return CView::OnMouseActivate(pDesktopWnd, nHitTest, message);
  // Skips CView's handler, which would make this container the frame's active view instead of the
  // page.
  const int result = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
  if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;
  CFrameWnd* frame = GetParentFrame();
  if (frame != nullptr) {
    if (frame->GetActiveView() != view) {
      frame->SetActiveView(view);
    } else {
      // The page is already the frame's active view but may have lost the focus, so it is
      // activated directly. Focus on one of its child windows is left alone.
      HWND focus = ::GetFocus();
      if (focus != view->m_hWnd && !::IsChild(view->m_hWnd, focus)) view->OnActivateView(TRUE, view, view);
    }
  }
  return result;
}
