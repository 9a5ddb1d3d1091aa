// COptionTreeView: the class tree beside an option chain: the option classes the signed-on
// user may trade, the futures exchange's under INDEX and STOCK, the other markets' under their
// market. Choosing or expanding a class lets the document add its expiry dates under it;
// choosing a date loads that chain. The user's account decides which parts show (index
// options, stock options, other markets), and a class whose months are all disallowed is
// left out. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_TREE_VIEW_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_TREE_VIEW_H_

#include <vector>

#include "common_api/market_class_cache.h"
#include "quoteboard/option_chain_roles.h"
#include "ui/panes/base_views.h"

class COptionPriceDocument;

class COptionTreeView : public CBaseTreeView, public IOptionTreeViewRole {
  DECLARE_DYNCREATE(COptionTreeView)

 public:
  // The data of a date under a class.
  static constexpr DWORD_PTR kDateItem = 5;

  COptionTreeView();
  ~COptionTreeView() override;

  void OnInitialUpdate() override;
  void SetLang(int language) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // IOptionTreeViewRole
  void SetDates(HTREEITEM item, const std::vector<CString>& dates) override { AddSubItems(item, dates); }
  void AddSubItems(HTREEITEM item, const std::vector<CString>& dates);
  // Builds the tree again from the class model and the user's privileges.
  void Build();
  // Chooses an item as a double click does.
  void Choose(HTREEITEM item);

  HTREEITEM GetIndexItem() const { return m_hIndex; }
  HTREEITEM GetStockItem() const { return m_hStock; }
  HTREEITEM GetOtherMarketsItem() const { return m_hOtherMarkets; }

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

 private:
  COptionPriceDocument* OptionDocument() const;
  // Under `group` as kind 0 (index) or 1 (stock).
  void InsertClass(HTREEITEM group, SymbolClass& symbol_class, int kind);
  void InsertMarket(const std::string& market, Market& classes);
  static int Depth(CTreeCtrl& tree, HTREEITEM item);

  bool m_bIndexOptions = true;
  bool m_bStockOptions = true;
  bool m_bOtherMarkets = true;
  HTREEITEM m_hOtherMarkets = nullptr;
  HTREEITEM m_hFuturesRoot = nullptr;
  HTREEITEM m_hIndex = nullptr;
  HTREEITEM m_hStock = nullptr;
  std::vector<HTREEITEM> m_vecMarkets;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_TREE_VIEW_H_
