/*
 * Fills a form view with a market tree and adds what the user picks there to the quote board
 * document. The tree reports a pick by message, and OnTreeItemChosen passes it to the document's
 * model. The Enter key takes the tree's double-click path, while a mere change of selection does
 * nothing.
 */
#include "quoteboard/market_tree_pane_view.h"

#include "common_api/market_class_cache.h"
#include "common_api/symbol_name.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "module/quoteboard_module.h"
#include "quoteboard/quote_board_document.h"
#include "quoteboard/quote_board_view.h"
#include "win32/code_page.h"
#include "win32/scroll_bar.h"

namespace {

constexpr int kTreeId = 6066;
// A pick with no group: the row goes to the end of the grid.
constexpr int kNoGroup = -2;

}  // namespace

IMPLEMENT_DYNCREATE(CMarketTreePaneView, CBaseFormView)

BEGIN_MESSAGE_MAP(CMarketTreePaneView, CBaseFormView)
  ON_WM_SIZE()
  ON_NOTIFY(TVN_SELCHANGED, kTreeId, &CMarketTreePaneView::OnTreeSelChanged)
  ON_MESSAGE(WM_SYMBOL_TREE_PICK, &CMarketTreePaneView::OnTreeItemChosen)
  ON_MESSAGE(WM_TREE_ENTER_KEY, &CMarketTreePaneView::OnTreeEnter)
  ON_PANE_LANG_MESSAGE()
END_MESSAGE_MAP()

CMarketTreePaneView::CMarketTreePaneView() : CBaseFormView(IDD), tree(1) {}

CMarketTreePaneView::~CMarketTreePaneView() = default;

BOOL CMarketTreePaneView::Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                                 CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  // Keeps the module's resources selected while the base class loads the form's template.
  quoteboard::ScopedQuoteBoardResources resources;
  return CBaseFormView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

void CMarketTreePaneView::DoDataExchange(CDataExchange* pDX) {
  CBaseFormView::DoDataExchange(pDX);
  DDX_Control(pDX, kTreeId, tree);
}

CQuoteBoardDocument* CMarketTreePaneView::GetQuoteDocument() const {
  return dynamic_cast<CQuoteBoardDocument*>(GetDocument());
}

void CMarketTreePaneView::OnInitialUpdate() {
  CBaseFormView::OnInitialUpdate();
  // The tree fills the pane: the form's own scroll bars never show.
  ::EnableScrollBar(m_hWnd, SB_BOTH, ESB_ENABLE_BOTH);
  ::ShowScrollBar(m_hWnd, SB_BOTH, FALSE);
  // The initial update can run more than once; the tree is filled and made a drop target only the
  // first time.
  if (!initialized) {
    tree.InitDataByAccountDetail();
    tree.RegisterDropTarget();
    initialized = true;
  }
  SetLang(CConfigData::GetInstance()->GetLangue());
}

void CMarketTreePaneView::OnSize(UINT nType, int cx, int cy) {
  CScrollView::OnSize(nType, cx, cy);
  // Size messages can arrive before DoDataExchange has attached the tree.
  if (tree.GetSafeHwnd() == nullptr) return;
  tree.MoveWindow(0, 0, cx, cy);
  // A scroll size equal to the client area leaves the form nothing to scroll.
  SetScrollSizes(MM_TEXT, CSize(cx, cy), CSize(cx, cy));
}

void CMarketTreePaneView::OnTreeSelChanged(NMHDR*, LRESULT* pResult) { *pResult = 0; }

// The flag tells what the item points to: 1 means a ClassItem, anything else a SymbolName, so
// sender and flag must agree. The item is not freed here.
LRESULT CMarketTreePaneView::OnTreeItemChosen(WPARAM item, LPARAM flag) {
  CQuoteBoardDocument* document = GetQuoteDocument();
  if (document == nullptr) return 0;
  CQuoteBoardView* view = document->GetQuoteBoardView();
  // The limit is tested before anything is added; a document without a view skips the test.
  if (view != nullptr && !view->CheckSymbolLimit()) return 0;
  if (item == 0) return 0;
  if (flag == 1) {
    document->GetModel().AddClassSymbol(*reinterpret_cast<const MarketClassCache::ClassItem*>(item), kNoGroup);
  } else {
    const CString& symbol = reinterpret_cast<const SymbolName*>(item)->Symbol;
    document->GetModel().AddSymbolByCode(win32::WideToMultiByte(symbol.GetString(), CP_OEMCP), kNoGroup);
  }
  return 0;
}

LRESULT CMarketTreePaneView::OnTreeEnter(WPARAM, LPARAM) {
  if (HTREEITEM caret = tree.GetSelectedItem()) tree.DbClickOrEnter(caret);
  return 0;
}

// Ignores its argument and reads the configured language, so the tree follows the stored setting.
void CMarketTreePaneView::SetLang(int) { tree.SetLang(CConfigData::GetInstance()->GetLangue()); }
