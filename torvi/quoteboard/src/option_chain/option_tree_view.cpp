/*
 * Shows markets, option classes and their dates as a tree, and turns a chosen date into a class
 * selection on the document. Build creates the headings, markets and classes from the shared
 * symbol class model; dates are asked for later, when Choose meets a class that has no children
 * yet. Item data tells the nodes apart: 0 for a heading, kDateItem for a date, otherwise a pointer
 * to a cache record. Double click, expanding and the Return key lead to Choose, and SetLang
 * rewrites the labels in place through the stored handles and pointers.
 */
#include "quoteboard/option_tree_view.h"

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/tree_ctrl.h"
#include "module/quoteboard_module.h"
#include "quoteboard/option_price_document.h"
#include "win32/code_page.h"
#include "win32/input.h"
#include "win32/treeview.h"

IMPLEMENT_DYNCREATE(COptionTreeView, CBaseTreeView)

BEGIN_MESSAGE_MAP(COptionTreeView, CBaseTreeView)
  ON_NOTIFY_REFLECT(NM_DBLCLK, &COptionTreeView::OnDoubleClick)
  ON_NOTIFY_REFLECT(TVN_ITEMEXPANDINGW, &COptionTreeView::OnItemExpanding)
END_MESSAGE_MAP()

namespace {

constexpr UINT kFuturesRootText = 13305;
constexpr UINT kOtherMarketsText = 13306;
constexpr UINT kIndexText = 6726;
constexpr UINT kStockText = 6727;

// An empty resource string gives the English fallback, so a missing text still leaves a readable
// heading.
CString TreeText(UINT id, const char16_t* fallback) {
  const CString text = quoteboard::LoadQuoteBoardString(id);
  return text.IsEmpty() ? CString(fallback) : text;
}

// A field filled to its last element has no terminator, so the scan stops at N as well as at the
// first zero.
template <std::size_t N>
CString TreeWideField(const WCHAR (&field)[N]) {
  std::size_t length = 0;
  while (length < N && field[length] != 0) ++length;
  return CString(std::u16string(field, length).c_str());
}

template <std::size_t N>
std::string TreeFieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// An empty description falls back to the market code, not to another language: with language 2 and
// no CDesc the label is Market, even if EDesc is filled.
CString TreeMarketName(const MarketClassCache::MarketItem& item, int language) {
  CString name = language == 1   ? TreeWideField(item.GBDesc)
                 : language == 2 ? TreeWideField(item.CDesc)
                                 : TreeWideField(item.EDesc);
  if (name.IsEmpty()) name = CString(win32::MultiByteToWide(TreeFieldText(item.Market), CP_ACP).c_str());
  return name;
}

}  // namespace

COptionTreeView::COptionTreeView() = default;
COptionTreeView::~COptionTreeView() = default;

// The bits have to be in place before the window is created. TVS_HASBUTTONS draws no button on
// root items unless TVS_LINESATROOT is set too.
BOOL COptionTreeView::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= WS_BORDER | WS_HSCROLL | WS_TABSTOP | TVS_HASLINES | TVS_LINESATROOT | TVS_INFOTIP | TVS_HASBUTTONS;
  return CBaseTreeView::PreCreateWindow(cs);
}

// Null when the view has no document or one of another type; Choose tests for it.
COptionPriceDocument* COptionTreeView::OptionDocument() const {
  return dynamic_cast<COptionPriceDocument*>(GetDocument());
}

void COptionTreeView::OnInitialUpdate() {
  CBaseTreeView::OnInitialUpdate();
  Build();
  CTreeCtrl& tree = GetTreeCtrl();
  // Expanding branches in Build can scroll the tree, so the first root is brought back into view.
  if (HTREEITEM root = tree.GetRootItem()) tree.EnsureVisible(root);
}

void COptionTreeView::Build() {
  CTreeCtrl& tree = GetTreeCtrl();
  tree.DeleteAllItems();
  // These handles and the market list refer to items just deleted, so they are reset before
  // anything is inserted. A null handle later means that the group is absent.
  m_hOtherMarkets = m_hFuturesRoot = m_hIndex = m_hStock = nullptr;
  m_vecMarkets.clear();
  CCommData* cache = CCommData::GetInstance();
  const std::string user = TreeFieldText(cache->GetUserLogin().AccountID);
  // The three switches go in as 4, 1 and 2, or 0 when off, and the members take what the variables
  // hold after the call. The next Build therefore starts from that result.
  if (cache->GetAccountDetail(user) != nullptr) {
    int other = m_bOtherMarkets ? 4 : 0;
    int index = m_bIndexOptions ? 1 : 0;
    int stock = m_bStockOptions ? 2 : 0;
    cache->SetCurrentAccountPrivileges(other, index, stock);
    m_bIndexOptions = index != 0;
    m_bStockOptions = stock != 0;
    m_bOtherMarkets = other != 0;
  }
  CSymbolClassTreeModel& model = cache->GetSymbolClassModel();
  const bool expand = CConfigData::GetInstance()->IsTreeExpand() != 0;
  if (m_bIndexOptions || m_bStockOptions) {
    m_hFuturesRoot = tree.InsertItem(TreeText(kFuturesRootText, u"Futures Exchange"), TVI_ROOT, TVI_LAST);
    tree.SetItemData(m_hFuturesRoot, 0);
    if (m_bIndexOptions) {
      m_hIndex = tree.InsertItem(TreeText(kIndexText, u"INDEX"), m_hFuturesRoot, TVI_LAST);
      tree.SetItemData(m_hIndex, 0);
    }
    if (m_bStockOptions) {
      m_hStock = tree.InsertItem(TreeText(kStockText, u"STOCK"), m_hFuturesRoot, TVI_LAST);
      tree.SetItemData(m_hStock, 0);
    }
    // Each class is offered to both groups. InsertClass drops it where the group is absent or the
    // class has no record of that kind, so one class can appear under both.
    if (Market* hkf = model.GetMarket("HKF")) {
      for (auto& [code, symbol_class] : hkf->GetData()) {
        InsertClass(m_hIndex, symbol_class, 0);
        InsertClass(m_hStock, symbol_class, 1);
      }
    }
    if (expand) {
      if (m_hIndex) tree.Expand(m_hIndex, TVE_EXPAND);
      if (m_hStock) tree.Expand(m_hStock, TVE_EXPAND);
    }
  }
  if (m_bOtherMarkets) {
    for (auto& [code, market] : model.GetData()) {
      // HKF belongs under the futures root, even when that root is not shown.
      if (code == "HKF") continue;
      // Created with the first such market, so the heading does not appear with nothing under it.
      if (m_hOtherMarkets == nullptr) {
        m_hOtherMarkets = tree.InsertItem(TreeText(kOtherMarketsText, u"Other Markets"), TVI_ROOT, TVI_LAST);
        tree.SetItemData(m_hOtherMarkets, 0);
      }
      InsertMarket(code, market);
    }
  }
  if (m_hOtherMarkets != nullptr && expand) {
    if (m_hFuturesRoot) tree.Expand(m_hFuturesRoot, TVE_EXPAND);
    tree.Expand(m_hOtherMarkets, TVE_EXPAND);
  }
}

// The kind selects a pair of categories: 0 tries 4 * 0 + 2 = 2 and then 1, while 1 tries 6 and
// then 5. The first record found stands for the class; with neither, nothing is inserted.
void COptionTreeView::InsertClass(HTREEITEM group, SymbolClass& symbol_class, int kind) {
  if (group == nullptr) return;
  MarketClassCache::ClassItem* item = symbol_class.GetClassItem(static_cast<eClassCategoryType>(4 * kind + 2));
  if (item == nullptr) item = symbol_class.GetClassItem(static_cast<eClassCategoryType>(4 * kind + 1));
  if (item == nullptr) return;
  CCommData* cache = CCommData::GetInstance();
  const std::string market = MarketClassCache::GetMarketFromClassItem(item);
  const CString allow =
      cache->GetClassAllowFlag(CString(win32::MultiByteToWide(market, CP_ACP).c_str()).GetString(),
                               CString(win32::MultiByteToWide(TreeFieldText(item->Class), CP_ACP).c_str()).GetString(),
                               MarketClassCache::JudgeAllowClassType(TreeFieldText(item->StatusFlag)));
  if (allow == u"000000000000") return;
  CTreeCtrl& tree = GetTreeCtrl();
  TVINSERTSTRUCTW insert{};
  insert.hParent = group;
  insert.hInsertAfter = TVI_SORT;
  insert.item.mask = TVIF_TEXT | TVIF_CHILDREN | TVIF_PARAM;
  const CString name = cache->GetSymbolClassModel().GetClassTreeItemName(item, kind == 1);
  // The control copies the text during InsertItem, so the local string may go afterwards.
  insert.item.pszText = const_cast<LPWSTR>(name.GetString());
  // Claims a child before there is one, so that the expand button appears and OnItemExpanding can
  // ask for the dates.
  insert.item.cChildren = 1;
  // The node borrows the cache's record, which must outlive it: Choose and SetLang read the
  // pointer back.
  insert.item.lParam = reinterpret_cast<LPARAM>(item);
  tree.InsertItem(&insert);
}

// Without a market record the label is the plain code, the item data is 0, and the node stays out
// of the list that SetLang walks.
void COptionTreeView::InsertMarket(const std::string& market, Market& classes) {
  CTreeCtrl& tree = GetTreeCtrl();
  MarketClassCache::MarketItem* item = CCommData::GetInstance()->GetMarketitem(market);
  const CString text = item != nullptr ? TreeMarketName(*item, CConfigData::GetInstance()->GetLangue())
                                       : CString(win32::MultiByteToWide(market, CP_ACP).c_str());
  HTREEITEM node = tree.InsertItem(text, m_hOtherMarkets, TVI_LAST);
  tree.SetItemData(node, reinterpret_cast<DWORD_PTR>(item));
  if (item != nullptr) m_vecMarkets.push_back(node);
  for (auto& [code, symbol_class] : classes.GetData()) InsertClass(node, symbol_class, 0);
}

// Adds without looking for existing dates, so a second call for the same node would duplicate
// them. Choose asks only while the node has no children.
void COptionTreeView::AddSubItems(HTREEITEM item, const std::vector<CString>& dates) {
  CTreeCtrl& tree = GetTreeCtrl();
  for (const CString& date : dates) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = item;
    insert.hInsertAfter = TVI_SORT;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM;
    insert.item.pszText = const_cast<LPWSTR>(date.GetString());
    insert.item.iImage = 1;
    insert.item.iSelectedImage = 1;
    insert.item.lParam = static_cast<LPARAM>(kDateItem);
    tree.InsertItem(&insert);
  }
}

// Counts the item itself: a root gives 1, a group or market 2, a class 3, and null gives 0.
int COptionTreeView::Depth(CTreeCtrl& tree, HTREEITEM item) {
  int depth = 0;
  for (HTREEITEM at = item; at != nullptr; at = tree.GetParentItem(at)) ++depth;
  return depth;
}

void COptionTreeView::Choose(HTREEITEM item) {
  CTreeCtrl& tree = GetTreeCtrl();
  if (item == nullptr) return;
  COptionPriceDocument* document = OptionDocument();
  const DWORD_PTR data = tree.GetItemData(item);
  if (data != 0 && data != kDateItem) {
    // Market nodes hold a pointer too, but to a MarketItem. They sit at depth 2, so the depth test
    // keeps that pointer from being read as a ClassItem.
    if (tree.GetChildItem(item) == nullptr && Depth(tree, item) >= 3 && document != nullptr) {
      document->FillTreeDates(item, reinterpret_cast<const MarketClassCache::ClassItem*>(data));
    }
    return;
  }
  if (data != kDateItem || document == nullptr) return;
  HTREEITEM parent = tree.GetParentItem(item);
  const DWORD_PTR parent_data = parent != nullptr ? tree.GetItemData(parent) : 0;
  // A date counts only under a class, whose pointer and the date's own text make up the selection.
  if (parent_data == 0 || parent_data == kDateItem) return;
  document->SelectClass(reinterpret_cast<const MarketClassCache::ClassItem*>(parent_data), tree.GetItemText(item));
}

void COptionTreeView::OnDoubleClick(NMHDR*, LRESULT* pResult) {
  *pResult = 0;
  Choose(GetTreeCtrl().GetSelectedItem());
}

void COptionTreeView::OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult) {
  *pResult = 0;
  const auto* view = reinterpret_cast<const NMTREEVIEWW*>(pNMHDR);
  CTreeCtrl& tree = GetTreeCtrl();
  HTREEITEM item = view->itemNew.hItem;
  TVITEMW children{};
  children.mask = TVIF_CHILDREN | TVIF_HANDLE;
  children.hItem = item;
  // The notification also comes when a node collapses; one that already has children just has its
  // button confirmed.
  if (tree.GetChildItem(item) != nullptr) {
    children.cChildren = 1;
    tree.SetItem(&children);
    return;
  }
  tree.SelectItem(item);
  Choose(item);
  // Choose may have added nothing, and 0 then removes the button that InsertClass claimed.
  children.cChildren = tree.GetChildItem(item) != nullptr ? 1 : 0;
  tree.SetItem(&children);
}

BOOL COptionTreeView::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && pMsg->hwnd == GetSafeHwnd()) {
    CTreeCtrl& tree = GetTreeCtrl();
    HTREEITEM item = tree.GetSelectedItem();
    if (item != nullptr) {
      tree.Expand(item, TVE_TOGGLE);
      // The toggle can itself fill a class through OnItemExpanding, so Choose is left for nodes
      // still without children, such as dates.
      if (tree.GetChildItem(item) == nullptr) Choose(item);
    }
    return TRUE;
  }
  return CBaseTreeView::PreTranslateMessage(pMsg);
}

// Relabelling instead of rebuilding keeps the open branches, the loaded dates and the selection.
void COptionTreeView::SetLang(int language) {
  CBaseTreeView::SetLang(language);
  CTreeCtrl& tree = GetTreeCtrl();
  CSymbolClassTreeModel& model = CCommData::GetInstance()->GetSymbolClassModel();
  // Walks direct children only and skips those without a class pointer; a null group ends the loop
  // at once.
  const auto relabel_classes = [&](HTREEITEM group, int kind) {
    for (HTREEITEM child = group ? tree.GetChildItem(group) : nullptr; child != nullptr;
         child = tree.GetNextSiblingItem(child)) {
      const DWORD_PTR data = tree.GetItemData(child);
      if (data != 0 && data != kDateItem) {
        tree.SetItemText(
            child, model.GetClassTreeItemName(reinterpret_cast<const MarketClassCache::ClassItem*>(data), kind == 1));
      }
    }
  };
  if (m_hFuturesRoot) tree.SetItemText(m_hFuturesRoot, TreeText(kFuturesRootText, u"Futures Exchange"));
  if (m_hIndex) {
    tree.SetItemText(m_hIndex, TreeText(kIndexText, u"INDEX"));
    relabel_classes(m_hIndex, 0);
  }
  if (m_hStock) {
    tree.SetItemText(m_hStock, TreeText(kStockText, u"STOCK"));
    relabel_classes(m_hStock, 1);
  }
  if (m_hOtherMarkets) tree.SetItemText(m_hOtherMarkets, TreeText(kOtherMarketsText, u"Other Markets"));
  for (HTREEITEM market : m_vecMarkets) {
    const auto* item = reinterpret_cast<const MarketClassCache::MarketItem*>(tree.GetItemData(market));
    if (item != nullptr) tree.SetItemText(market, TreeMarketName(*item, language));
    relabel_classes(market, 0);
  }
}
