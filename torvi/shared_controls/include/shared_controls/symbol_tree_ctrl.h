// CSymbolTreeCtrl: the symbol picker tree of the quote board, the depth pane and the symbol
// selector. CSymbolTreeBuilder (shared_controls/symbol_tree_builder.h) makes its levels;
// the control adds what a user does with them:
//   - opening a category (FUTURES, SPREADS, CALL, PUT) loads its symbols; one that has none
//     loses its expand button;
//   - a double-click, or the parent's DbClickOrEnter on WM_TREE_ENTER_KEY, picks a symbol
//     or an underlying: WM_SYMBOL_TREE_PICK is sent to the parent, wParam the item's
//     SymbolName (whose first member is the code) and lParam 0, or wParam the class record
//     of the underlying's class and lParam 1;
//   - tooltips: a category or underlying shows its class's description, a symbol its
//     English name (at most 79 characters);
//   - with the update flag on (the default), InitDataByAccountDetail subscribes to the
//     new-symbol-list push; each one reloads the open categories and empties the closed
//     ones. The control never unsubscribes: such a host passes it to SafeCloseWindow2 as
//     one of its visitors.
// UI thread; the push callback only hands a closure to the UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SYMBOL_TREE_CTRL_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SYMBOL_TREE_CTRL_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "shared_controls/drag_enter_tree.h"
#include "shared_controls/symbol_tree_builder.h"

struct BasePushRespond;

// To the tree's parent (sent): a symbol (lParam 0) or an underlying (lParam 1) was picked.
inline constexpr UINT WM_SYMBOL_TREE_PICK = WM_USER + 0x12D;

class CSymbolTreeCtrl : public CDragEnterTree {
  DECLARE_DYNAMIC(CSymbolTreeCtrl)

 public:
  CSymbolTreeCtrl() = default;
  explicit CSymbolTreeCtrl(int) {}
  ~CSymbolTreeCtrl() override = default;

  // Builds the tree once; subscribes to the new-symbol-list push with the update flag on.
  void InitDataByAccountDetail();
  // Takes effect at the next InitDataByAccountDetail.
  void EnableUpdateTree(bool enable) { m_bUpdateTree = enable; }
  void SetLang(int language) { m_Builder.ApplyLanguage(language); }
  // Loads an unopened category, or picks a symbol or underlying.
  void DbClickOrEnter(const HTREEITEM& item);
  // The exchange of a symbol's or underlying's details record; "HKF" without one.
  CString GetExchange(HTREEITEM item) const;
  bool IsProductSelected(HTREEITEM item);
  bool IsUnderlyingSelected(const HTREEITEM& item);

  INT_PTR OnToolHitTest(CPoint point, TOOLINFOW* pTI) const override;

 protected:
  void PreSubclassWindow() override;
  void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
  void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
  BOOL OnToolTipText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  int InitData();
  bool IsClassSelected(HTREEITEM item);
  bool IsEndClassTypeLevel(const HTREEITEM& item);
  void DeleteAllSubItems(HTREEITEM item);
  void OnUpdateSymbolTree(const boost::shared_ptr<BasePushRespond>& push, boost::function<void()>* closure);
  void ReContext();
  void UpdateExpandedbranch(HTREEITEM item);
  void RespondNewSymbolList(HTREEITEM item);
  CTreeLevle* LevelOf(HTREEITEM item) const;
  CClassLevle::Item* ClassOf(HTREEITEM item) const;
  CString ClassDescription(HTREEITEM item) const;

  CSymbolTreeBuilder m_Builder;
  bool m_bUpdateTree = true;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SYMBOL_TREE_CTRL_H_
