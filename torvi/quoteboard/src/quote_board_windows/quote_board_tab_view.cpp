/*
 * Runs a tabbed view in which clicking the "+" button or creating the window adds a tab with its
 * own new document. The button sends WM_QUOTE_NEW_TAB to the window set by SetUpTabs, and the
 * quote tab view answers by making a document, hanging a view on it through AddDocumentTab and
 * AddView, and sending that view its initial update. Tab changes come back through
 * OnChangeActiveTab, which keeps the frame's active view in step with the visible tab. Until
 * OnInitialUpdate has run, a tab change is merely remembered, and it is applied at that point.
 */
#include "quoteboard/quote_board_tab_view.h"

#include <algorithm>

#include "mfc/exception.h"
#include "mfc/registered_messages.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_frames.h"
#include "quoteboard/quote_board_view.h"
#include "quoteboard/quoteboard_exports.h"
#include "win32/input.h"

// The "+" control ------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CAddTabCtrl, CMFCTabCtrl)

BEGIN_MESSAGE_MAP(CAddTabCtrl, CMFCTabCtrl)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_BN_CLICKED(kAddButtonId, &CAddTabCtrl::OnAddTab)
END_MESSAGE_MAP()

int CAddTabCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMFCTabCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  // The rectangle is a placeholder, since PlaceAddButton moves the button behind the last tab once
  // the tabs are laid out.
  m_AddButton.Create(u"+", WS_CHILD | WS_VISIBLE, CRect(80, 0, 160, 40), this, kAddButtonId);
  return 0;
}

void CAddTabCtrl::AdjustTabs() {
  const CRect area = m_rectTabsArea;
  // The base class lays its tabs out in m_rectTabsArea, so the area is narrowed during that call
  // to keep room for the button and restored afterwards. The clamp to the left edge keeps a very
  // narrow control from getting a negative width.
  m_rectTabsArea.right = std::max<LONG>(m_rectTabsArea.left, m_rectTabsArea.right - kButtonRoom);
  CMFCTabCtrl::AdjustTabs();
  m_nTabsRight = m_nTabsTotalWidth;
  m_rectTabsArea = area;
  if (GetVisibleTabsNum() > 0 && m_nTabsHeight != 0) PlaceAddButton();
}

void CAddTabCtrl::PlaceAddButton() {
  // Layout and size calls can come before OnCreate has made the button.
  if (m_AddButton.GetSafeHwnd() == nullptr) return;
  // With the area's left edge at 4 and m_nTabsRight at 100, the button starts at 106. An area 22
  // high gives a button 20 high, and the height does not drop below 1.
  m_AddButton.MoveWindow(m_rectTabsArea.left + m_nTabsRight + 2, m_rectTabsArea.top + 2, 25,
                         std::max<int>(m_rectTabsArea.Height() - 2, 1), TRUE);
}

void CAddTabCtrl::OnSize(UINT nType, int cx, int cy) {
  CMFCTabCtrl::OnSize(nType, cx, cy);
  PlaceAddButton();
}

void CAddTabCtrl::OnAddTab() {
  if (m_pNotifyWnd == nullptr || m_pNotifyWnd->GetSafeHwnd() == nullptr) return;
  CString label;
  // The counter goes back to 0 after kLastNewNumber, so the click after that one is labelled "NEW
  // 1" again and labels can repeat.
  label.Format(u"NEW %d", ++m_nNewCounter);
  if (m_nNewCounter >= kLastNewNumber) m_nNewCounter = 0;
  CView* view = nullptr;
  // The label and the view slot live on this stack frame, which works because SendMessage returns
  // after the handler has finished. A posted message would leave the handler with dangling
  // pointers.
  m_pNotifyWnd->SendMessage(WM_QUOTE_NEW_TAB, reinterpret_cast<WPARAM>(&label), reinterpret_cast<LPARAM>(&view));
}

// The tab view -----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CMyTabView, CView)

BEGIN_MESSAGE_MAP(CMyTabView, CView)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_MOUSEACTIVATE()
  ON_REGISTERED_MESSAGE(AFX_WM_CHANGE_ACTIVE_TAB, &CMyTabView::OnChangeActiveTab)
END_MESSAGE_MAP()

CMyTabView::CMyTabView() = default;
CMyTabView::CMyTabView(UINT new_tab_message) : m_nNewTabMessage(new_tab_message) {}
CMyTabView::~CMyTabView() = default;

BOOL CMyTabView::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  const BOOL result = CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
  // The first tab has to wait until the window exists, because OnCreate makes the tab control and
  // SetUpTabs sends a message to this window. A message id of 0 skips the setup.
  if (result && m_nNewTabMessage != 0) SetUpTabs(m_nNewTabMessage);
  return result;
}

int CMyTabView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_Tabs.Create(CMFCTabCtrl::STYLE_3D_ROUNDED, CRect(0, 0, 0, 0), this, 1, CMFCTabCtrl::LOCATION_TOP, TRUE)) {
    // Returning -1 makes the window creation fail, so Create does not go on to SetUpTabs.
    return -1;
  }
  m_Tabs.SetFlatFrame(TRUE, TRUE);
  m_Tabs.SetTabBorderSize(0);
  m_Tabs.AutoDestroyWindow(FALSE);
  return 0;
}

void CMyTabView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  // A client area of 400 by 300 gives a tab control of 401 by 303, which pushes its right and
  // bottom edges out of sight.
  if (m_Tabs.GetSafeHwnd()) {
    m_Tabs.SetWindowPos(nullptr, 0, 0, cx + 1, cy + 3, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
  }
}

void CMyTabView::SetUpTabs(UINT new_tab_message) {
  m_Tabs.SetNotifyWnd(this);
  m_Tabs.ModifyTabStyle(CMFCTabCtrl::STYLE_3D_ONENOTE);
  m_Tabs.SetLocation(CMFCTabCtrl::LOCATION_TOP);
  CString first(u"NEW 1");
  // The id is that of the derived class's handler, which makes the tab. With lParam 0 the new view
  // is not handed back.
  SendMessage(new_tab_message, reinterpret_cast<WPARAM>(&first), 0);
}

// Takes over the document: if no view can be made the document is deleted here, so the caller must
// not touch it after a null return.
CView* CMyTabView::AddDocumentTab(CRuntimeClass* view_class, CDocument* document, CDocTemplate* doc_template,
                                  const CString& label, CCreateContext& context) {
  // The caller reuses one context for its tabs, so it is reset first to keep values of the
  // previous tab out.
  context = CCreateContext();
  context.m_pNewViewClass = view_class;
  context.m_pCurrentDoc = document;
  context.m_pNewDocTemplate = doc_template;
  context.m_pLastView = this;
  CView* view = nullptr;
  if (AddView(view_class, label, m_Tabs.GetTabsNum(), &context, view) < 0) {
    delete document;
    return nullptr;
  }
  return view;
}

void CMyTabView::InitialUpdateViews(CDocument& document) {
  for (POSITION position = document.GetFirstViewPosition(); position != nullptr;) {
    // GetNextView moves the position on before the message goes out.
    document.GetNextView(position)->SendMessage(WM_INITIALUPDATE);
  }
}

CView* CMyTabView::GetActiveView() const { return DYNAMIC_DOWNCAST(CView, m_Tabs.GetActiveWnd()); }

void CMyTabView::OnInitialUpdate() {
  CView::OnInitialUpdate();
  // The flag must be set before the call, or OnChangeActiveTab would just record the tab again.
  m_bReady = TRUE;
  OnChangeActiveTab(static_cast<WPARAM>(m_nFirstActiveTab), 0);
}

LRESULT CMyTabView::OnChangeActiveTab(WPARAM wParam, LPARAM) {
  const int tab = static_cast<int>(wParam);
  if (!m_bReady) {
    m_nFirstActiveTab = tab;
    return 0;
  }
  // The check for the current tab keeps a notification from the tab control itself from activating
  // the same tab again. A negative index skips this and ends with a null active view.
  if (tab >= 0 && tab < m_Tabs.GetTabsNum() && tab != m_Tabs.GetActiveTab()) m_Tabs.SetActiveTab(tab);
  CView* view = tab >= 0 ? DYNAMIC_DOWNCAST(CView, m_Tabs.GetTabWnd(tab)) : nullptr;
  if (CFrameWnd* frame = GetParentFrame()) frame->SetActiveView(view);
  OnActivateView(view);
  return 0;
}

int CMyTabView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
  CView* view = GetActiveView();
  if (view == nullptr) return CView::OnMouseActivate(pDesktopWnd, nHitTest, message);
  // Calls CWnd and not CView, whose handler would make this container the frame's active view in
  // place of the tab's view.
  const int result = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
  if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;
  if (CFrameWnd* frame = GetParentFrame()) {
    if (frame->GetActiveView() != view) {
      frame->SetActiveView(view);
    } else {
      const HWND focus = ::GetFocus();
      // The frame already counts the view as active, but the focus may be elsewhere. Activating it
      // again brings the focus back, unless the view or one of its children has it.
      if (focus != view->m_hWnd && !::IsChild(view->m_hWnd, focus)) view->OnActivateView(TRUE, view, view);
    }
  }
  return result;
}

int CMyTabView::AddView(CRuntimeClass* view_class, const CString& label, int index, CCreateContext* context,
                        CView*& view) {
  if (view_class == nullptr || !view_class->IsDerivedFrom(RUNTIME_CLASS(CView))) AfxThrowInvalidArgException();
  // A class named in the context wins over view_class. It was not covered by the check above, so
  // the downcast below tests the object that was made.
  CRuntimeClass* make = context && context->m_pNewViewClass ? context->m_pNewViewClass : view_class;
  CObject* object = make->CreateObject();
  auto* created = DYNAMIC_DOWNCAST(CView, object);
  if (created == nullptr) {
    delete object;
    return -1;
  }
  // A view deletes itself with its failed window.
  if (!created->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_Tabs, static_cast<UINT>(-1),
                       context)) {
    return -1;
  }
  CDocument* document = context ? context->m_pCurrentDoc : nullptr;
  // CView's own creation adds the view to the context's document, so this adds it just when that
  // has not happened.
  if (document != nullptr && created->GetDocument() != document) document->AddView(created);
  // With three tabs, an index of 9 becomes 3 and appends, and -1 becomes 0.
  const int at = std::clamp(index, 0, m_Tabs.GetTabsNum());
  m_Tabs.InsertTab(created, label, at, static_cast<UINT>(-1), TRUE);
  m_Tabs.SetActiveTab(at);
  view = created;
  // This is the highest tab index, which equals the new tab's index when it was appended, as
  // AddDocumentTab does.
  return m_Tabs.GetTabsNum() - 1;
}

// The quote tab view ------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CQuoteBoardTabView, CMyTabView)

BEGIN_MESSAGE_MAP(CQuoteBoardTabView, CMyTabView)
  ON_MESSAGE(WM_QUOTE_NEW_TAB, &CQuoteBoardTabView::OnNewTab)
END_MESSAGE_MAP()

CQuoteBoardTabView::CQuoteBoardTabView() : CMyTabView(WM_QUOTE_NEW_TAB) {}

LRESULT CQuoteBoardTabView::OnNewTab(WPARAM wParam, LPARAM lParam) {
  if (wParam == 0) return 0;
  // The global function makes a new document on each call. CView::GetDocument below is the tab
  // view's own document, used for its template.
  CQuoteBoardDocument* document = ::GetDocument();
  if (document == nullptr) return 0;
  CDocument* own = CView::GetDocument();
  CView* view = AddDocumentTab(RUNTIME_CLASS(CQuoteBoardView), document, own ? own->GetDocTemplate() : nullptr,
                               *reinterpret_cast<const CString*>(wParam), m_TabContext);
  if (view == nullptr) return 0;
  // The result is 0 in each case, so a sender learns of success through this slot, which stays
  // untouched on failure.
  if (lParam != 0) *reinterpret_cast<CView**>(lParam) = view;
  InitialUpdateViews(*document);
  return 0;
}
