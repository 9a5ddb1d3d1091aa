// CMarketTreePaneView: the left-hand column of a quote tab, a form (template 6053) holding
// the system's symbol tree (exchanges, markets, classes, underlyings, symbols). A symbol or
// an underlying picked there by a double click or Enter becomes a new row at the end of the
// tab's grid, outside any group, unless the tab is full (the quote view tells the user).
// The tree is filled once, at the first initial update, for the signed-on account; its
// new-symbol subscription stays with the tree, so a host closing the tab passes GetTree()
// to the safe-close chain among its visitors. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_MARKET_TREE_PANE_VIEW_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_MARKET_TREE_PANE_VIEW_H_

#include "shared_controls/symbol_tree_ctrl.h"
#include "ui/panes/base_views.h"

class CQuoteBoardDocument;

class CMarketTreePaneView : public CBaseFormView {
  DECLARE_DYNCREATE(CMarketTreePaneView)

 public:
  enum { IDD = 6053 };

  CMarketTreePaneView();
  ~CMarketTreePaneView() override;

  CSymbolTreeCtrl& GetTree() { return tree; }

  BOOL Create(LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, CCreateContext* pContext = nullptr) override;
  void OnInitialUpdate() override;
  // Follows the settings store's language; the number passed in is not used.
  void SetLang(int language) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

  void OnSize(UINT nType, int cx, int cy);
  void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
  // wParam the symbol's SymbolName (lParam 0) or the class record of an underlying (lParam 1).
  LRESULT OnTreeItemChosen(WPARAM item, LPARAM flag);
  LRESULT OnTreeEnter(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CQuoteBoardDocument* GetQuoteDocument() const;

  CSymbolTreeCtrl tree;
  bool initialized = false;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_MARKET_TREE_PANE_VIEW_H_
