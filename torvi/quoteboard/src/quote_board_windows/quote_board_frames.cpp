#include "quoteboard/quote_board_frames.h"

#include "common_api/safe_close.h"
#include "module/quoteboard_ids.h"
#include "module/quoteboard_module.h"
#include "quoteboard/market_list_pane_view.h"
#include "quoteboard/market_tree_pane_view.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_view.h"
#include "quoteboard/tree_selection_link.h"

namespace {

using quoteboard_ids::kQuoteTemplateId;
// Untitled tabs are numbered 0 to this, then 0 again.
constexpr int kLastUntitledNumber = 10;
// The splitter's pane number of its first column, the tree.
constexpr int kTreeColumnPane = 2;

// What a quote view needs of its splitter frame, over a CQuoteBoardFrame. The frame deletes
// itself with its window, so the link holds only its handle.
class QuoteBoardFrameLink : public IQuoteBoardFrame {
 public:
  BOOL CreateFrame(CWnd* view, const CRect& rect, CCreateContext* context) override {
    auto* frame = new CQuoteBoardFrame;
    if (!frame->Create(nullptr, u"Frame", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, view, nullptr, 0, context)) {
      return FALSE;
    }
    window_ = frame->GetSafeHwnd();
    return TRUE;
  }
  CWnd* GetFrameWnd() override { return Frame(); }
  CQuoteBoardList* GetQuoteGrid() override { return Frame() ? Frame()->GetGrid() : nullptr; }
  void SetTreeSelectionLink(CTreeSelectionLink* link) override {
    if (Frame()) Frame()->SetTreeLink(link);
  }
  void ShowSplitPane(BOOL show) override {
    if (Frame()) Frame()->ShowSplitPane(show);
  }
  void RecalcLayout() override {
    if (Frame()) Frame()->RecalcLayout();
  }
  // A drop from the tree: its caret item is the one dragged.
  bool PickDraggedTreeSymbol() override {
    CSymbolTreeCtrl* tree = Frame() ? Frame()->GetTreeCtrl() : nullptr;
    if (tree == nullptr || !tree->IsDragging()) return false;
    tree->DbClickOrEnter(tree->GetSelectedItem());
    return true;
  }

 private:
  CQuoteBoardFrame* Frame() const {
    if (window_ == nullptr || !::IsWindow(window_)) return nullptr;
    return dynamic_cast<CQuoteBoardFrame*>(CWnd::FromHandlePermanent(window_));
  }

  HWND window_ = nullptr;
};

// New quote views get the real frame from the start.
const bool g_framesInUse = (UseQuoteBoardFrames(), true);

}  // namespace

void UseQuoteBoardFrames() {
  SetQuoteBoardFrameFactory([]() -> IQuoteBoardFrame* { return new QuoteBoardFrameLink; });
}

void CollectQuoteTabVisitors(CQuoteBoardDocument& document, std::vector<void*>& visitors) {
  document.GetVistor(visitors);
  for (POSITION position = document.GetFirstViewPosition(); position != nullptr;) {
    CView* view = document.GetNextView(position);
    if (auto* quote = dynamic_cast<CQuoteBoardView*>(view)) {
      // The view is the visitor of its own quote requests, whose replies may come after it.
      visitors.push_back(quote);
      quote->GetAccountEditVisitors(visitors);
    } else if (auto* tree = dynamic_cast<CMarketTreePaneView*>(view)) {
      visitors.push_back(&tree->GetTree());
    } else {
      visitors.push_back(view);
    }
  }
}

// The inner MDI frame -----------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CQuoteBoardMainFrame, CMDIFrameWndEx2)

BEGIN_MESSAGE_MAP(CQuoteBoardMainFrame, CMDIFrameWndEx2)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_MESSAGE(WM_QUOTE_NEW_TAB, &CQuoteBoardMainFrame::OnNewTab)
  ON_MESSAGE(WM_QUOTE_CHANGE_ACCOUNT, &CQuoteBoardMainFrame::OnChangeAccount)
  ON_MESSAGE(WM_QUOTE_TAB_CLOSING, &CQuoteBoardMainFrame::OnTabClosing)
END_MESSAGE_MAP()

CQuoteBoardMainFrame::CQuoteBoardMainFrame() : CMDIFrameWndEx2(kResourceId, CTorviTabCtrl::TAB_ADD_BUTTON) {}

CQuoteBoardMainFrame::~CQuoteBoardMainFrame() = default;

BOOL CQuoteBoardMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style &= ~WS_BORDER;
  return CMDIFrameWndEx2::PreCreateWindow(cs);
}

BOOL CQuoteBoardMainFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
  return CMDIFrameWndEx2::OnCreateClient(lpcs, pContext);
}

int CQuoteBoardMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIFrameWndEx2::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_pDocTemplate) {
    m_pDocTemplate = std::make_unique<QuoteBoardModule::CMultiDocTemplateEx>(kQuoteTemplateId, RUNTIME_CLASS(CQuoteBoardDocument),
                                                           RUNTIME_CLASS(CQuoteBoardMDIFrame),
                                                           RUNTIME_CLASS(CQuoteBoardView));
  }
  EnableTabs(false);
  quoteboard::ScopedQuoteBoardResources resources;
  NewTab(u"NEW 1", nullptr);
  return 0;
}

void CQuoteBoardMainFrame::OnSize(UINT nType, int cx, int cy) { CMDIFrameWndEx2::OnSize(nType, cx, cy); }

void CQuoteBoardMainFrame::EnableTabs(bool close_buttons) {
  CMDITabInfo tabs;
  tabs.m_style = CMFCTabCtrl::STYLE_3D;
  tabs.m_bTabIcons = TRUE;
  tabs.m_bDocumentMenu = TRUE;
  tabs.m_bTabCloseButton = close_buttons ? TRUE : FALSE;
  tabs.m_bActiveTabCloseButton = close_buttons ? TRUE : FALSE;
  EnableMDITabbedGroups(TRUE, tabs);
}

CMFCTabCtrl* CQuoteBoardMainFrame::FirstTabGroup() const {
  const CObList& groups = GetMDITabGroups();
  return groups.IsEmpty() ? nullptr : static_cast<CMFCTabCtrl*>(groups.GetHead());
}

BOOL CQuoteBoardMainFrame::NewTab(const CString& title, CQuoteBoardView** view) {
  if (!m_pDocTemplate) return FALSE;
  auto* document = dynamic_cast<CQuoteBoardDocument*>(m_pDocTemplate->CreateNewDocument());
  if (document == nullptr) return FALSE;
  if (title.IsEmpty()) {
    CString untitled;
    untitled.Format(u"NEW %d", m_nUntitledCounter);
    if (++m_nUntitledCounter > kLastUntitledNumber) m_nUntitledCounter = 0;
    document->SetTitle(untitled);
  } else {
    document->SetTitle(title);
  }
  CCreateContext context;
  context.m_pCurrentDoc = document;
  context.m_pNewDocTemplate = m_pDocTemplate.get();
  context.m_pNewViewClass = RUNTIME_CLASS(CQuoteBoardView);
  auto* frame = dynamic_cast<CQuoteBoardMDIFrame*>(RUNTIME_CLASS(CQuoteBoardMDIFrame)->CreateObject());
  if (frame == nullptr || !frame->LoadFrame(kQuoteTemplateId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, this, &context)) {
    // A frame that failed to load has deleted itself.
    delete document;
    return FALSE;
  }
  m_pDocTemplate->InitialUpdateFrame(frame, document, TRUE);
  CMFCTabCtrl* group = FirstTabGroup();
  if (group != nullptr && group->GetTabsNum() > 1) EnableTabs(true);
  RecalcLayout();
  if (view != nullptr) *view = document->GetQuoteBoardView();
  return TRUE;
}

LRESULT CQuoteBoardMainFrame::OnNewTab(WPARAM wParam, LPARAM lParam) {
  if (wParam == 0) return 0;
  NewTab(*reinterpret_cast<const CString*>(wParam), reinterpret_cast<CQuoteBoardView**>(lParam));
  return 0;
}

LRESULT CQuoteBoardMainFrame::OnChangeAccount(WPARAM wParam, LPARAM) {
  const auto* account = reinterpret_cast<const CString*>(wParam);
  if (!m_pDocTemplate) return 0;
  for (POSITION position = m_pDocTemplate->GetFirstDocPosition(); position != nullptr;) {
    auto* document = dynamic_cast<CQuoteBoardDocument*>(m_pDocTemplate->GetNextDoc(position));
    CQuoteBoardView* view = document ? document->GetQuoteBoardView() : nullptr;
    if (view) view->SetAccount(account ? *account : CString());
  }
  return 0;
}

LRESULT CQuoteBoardMainFrame::OnTabClosing(WPARAM, LPARAM) {
  CMFCTabCtrl* group = FirstTabGroup();
  if (auto* tabs = dynamic_cast<CTorviTabCtrl*>(group)) tabs->ClearOldData();
  EnableTabs(group != nullptr && group->GetTabsNum() > 2);
  return 0;
}

// A tab's child frame -------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CQuoteBoardMDIFrame, CMDIChildWndEx2)

BEGIN_MESSAGE_MAP(CQuoteBoardMDIFrame, CMDIChildWndEx2)
  ON_WM_CLOSE()
END_MESSAGE_MAP()

void CQuoteBoardMDIFrame::OnClose() {
  if (m_bClosing) return;
  auto* document = dynamic_cast<CQuoteBoardDocument*>(GetActiveDocument());
  if (document == nullptr) return;
  m_bClosing = true;
  std::vector<void*> visitors;
  CollectQuoteTabVisitors(*document, visitors);
  const HWND window = GetSafeHwnd();
  SafeCloseWindow2(visitors, [window] {
    // The tab may have gone with its pane meanwhile.
    if (!::IsWindow(window)) return;
    if (auto* frame = dynamic_cast<CQuoteBoardMDIFrame*>(CWnd::FromHandlePermanent(window))) frame->CloseTab();
  });
}

void CQuoteBoardMDIFrame::CloseTab() {
  CWnd* client = GetParent();
  CWnd* main = client ? client->GetParent() : nullptr;
  if (main) main->SendMessage(WM_QUOTE_TAB_CLOSING, 0, 0);
  CFrameWnd::OnClose();
}

// The splitter frame ----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CQuoteBoardFrame, CFrameWnd)

BOOL CQuoteBoardFrame::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style &= ~WS_BORDER;
  return CFrameWnd::PreCreateWindow(cs);
}

BOOL CQuoteBoardFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  if (!m_Splitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) return FALSE;
  if (!m_Splitter.CreateView(0, 0, RUNTIME_CLASS(CMarketTreePaneView), kTreeSize, pContext)) return FALSE;
  return m_Splitter.CreateView(0, 1, RUNTIME_CLASS(CMarketListPaneView), kListSize, pContext);
}

CWnd* CQuoteBoardFrame::GetTreePane() const {
  return m_Splitter.GetSafeHwnd() ? m_Splitter.GetPane(0, 0) : nullptr;
}

CMarketListPaneView* CQuoteBoardFrame::GetListPane() const {
  return m_Splitter.GetSafeHwnd() ? dynamic_cast<CMarketListPaneView*>(m_Splitter.GetPane(0, 1)) : nullptr;
}

CSymbolTreeCtrl* CQuoteBoardFrame::GetTreeCtrl() const {
  auto* tree = dynamic_cast<CMarketTreePaneView*>(GetTreePane());
  return tree ? &tree->GetTree() : nullptr;
}

CQuoteBoardList* CQuoteBoardFrame::GetGrid() const {
  CMarketListPaneView* list = GetListPane();
  return list ? &list->GetGrid() : nullptr;
}

void CQuoteBoardFrame::SetTreeLink(CTreeSelectionLink* link) {
  m_pTreeLink = link;
  if (CMarketListPaneView* list = GetListPane()) list->SetTreeSelectionLink(link);
}

void CQuoteBoardFrame::ShowSplitPane(BOOL show) {
  if (show) {
    m_Splitter.ShowPane(kTreeColumnPane);
  } else {
    m_Splitter.HidePane(kTreeColumnPane);
  }
}
