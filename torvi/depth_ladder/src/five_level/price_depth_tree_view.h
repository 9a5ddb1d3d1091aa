// CPriceDepthLeftTreeFormView: the five-level pane's symbol tree, hidden at first, from which
// a double click, Enter or a drag onto the list adds a symbol (through the pane's handler, so
// a listed symbol is not added again). UI thread.

#ifndef TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_TREE_VIEW_H_
#define TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_TREE_VIEW_H_

#include "shared_controls/symbol_tree_ctrl.h"
#include "ui/panes/base_views.h"

class CPriceDepthCmdHander;

class CPriceDepthLeftTreeFormView : public CBaseFormView {
  DECLARE_DYNCREATE(CPriceDepthLeftTreeFormView)

 public:
  CPriceDepthLeftTreeFormView();
  ~CPriceDepthLeftTreeFormView() override;

  void AttachHandler(CPriceDepthCmdHander* handler);
  CSymbolTreeCtrl& GetTree() { return m_Tree; }
  void SetLang(int language) override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnSymbolPicked(WPARAM wParam, LPARAM lParam);
  LRESULT OnTreeEnter(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CSymbolTreeCtrl m_Tree;
  CPriceDepthCmdHander* m_pHandler = nullptr;
};

#endif  // TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_TREE_VIEW_H_
