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

IMPLEMENT_DYNCREATE(CQuoteBoardMainFrame, CQuoteTabsMainFrame)

BEGIN_MESSAGE_MAP(CQuoteBoardMainFrame, CQuoteTabsMainFrame)
  ON_WM_CREATE()
  ON_MESSAGE(WM_QUOTE_NEW_TAB, &CQuoteBoardMainFrame::OnNewTab)
  ON_MESSAGE(WM_QUOTE_CHANGE_ACCOUNT, &CQuoteBoardMainFrame::OnChangeAccount)
  ON_MESSAGE(WM_QUOTE_TAB_CLOSING, &CQuoteBoardMainFrame::OnTabClosing)
END_MESSAGE_MAP()

CQuoteBoardMainFrame::CQuoteBoardMainFrame()
    : CQuoteTabsMainFrame(kResourceId, {kQuoteTemplateId, RUNTIME_CLASS(CQuoteBoardDocument),
                                        RUNTIME_CLASS(CQuoteBoardMDIFrame), RUNTIME_CLASS(CQuoteBoardView),
                                        /*auto_colour=*/false, /*document_menu=*/true}) {}

CQuoteBoardMainFrame::~CQuoteBoardMainFrame() = default;

int CQuoteBoardMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CQuoteTabsMainFrame::OnCreate(lpCreateStruct) == -1) return -1;
  PrepareTabs();
  quoteboard::ScopedQuoteBoardResources resources;
  NewTab(u"NEW 1", nullptr);
  return 0;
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
  if (!OpenTab(document)) return FALSE;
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
  OnTabGoing();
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

IMPLEMENT_DYNCREATE(CQuoteBoardFrame, CTreeListFrame)

CQuoteBoardFrame::CQuoteBoardFrame()
    : CTreeListFrame({RUNTIME_CLASS(CMarketTreePaneView), kTreeSize, RUNTIME_CLASS(CMarketListPaneView), kListSize}) {}

CMarketListPaneView* CQuoteBoardFrame::GetListPane() const {
  return dynamic_cast<CMarketListPaneView*>(ListColumnView());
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
